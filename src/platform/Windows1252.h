#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252 text, as the report files and the ini file are written. A character the code
// page cannot hold is an error, never a silent "?". The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for U+0081 … U+009D both ways, as the
// system's own conversion does, so any file reads and writes back byte for byte.
namespace Windows1252 {

// False when a character cannot be encoded; primeiroInvalido then holds it.
bool codifica(const QString& texto, QByteArray& saida, QChar* primeiroInvalido = nullptr);
QString decodifica(const QByteArray& bytes);

// The first character of the text that the code page cannot hold, whole (both halves of a
// surrogate pair); empty when every character fits.
QString caractereInvalido(const QString& texto);

} // namespace Windows1252
