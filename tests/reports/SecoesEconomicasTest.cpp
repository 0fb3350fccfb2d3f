/*
 * Tests the economic report file, using the helpers of RelatorioTeste. Each test fills the
 * database for company 1 in 03/2007 with headers, detail rows, registered equipment types and
 * other operating results, then writes the whole file and checks chosen lines. linhaDaSecao finds
 * a line by section title, occurrence and label, and stops at the next section's first line, so
 * every check stays inside one section. The checks pin down which sections appear: the general
 * total, a summary per network that has detail rows, and a group per service or per area, line and
 * service. They also fix which equipment-type pairs become columns, their order, and how values,
 * nulls, zeros and negatives are written.
 */
#include "RelatorioTeste.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace LancamentosTeste;
using namespace SecoesTeste;

namespace {

// Company 1 with the equipment A320 (1), B737 (2), E190 (3) and DC3 (4); services 1 "Regular",
// 2 "Charter"; area 1 "América do Sul" with the lines 1 "São Paulo - Buenos Aires" and
// 2 "Rio - Santiago".
class SecoesEconomicasTest : public RelatorioTeste {
protected:
    // The base setup runs first so the database and network codes exist before the company,
    // equipment, services, area and lines go in; each test then registers its own equipment types.
    void SetUp() override
    {
        RelatorioTeste::SetUp();
        empresa(amb, 1, QStringLiteral("Empresa Teste"));
        equipamento(amb, 1, QStringLiteral("A320"));
        equipamento(amb, 2, QStringLiteral("B737"));
        equipamento(amb, 3, QStringLiteral("E190"));
        equipamento(amb, 4, QStringLiteral("DC3"));
        servico(amb, 1, QStringLiteral("Regular"));
        servico(amb, 2, QStringLiteral("Charter"));
        area(amb, 1, QStringLiteral("América do Sul"));
        linha(amb, 1, QStringLiteral("São Paulo - Buenos Aires"));
        linha(amb, 2, QStringLiteral("Rio - Santiago"));
    }

    // The column line of the n-th section with the title.
    static QString colunasDe(const QStringList& l, const QString& titulo, int ocorrencia = 0)
    {
        // Column lines start with the DISCRIMINAÇÃO head; the occurrence picks among sections that
        // share a title, such as one group per service.
        return linhaDaSecao(l, titulo, QStringLiteral("DISCRIMINAÇÃO"), ocorrencia);
    }
};

TEST_F(SecoesEconomicasTest, DomesticDataOnlyWritesNoInternationalSection)
{
    // One domestic row gives three sections of 53 lines: the general total at 0, the domestic
    // summary at 53 and the Regular service's group at 106. Each section's title is its fifth
    // line, followed by the area, line and service labels.
    tipo(amb, 1, 1, QStringLiteral("PAX"));
    detalheEconomico(amb, cabecalhoEconomico(amb, 1, Mes, 1, 1), 1, QStringLiteral("PAX"), { { "passagem", 10.0 } });
    const QStringList l = linhasEconomico(1);
    EXPECT_EQ(l.size(), 3 * 53);
    EXPECT_EQ(l.filter(QStringLiteral("REDE INTERNACIONAL")), QStringList());
    // The general total names no area, line or service, so each is written N/A.
    EXPECT_EQ(l.mid(4, 4),
        QStringList({ TotalGeral, QStringLiteral("ÁREA: N/A"), "LINHA: N/A", QStringLiteral("SERVIÇO: N/A") }));
    EXPECT_EQ(l.mid(53 + 4, 1), QStringList({ ResumoDomestico }));
    EXPECT_EQ(l.mid(106 + 4, 4),
        QStringList({ Domestica, QStringLiteral("ÁREA: N/A"), "LINHA: N/A", QStringLiteral("SERVIÇO: REGULAR") }));
}

TEST_F(SecoesEconomicasTest, InternationalDataOnlyWritesNoDomesticSection)
{
    tipo(amb, 1, 2, QStringLiteral("Carga"));
    detalheEconomico(amb, cabecalhoEconomico(amb, 1, Mes, 2, 1, 1, 1), 2, QStringLiteral("Carga"));
    const QStringList l = linhasEconomico(1);
    ASSERT_EQ(l.size(), 3 * 53);
    EXPECT_EQ(l[4], TotalGeral);
    EXPECT_EQ(l[53 + 4], ResumoInternacional);
    // The international group names its area, line and service in capitals.
    EXPECT_EQ(l.mid(106 + 4, 4),
        QStringList({ Internacional, QStringLiteral("ÁREA: AMÉRICA DO SUL"),
            QStringLiteral("LINHA: SÃO PAULO - BUENOS AIRES"), QStringLiteral("SERVIÇO: REGULAR") }));
}

// Types of one equipment come "Carga" before "PAX", whatever the order they were registered in
// or the letter case of the stored types and ICAO codes.
TEST_F(SecoesEconomicasTest, ColumnsByIcaoThenTypeLetterCaseIgnored)
{
    // Lower-case a330 sorts before B737, so the ICAO order ignores case; B737's Carga comes before
    // its PAX even though PAX was registered first.
    equipamento(amb, 5, QStringLiteral("a330"));
    tipo(amb, 1, 2, QStringLiteral("PAX"));
    tipo(amb, 1, 2, QStringLiteral("Carga"));
    tipo(amb, 1, 5, QStringLiteral("PAX"));
    const auto cab = cabecalhoEconomico(amb, 1, Mes, 1, 1);
    detalheEconomico(amb, cab, 2, QStringLiteral("PAX"), { { "passagem", 1.0 } });
    detalheEconomico(amb, cab, 2, QStringLiteral("Carga"), { { "passagem", 2.0 } });
    detalheEconomico(amb, cab, 5, QStringLiteral("PAX"), { { "passagem", 3.0 } });
    const QStringList l = linhasEconomico(1);
    const QString colunas
        = QStringLiteral("DISCRIMINAÇÃO                           a330 PAX            B737 Carga          "
                         "B737 PAX            TOTAL               ");
    EXPECT_EQ(colunasDe(l, TotalGeral), colunas);
    EXPECT_EQ(colunasDe(l, Domestica), colunas);
    // Labels take 40 characters and each column 20, with values right-aligned and a comma decimal;
    // the total 6,00 is 3 + 2 + 1.
    const QString passagens = "Passagens                                               3,00                2,00"
                              "                1,00                6,00";
    EXPECT_EQ(linhaDaSecao(l, TotalGeral, "Passagens"), passagens);
    EXPECT_EQ(linhaDaSecao(l, Domestica, "Passagens"), passagens);
}

// A registered pair whose type occurs in the month but has no rows is a column of 0,00 in the
// general total and the domestic summary; the international summary lists only equipment with
// economic rows in the month, on any network.
TEST_F(SecoesEconomicasTest, SummaryColumnsFromTheMonthsTypes)
{
    // E190 PAX is registered and PAX occurs in the month, so it gets a column even with no rows.
    tipo(amb, 1, 1, QStringLiteral("PAX"));
    tipo(amb, 1, 2, QStringLiteral("Carga"));
    tipo(amb, 1, 3, QStringLiteral("PAX"));
    detalheEconomico(amb, cabecalhoEconomico(amb, 1, Mes, 1, 1), 1, QStringLiteral("PAX"), { { "passagem", 100.0 } });
    detalheEconomico(
        amb, cabecalhoEconomico(amb, 1, Mes, 2, 1, 1, 1), 2, QStringLiteral("Carga"), { { "carga", 40.0 } });
    // Another company's rows and another month's are no part of it.
    empresa(amb, 2, QStringLiteral("Outra"));
    // Company 2's DC3 row and company 1's April E190 row must reach no column or total: 7 and 9
    // appear nowhere below.
    tipo(amb, 2, 4, QStringLiteral("PAX"));
    detalheEconomico(amb, cabecalhoEconomico(amb, 2, Mes, 1, 1), 4, QStringLiteral("PAX"), { { "passagem", 7.0 } });
    detalheEconomico(amb, cabecalhoEconomico(amb, 1, QStringLiteral("04/2007"), 1, 1), 3, QStringLiteral("PAX"),
        { { "passagem", 9.0 } });

    const QStringList l = linhasEconomico(1);
    const QString tres
        = QStringLiteral("DISCRIMINAÇÃO                           A320 PAX            B737 Carga          "
                         "E190 PAX            TOTAL               ");
    EXPECT_EQ(colunasDe(l, TotalGeral), tres);
    EXPECT_EQ(colunasDe(l, ResumoDomestico), tres);
    // The international summary drops E190, whose only economic row is in April, but keeps A320,
    // whose rows are all domestic.
    EXPECT_EQ(colunasDe(l, ResumoInternacional),
        QStringLiteral(
            "DISCRIMINAÇÃO                           A320 PAX            B737 Carga          TOTAL               "));

    // The 100 sits under A320 PAX and in the total; the empty columns print 0,00.
    EXPECT_EQ(linhaDaSecao(l, TotalGeral, "Passagens"),
        "Passagens                                             100,00                0,00                0,00"
        "              100,00");
    EXPECT_EQ(linhaDaSecao(l, TotalGeral, "Carga"),
        "Carga                                                   0,00               40,00                0,00"
        "               40,00");
    // The cargo row is international, so the domestic summary's Carga line is all zeros, while the
    // international summary holds 40,00 under B737 Carga.
    EXPECT_EQ(linhaDaSecao(l, ResumoDomestico, "Carga"),
        "Carga                                                   0,00                0,00                0,00"
        "                0,00");
    EXPECT_EQ(linhaDaSecao(l, ResumoInternacional, "Passagens"),
        "Passagens                                               0,00                0,00                0,00");
    EXPECT_EQ(linhaDaSecao(l, ResumoInternacional, "Carga"),
        "Carga                                                   0,00               40,00               40,00");
}

// Rows of a pair the company no longer has, or of another type's letter case, count as the
// type they name.
TEST_F(SecoesEconomicasTest, RowsOfAnUnregisteredPairAreInNoColumn)
{
    // Only A320 PAX is registered: the row typed pax still lands in that column, while DC3's 50,00
    // goes into no column and not into the total, which stays 5,00.
    tipo(amb, 1, 1, QStringLiteral("PAX"));
    const auto cab = cabecalhoEconomico(amb, 1, Mes, 1, 1);
    detalheEconomico(amb, cab, 1, QStringLiteral("pax"), { { "passagem", 5.0 } });
    detalheEconomico(amb, cab, 4, QStringLiteral("PAX"), { { "passagem", 50.0 } });
    const QStringList l = linhasEconomico(1);
    const QString passagens = "Passagens                                               5,00                5,00";
    EXPECT_EQ(linhaDaSecao(l, TotalGeral, "Passagens"), passagens);
    EXPECT_EQ(linhaDaSecao(l, Domestica, "Passagens"), passagens);
}

// No registered pair of the month's types: each section is its header block and a column line
// with only the label and TOTAL heads, the next section's header right after it.
TEST_F(SecoesEconomicasTest, SectionWithoutColumnsEndsAfterItsColumnLine)
{
    // Only Carga is registered while the month's row is PAX, so no pair qualifies for a column.
    tipo(amb, 1, 1, QStringLiteral("Carga"));
    detalheEconomico(amb, cabecalhoEconomico(amb, 1, Mes, 1, 1), 1, QStringLiteral("PAX"), { { "passagem", 5.0 } });
    const QStringList l = linhasEconomico(1);
    const QString vazia = QStringLiteral("DISCRIMINAÇÃO                           TOTAL               ");
    // The 27 lines are three sections of nine: the header at 9s, the title at 9s+4 and the column
    // line at 9s+8, with no body lines after it.
    ASSERT_EQ(l.size(), 27);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(l[9 * s], QStringLiteral("DEMONSTRATIVO DO RELATÓRIO OPERACIONAL"));
        EXPECT_EQ(l[9 * s + 8], vazia);
    }
    EXPECT_EQ(l[4], TotalGeral);
    EXPECT_EQ(l[13], ResumoDomestico);
    EXPECT_EQ(l[22], Domestica);
}

TEST_F(SecoesEconomicasTest, OtherOperationsOnlyInTheGeneralTotal)
{
    tipo(amb, 1, 1, QStringLiteral("PAX"));
    detalheEconomico(
        amb, cabecalhoEconomico(amb, 1, Mes, 1, 1), 1, QStringLiteral("PAX"), { { "resultadoVoo", 1000.0 } });
    // Other operating results are read per company and month; the despesa of 0 is written as
    // blanks, not 0,00.
    amb.executa(QStringLiteral("INSERT INTO outraOperacional (codEmpresa, mesanoReferencia, receita, despesa, "
                               "totalOutraOperacional) VALUES (1, '03/2007', 300, 0, 300)"));
    const QStringList l = linhasEconomico(1);
    EXPECT_EQ(linhaDaSecao(l, TotalGeral, "Outras Receitas Operacionais"),
        "Outras Receitas Operacionais                                              300,00");
    EXPECT_EQ(linhaDaSecao(l, TotalGeral, "Outras Despesas Operacionais"),
        "Outras Despesas Operacionais                                                    ");
    EXPECT_EQ(linhaDaSecao(l, TotalGeral, "Total Outras Operacionais"),
        "Total Outras Operacionais                                                 300,00");
    // The label with one space also prefixes RESULTADO DE VÔO, which comes first and is found. Two
    // spaces match only the plain RESULTADO line, whose total 1300 is the flight result 1000 plus
    // the other operations' 300, while its A320 PAX column keeps 1000.
    EXPECT_EQ(linhaDaSecao(l, TotalGeral, "RESULTADO "),
        QStringLiteral("RESULTADO DE VÔO                                     1000,00             1000,00"));
    EXPECT_EQ(linhaDaSecao(l, TotalGeral, "RESULTADO  "),
        "RESULTADO                                            1000,00             1300,00");
    // The summaries and groups leave other operations out: a blank line in the domestic summary
    // and a result of only 1000 in the domestic group.
    EXPECT_EQ(linhaDaSecao(l, ResumoDomestico, "Outras Receitas Operacionais"),
        "Outras Receitas Operacionais                                                    ");
    EXPECT_EQ(linhaDaSecao(l, Domestica, "RESULTADO  "),
        "RESULTADO                                            1000,00             1000,00");
}

TEST_F(SecoesEconomicasTest, GeneralTotalWithoutOtherOperations)
{
    tipo(amb, 1, 1, QStringLiteral("PAX"));
    detalheEconomico(
        amb, cabecalhoEconomico(amb, 1, Mes, 1, 1), 1, QStringLiteral("PAX"), { { "resultadoVoo", -20.0 } });
    const QStringList l = linhasEconomico(1);
    // With no outraOperacional row the total line is blank and the result is just the flight
    // result; a negative is written in parentheses, so -20 becomes (20,00).
    EXPECT_EQ(linhaDaSecao(l, TotalGeral, "Total Outras Operacionais"),
        "Total Outras Operacionais                                                       ");
    EXPECT_EQ(linhaDaSecao(l, TotalGeral, "RESULTADO  "),
        "RESULTADO                                            (20,00)             (20,00)");
}

// Other operating results stored without a value cannot be written: the file fails.
TEST_F(SecoesEconomicasTest, OtherOperationsWithoutValueIsAnError)
{
    tipo(amb, 1, 1, QStringLiteral("PAX"));
    detalheEconomico(amb, cabecalhoEconomico(amb, 1, Mes, 1, 1), 1, QStringLiteral("PAX"));
    // A NULL despesa makes the writing throw std::runtime_error. Because gera then never reaches
    // confirma, no file is left at the path.
    amb.executa(QStringLiteral("INSERT INTO outraOperacional (codEmpresa, mesanoReferencia, receita, despesa, "
                               "totalOutraOperacional) VALUES (1, '03/2007', 300, NULL, 300)"));
    EXPECT_THROW(linhasEconomico(1), std::runtime_error);
    EXPECT_FALSE(QFile::exists(caminho()));
}

// Rows of (A320, PAX) and (B737, Carga) in a service also give the registered pairs
// (A320, Carga) and (B737, PAX) a column of 0,00 there; E190 has no row in the service.
TEST_F(SecoesEconomicasTest, GroupColumnsTestTypeAndEquipmentApart)
{
    // Regular's rows bring equipment A320 and B737 and types PAX and Carga, and every registered
    // pair of these is a column: four columns, 0,00 for pairs without rows, total 11 + 22 = 33.
    // E190 PAX has rows only in Charter, so it is left out of Regular and is the one column of the
    // second group.
    tipo(amb, 1, 1, QStringLiteral("PAX"));
    tipo(amb, 1, 1, QStringLiteral("Carga"));
    tipo(amb, 1, 2, QStringLiteral("Carga"));
    tipo(amb, 1, 2, QStringLiteral("PAX"));
    tipo(amb, 1, 3, QStringLiteral("PAX"));
    const auto cab = cabecalhoEconomico(amb, 1, Mes, 1, 1);
    detalheEconomico(amb, cab, 1, QStringLiteral("PAX"), { { "passagem", 11.0 } });
    detalheEconomico(amb, cab, 2, QStringLiteral("Carga"), { { "passagem", 22.0 } });
    detalheEconomico(amb, cabecalhoEconomico(amb, 1, Mes, 1, 2), 3, QStringLiteral("PAX"), { { "passagem", 33.0 } });
    const QStringList l = linhasEconomico(1);
    EXPECT_EQ(colunasDe(l, Domestica),
        QStringLiteral(
            "DISCRIMINAÇÃO                           A320 Carga          A320 PAX            B737 Carga          "
            "B737 PAX            TOTAL               "));
    EXPECT_EQ(linhaDaSecao(l, Domestica, "Passagens"),
        "Passagens                                               0,00               11,00               22,00"
        "                0,00               33,00");
    EXPECT_EQ(colunasDe(l, Domestica, 1),
        QStringLiteral("DISCRIMINAÇÃO                           E190 PAX            TOTAL               "));
    EXPECT_EQ(linhaDaSecao(l, Domestica, QStringLiteral("SERVIÇO: "), 1), QStringLiteral("SERVIÇO: CHARTER"));
}

// A domestic header without rows still has its section: with the columns its service's rows
// bring in on the other network (all 0,00), or with none.
TEST_F(SecoesEconomicasTest, DomesticHeaderWithoutRowsStillGetsItsSection)
{
    // Both domestic headers, Charter first and then Regular, have no rows; the only row is
    // international Regular A320 PAX with 8.
    tipo(amb, 1, 1, QStringLiteral("PAX"));
    cabecalhoEconomico(amb, 1, Mes, 1, 2);
    cabecalhoEconomico(amb, 1, Mes, 1, 1);
    detalheEconomico(
        amb, cabecalhoEconomico(amb, 1, Mes, 2, 1, 1, 1), 1, QStringLiteral("PAX"), { { "passagem", 8.0 } });
    const QStringList l = linhasEconomico(1);
    // Services in ascending order, whatever the order of their headers.
    EXPECT_EQ(linhaDaSecao(l, Domestica, QStringLiteral("SERVIÇO: ")), QStringLiteral("SERVIÇO: REGULAR"));
    // The domestic Regular group takes A320 PAX from the same service's international row, all
    // 0,00; Charter has no columns and so no Passagens line.
    EXPECT_EQ(linhaDaSecao(l, Domestica, "Passagens"),
        "Passagens                                               0,00                0,00");
    EXPECT_EQ(linhaDaSecao(l, Domestica, QStringLiteral("SERVIÇO: "), 1), QStringLiteral("SERVIÇO: CHARTER"));
    EXPECT_EQ(
        colunasDe(l, Domestica, 1), QStringLiteral("DISCRIMINAÇÃO                           TOTAL               "));
    EXPECT_EQ(linhaDaSecao(l, Domestica, "Passagens", 1), "<sem linha>");
    // The domestic network has no detail row: no domestic summary.
    EXPECT_EQ(l.filter(ResumoDomestico), QStringList());
}

// A Null in a group's row is written 0,00 and adds nothing; the file is complete.
TEST_F(SecoesEconomicasTest, NullInAGroupRowIsZero)
{
    tipo(amb, 1, 1, QStringLiteral("PAX"));
    tipo(amb, 1, 2, QStringLiteral("PAX"));
    const auto cab = cabecalhoEconomico(amb, 1, Mes, 1, 1);
    // A NULL fuel value for A320 prints 0,00 and adds nothing, so the total is B737's 12,50 alone;
    // the file still has its three full sections.
    detalheEconomico(amb, cab, 1, QStringLiteral("PAX"), { { "combustivel", QVariant() } });
    detalheEconomico(amb, cab, 2, QStringLiteral("PAX"), { { "combustivel", 12.5 } });
    const QStringList l = linhasEconomico(1);
    EXPECT_EQ(l.size(), 3 * 53);
    const QString combustivel
        = QStringLiteral("Combustível                                             0,00               12,50"
                         "               12,50");
    EXPECT_EQ(linhaDaSecao(l, Domestica, QStringLiteral("Combustível")), combustivel);
    EXPECT_EQ(linhaDaSecao(l, TotalGeral, QStringLiteral("Combustível")), combustivel);
}

TEST_F(SecoesEconomicasTest, UnknownServiceAreaAndLineLeaveTheirLabelsAlone)
{
    tipo(amb, 1, 1, QStringLiteral("PAX"));
    detalheEconomico(amb, cabecalhoEconomico(amb, 1, Mes, 1, 9), 1, QStringLiteral("PAX"));
    detalheEconomico(amb, cabecalhoEconomico(amb, 1, Mes, 2, 9, 8, 7), 1, QStringLiteral("PAX"));
    const QStringList l = linhasEconomico(1);
    EXPECT_EQ(linhaDaSecao(l, Domestica, QStringLiteral("SERVIÇO")), QStringLiteral("SERVIÇO: "));
    EXPECT_EQ(linhaDaSecao(l, Internacional, QStringLiteral("ÁREA")), QStringLiteral("ÁREA: "));
    EXPECT_EQ(linhaDaSecao(l, Internacional, "LINHA"), "LINHA: ");
    EXPECT_EQ(linhaDaSecao(l, Internacional, QStringLiteral("SERVIÇO")), QStringLiteral("SERVIÇO: "));
}

// International groups by area, line and service, ascending; groups of one service list the
// same columns (those of the service on both networks), each with its own values.
TEST_F(SecoesEconomicasTest, InternationalGroupsInOrderWithTheirServicesColumns)
{
    tipo(amb, 1, 1, QStringLiteral("PAX"));
    tipo(amb, 1, 2, QStringLiteral("PAX"));
    detalheEconomico(
        amb, cabecalhoEconomico(amb, 1, Mes, 2, 1, 1, 2), 1, QStringLiteral("PAX"), { { "passagem", 2.0 } });
    detalheEconomico(
        amb, cabecalhoEconomico(amb, 1, Mes, 2, 1, 1, 1), 1, QStringLiteral("PAX"), { { "passagem", 1.0 } });
    detalheEconomico(amb, cabecalhoEconomico(amb, 1, Mes, 1, 1), 2, QStringLiteral("PAX"), { { "passagem", 4.0 } });
    const QStringList l = linhasEconomico(1);
    EXPECT_EQ(linhaDaSecao(l, Internacional, "LINHA"), QStringLiteral("LINHA: SÃO PAULO - BUENOS AIRES"));
    EXPECT_EQ(linhaDaSecao(l, Internacional, "LINHA", 1), "LINHA: RIO - SANTIAGO");
    const QString colunas = QStringLiteral(
        "DISCRIMINAÇÃO                           A320 PAX            B737 PAX            TOTAL               ");
    EXPECT_EQ(colunasDe(l, Internacional), colunas);
    EXPECT_EQ(colunasDe(l, Internacional, 1), colunas);
    EXPECT_EQ(linhaDaSecao(l, Internacional, "Passagens"),
        "Passagens                                               1,00                0,00                1,00");
    EXPECT_EQ(linhaDaSecao(l, Internacional, "Passagens", 1),
        "Passagens                                               2,00                0,00                2,00");
    EXPECT_EQ(colunasDe(l, Domestica), colunas);
}

} // namespace
