/*
 * Builds an economic or statistical section's equipment columns. It keeps each of the company's
 * registered types that the month's occurrences, read through MovimentoRelatorio and optionally
 * narrowed to one service, allow.
 */
#include "reports/ColunasRelatorio.h"

#include "reports/FamiliaLancamento.h"
#include "reports/MovimentoRelatorio.h"

namespace ColunasRelatorio {

QList<ColunaRelatorio> ColunasSecao(MovimentoRelatorio& movimento, const Filtro& filtro)
{
    const auto& tipos = movimento.OcorrenciasDoMes(*filtro.tipos, filtro.codServico).tipos;
    const QSet<qint64>* equipamentos = filtro.equipamentoEconomico
        ? &movimento.OcorrenciasDoMes(FamiliaLancamento::Economica(), filtro.codServico).equipamentos
        : nullptr;

    QList<ColunaRelatorio> colunas;
    // The registered order is kept. A type is looked up in capitals, so the occurrence set must
    // hold capitalized types. The equipment test is skipped when no economic set was asked for.
    for (const auto& t : movimento.TiposRegistrados())
        if (tipos.contains(t.tipo.toUpper()) && (!equipamentos || equipamentos->contains(t.codigo)))
            colunas.append(t);
    return colunas;
}

} // namespace ColunasRelatorio
