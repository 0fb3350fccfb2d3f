/*
 * Binds the generic entry writer to the economic tables. One GravacaoLancamento built from
 * PlanilhaEconomica::Tabelas() is shared by inclui, altera and exclui, while detalhes reads the
 * cells in the order of the sheet's stored rows.
 */
#include "economic/GravacaoEconomica.h"

#include "economic/PlanilhaEconomica.h"

namespace GravacaoEconomica {

namespace {
const GravacaoLancamento& gravacao()
{
    // A function-local static: built on the first call and kept for the rest of the run.
    static const GravacaoLancamento g(PlanilhaEconomica::Tabelas());
    return g;
}
} // namespace

QVector<DetalheEconomico> detalhes(const CelulasPlanilha& celulas, const QVector<ColunaEquipamento>& colunas)
{
    return GravacaoLancamento::detalhes(celulas, colunas, PlanilhaEconomica::linhasGravadas());
}

Resultado inclui(const ChaveLancamento& chave, const QVector<DetalheEconomico>& detalhes)
{
    return gravacao().inclui(chave, detalhes);
}

Resultado altera(
    const ChaveLancamento& chave, const QVector<DetalheEconomico>& detalhes, const QVector<ColunaEquipamento>& semDados)
{
    return gravacao().altera(chave, detalhes, semDados);
}

Resultado exclui(const ChaveLancamento& chave, int codEquipamento, const QString& tipo)
{
    return gravacao().exclui(chave, codEquipamento, tipo);
}

} // namespace GravacaoEconomica
