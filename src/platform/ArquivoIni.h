#pragma once

#include <QString>
#include <optional>

// Reads and writes one value of an ini file the way the Windows profile functions do: sections
// and keys found without regard to case, names and values kept verbatim, every other line left
// as it is, CR LF line ends, Windows-1252 text. A missing file reads as empty values.
namespace ArquivoIni {

QString le(const QString& arquivo, const QString& secao, const QString& chave);

// An absent value removes the key; an empty one keeps it with an empty value.
// False when the file cannot be written or the text does not fit the code page.
bool grava(const QString& arquivo, const QString& secao, const QString& chave, const std::optional<QString>& valor);

} // namespace ArquivoIni
