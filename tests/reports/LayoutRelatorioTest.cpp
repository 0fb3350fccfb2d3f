/*
 * Checks the fixed-width text pieces of the report layout: header blocks, section titles, the
 * column head line, value lines with their totals, and lines that carry only a total. Each line
 * starts with a 40-character label field and continues in 20-character cells. Text longer than its
 * field is written whole and shifts what follows instead of being cut.
 */
#include "reports/LayoutRelatorio.h"
#include "reports/NumerosRelatorio.h"
#include "reports/TabelaValores.h"
#include "support/QtGtest.h"

#include <gtest/gtest.h>

using namespace LayoutRelatorio;

namespace {

TEST(LayoutRelatorioTest, HeaderBlocksJoinTheirLinesWithCrLf)
{
    // Header lines are joined with CR LF, with none after the last. The economic header has a
    // currency line that the statistical one lacks; NaoSeAplica prints as N/A, and an empty
    // service leaves "SERVIÇO: " with nothing after it.
    EXPECT_EQ(MontaCabecalhoEconomico(QStringLiteral("AEROTESTE"), QStringLiteral("03/2007"), QStringLiteral("R$"),
                  TituloSecao(TipoSecao::InternacionalLinha), QStringLiteral("EUROPA"), QStringLiteral("GRU-LIS"),
                  QStringLiteral("REGULAR")),
        QStringLiteral("DEMONSTRATIVO DO RELATÓRIO OPERACIONAL\r\nAEROTESTE\r\n03/2007\r\nR$\r\nREDE INTERNACIONAL\r\n"
                       "ÁREA: EUROPA\r\nLINHA: GRU-LIS\r\nSERVIÇO: REGULAR"));
    EXPECT_EQ(MontaCabecalhoEstatistico(QStringLiteral("AEROTESTE"), QStringLiteral("12/2007"),
                  TituloSecao(TipoSecao::ResumoDomestico), NaoSeAplica, NaoSeAplica, QString()),
        QStringLiteral("DEMONSTRATIVO DO RELATÓRIO OPERACIONAL\r\nAEROTESTE\r\n12/2007\r\n"
                       "REDE DOMÉSTICA - RESUMO POR EQUIPAMENTO\r\nÁREA: N/A\r\nLINHA: N/A\r\nSERVIÇO: "));
}

TEST(LayoutRelatorioTest, SectionTitles)
{
    EXPECT_EQ(TituloSecao(TipoSecao::TotalGeral), "TOTAL GERAL - RESUMO POR EQUIPAMENTO");
    EXPECT_EQ(TituloSecao(TipoSecao::DomesticoServico), QStringLiteral("REDE DOMÉSTICA"));
    EXPECT_EQ(TituloSecao(TipoSecao::ResumoInternacional), "REDE INTERNACIONAL - RESUMO POR EQUIPAMENTO");
}

TEST(LayoutRelatorioTest, ColumnLineFillsEveryHeadWithoutCutting)
{
    const QList<ColunaRelatorio> colunas { { 1, QStringLiteral("A320"), QStringLiteral("PAX") },
        { 2, QStringLiteral("DC3"), QStringLiteral("Carga") } };
    // Two columns give 40 + 2 × 20 + 20 = 100 characters. By default an equipment name is padded
    // to four characters before its type, so DC3 is followed by two blanks; passing false drops
    // that padding.
    const QString linha = LinhaColunas(colunas);
    EXPECT_EQ(linha.size(), 100);
    EXPECT_EQ(linha,
        QStringLiteral(
            "DISCRIMINAÇÃO                           A320 PAX            DC3  Carga          TOTAL               "));
    EXPECT_EQ(LinhaColunas(colunas, false),
        QStringLiteral(
            "DISCRIMINAÇÃO                           A320 PAX            DC3 Carga           TOTAL               "));
    EXPECT_EQ(LinhaColunas({ { 3, QStringLiteral("B737-800F"), QStringLiteral("Carga") },
                  { 4, QStringLiteral("AT72"), QStringLiteral("PAX") } }),
        QStringLiteral(
            "DISCRIMINAÇÃO                           B737-800F Carga     AT72 PAX            TOTAL               "));
    // A 25-character head overflows its cell and TOTAL follows it directly; with no columns only
    // the label and TOTAL fields remain, 60 characters.
    EXPECT_EQ(LinhaColunas({ { 3, QStringLiteral("CONCORDE-SUPERSONIC"), QStringLiteral("Carga") } }),
        QStringLiteral("DISCRIMINAÇÃO                           CONCORDE-SUPERSONIC CargaTOTAL               "));
    EXPECT_EQ(LinhaColunas({}), QStringLiteral("DISCRIMINAÇÃO                           TOTAL               "));
}

// Builds a two-field table whose second field, passagem, gets one value per row.
TabelaValores tabela(const QList<std::optional<double>>& valores)
{
    TabelaValores t({ QStringLiteral("outro"), QStringLiteral("passagem") });
    for (const auto& v : valores)
        t.define(t.adicionaLinha(), 1, v);
    return t;
}

TEST(LayoutRelatorioTest, ValueLineSumsTheUnroundedValues)
{
    const FormatoNumero f = NumerosRelatorio::EscreveValorArquivo;
    // Each cell rounds to 1,00, but the total adds the unrounded 1.004 + 1.004 = 2.008, which
    // prints as 2,01.
    EXPECT_EQ(LinhaValores(QStringLiteral("Passagens"), tabela({ 1.004, 1.004 }), QStringLiteral("passagem"), f),
        "Passagens                                               1,00                1,00                2,01");
    // A null cell is 0,00 and adds nothing; field names ignore letter case.
    EXPECT_EQ(LinhaValores(QStringLiteral("Passagens"), tabela({ std::nullopt, -2.5 }), QStringLiteral("PASSAGEM"), f),
        "Passagens                                               0,00              (2,50)              (2,50)");
    // The extra argument is added to the total only: 10 + (-500) = -490 shows as (490,00). An
    // unknown field name throws std::out_of_range.
    EXPECT_EQ(LinhaValores(QStringLiteral("RESULTADO"), tabela({ 10.0 }), QStringLiteral("passagem"), f, -500),
        "RESULTADO                                              10,00            (490,00)");
    EXPECT_THROW(LinhaValores(QStringLiteral("X"), tabela({ 1.0 }), QStringLiteral("carga"), f), std::out_of_range);
}

TEST(LayoutRelatorioTest, LongValueIsWrittenWholeAndMovesTheRestOfItsLine)
{
    // The total 1e21 + 1 is 1e21 as a double, so both long texts are equal. The 1,00 cell keeps
    // its 20 characters after the long value, and the total follows it with no blank.
    EXPECT_EQ(LinhaValores(QStringLiteral("Passagens"), tabela({ 1e21, 1.0 }), QStringLiteral("passagem"),
                  NumerosRelatorio::EscreveValorArquivo),
        "Passagens                               1000000000000000000000,00                1,00"
        "1000000000000000000000,00");
    EXPECT_EQ(LinhaTitulo(QStringLiteral("Um rótulo bem mais longo do que os quarenta caracteres")),
        QStringLiteral("Um rótulo bem mais longo do que os quarenta caracteres"));
}

TEST(LayoutRelatorioTest, LineWithoutValues)
{
    // The count gives the number of blank 20-character cells between the label and the text, which
    // is right-aligned in the last cell: 40 + 2 × 20 + 20 = 100 characters. With 0 and an empty
    // text, the line is just the two padded fields.
    EXPECT_EQ(LinhaSemValores(QStringLiteral("Outras Despesas Operacionais"), 2, QStringLiteral("500,00")),
        "Outras Despesas Operacionais                                                                  500,00");
    EXPECT_EQ(LinhaSemValores(QStringLiteral("OUTRAS"), 0, QString()),
        "OUTRAS                                  "
        "                    ");
}

} // namespace
