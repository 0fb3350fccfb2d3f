#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252 text, as the report files and the ini file are written. A character the code
// page cannot hold is an error, never a silent "?".
namespace Windows1252 {

// False when a character cannot be encoded; primeiroInvalido then holds it.
bool codifica(const QString& texto, QByteArray& saida, QChar* primeiroInvalido = nullptr);
QString decodifica(const QByteArray& bytes);

} // namespace Windows1252
