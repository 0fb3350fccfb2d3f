#pragma once

#include "platform/Mensagem.h"
#include "validation/ResultadoRegra.h"

#include <QString>
#include <vector>

// One line of the result list: the code of the rule and what it said of its row.
struct LinhaResultado {
    int codigo = 0;
    ResultadoRegra resultado;
};

// The result line's text: the code's title filled with "." to 75 characters, then "ERRO" or
// "OK" (77 or 79 characters, as no title is longer than 71). Throws std::out_of_range for a
// code outside 0 to 72.
QString MontaLinhaLista(int codigo, const ResultadoRegra& resultado);

// What a validation run of one company-month came to.
struct ResultadoValidacao {
    enum class Desfecho {
        Aprovada, // every rule passed on every row: the month is validated
        Reprovada, // some rule failed: the validated flag is cleared
        Inconsistente, // the entries do not correspond; nothing ran, nothing stored
        Erro, // the run stopped at an error; nothing stored
    };
    Desfecho desfecho = Desfecho::Erro;
    // One per rule call, economic rows first; line i of the list shows linhas[i]. After an
    // error, the lines made before it.
    std::vector<LinhaResultado> linhas;

    QString linha(size_t i) const { return MontaLinhaLista(linhas.at(i).codigo, linhas.at(i).resultado); }

    // What the user is told at the end, and with which icon.
    QString mensagem;
    Mensagem::Icone icone() const;
};
