/*
 * Writes one kind of report section for either report file. GravaSecoes picks the path by kind. A
 * summary (gravaResumo) covers every network or one network, and a network summary is written only
 * when the month has rows of the family there. Otherwise, gravaGrupos writes one section per group
 * of a network's headers. Both paths build a header block through the model, find the equipment
 * columns, and hand gravaSecao a function that reads the values lazily, so a section without
 * columns never queries its values.
 */
#include "reports/SecoesRelatorio.h"

#include "reports/ArquivoRelatorio.h"
#include "reports/ColunasRelatorio.h"
#include "reports/FamiliaLancamento.h"
#include "reports/MovimentoRelatorio.h"
#include "shell/Sistema.h"

#include <QHash>
#include <optional>

namespace SecoesRelatorio {
namespace {

using LayoutRelatorio::TipoSecao;

// The header block and the column line; the values are read only for a section with columns.
void gravaSecao(ArquivoRelatorio& arquivo, const ModeloArquivo& modelo, const Secao& secao, const QString& cabecalho,
    const QList<ColunaRelatorio>& colunas, bool preencheIcao, const std::function<TabelaValores()>& valores)
{
    // The column line is written even when there are no columns; only the body and its value query
    // are skipped.
    arquivo.escreve(cabecalho);
    arquivo.escreve(LayoutRelatorio::LinhaColunas(colunas, preencheIcao));
    if (!colunas.isEmpty())
        modelo.corpo(arquivo, valores(), secao);
}

// An empty codRede means the sums span every network.
void gravaResumo(const ModeloArquivo& modelo, const Secao& secao, ArquivoRelatorio& arquivo, const QString& nome,
    std::optional<qint64> codRede, bool equipamentoEconomico)
{
    const auto& familia = modelo.familia();
    auto& movimento = secao.movimento;
    const auto colunas = ColunasRelatorio::ColunasSecao(
        movimento, { .tipos = &familia, .equipamentoEconomico = equipamentoEconomico });
    // Summaries have no area, line or service, so all three header texts are the not-applicable
    // text.
    const QString naoSeAplica = LayoutRelatorio::NaoSeAplica;
    // Summary column heads always fill the ICAO code to 4. The values are summed per column over
    // codRede.
    gravaSecao(arquivo, modelo, secao,
        modelo.cabecalho(nome, movimento.mesAno(), LayoutRelatorio::TituloSecao(secao.tipo),
            { naoSeAplica, naoSeAplica, naoSeAplica }),
        colunas, true, [&] { return movimento.SomasPorColuna(familia, codRede, colunas); });
}

void gravaGrupos(const ModeloArquivo& modelo, const Secao& secao, ArquivoRelatorio& arquivo, const QString& nome,
    qint64 codRede, bool internacional)
{
    const auto& familia = modelo.familia();
    auto& movimento = secao.movimento;
    // International groups always fill the ICAO code; domestic ones follow the model (true in the
    // economic file, false in the statistical one).
    const bool preencheIcao = internacional || modelo.icaoPreenchidoPorServico;
    // Every group of a service lists the same columns: they are found once per service.
    QHash<qint64, QList<ColunaRelatorio>> colunasDoServico;
    // Each group writes its own header block and column line, so a network with no headers of the
    // family writes nothing here.
    for (const GrupoLancamento& g : movimento.Grupos(familia, codRede, internacional)) {
        const QString bloco
            = modelo.cabecalho(nome, movimento.mesAno(), LayoutRelatorio::TituloSecao(secao.tipo), movimento.Nomes(g));
        // Example: the groups (area 1, service 7) and (area 2, service 7) query the columns once,
        // and the second group reuses them. Group columns always ask for equipment with economic
        // rows, in both files.
        auto colunas = colunasDoServico.constFind(g.codServico);
        if (colunas == colunasDoServico.cend())
            colunas = colunasDoServico.insert(g.codServico,
                ColunasRelatorio::ColunasSecao(
                    movimento, { .tipos = &familia, .equipamentoEconomico = true, .codServico = g.codServico }));
        gravaSecao(arquivo, modelo, secao, bloco, *colunas, preencheIcao,
            [&] { return movimento.ValoresDoGrupo(familia, codRede, g, *colunas); });
    }
}

} // namespace

const FamiliaLancamento& ModeloArquivo::familia() const
{
    // This flag decides which family every query of the section uses: the columns, the groups and
    // the values.
    return economico ? FamiliaLancamento::Economica() : FamiliaLancamento::Estatistica();
}

void GravaSecoes(TipoSecao tipo, const ModeloArquivo& modelo, MovimentoRelatorio& movimento, ArquivoRelatorio& arquivo,
    const QString& nomeSimplificado)
{
    const Secao secao { movimento, tipo };
    // Both network codes are read even when the section kind needs neither.
    const qint64 domestica = Sistema::CodRedeDomestica();
    const qint64 internacional = Sistema::CodRedeInternacional();
    switch (tipo) {
    case TipoSecao::TotalGeral:
        // The general total passes no network, so it sums over every network. It is written even
        // for a month without rows.
        gravaResumo(modelo, secao, arquivo, nomeSimplificado, std::nullopt, false);
        break;
    case TipoSecao::ResumoDomestico:
        // The second argument of ExisteMovimento is true for the domestic network and false for
        // the international one.
        if (movimento.ExisteMovimento(modelo.economico, true))
            gravaResumo(modelo, secao, arquivo, nomeSimplificado, domestica, false);
        break;
    case TipoSecao::DomesticoServico:
        gravaGrupos(modelo, secao, arquivo, nomeSimplificado, domestica, false);
        break;
    case TipoSecao::ResumoInternacional:
        if (movimento.ExisteMovimento(modelo.economico, false))
            gravaResumo(modelo, secao, arquivo, nomeSimplificado, internacional, true);
        break;
    case TipoSecao::InternacionalLinha:
        gravaGrupos(modelo, secao, arquivo, nomeSimplificado, internacional, true);
        break;
    }
}

} // namespace SecoesRelatorio
