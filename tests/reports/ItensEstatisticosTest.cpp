/*
 * Checks the body GravaItensEstatisticos writes for the statistical items: nineteen item lines and
 * then one empty line, each ended by CR LF. tabela builds a TabelaValores over the statistical
 * family's value columns, with one row per equipment column. corpo writes that table into a report
 * file in a temporary folder, confirms it and reads the lines back. Each item line is its label in
 * a 40-character field, one 20-character right-aligned cell per row, and a last cell with the row
 * total. Flight hours take two decimals and parentheses when negative; the other items take plain
 * number text.
 */
#include "reports/ItensEstatisticos.h"
#include "reports/ArquivoRelatorio.h"
#include "reports/FamiliaLancamento.h"
#include "reports/TabelaValores.h"
#include "support/QtGtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The items' values by column, one row per equipment column; a missing row value is null.
using Linha = QMap<QString, std::optional<double>>;

// Adds one row per Linha and sets each of its keys through campo, which maps a column name to its
// field index; keys a Linha leaves out are never set.
TabelaValores tabela(const QList<Linha>& linhas)
{
    TabelaValores t(FamiliaLancamento::Estatistica().colunasValor);
    for (const auto& l : linhas) {
        const int i = t.adicionaLinha();
        for (auto v = l.cbegin(); v != l.cend(); ++v)
            t.define(i, t.campo(v.key()), v.value());
    }
    return t;
}

// The body as its file holds it, one text per line (the file is Latin-1 compatible here).
QStringList corpo(const TabelaValores& valores)
{
    // The folder and its file are removed when pasta goes out of scope, so the bytes must be read
    // inside this function.
    QTemporaryDir pasta;
    const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("X_RO2.txt"));
    ArquivoRelatorio arquivo(caminho);
    GravaItensEstatisticos(arquivo, valores);
    // The file is read back only after confirma, so the check sees what the report leaves at its
    // path.
    arquivo.confirma();
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // Splitting text that ends with CR LF yields one empty piece after the last terminator;
    // removing it leaves one entry per written line, so 20 terminated lines give 20 entries.
    l.removeLast();
    return l;
}

TEST(ItensEstatisticosTest, NineteenItemLinesAndAnEmptyLine)
{
    Linha um;
    // Column i gets the value i + 1, so the number on each line shows which value column feeds
    // that item; the expected lines follow the colunasValor order.
    for (int i = 0; i < FamiliaLancamento::Estatistica().colunasValor.size(); ++i)
        um.insert(FamiliaLancamento::Estatistica().colunasValor[i], i + 1);
    const QStringList l = corpo(tabela({ um }));
    // 19 item lines plus the closing empty line.
    ASSERT_EQ(l.size(), 20);
    const QStringList esperadas {
        "Horas Voadas                                            1,00                1,00",
        "Quilômetros Voados                                         2                   2",
        "Vôos Previstos                                             3                   3",
        "Vôos Realizados                                            4                   4",
        "Vôos Extras                                                5                   5",
        "NUM de Pousos                                              6                   6",
        "Consumo de Combustível                                     7                   7",
        "Ass-Km Oferecidos                                          8                   8",
        "Pax-Km Transportados Total                                 9                   9",
        "Pax-Km Transportados Pagos                                10                  10",
        "NUM de Pax. Emb. Total                                    11                  11",
        "NUM de Pax. Emb. Pagos                                    12                  12",
        "Ton.-Km Oferecidas                                        13                  13",
        "Ton.-Km Utilizadas Total                                  14                  14",
        "Ton.-Km Utilizadas Pagas                                  15                  15",
        "Ton.-Km Carga Total                                       16                  16",
        "Ton.-Km Correio                                           17                  17",
        "Ton.-Km Bagagem Total                                     18                  18",
        "Ton.-Km Exces. Bagagem                                    19                  19",
        "",
    };
    for (int i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(l[i], esperadas[i]) << "linha " << i + 1;
}

// Each case sets flight hours and kilometres over one or two rows and checks only the first two
// lines and the closing empty line; with two rows, 1.5 + 2.25 gives a total of 3,75, and 1234 plus
// a value the second row leaves out gives 1234.
TEST(ItensEstatisticosTest, NumberFormsOfTheCellsAndTotals)
{
    struct Caso {
        const char* nome;
        QList<Linha> linhas;
        const char* horas; // line 1
        const char* quilometros; // line 2
    };
    // A negative hours value shows as (1,50), while a negative kilometre count keeps its minus
    // sign. In the last case a 25-character value does not fit its 20-character cell, so it is
    // written whole and the total starts right after it; 123456789012345678901 keeps 15
    // significant digits as 123456789012346000000.
    const Caso casos[] = {
        { "two columns", { { { "horasVoada", 1.5 }, { "quilometrosVoado", 1234 } }, { { "horasVoada", 2.25 } } },
            "Horas Voadas                                            1,50                2,25                3,75",
            "Quilômetros Voados                                      1234                   0                1234" },
        { "null",
            { { { "horasVoada", std::nullopt }, { "quilometrosVoado", std::nullopt } }, { { "horasVoada", 3.0 } } },
            "Horas Voadas                                            0,00                3,00                3,00",
            "Quilômetros Voados                                         0                   0                   0" },
        { "negative and fraction",
            { { { "horasVoada", -1.5 }, { "quilometrosVoado", -5 } }, { { "quilometrosVoado", 7.5 } } },
            "Horas Voadas                                          (1,50)                0,00              (1,50)",
            "Quilômetros Voados                                        -5                 7,5                 2,5" },
        { "wider than its cell", { { { "horasVoada", 1e21 }, { "quilometrosVoado", 123456789012345678901.0 } } },
            "Horas Voadas                            1000000000000000000000,001000000000000000000000,00",
            "Quilômetros Voados                      123456789012346000000123456789012346000000" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList l = corpo(tabela(c.linhas));
        ASSERT_EQ(l.size(), 20);
        EXPECT_EQ(l[0], QString::fromUtf8(c.horas));
        EXPECT_EQ(l[1], QString::fromUtf8(c.quilometros));
        EXPECT_EQ(l[19], QString());
    }
}

} // namespace
