#pragma once

#include "reports/RelatorioEconomico.h"

#include <QString>
#include <array>

class ArquivoRelatorio;
class MovimentoRelatorio;

// The section writers of the statistical report file, in the order the file holds them. Each
// writes its sections of the movement's company and month to the open file, with the company's
// nomeSimplificado in their headers. None handles errors: a failure throws and the file is not
// to be confirmed.
namespace RelatorioEstatistico {

// "TOTAL GERAL - RESUMO POR EQUIPAMENTO": always.
void GravaEstatisticoTotalGeral(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado);
// "REDE DOMÉSTICA - RESUMO POR EQUIPAMENTO": when the month has domestic statistical detail rows.
void GravaEstatisticoResumoDomestico(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado);
// "REDE DOMÉSTICA": one per service of the month's domestic headers; the ICAO code of a column
// head is not filled to 4 there.
void GravaEstatisticoDomesticoServico(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado);
// "REDE INTERNACIONAL - RESUMO POR EQUIPAMENTO": when the month has international statistical
// detail rows.
void GravaEstatisticoResumoInternacional(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado);
// "REDE INTERNACIONAL": one per area, line and service of the month's international headers.
void GravaEstatisticoInternacionalLinha(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado);

// The five writers above, in their order.
const std::array<RelatorioEconomico::EscritorSecao, 5>& Escritores();

} // namespace RelatorioEstatistico
