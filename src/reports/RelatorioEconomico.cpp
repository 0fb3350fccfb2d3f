#include "reports/RelatorioEconomico.h"

#include "database/Recordset.h"
#include "reports/ArquivoRelatorio.h"
#include "reports/FamiliaLancamento.h"
#include "reports/ItensEconomicos.h"
#include "reports/LayoutRelatorio.h"
#include "reports/MovimentoRelatorio.h"
#include "reports/NomesRegistro.h"
#include "reports/NumerosRelatorio.h"
#include "reports/SecoesRelatorio.h"
#include "reports/TabelaValores.h"
#include "shell/Sistema.h"

#include <SQLiteCpp/Database.h>
#include <stdexcept>

namespace RelatorioEconomico {
namespace {

using namespace LayoutRelatorio;

const QString Moeda = QStringLiteral("R$");

const FamiliaLancamento& economica()
{
    return FamiliaLancamento::Economica();
}

// The first stored row of the company's other operating results of the month; all 0 without one.
OutrasOperacionais outrasOperacionais(SQLite::Database& banco, int codEmpresa, const QString& mesAno)
{
    Recordset r;
    r.abre(banco,
        QStringLiteral("SELECT receita, despesa, totalOutraOperacional FROM outraOperacional "
                       "WHERE codEmpresa = ? AND mesanoReferencia = ? ORDER BY codOutraOperacional LIMIT 1"),
        { codEmpresa, mesAno });
    if (r.eof())
        return {};
    auto valor = [&r](int i) {
        const auto v = NumerosRelatorio::Numero(r.valor(i));
        if (!v)
            throw std::runtime_error("outraOperacional sem valor em " + r.nomeColuna(i).toStdString());
        return *v;
    };
    return { valor(0), valor(1), valor(2) };
}

void gravaResumo(SQLite::Database& banco, ArquivoRelatorio& arquivo, int codEmpresa, const QString& mesAno,
    const QString& nome, TipoSecao tipo, std::optional<qint64> codRede, bool equipamentoEconomico)
{
    SecoesRelatorio::GravaResumo(banco, arquivo, economica(), codEmpresa, mesAno,
        MontaCabecalhoEconomico(nome, mesAno, Moeda, TituloSecao(tipo), NaoSeAplica, NaoSeAplica, NaoSeAplica), codRede,
        equipamentoEconomico, [&](const TabelaValores& valores) {
            // Only the general total carries the month's other operating results.
            GravaItensEconomicos(arquivo, valores,
                tipo == TipoSecao::TotalGeral ? outrasOperacionais(banco, codEmpresa, mesAno) : OutrasOperacionais {});
        });
}

void gravaGrupos(SQLite::Database& banco, ArquivoRelatorio& arquivo, int codEmpresa, const QString& mesAno,
    const QString& nome, TipoSecao tipo, qint64 codRede, bool internacional)
{
    SecoesRelatorio::GravaGrupos(
        banco, arquivo, economica(), codEmpresa, mesAno, codRede, internacional,
        [&](const NomesRegistro::NomesGrupo& n) {
            return MontaCabecalhoEconomico(nome, mesAno, Moeda, TituloSecao(tipo), n.area, n.linha, n.servico);
        },
        true, [&](const TabelaValores& valores) { GravaItensEconomicos(arquivo, valores); });
}

} // namespace

void GravaEconomicoTotalGeral(SQLite::Database& banco, ArquivoRelatorio& arquivo, int codEmpresa, const QString& mesAno,
    const QString& nomeSimplificado)
{
    gravaResumo(banco, arquivo, codEmpresa, mesAno, nomeSimplificado, TipoSecao::TotalGeral, std::nullopt, false);
}

void GravaEconomicoResumoDomestico(SQLite::Database& banco, ArquivoRelatorio& arquivo, int codEmpresa,
    const QString& mesAno, const QString& nomeSimplificado)
{
    if (!MovimentoRelatorio::ExisteMovimento(banco, codEmpresa, mesAno, true, true))
        return;
    gravaResumo(banco, arquivo, codEmpresa, mesAno, nomeSimplificado, TipoSecao::ResumoDomestico,
        Sistema::CodRedeDomestica(), false);
}

void GravaEconomicoDomesticoServico(SQLite::Database& banco, ArquivoRelatorio& arquivo, int codEmpresa,
    const QString& mesAno, const QString& nomeSimplificado)
{
    gravaGrupos(banco, arquivo, codEmpresa, mesAno, nomeSimplificado, TipoSecao::DomesticoServico,
        Sistema::CodRedeDomestica(), false);
}

void GravaEconomicoResumoInternacional(SQLite::Database& banco, ArquivoRelatorio& arquivo, int codEmpresa,
    const QString& mesAno, const QString& nomeSimplificado)
{
    if (!MovimentoRelatorio::ExisteMovimento(banco, codEmpresa, mesAno, true, false))
        return;
    gravaResumo(banco, arquivo, codEmpresa, mesAno, nomeSimplificado, TipoSecao::ResumoInternacional,
        Sistema::CodRedeInternacional(), true);
}

void GravaEconomicoInternacionalLinha(SQLite::Database& banco, ArquivoRelatorio& arquivo, int codEmpresa,
    const QString& mesAno, const QString& nomeSimplificado)
{
    gravaGrupos(banco, arquivo, codEmpresa, mesAno, nomeSimplificado, TipoSecao::InternacionalLinha,
        Sistema::CodRedeInternacional(), true);
}

const std::array<EscritorSecao, 5>& Escritores()
{
    static const std::array<EscritorSecao, 5> e { GravaEconomicoTotalGeral, GravaEconomicoResumoDomestico,
        GravaEconomicoDomesticoServico, GravaEconomicoResumoInternacional, GravaEconomicoInternacionalLinha };
    return e;
}

} // namespace RelatorioEconomico
