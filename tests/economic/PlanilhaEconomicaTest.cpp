/*
 * Checks the economic sheet's arithmetic and row table without any screen. CalculaTotais fills the
 * subtotal rows, the flight result and the Total column of a bare TabelaPlanilha, and the tests
 * trace worked numbers through it. Column 0 holds the labels, followed by one column per equipment
 * type and then the Total column, so a sheet with n types has n + 2 columns. The tests also pin
 * down which rows are inputs, sections, computed or stored, and how equipment headings and widths
 * are formed.
 */
#include "economic/PlanilhaEconomica.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace PlanilhaEconomica;

namespace {

// A sheet with the given number of equipment columns and the Total column.
TabelaPlanilha planilha(int equipamentos, int linhas = Linhas)
{
    // The two extra columns are the label column 0 and the last column, the Total, so with one
    // type the Total is column 2.
    return TabelaPlanilha(linhas, equipamentos + 2);
}

// These are the rows CalculaTotais writes: the revenue total, the three cost subtotals, the cost
// sum and the flight result.
const int Calculadas[] = { 12, 23, 28, 34, 35, 36 };

TEST(PlanilhaEconomicaTest, SubtotalsAndResultOfOneColumn)
{
    auto p = planilha(1);
    p.setTextMatrix(3, 1, QStringLiteral("1000"));
    p.setTextMatrix(14, 1, QStringLiteral("300"));
    p.setTextMatrix(25, 1, QStringLiteral("200"));
    p.setTextMatrix(30, 1, QStringLiteral("100"));
    // Traced: row 12 gets revenue 1000, the subtotals get 300, 200 and 100, row 35 adds those to
    // 600, and row 36 is 1000 - 600 = 400. Results use a comma and two decimals.
    CalculaTotais(p);
    const struct {
        int linha;
        const char* valor;
    } esperado[] = { { 12, "1000,00" }, { 23, "300,00" }, { 28, "200,00" }, { 34, "100,00" }, { 35, "600,00" },
        { 36, "400,00" } };
    for (const auto& e : esperado) {
        EXPECT_EQ(p.TextMatrix(e.linha, 1), QString::fromUtf8(e.valor)) << e.linha;
        EXPECT_EQ(p.TextMatrix(e.linha, 2), QString::fromUtf8(e.valor)) << e.linha;
    }
    EXPECT_EQ(p.TextMatrix(3, 1), QStringLiteral("1000")); // inputs are not rewritten

    // Row 34 becomes 100 + 850,5 = 950,50 and row 35 becomes 1450,50, so the result 1000 - 1450,50
    // turns negative.
    p.setTextMatrix(31, 1, QStringLiteral("850,5"));
    CalculaTotais(p);
    EXPECT_EQ(p.TextMatrix(36, 1), QStringLiteral("-450,50"));
}

TEST(PlanilhaEconomicaTest, TotalColumnAddsTheEquipmentColumns)
{
    auto p = planilha(2);
    p.setTextMatrix(3, 1, QStringLiteral("10,50"));
    p.setTextMatrix(3, 2, QStringLiteral("20,25"));
    // The dot is read as a thousands separator on input, but totals are written without one, as in
    // 1234,50.
    p.setTextMatrix(16, 2, QStringLiteral("1.234,5"));
    CalculaTotais(p);
    EXPECT_EQ(p.TextMatrix(3, 3), QStringLiteral("30,75"));
    EXPECT_EQ(p.TextMatrix(12, 3), QStringLiteral("30,75"));
    EXPECT_EQ(p.TextMatrix(16, 3), QStringLiteral("1234,50"));
    EXPECT_EQ(p.TextMatrix(35, 3), QStringLiteral("1234,50"));
    EXPECT_EQ(p.TextMatrix(36, 1), QStringLiteral("10,50"));
    // Column 2's result is 20,25 - 1234,50, and the Total column's is 10,50 + 20,25 - 1234,50 =
    // -1203,75.
    EXPECT_EQ(p.TextMatrix(36, 2), QStringLiteral("-1214,25"));
    EXPECT_EQ(p.TextMatrix(36, 3), QStringLiteral("-1203,75"));
}

TEST(PlanilhaEconomicaTest, EmptyColumnShowsZerosOnlyWhereComputed)
{
    auto p = planilha(1);
    CalculaTotais(p);
    for (int l : Calculadas)
        EXPECT_EQ(p.TextMatrix(l, 1), QStringLiteral("0,00")) << l;
    for (int l = 0; l < Linhas; ++l) {
        if (linhaEntrada(l)) {
            EXPECT_TRUE(p.TextMatrix(l, 1).isEmpty()) << l;
        }
        // The Total column writes 0,00 on every row from 3 that is not a section heading, inputs
        // included, while the equipment column leaves its inputs empty.
        const bool somada = l >= 3 && !linhaSecao(l);
        EXPECT_EQ(p.TextMatrix(l, 2), somada ? QStringLiteral("0,00") : QString()) << l;
    }
    const auto antes = p.TextMatrix(36, 2);
    // A second run over the same sheet must give the same result.
    CalculaTotais(p);
    EXPECT_EQ(p.TextMatrix(36, 2), antes);
}

TEST(PlanilhaEconomicaTest, StoredComputedValuesAreReplaced)
{
    auto p = planilha(1);
    p.setTextMatrix(3, 1, QStringLiteral("90,00"));
    p.setTextMatrix(12, 1, QStringLiteral("100,00"));
    // The stored 100,00 is discarded, and row 12 is recomputed from row 3 alone.
    CalculaTotais(p);
    EXPECT_EQ(p.TextMatrix(12, 1), QStringLiteral("90,00"));
}

TEST(PlanilhaEconomicaTest, OnlyTheLabelAndTotalColumns)
{
    TabelaPlanilha p(Linhas, 2);
    CalculaTotais(p);
    // With no equipment column, the Total column still gets a zero result while the section row
    // stays empty.
    EXPECT_EQ(p.TextMatrix(36, 1), QStringLiteral("0,00"));
    EXPECT_TRUE(p.TextMatrix(13, 1).isEmpty());
}

TEST(PlanilhaEconomicaTest, TotalGeralResultNeedsBothTotals)
{
    // Rows 37 to 41 extend the sheet for the Total Geral view.
    auto p = planilha(1, LinhasTotalGeral);
    p.setTextMatrix(3, 1, QStringLiteral("400"));
    p.setTextMatrix(40, 1, QStringLiteral("9")); // equipment cells of rows 37 to 41 are left alone
    CalculaTotais(p);
    // Row 41 stays empty while the Total column's row 40 is empty. Once row 40 holds -50,00, row
    // 41 becomes 400 + (-50) = 350.
    EXPECT_TRUE(p.TextMatrix(41, 2).isEmpty());
    EXPECT_TRUE(p.TextMatrix(40, 2).isEmpty());
    EXPECT_EQ(p.TextMatrix(40, 1), QStringLiteral("9"));

    p.setTextMatrix(40, 2, QStringLiteral("-50,00"));
    CalculaTotais(p);
    EXPECT_EQ(p.TextMatrix(41, 2), QStringLiteral("350,00"));
    EXPECT_EQ(p.TextMatrix(40, 2), QStringLiteral("-50,00"));
}

TEST(PlanilhaEconomicaTest, ACellThatIsNoNumberFails)
{
    auto p = planilha(1);
    p.setTextMatrix(5, 1, QStringLiteral("x"));
    // A cell that does not parse as a number makes the whole calculation throw.
    EXPECT_THROW(CalculaTotais(p), std::invalid_argument);
}

TEST(PlanilhaEconomicaTest, RowTableAndStoredColumns)
{
    EXPECT_EQ(rotulo(1), QStringLiteral("Tipo de Equipamento"));
    EXPECT_EQ(rotulo(10), QStringLiteral("Suplementação Tarifária"));
    EXPECT_EQ(rotulo(36), QStringLiteral("Resultado de Vôo"));
    EXPECT_EQ(rotulo(23), rotulo(34));
    int entradas = 0;
    for (int l = 0; l < Linhas; ++l)
        entradas += linhaEntrada(l);
    // The 31 stored rows run from 3 to 36, so three rows of that range are not stored, and section
    // heading 13 is one of them.
    EXPECT_EQ(entradas, 25);
    for (int l : { 2, 13, 24, 29 })
        EXPECT_TRUE(linhaSecao(l) && linhaDestacada(l)) << l;
    for (int l : Calculadas)
        EXPECT_TRUE(linhaCalculada(l) && linhaDestacada(l)) << l;

    const auto& gravadas = linhasGravadas();
    ASSERT_EQ(gravadas.size(), 31);
    EXPECT_EQ(gravadas.first(), 3);
    EXPECT_EQ(gravadas.last(), 36);
    EXPECT_FALSE(gravadas.contains(13));
    EXPECT_STREQ(linha(12).coluna, "totalReceita");
    EXPECT_STREQ(linha(28).coluna, "subTotalCustoIndireito");
    EXPECT_STREQ(linha(36).coluna, "resultadoVoo");
}

TEST(PlanilhaEconomicaTest, EquipmentHeadsAndWidths)
{
    // The type name is padded or cut to five characters and followed by a space, so the type
    // always starts at index 6. "B737" therefore gets two spaces before "PAX", and "ABCDEFG"
    // becomes "ABCDE".
    EXPECT_EQ(TextoEquipamento(QStringLiteral("B737"), QStringLiteral("PAX")), QStringLiteral("B737  PAX"));
    EXPECT_EQ(TextoEquipamento(QStringLiteral("ABCDEFG"), QStringLiteral("Carga")), QStringLiteral("ABCDE Carga"));
    EXPECT_EQ(TextoEquipamento(QStringLiteral("A32"), QStringLiteral("PAX")).mid(6), QStringLiteral("PAX"));
    // The six-letter name gets a wider column (3600) than the four-letter one (2400).
    EXPECT_EQ(LarguraEquipamento(QStringLiteral("B737")), 2400);
    EXPECT_EQ(LarguraEquipamento(QStringLiteral("ABCDEF")), 3600);
}

} // namespace
