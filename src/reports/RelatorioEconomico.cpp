/*
 * Writes the sections of the economic report file by passing each kind of section to
 * SecoesRelatorio::GravaSecoes with one shared economic model. The model supplies the economic
 * header with the R$ currency and asks for ICAO codes filled to 4 in the domestic per-service
 * column heads. It writes each body with GravaItensEconomicos. Only the general total's body also
 * reads the month's other operating results from the database, at the moment that body is written.
 * Escritores lists the five public writers in file order, so a caller can run them in sequence.
 */
#include "reports/RelatorioEconomico.h"

#include "database/Recordset.h"
#include "reports/ArquivoRelatorio.h"
#include "reports/ItensEconomicos.h"
#include "reports/LayoutRelatorio.h"
#include "reports/MovimentoRelatorio.h"
#include "reports/NomesRegistro.h"
#include "reports/NumerosRelatorio.h"
#include "reports/SecoesRelatorio.h"
#include "reports/TabelaValores.h"

#include <SQLiteCpp/Database.h>
#include <stdexcept>

namespace RelatorioEconomico {
namespace {

using namespace LayoutRelatorio;

const QString Moeda = QStringLiteral("R$");

// The first stored row of the company's other operating results of the month; all 0 without one.
OutrasOperacionais outrasOperacionais(MovimentoRelatorio& movimento)
{
    Recordset r;
    // The query is bound to the movement's company and month. The ORDER BY on the code with LIMIT
    // 1 picks the lowest-coded row when the month has several.
    r.abre(movimento.banco(),
        QStringLiteral("SELECT receita, despesa, totalOutraOperacional FROM outraOperacional "
                       "WHERE codEmpresa = ? AND mesanoReferencia = ? ORDER BY codOutraOperacional LIMIT 1"),
        { movimento.codEmpresa(), movimento.mesAno() });
    // A month without a row is not an error: the body gets results that are all 0.
    if (r.eof())
        return {};
    // A stored null in any of the three columns throws and names the column, so a half-filled row
    // is never written as 0. A text value throws from Numero instead.
    auto valor = [&r](int i) {
        const auto v = NumerosRelatorio::Numero(r.valor(i));
        if (!v)
            throw std::runtime_error("outraOperacional sem valor em " + r.nomeColuna(i).toStdString());
        return *v;
    };
    // The three values fill the result in the query's column order: receita, despesa,
    // totalOutraOperacional.
    return { valor(0), valor(1), valor(2) };
}

const SecoesRelatorio::ModeloArquivo& modelo()
{
    // Built on the first call as a function-local static and shared by every writer. Its lambdas
    // capture nothing.
    static const SecoesRelatorio::ModeloArquivo m {
        .economico = true,
        .cabecalho =
            [](const QString& nome, const QString& mesAno, const QString& titulo, const NomesRegistro::NomesGrupo& n) {
                // The header gets the group's area, line and service texts as given; the summaries
                // pass the not-applicable text for all three.
                return MontaCabecalhoEconomico(nome, mesAno, Moeda, titulo, n.area, n.linha, n.servico);
            },
        .icaoPreenchidoPorServico = true,
        .corpo =
            [](ArquivoRelatorio& arquivo, const TabelaValores& valores, const SecoesRelatorio::Secao& secao) {
                // Only the general total carries the month's other operating results.
                GravaItensEconomicos(arquivo, valores,
                    secao.tipo == TipoSecao::TotalGeral ? outrasOperacionais(secao.movimento) : OutrasOperacionais {});
            },
    };
    return m;
}

void grava(TipoSecao tipo, MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado)
{
    SecoesRelatorio::GravaSecoes(tipo, modelo(), movimento, arquivo, nomeSimplificado);
}

} // namespace

void GravaEconomicoTotalGeral(MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado)
{
    grava(TipoSecao::TotalGeral, movimento, arquivo, nomeSimplificado);
}

void GravaEconomicoResumoDomestico(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado)
{
    grava(TipoSecao::ResumoDomestico, movimento, arquivo, nomeSimplificado);
}

void GravaEconomicoDomesticoServico(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado)
{
    grava(TipoSecao::DomesticoServico, movimento, arquivo, nomeSimplificado);
}

void GravaEconomicoResumoInternacional(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado)
{
    grava(TipoSecao::ResumoInternacional, movimento, arquivo, nomeSimplificado);
}

void GravaEconomicoInternacionalLinha(
    MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo, const QString& nomeSimplificado)
{
    grava(TipoSecao::InternacionalLinha, movimento, arquivo, nomeSimplificado);
}

const std::array<EscritorSecao, 5>& Escritores()
{
    // The array order is the file's section order, and callers that iterate it rely on that.
    static const std::array<EscritorSecao, 5> e { GravaEconomicoTotalGeral, GravaEconomicoResumoDomestico,
        GravaEconomicoDomesticoServico, GravaEconomicoResumoInternacional, GravaEconomicoInternacionalLinha };
    return e;
}

} // namespace RelatorioEconomico
