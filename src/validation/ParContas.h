#pragma once

#include <QString>

class LinhaDados;

// Two items of a data row that a rule sets against each other: their columns, and the one line
// of the failure text that names them ("Ton.-Km Bagagem Total e Ton.-Km Oferecidas").
struct ParContas {
    // The names come from the validation's vocabulary; throws ErroValidacao for a column outside it.
    ParContas(const QString& primeira, const QString& segunda);

    QString primeira;
    QString segunda;
    QString nomes;

    // The two values as stored; throw ErroValidacao on a Null, the first read first.
    double valorPrimeira(const LinhaDados& linha) const;
    double valorSegunda(const LinhaDados& linha) const;
};
