#pragma once

#include <QString>
#include <stdexcept>

// A report file that could not be written: the folder refuses it, a write or the final rename
// fails, or a text holds a character that Windows-1252 cannot hold.
class ErroRelatorio : public std::runtime_error {
public:
    explicit ErroRelatorio(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString())
    {
    }
};
