#pragma once

#include "validation/ContaExigida.h"
#include "validation/ContextoRegra.h"

#include <vector>

class RegistroRegras;

// The statistical-to-economic rules, codes 25 to 38, run on each statistical row: when the
// row's traffic item is above zero, the economic data of the same key and equipment must hold
// each account of the member's list above zero. Three members apply only when the key's
// economic entry is of the type "PAX". Code 35 is defined but the run does not call it.
namespace RegrasEstatisticoEconomico {

struct Membro {
    int codigo;
    QString gatilho; // the statistical item
    bool soEconomicoPax; // applies only when the key's first economic row is of the type "PAX"
    ContasExigidas contas; // in the order of the checks
};

// The fourteen members, in code order, 35 among them.
const std::vector<Membro>& Tabela();

// The member of the code; throws std::out_of_range for a code outside 25 to 38.
const Membro& membro(int codigo);

// The member's result on the context's statistical row: empty when the item is not above zero
// or, for the "PAX" members, the key's economic type is not "PAX". Throws ErroValidacao on a
// Null item, and for the "PAX" members on a Null economic type, even with the item at zero.
ResultadoRegra avalia(const Membro& membro, const ContextoRegra& c);

// Puts every member the run calls in its slot (all but 35).
void registra(RegistroRegras& registro);

} // namespace RegrasEstatisticoEconomico
