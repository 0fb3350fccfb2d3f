/*
 * Tests the statistical report file. The fixture creates one economic and one statistical header
 * per network and pairs each statistical detail row with an economic row for the same equipment
 * and type. The tests then check full sections of 28 lines, the rule for which pairs become
 * columns, and how numbers and nulls are formatted. A final parameterized test writes both of
 * ExemploGeracao's files under several process locales and compares them byte for byte with the
 * expected contents.
 */
#include "RelatorioTeste.h"
#include "support/ExemploGeracao.h"

#include <gtest/gtest.h>
#include <string>

using namespace LancamentosTeste;
using namespace SecoesTeste;

namespace {

// Company 1 with the equipment A320 (1) and DC3 (2); service 1 "Regular"; area 1 "Europa" with
// the line 1 "Lisboa".
class SecoesEstatisticasTest : public RelatorioTeste {
protected:
    void SetUp() override
    {
        RelatorioTeste::SetUp();
        empresa(amb, 1, QStringLiteral("Empresa Teste"));
        equipamento(amb, 1, QStringLiteral("A320"));
        equipamento(amb, 2, QStringLiteral("DC3"));
        servico(amb, 1, QStringLiteral("Regular"));
        area(amb, 1, QStringLiteral("Europa"));
        linha(amb, 1, QStringLiteral("Lisboa"));
    }

    // A statistical row and the economic row of the same key that makes its equipment count in
    // the per-group sections; one entry of each kind per network (the international one on
    // area 1, line 1).
    void lancamento(int codEquipamento, const QString& tipo, const Valores& itens, int rede = 1)
    {
        if (!cabecalhos.contains(rede)) {
            const int areaLinha = rede == 2 ? 1 : 0;
            cabecalhos.insert(rede,
                { cabecalhoEconomico(amb, 1, Mes, rede, 1, areaLinha, areaLinha),
                    cabecalhoEstatistico(amb, 1, Mes, rede, 1, areaLinha, areaLinha) });
        }
        // The economic row carries no values; it only puts the equipment among the economic rows,
        // which the international summary and the groups require.
        detalheEconomico(amb, cabecalhos[rede].first, codEquipamento, tipo);
        detalheEstatistico(amb, cabecalhos[rede].second, codEquipamento, tipo, itens);
    }
    QMap<int, QPair<qint64, qint64>> cabecalhos;

    static QString colunasDe(const QStringList& l, const QString& titulo)
    {
        return linhaDaSecao(l, titulo, QStringLiteral("DISCRIMINAÇÃO"));
    }
};

TEST_F(SecoesEstatisticasTest, ColumnLinesAndHoursOfTwoColumns)
{
    tipo(amb, 1, 1, QStringLiteral("PAX"));
    tipo(amb, 1, 2, QStringLiteral("Carga"));
    lancamento(1, QStringLiteral("PAX"), { { "horasVoada", 1.5 } });
    lancamento(2, QStringLiteral("Carga"), { { "horasVoada", 2.25 } });
    const QStringList l = linhasEstatistico(1);
    // TOTAL GERAL, the domestic summary and the one service.
    ASSERT_EQ(l.size(), 3 * 28);
    // Statistical sections have three header lines before the title, so the column line sits at
    // index 7, followed by the body.
    EXPECT_EQ(l.mid(0, 7),
        QStringList({ QStringLiteral("DEMONSTRATIVO DO RELATÓRIO OPERACIONAL"), "TESTE", Mes, TotalGeral,
            QStringLiteral("ÁREA: N/A"), "LINHA: N/A", QStringLiteral("SERVIÇO: N/A") }));
    const QString colunas = QStringLiteral(
        "DISCRIMINAÇÃO                           A320 PAX            DC3  Carga          TOTAL               ");
    // 100 characters is a 40-character label plus three 20-character columns including TOTAL; the
    // hours 1,50 + 2,25 give 3,75.
    EXPECT_EQ(colunas.size(), 100);
    EXPECT_EQ(l[7], colunas);
    EXPECT_EQ(
        l[8], "Horas Voadas                                            1,50                2,25                3,75");
    // Each full section ends with an empty line, its 28th.
    EXPECT_EQ(l[27], QString());
    EXPECT_EQ(colunasDe(l, ResumoDomestico), colunas);
    EXPECT_EQ(l.mid(56 + 3, 5),
        QStringList({ Domestica, QStringLiteral("ÁREA: N/A"), "LINHA: N/A", QStringLiteral("SERVIÇO: REGULAR"),
            QStringLiteral("DISCRIMINAÇÃO                           A320 PAX            DC3 Carga           TOTAL      "
                           "         ") }));
    EXPECT_EQ(l[56 + 8],
        "Horas Voadas                                            1,50                2,25                3,75");
}

TEST_F(SecoesEstatisticasTest, InternationalDataOnlyWritesNoDomesticSection)
{
    tipo(amb, 1, 2, QStringLiteral("Carga"));
    lancamento(2, QStringLiteral("Carga"), { { "vooRealizado", 4.0 } }, 2);
    const QStringList l = linhasEstatistico(1);
    ASSERT_EQ(l.size(), 3 * 28);
    EXPECT_EQ(l.filter(QStringLiteral("DOMÉSTICA")), QStringList());
    EXPECT_EQ(l[3], TotalGeral);
    EXPECT_EQ(l[28 + 3], ResumoInternacional);
    EXPECT_EQ(l.mid(56 + 3, 5),
        QStringList(
            { Internacional, QStringLiteral("ÁREA: EUROPA"), "LINHA: LISBOA", QStringLiteral("SERVIÇO: REGULAR"),
                QStringLiteral("DISCRIMINAÇÃO                           DC3  Carga          TOTAL               ") }));
    EXPECT_EQ(linhaDaSecao(l, Internacional, QStringLiteral("Vôos Realizados")),
        QStringLiteral("Vôos Realizados                                            4                   4"));
}

TEST_F(SecoesEstatisticasTest, NullIsZeroInSummariesAndGroupsAlike)
{
    tipo(amb, 1, 1, QStringLiteral("PAX"));
    Valores nulos;
    // Every statistical column is stored NULL: hours print 0,00 and counts print 0 in the general
    // total, the domestic summary and the group alike.
    for (const QString& c : ColunasEstatisticas)
        nulos.insert(c, QVariant());
    lancamento(1, QStringLiteral("PAX"), nulos);
    const QStringList l = linhasEstatistico(1);
    ASSERT_EQ(l.size(), 3 * 28);
    for (const QString& titulo : { TotalGeral, ResumoDomestico, Domestica }) {
        SCOPED_TRACE(titulo.toStdString());
        EXPECT_EQ(linhaDaSecao(l, titulo, QStringLiteral("Horas Voadas")),
            "Horas Voadas                                            0,00                0,00");
        EXPECT_EQ(linhaDaSecao(l, titulo, QStringLiteral("Ton.-Km Exces. Bagagem")),
            "Ton.-Km Exces. Bagagem                                     0                   0");
    }
}

TEST_F(SecoesEstatisticasTest, SectionWithoutColumnsEndsAtItsColumnLine)
{
    // A domestic header without detail rows: no type occurs in the month.
    cabecalhoEstatistico(amb, 1, Mes, 1, 1);
    const QString semColunas = QStringLiteral("DISCRIMINAÇÃO                           TOTAL               ");
    EXPECT_EQ(semColunas.size(), 60);
    // A statistical header with no rows yields only the general total and the domestic group, each
    // stopping at its 60-character column line (label plus TOTAL), with no summary and no trailing
    // empty line.
    const QStringList l = linhasEstatistico(1);
    EXPECT_EQ(l,
        QStringList({ QStringLiteral("DEMONSTRATIVO DO RELATÓRIO OPERACIONAL"), "TESTE", Mes, TotalGeral,
            QStringLiteral("ÁREA: N/A"), "LINHA: N/A", QStringLiteral("SERVIÇO: N/A"), semColunas,
            QStringLiteral("DEMONSTRATIVO DO RELATÓRIO OPERACIONAL"), "TESTE", Mes, Domestica,
            QStringLiteral("ÁREA: N/A"), "LINHA: N/A", QStringLiteral("SERVIÇO: REGULAR"), semColunas }));
}

// Which registered types are columns: a type that occurs among the month's statistical rows
// makes every equipment of that type a column of the general total and the domestic summary;
// the international summary and the groups also want the equipment among the economic rows.
TEST_F(SecoesEstatisticasTest, ColumnsOfTheSummariesAndTheGroups)
{
    // E190 PAX has no rows, but PAX occurs among the statistical rows, so it is a 0 column in the
    // general total: 5 + 3 + 0 = 8. E190 lacks economic rows, so the international summary and
    // group show only A320's two columns.
    equipamento(amb, 3, QStringLiteral("E190"));
    tipo(amb, 1, 1, QStringLiteral("PAX"));
    tipo(amb, 1, 1, QStringLiteral("Carga"));
    tipo(amb, 1, 3, QStringLiteral("PAX"));
    lancamento(1, QStringLiteral("PAX"), { { "nPousos", 3.0 } }, 2);
    lancamento(1, QStringLiteral("Carga"), { { "nPousos", 5.0 } }, 2);
    const QStringList l = linhasEstatistico(1);
    const QString tres = QStringLiteral("DISCRIMINAÇÃO                           A320 Carga          A320 PAX          "
                                        "  E190 PAX            TOTAL               ");
    EXPECT_EQ(colunasDe(l, TotalGeral), tres);
    EXPECT_EQ(linhaDaSecao(l, TotalGeral, QStringLiteral("NUM de Pousos")),
        "NUM de Pousos                                              5                   3                   0          "
        "         8");
    const QString duas = QStringLiteral(
        "DISCRIMINAÇÃO                           A320 Carga          A320 PAX            TOTAL               ");
    EXPECT_EQ(colunasDe(l, ResumoInternacional), duas);
    EXPECT_EQ(colunasDe(l, Internacional), duas);
}

// The worked example's statistical file, written by hand from the layout, whatever the host's
// locale; the economic file with it.
class ArquivosExemploLocaleTest : public RelatorioTeste, public ::testing::WithParamInterface<const char*> { };

TEST_P(ArquivosExemploLocaleTest, BothFilesByteForByte)
{
    // The example data is built before the locale changes. The guard puts back the previous C
    // locale, LC_ALL and Qt's pt_BR default when the test ends, and the test is skipped when
    // setlocale rejects the name.
    ExemploGeracao::monta(amb);
    LocaleDoProcesso locale(GetParam());
    if (!locale.ok())
        GTEST_SKIP() << GetParam() << " is not installed (scripts/dependencias.sh generates it)";
    // Size and line count are checked apart from the bytes: 8887 bytes in 140 CR LF lines, then
    // 16547 bytes in 265 lines for the economic file.
    const QByteArray estatistico = geraEstatistico(5, Mes, QStringLiteral("AEROTESTE"));
    EXPECT_EQ(estatistico.size(), 8887);
    EXPECT_EQ(linhas(estatistico).size(), 140);
    EXPECT_EQ(estatistico, ExemploGeracao::Estatistico());
    const QByteArray economico = geraEconomico(5, Mes, QStringLiteral("AEROTESTE"));
    EXPECT_EQ(economico.size(), 16547);
    EXPECT_EQ(linhas(economico).size(), 265);
    EXPECT_EQ(economico, ExemploGeracao::Economico());
}

// Each test name is the locale up to its first dot, so en_US.UTF-8 gives en_US and C, which has no
// dot, stays C; gtest parameter names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Locales, ArquivosExemploLocaleTest, ::testing::Values("C", "en_US.UTF-8", "pt_BR.UTF-8"),
    [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

} // namespace
