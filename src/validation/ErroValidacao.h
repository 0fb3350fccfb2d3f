#pragma once

#include <QString>
#include <stdexcept>

// A value a rule or the run cannot do without is missing or unreadable (a Null code or item,
// a column that does not exist). It ends the run, which then keeps the lines made so far.
class ErroValidacao : public std::runtime_error {
public:
    explicit ErroValidacao(const QString& texto)
        : std::runtime_error(texto.toStdString())
    {
    }
};
