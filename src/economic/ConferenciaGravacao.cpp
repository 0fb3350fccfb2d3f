/*
 * Binds the generic ConferenciaLancamento checks to the economic sheet layout from
 * PlanilhaEconomica::Folha(), so callers pass only the cells and the column or equipment mapping.
 */
#include "economic/ConferenciaGravacao.h"

#include "economic/PlanilhaEconomica.h"

namespace ConferenciaGravacao {

bool ColunaPreenchida(const CelulasPlanilha& celulas, int coluna)
{
    return ConferenciaLancamento::ColunaPreenchida(celulas, PlanilhaEconomica::Folha(), coluna);
}

QVector<ColunaEquipamento> ColunasComDados(CelulasPlanilha& celulas, const EquipamentoDaColuna& equipamento)
{
    return ConferenciaLancamento::ColunasComDados(celulas, PlanilhaEconomica::Folha(), equipamento);
}

} // namespace ConferenciaGravacao
