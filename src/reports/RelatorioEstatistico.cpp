/*
 * Writes the sections of the statistical report file through SecoesRelatorio::GravaSecoes, using a
 * model built once. The model selects the statistical entries, the statistical header (which has
 * no currency) and GravaItensEstatisticos as each section's body. Unlike the economic file, it
 * leaves the ICAO code unfilled in the domestic per-service column heads, and its body ignores
 * which section it is in. Escritores gives the five writers in file order, typed with the economic
 * file's EscritorSecao so both lists share one pointer type.
 */
#include "reports/RelatorioEstatistico.h"

#include "reports/ItensEstatisticos.h"
#include "reports/LayoutRelatorio.h"
#include "reports/SecoesRelatorio.h"

namespace RelatorioEstatistico {
namespace {

using LayoutRelatorio::TipoSecao;

const SecoesRelatorio::ModeloArquivo& modelo()
{
    // Setting economico to false makes familia() pick FamiliaLancamento::Estatistica. It also
    // makes the summary sections check for statistical rows rather than economic ones.
    static const SecoesRelatorio::ModeloArquivo m {
        .economico = false,
        .cabecalho =
            [](const QString& nome, const QString& mesAno, const QString& titulo, const NomesRegistro::NomesGrupo& n) {
                return LayoutRelatorio::MontaCabecalhoEstatistico(nome, mesAno, titulo, n.area, n.linha, n.servico);
            },
        .icaoPreenchidoPorServico = false,
        .corpo = [](ArquivoRelatorio& arquivo, const TabelaValores& valores,
                     const SecoesRelatorio::Secao&) { GravaItensEstatisticos(arquivo, valores); },
    };
    return m;
}

void grava(TipoSecao tipo, MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado)
{
    SecoesRelatorio::GravaSecoes(tipo, modelo(), movimento, arquivo, nomeSimplificado);
}

} // namespace

void GravaEstatisticoTotalGeral(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado)
{
    grava(TipoSecao::TotalGeral, movimento, arquivo, nomeSimplificado);
}

void GravaEstatisticoResumoDomestico(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado)
{
    grava(TipoSecao::ResumoDomestico, movimento, arquivo, nomeSimplificado);
}

void GravaEstatisticoDomesticoServico(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado)
{
    grava(TipoSecao::DomesticoServico, movimento, arquivo, nomeSimplificado);
}

void GravaEstatisticoResumoInternacional(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado)
{
    grava(TipoSecao::ResumoInternacional, movimento, arquivo, nomeSimplificado);
}

void GravaEstatisticoInternacionalLinha(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado)
{
    grava(TipoSecao::InternacionalLinha, movimento, arquivo, nomeSimplificado);
}

const std::array<RelatorioEconomico::EscritorSecao, 5>& Escritores()
{
    // Same order as RelatorioEconomico::Escritores: general total, domestic summary, domestic per
    // service, international summary, international per line. The two lists therefore pair up
    // section by section.
    static const std::array<RelatorioEconomico::EscritorSecao, 5> e { GravaEstatisticoTotalGeral,
        GravaEstatisticoResumoDomestico, GravaEstatisticoDomesticoServico, GravaEstatisticoResumoInternacional,
        GravaEstatisticoInternacionalLinha };
    return e;
}

} // namespace RelatorioEstatistico
