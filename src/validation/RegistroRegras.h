#pragma once

#include "validation/ContextoRegra.h"
#include "validation/TipoLancamento.h"

#include <map>
#include <vector>

// The rules a run calls, one per code. The slots are fixed: the economic rows get codes 15 to
// 22, the statistical rows 25 to 34, 36 to 39, 41 to 56, 58 to 67 and 69 to 71, in that order.
// A rule family registers its rules into their slots; a slot nobody filled is not called.
class RegistroRegras {
public:
    // The codes the run calls on each economic (statistical) row, in call order.
    static const std::vector<int>& Codigos(TipoLancamento tipo);

    // Puts the rule in its code's slot. Throws std::invalid_argument for a code that no row
    // calls, for a slot already filled, and for an empty rule.
    void registra(int codigo, Regra regra);

    struct Entrada {
        int codigo;
        Regra regra;
    };
    // The registered rules of the kind's rows, in call order.
    std::vector<Entrada> regras(TipoLancamento tipo) const;

    bool contem(int codigo) const { return m_regras.count(codigo) > 0; }

private:
    std::map<int, Regra> m_regras;
};
