#pragma once

#include "validation/ContaExigida.h"
#include "validation/ContextoRegra.h"

#include <vector>

class RegistroRegras;

// The revenue-item rules, codes 15 to 22, run on each economic row: when the row's revenue
// item is above zero (and, for some, the row is of the member's type), the accounts of the
// same key and equipment must be above zero in the economic data and the items in the
// statistical data. Members with the exemption do not ask for the items of equipment out of
// operation on the row's entry.
namespace RegrasReceita {

struct Membro {
    int codigo;
    QString gatilho; // the revenue column
    QString tipo; // the row's type the member is for; empty: any
    bool isentaForaOperacao;
    ContasExigidas economicas; // in the order of the checks
    ContasExigidas estatisticas;
};

// The eight members, in code order.
const std::vector<Membro>& Tabela();

// The member's result on the context's economic row: empty when the revenue is not above zero
// or the type is not the member's. Throws ErroValidacao on a Null revenue.
ResultadoRegra avalia(const Membro& membro, const ContextoRegra& c);

// Puts every member in its slot.
void registra(RegistroRegras& registro);

} // namespace RegrasReceita
