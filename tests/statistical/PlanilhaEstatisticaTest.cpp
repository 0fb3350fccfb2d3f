/*
 * Checks the statistical sheet's rules on their own and the header lists bound to the statistical
 * tables. The PlanilhaEstatistica free functions are called directly. They cover row labels and
 * table and column names, which texts each row accepts on Enter and on leaving a cell, how values
 * are shown per row, which cells take input, and how Total is filled on a TabelaPlanilha held in
 * memory. A database fixture then queries ListasLancamento, built from Tabelas(), against the
 * entries stored by insereEstatisticos, so each list is compared with known rows.
 */
#include "EstatisticosTeste.h"
#include "entry/ListasLancamento.h"

#include <SQLiteCpp/Database.h>
#include <stdexcept>

using namespace PlanilhaEstatistica;
using Momento = EditorCelula::Momento;

namespace {

TEST(PlanilhaEstatisticaTest, NineteenItemsInTheirRowsAndColumns)
{
    const QStringList rotulos { "Horas Voadas", "Quilômetros Voados", "Vôos Previstos", "Vôos Realizados",
        "Vôos Extras", "Nº de Pousos", "Consumo de Combustível", "Ass-Km Oferecidos", "Pax-Km Transportados Total",
        "Pax-Km Transportados Pagos", "Nº de Pax. Emb. Total", "Nº de Pax. Emb. Pagos", "Ton.-Km Oferecidas",
        "Ton.-Km Utilizadas Total", "Ton.-Km Utilizadas Pagas", "Ton.-Km Carga Total", "Ton.-Km Correio",
        "Ton.-Km Bagagem Total", "Ton.-Km Exces. Bagagem" };
    // Linhas counts the head row 0 as well, so the nineteen items sit in rows 1 to 19 and row l
    // carries rotulos[l - 1].
    ASSERT_EQ(Linhas, 20);
    for (int l = 1; l < Linhas; ++l)
        EXPECT_EQ(rotulo(l), rotulos.at(l - 1)) << l;
    EXPECT_EQ(rotulo(6).at(1), QChar(0x00BA)); // the masculine ordinal indicator
    const auto& t = Tabelas();
    EXPECT_EQ(t.cabecalho, QStringLiteral("dadoEstatisticoCabecalho"));
    EXPECT_EQ(t.detalhe, QStringLiteral("dadosEstatisticoDetalhe"));
    // One stored column per item row; the first, the sixth (row 6, pousos) and the last are
    // spot-checked against their rows.
    ASSERT_EQ(t.colunas.size(), 19);
    EXPECT_EQ(t.colunas.first(), QStringLiteral("horasVoada"));
    EXPECT_EQ(t.colunas.at(5), QStringLiteral("nPousos"));
    EXPECT_EQ(t.colunas.last(), QStringLiteral("tonKmExcessBagagem"));
    EXPECT_TRUE(t.somasExtras.isEmpty());
}

// Row 1 takes any number; rows 2 to 19 whole numbers, judged on Enter (no "." nor ",") or on
// leaving the cell (no ","; a point only as a thousands separator in its place).
TEST(PlanilhaEstatisticaTest, TextsEachRowTakes)
{
    // Per text: whether row 1 accepts it (the same at both moments), and whether a whole-number
    // row accepts it on Enter and on leaving the cell.
    const struct {
        const char* texto;
        bool linha1;
        bool inteiraEnter;
        bool inteiraSaida;
    } casos[] = {
        { "7", true, true, true },
        { "-5", true, true, true },
        { " 250 ", true, true, true },
        { "", true, true, true },
        { "   ", true, true, true },
        { "12,5", true, false, false },
        { "1.500", true, false, true },
        { "12.345", true, false, true },
        { "1.234.567", true, false, true },
        { "1.5", false, false, false },
        { "15.00", false, false, false },
        { "abc", false, false, false },
        { "1.500,5", true, false, false },
    };
    // Worked cases: "1.500" passes on leaving a whole-number row because the point sits as a
    // thousands separator, but fails on Enter, where any point is refused; "1.5" and "15.00" fail
    // everywhere because the point is out of thousands place, even in row 1.
    for (const auto& c : casos) {
        const QString t = QString::fromLatin1(c.texto);
        EXPECT_EQ(textoAceito(t, 1, Momento::Enter), c.linha1) << c.texto;
        EXPECT_EQ(textoAceito(t, 1, Momento::Saida), c.linha1) << c.texto;
        // Rows 2, 5 and 19 sample the whole-number range: its first row, one in the middle and the
        // last.
        for (int l : { 2, 5, 19 }) {
            EXPECT_EQ(textoAceito(t, l, Momento::Enter), c.inteiraEnter) << c.texto << " row " << l;
            EXPECT_EQ(textoAceito(t, l, Momento::Saida), c.inteiraSaida) << c.texto << " row " << l;
        }
    }
    EXPECT_EQ(
        MensagemRecusa(1), QStringLiteral("Valor inválido, preencha apenas com valores numéricos com ou sem decimal."));
    EXPECT_EQ(MensagemRecusa(2), QStringLiteral("Valor inválido, preencha apenas com valores numéricos sem decimal."));
    // Every whole-number row shares one message.
    EXPECT_EQ(MensagemRecusa(19), MensagemRecusa(2));
}

TEST(PlanilhaEstatisticaTest, ValuesAsEachRowShowsThem)
{
    // Row 1 shows two decimals after a comma; a thousands point is read and dropped, so "1.500"
    // becomes 1500,00 in row 1 and 1500 in a whole-number row.
    EXPECT_EQ(Formata(QStringLiteral("12,5"), 1), QStringLiteral("12,50"));
    EXPECT_EQ(Formata(QStringLiteral("1.500"), 1), QStringLiteral("1500,00"));
    EXPECT_EQ(Formata(QStringLiteral("1.500"), 5), QStringLiteral("1500"));
    // Blank text formats to an empty string, not to zero.
    EXPECT_EQ(Formata(QStringLiteral("  "), 5), QString());
    // Whole-number rows round halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    EXPECT_EQ(Formata(2.5, 2), QStringLiteral("3"));
    EXPECT_EQ(Formata(-2.5, 2), QStringLiteral("-3"));
    // Nothing that rounds to zero keeps a sign.
    EXPECT_EQ(Formata(-0.4, 3), QStringLiteral("0"));
    EXPECT_EQ(Formata(-0.004, 1), QStringLiteral("0,00"));
    // Text that is not a number throws rather than formatting as empty.
    EXPECT_THROW(Formata(QStringLiteral("x"), 4), std::invalid_argument);
}

TEST(PlanilhaEstatisticaTest, OnlyTheEquipmentColumnsAreEdited)
{
    // Labels, two equipment columns and Total.
    for (int l = 1; l < Linhas; ++l) {
        // With four columns, column 3 is Total and is refused in every item row.
        EXPECT_TRUE(celulaEditavel(l, 1, 4)) << l;
        EXPECT_TRUE(celulaEditavel(l, 2, 4)) << l;
        EXPECT_FALSE(celulaEditavel(l, 3, 4)) << l;
    }
    // Row 0, column 0 and row 20, one past the last item row, are refused.
    EXPECT_FALSE(celulaEditavel(0, 1, 4));
    EXPECT_FALSE(celulaEditavel(1, 0, 4));
    EXPECT_FALSE(celulaEditavel(20, 1, 4));
    EXPECT_FALSE(celulaEditavel(1, 1, 2)); // no equipment column: only Total
}

TEST(PlanilhaEstatisticaTest, TotalColumnAddsEachRow)
{
    // Two equipment columns and Total: the row's two cells, then what Total shows.
    const struct {
        int linha;
        const char* a;
        const char* b;
        const char* total;
    } linhas[] = {
        { 1, "12,50", "3,00", "15,50" },
        { 2, "100", "250", "350" },
        { 3, "", "", "0" },
        { 4, "", "1.500", "1500" },
        { 5, "-3", "3", "0" },
        { 19, "", "", "0" },
    };
    // Four columns: labels, inputs a and b in columns 1 and 2, Total in column 3.
    TabelaPlanilha p(Linhas, 4);
    for (const auto& l : linhas) {
        p.setTextMatrix(l.linha, 1, QString::fromLatin1(l.a));
        p.setTextMatrix(l.linha, 2, QString::fromLatin1(l.b));
    }
    // Empty cells count as zero, so rows 3 and 19 total 0; row 4's 1.500 adds as 1500; row 1 keeps
    // two decimals (12,50 + 3,00 = 15,50).
    CalculaTotais(p);
    for (const auto& l : linhas)
        EXPECT_EQ(p.TextMatrix(l.linha, 3), QString::fromLatin1(l.total)) << l.linha;
    EXPECT_EQ(p.TextMatrix(2, 1), QStringLiteral("100")); // inputs are not rewritten

    // With two columns there is no input column, so Total (column 1) gets a formatted zero: 0,00
    // in row 1, 0 in a whole-number row.
    TabelaPlanilha vazia(Linhas, 2);
    CalculaTotais(vazia);
    EXPECT_EQ(vazia.TextMatrix(1, 1), QStringLiteral("0,00"));
    EXPECT_EQ(vazia.TextMatrix(7, 1), QStringLiteral("0"));

    // One unreadable input makes the whole totalling throw.
    p.setTextMatrix(9, 1, QStringLiteral("muitos"));
    EXPECT_THROW(CalculaTotais(p), std::invalid_argument);
}

// The header lists read the statistical headers, never the economic ones.
class ListasEstatisticasTest : public TesteComBanco {
protected:
    void SetUp() override { insereEstatisticos(amb); }
    // Given the statistical table and column names, so its queries use dadoEstatisticoCabecalho
    // and the statistical detail table.
    const ListasLancamento listas { Tabelas() };
};

TEST_F(ListasEstatisticasTest, StoredEntriesOfTheStatisticalHeaders)
{
    const QList<ItemLista> ambas { { QStringLiteral("Aerolinhas Sul"), 1 }, { QStringLiteral("Brisa"), 2 } };
    // Arguments 0 and 1 both give both companies; argument 2 gives company 1 alone.
    EXPECT_EQ(listas.EmpresasComLancamento(0), ambas);
    EXPECT_EQ(listas.EmpresasComLancamento(1), ambas);
    EXPECT_EQ(listas.EmpresasComLancamento(2), QList<ItemLista> { ambas.first() });
    // Each month-year comes back with the value month*10000 + year (03/2007 gives 32007), ordered
    // by date rather than by value: 122006 comes before 12007.
    EXPECT_EQ(listas.MesesAno(1, 0),
        (QList<ItemLista> { { QStringLiteral("12/2006"), 122006 }, { QStringLiteral("01/2007"), 12007 },
            { QStringLiteral("03/2007"), 32007 } }));
    EXPECT_EQ(listas.MesesAno(2, 2), QList<ItemLista> {});
    const QString marco = QStringLiteral("03/2007");
    EXPECT_EQ(listas.ServicosLancados(1, 1, marco),
        (QList<ItemLista> { { QStringLiteral("Regular"), 1 }, { QStringLiteral("Charter"), 2 } }));
    EXPECT_EQ(listas.AreasLancadas(1, 2, marco), (QList<ItemLista> { { QStringLiteral("Europa"), 1 } }));
    EXPECT_EQ(listas.LinhasLancadas(1, 2, QStringLiteral("01/2007")),
        (QList<ItemLista> { { QStringLiteral("GRU-MIA"), 2 } }));
    // An empty month-year finds no services.
    EXPECT_TRUE(listas.ServicosLancados(1, 1, QString()).isEmpty());

    auto banco = amb.conexao();
    // The header matching the six-field key yields its code; with no match, as for 05/2007, the
    // result tests false.
    EXPECT_EQ(listas.CodigoCabecalho(*banco, { 1, marco, 2, 1, 1, 3 }), 3);
    EXPECT_FALSE(listas.CodigoCabecalho(*banco, { 2, QStringLiteral("05/2007"), 2, 1, 1, 1 }));
    EXPECT_TRUE(listas.LancamentoExistente({ 2, QStringLiteral("02/2007"), 1, {}, {}, 1 }));
}

} // namespace
