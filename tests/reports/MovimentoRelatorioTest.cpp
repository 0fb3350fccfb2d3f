/*
 * Checks what MovimentoRelatorio reads for company 1 in 03/2007 from the test database. It covers
 * whether detail rows exist by kind and network, which equipment and type columns a section gets,
 * the per-column sums, and the international groups with their values. It also checks the
 * capitalised names NomesRegistro returns. Each test inserts its own headers and detail rows after
 * the fixture's reference rows, and builds MovimentoRelatorio over the fixture's connection.
 */
#include "reports/MovimentoRelatorio.h"
#include "RelatorioTeste.h"
#include "reports/ColunasRelatorio.h"
#include "reports/FamiliaLancamento.h"
#include "reports/NomesRegistro.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace LancamentosTeste;

namespace {

const QString Mes = QStringLiteral("03/2007");

// What both report files read: company 1 with A320 (1) PAX and B737 (2) PAX and Carga.
class MovimentoRelatorioTest : public RelatorioTeste {
protected:
    void SetUp() override
    {
        RelatorioTeste::SetUp();
        empresa(amb, 1, QStringLiteral("Empresa"));
        equipamento(amb, 1, QStringLiteral("A320"));
        equipamento(amb, 2, QStringLiteral("B737"));
        tipo(amb, 1, 1, QStringLiteral("PAX"));
        tipo(amb, 1, 2, QStringLiteral("PAX"));
        tipo(amb, 1, 2, QStringLiteral("Carga"));
        // The connection is opened once the reference rows are in place, and it is shared by every
        // MovimentoRelatorio the test builds.
        banco = amb.conexao();
    }
    std::unique_ptr<SQLite::Database> banco;
};

TEST_F(MovimentoRelatorioTest, DetailRowsOfEachKindAndNetwork)
{
    struct Caso {
        bool economico, domestico, existe;
    };
    detalheEconomico(amb, cabecalhoEconomico(amb, 1, Mes, 1, 1), 1, QStringLiteral("PAX"));
    detalheEstatistico(amb, cabecalhoEstatistico(amb, 1, Mes, 2, 1, 1, 1), 1, QStringLiteral("PAX"));
    // Headers without detail rows, and rows of another month, do not count.
    cabecalhoEconomico(amb, 1, Mes, 2, 1, 1, 1);
    cabecalhoEstatistico(amb, 1, Mes, 1, 1);
    detalheEstatistico(amb, cabecalhoEstatistico(amb, 1, QStringLiteral("04/2007"), 1, 1), 1, QStringLiteral("PAX"));
    // The two counted entries are economic domestic and statistical international. Economic
    // international has only a header, and statistical domestic has its detail row in another
    // month, so only those first two pairs find movement.
    const Caso casos[]
        = { { true, true, true }, { true, false, false }, { false, true, false }, { false, false, true } };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.economico << c.domestico);
        EXPECT_EQ(MovimentoRelatorio(*banco, 1, Mes).ExisteMovimento(c.economico, c.domestico), c.existe);
    }
    // Company 2 has no entries at all.
    EXPECT_FALSE(MovimentoRelatorio(*banco, 2, Mes).ExisteMovimento(true, true));
}

// The statistical sections take their types from the statistical rows and, when asked, their
// equipment from the economic ones.
TEST_F(MovimentoRelatorioTest, ColumnsOfTheStatisticalFile)
{
    detalheEstatistico(amb, cabecalhoEstatistico(amb, 1, Mes, 1, 1), 2, QStringLiteral("Carga"));
    detalheEconomico(amb, cabecalhoEconomico(amb, 1, Mes, 1, 2), 1, QStringLiteral("PAX"));
    using ColunasRelatorio::ColunasSecao;
    MovimentoRelatorio movimento(*banco, 1, Mes);
    const auto& estat = FamiliaLancamento::Estatistica();
    const ColunaRelatorio b737Carga { 2, QStringLiteral("B737"), QStringLiteral("Carga") };
    // Only B737 Carga has a statistical row. Taking the equipment from the economic rows leaves
    // A320, which has no statistical row, so that list is empty. The economic entry is of service
    // 2, so asking for service 1 also gives none.
    EXPECT_EQ(ColunasSecao(movimento, { .tipos = &estat }), QList<ColunaRelatorio> { b737Carga });
    EXPECT_EQ(ColunasSecao(movimento, { .tipos = &estat, .equipamentoEconomico = true }), QList<ColunaRelatorio>());
    EXPECT_EQ(ColunasSecao(movimento, { .tipos = &FamiliaLancamento::Economica() }),
        (QList<ColunaRelatorio> { { 1, QStringLiteral("A320"), QStringLiteral("PAX") },
            { 2, QStringLiteral("B737"), QStringLiteral("PAX") } }));
    EXPECT_EQ(ColunasSecao(movimento, { .tipos = &FamiliaLancamento::Economica(), .codServico = 1 }),
        QList<ColunaRelatorio>());
}

TEST_F(MovimentoRelatorioTest, StatisticalSumsAndGroupRows)
{
    const auto dom = cabecalhoEstatistico(amb, 1, Mes, 1, 3);
    detalheEstatistico(amb, dom, 2, QStringLiteral("PAX"), { { "horasVoada", 1.5 } });
    detalheEstatistico(amb, dom, 2, QStringLiteral("Carga"), { { "horasVoada", QVariant() } });
    const auto inter = cabecalhoEstatistico(amb, 1, Mes, 2, 3, 4, 5);
    detalheEstatistico(amb, inter, 2, QStringLiteral("PAX"), { { "horasVoada", 2.25 } });
    const auto& estat = FamiliaLancamento::Estatistica();
    const QList<ColunaRelatorio> colunas { { 1, QStringLiteral("A320"), QStringLiteral("PAX") },
        { 2, QStringLiteral("B737"), QStringLiteral("Carga") }, { 2, QStringLiteral("B737"), QStringLiteral("PAX") } };

    MovimentoRelatorio movimento(*banco, 1, Mes);
    // std::nullopt sums both networks: B737 PAX adds 1.5 + 2.25 = 3.75. A320 PAX has no row and
    // B737 Carga has only a null hours value, so both stay null rather than 0.
    const auto somas = movimento.SomasPorColuna(estat, std::nullopt, colunas);
    const int horas = somas.campo(QStringLiteral("horasVoada"));
    ASSERT_EQ(somas.linhas(), 3);
    EXPECT_EQ(somas.valor(0, horas), std::nullopt);
    EXPECT_EQ(somas.valor(1, horas), std::nullopt);
    EXPECT_EQ(somas.valor(2, horas), 3.75);
    // Network 2 keeps only the international 2.25.
    EXPECT_EQ(movimento.SomasPorColuna(estat, 2, colunas).valor(2, horas), 2.25);

    EXPECT_EQ(movimento.Grupos(estat, 1, false), (QList<GrupoLancamento> { { {}, {}, 3 } }));
    const auto grupos = movimento.Grupos(estat, 2, true);
    EXPECT_EQ(grupos, (QList<GrupoLancamento> { { 4, 5, 3 } }));
    const auto valores = movimento.ValoresDoGrupo(estat, 2, grupos[0], colunas);
    EXPECT_EQ(valores.valor(2, horas), 2.25);
    EXPECT_EQ(valores.valor(1, horas), std::nullopt);
    // Inside the group, B737 Carga has no row and stays null, while a field the existing B737 PAX
    // row does not set reads 0.0.
    EXPECT_EQ(valores.valor(2, valores.campo(QStringLiteral("nPousos"))), 0.0);
}

// An international header without its area has no group to be named by: the file fails.
TEST_F(MovimentoRelatorioTest, HeaderWithoutAGroupCodeIsAnError)
{
    cabecalhoEconomico(amb, 1, Mes, 2, 1, 0, 3);
    EXPECT_THROW(
        MovimentoRelatorio(*banco, 1, Mes).Grupos(FamiliaLancamento::Economica(), 2, true), std::runtime_error);
    EXPECT_EQ(
        MovimentoRelatorio(*banco, 1, Mes).Grupos(FamiliaLancamento::Economica(), 1, false), QList<GrupoLancamento>());
}

TEST_F(MovimentoRelatorioTest, GroupNamesInCapitals)
{
    servico(amb, 1, QStringLiteral("Regular"));
    area(amb, 1, QStringLiteral("Europa"));
    linha(amb, 1, QStringLiteral("São Paulo - Lisboa"));
    const auto n = NomesRegistro::RetornaNomes(*banco, { 1, 1, 1 });
    EXPECT_EQ(QStringList({ n.area, n.linha, n.servico }),
        QStringList({ QStringLiteral("EUROPA"), QStringLiteral("SÃO PAULO - LISBOA"), QStringLiteral("REGULAR") }));
    // Names are upper-cased. A missing area or line prints N/A, and service 2, never named here,
    // gives an empty text.
    const auto d = NomesRegistro::RetornaNomes(*banco, { {}, {}, 2 });
    EXPECT_EQ(QStringList({ d.area, d.linha, d.servico }),
        QStringList({ QStringLiteral("N/A"), QStringLiteral("N/A"), QString() }));
}

} // namespace
