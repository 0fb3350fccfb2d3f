#pragma once

#include <QString>
#include <optional>

// Reads and writes one value of an ini file the way the Windows profile functions do: sections
// and keys found without regard to case, names and values kept verbatim, every other line left
// as it is (its line end included, so a file round-trips byte for byte), CR LF ends on the lines
// it writes, Windows-1252 text. A missing file reads as empty values.
namespace ArquivoIni {

QString le(const QString& arquivo, const QString& secao, const QString& chave);

// An absent value removes the key; an empty one keeps it with an empty value.
// False, writing nothing, when the value holds a line break (it would read back as other
// lines), the text does not fit the code page, or the file cannot be written.
bool grava(const QString& arquivo, const QString& secao, const QString& chave, const std::optional<QString>& valor);

} // namespace ArquivoIni
