#pragma once

#include <QString>
#include <array>

class ArquivoRelatorio;
class MovimentoRelatorio;

// The section writers of the economic report file, in the order the file holds them. Each
// writes its sections of the movement's company and month to the open file, with the company's
// nomeSimplificado in their headers. None handles errors: a failure throws and the file is not
// to be confirmed.
namespace RelatorioEconomico {

// "TOTAL GERAL - RESUMO POR EQUIPAMENTO": always.
void GravaEconomicoTotalGeral(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado);
// "REDE DOMÉSTICA - RESUMO POR EQUIPAMENTO": when the month has domestic economic detail rows.
void GravaEconomicoResumoDomestico(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado);
// "REDE DOMÉSTICA": one per service of the month's domestic headers.
void GravaEconomicoDomesticoServico(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado);
// "REDE INTERNACIONAL - RESUMO POR EQUIPAMENTO": when the month has international economic
// detail rows.
void GravaEconomicoResumoInternacional(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado);
// "REDE INTERNACIONAL": one per area, line and service of the month's international headers.
void GravaEconomicoInternacionalLinha(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado);

using EscritorSecao = void (*)(MovimentoRelatorio&, ArquivoRelatorio&, const QString&);
// The five writers above, in their order.
const std::array<EscritorSecao, 5>& Escritores();

} // namespace RelatorioEconomico
