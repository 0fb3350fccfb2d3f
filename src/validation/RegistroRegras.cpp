/*
 * Holds the fixed code slots each row type calls and the rules filled into them. Codigos defines
 * the slots, registra fills a slot after checking it, and regras returns the filled slots in call
 * order.
 */
#include "validation/RegistroRegras.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

std::vector<int> codigosEstatisticos()
{
    // 35, 40, 57 and 68 have texts but no rule that runs.
    std::vector<int> c;
    // Starting from 25 to 71, four codes are dropped: 35, 40, 57 and 68. This leaves 43
    // statistical slots.
    for (int codigo = 25; codigo <= 71; ++codigo)
        if (codigo != 35 && codigo != 40 && codigo != 57 && codigo != 68)
            c.push_back(codigo);
    return c;
}

} // namespace

const std::vector<int>& RegistroRegras::Codigos(TipoLancamento tipo)
{
    // Both lists are built once, on the first call, and live for the whole program.
    static const std::vector<int> economicos { 15, 16, 17, 18, 19, 20, 21, 22 };
    static const std::vector<int> estatisticos = codigosEstatisticos();
    return tipo == TipoLancamento::Economico ? economicos : estatisticos;
}

void RegistroRegras::registra(int codigo, Regra regra)
{
    const auto chamado = [codigo](TipoLancamento tipo) {
        const auto& c = Codigos(tipo);
        return std::find(c.begin(), c.end(), codigo) != c.end();
    };
    // The checks run in this order: unknown code, then empty rule, then duplicate. emplace never
    // overwrites a slot that is already filled.
    if (!chamado(TipoLancamento::Economico) && !chamado(TipoLancamento::Estatistico))
        throw std::invalid_argument("nenhuma linha chama a regra " + std::to_string(codigo));
    if (!regra)
        throw std::invalid_argument("regra vazia para o código " + std::to_string(codigo));
    if (!m_regras.emplace(codigo, std::move(regra)).second)
        throw std::invalid_argument("regra já registrada para o código " + std::to_string(codigo));
}

std::vector<RegistroRegras::Entrada> RegistroRegras::regras(TipoLancamento tipo) const
{
    std::vector<Entrada> lista;
    // Walking Codigos, rather than the map, gives the call order; codes with no registered rule
    // are skipped.
    for (int codigo : Codigos(tipo)) {
        const auto i = m_regras.find(codigo);
        if (i != m_regras.end())
            lista.push_back({ codigo, i->second });
    }
    return lista;
}
