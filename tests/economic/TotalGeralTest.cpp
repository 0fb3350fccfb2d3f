/*
 * Drives the "Total Geral" view (search mode 5) from the screen. A company and a month are chosen,
 * and the grid must then show every entry of that month summed per equipment type across networks,
 * areas, lines and services. The grid also carries the Total column and the other operating rows
 * 37 to 41. SetUp adds detail rows to the shared fixture data, outras stores other operating
 * results, and totalGeral opens the view and clears the messages just before the month choice.
 * confere compares cells, and a last test checks escreveOutras and CalculaTotais on a bare sheet.
 */
#include "economic/TotalGeral.h"
#include "PlanilhaTelaTeste.h"

namespace {

// This is the background of the highlighted rows (subtotals, results and totals) in the view.
const QColor Destaque(0, 192, 192);
const QColor Branco(255, 255, 255);
const Qt::Alignment Direita = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment Centro = Qt::AlignCenter;
// This is the critical message shown when the view cannot be built.
const QString MsgCarregar = QStringLiteral("Não foi possível carregar o formulário.");

struct Celula {
    int linha, coluna;
    const char* texto;
};

// Company 1's entries of 03/2007 (CadastroTeste.h) plus a B737 PAX row in the international
// entry, so that one type adds up both networks; company 3's 02/2007 with a flight result of
// 400 and other operating results of -50.
class TotalGeralTest : public PlanilhaTelaTeste {
protected:
    void SetUp() override
    {
        PlanilhaTelaTeste::SetUp();
        // The B737 PAX row of the class comment goes into entry 3 with passagem 250. Entry 6's
        // figures give revenue 1000 and costs of 300 + 200 + 100 = 600, so the flight result is
        // 400.
        insereDetalhe(amb, 3, 10, QStringLiteral("PAX"), { { QStringLiteral("passagem"), 250 } });
        insereDetalhe(amb, 6, 11, QStringLiteral("PAX"),
            { { QStringLiteral("passagem"), 1000 }, { QStringLiteral("tripulanteTecnico"), 300 },
                { QStringLiteral("organizacaoTerrestre"), 200 }, { QStringLiteral("organizacaoTrafegoPax"), 100 } });
    }

    void outras(int empresa, const QString& mes, double receita, double despesa)
    {
        // The stored total is receita - despesa, so receita 100 with despesa 150 gives -50.
        amb.executa(QStringLiteral("INSERT INTO outraOperacional (codEmpresa, mesanoReferencia, receita, despesa, "
                                   "totalOutraOperacional) VALUES (?, ?, ?, ?, ?)"),
            { empresa, mes, receita, despesa, receita - despesa });
    }
    // The user opens "Total Geral" and picks the company and the month.
    void totalGeral(int empresa, int mes)
    {
        abre();
        buscaTotalGeral();
        escolhe("LstEmpresa", empresa);
        // Clearing here, after the company choice, means only messages raised by the month choice,
        // which builds the view, are checked.
        amb.mensagens.limpa();
        escolhe("LstMesAno", mes);
    }
    void confere(const QList<Celula>& esperado) const
    {
        for (const auto& e : esperado)
            EXPECT_EQ(celula(e.linha, e.coluna), QString::fromUtf8(e.texto)) << e.linha << "," << e.coluna;
    }
};

TEST_F(TotalGeralTest, MonthAddsUpEveryNetworkAreaLineAndService)
{
    totalGeral(1, 32007);
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    auto* g = grade();
    ASSERT_TRUE(g->isVisible());
    // The 42 rows are rows 0 to 41, the economic rows followed by the other operating rows 37 to
    // 41. The 5 columns are the labels, the company's three types and Total.
    ASSERT_EQ(g->Rows(), 42);
    ASSERT_EQ(g->Cols(), 5);
    EXPECT_EQ(celula(0, 1), QStringLiteral("A320  PAX"));
    EXPECT_EQ(celula(0, 2), QStringLiteral("B737  Carga"));
    EXPECT_EQ(celula(0, 3), QStringLiteral("B737  PAX"));
    EXPECT_EQ(celula(0, 4), QStringLiteral("Total"));
    EXPECT_EQ(g->colWidth(3), 2400);
    // The Total column is wider than the column of a four-letter equipment name.
    EXPECT_EQ(g->colWidth(4), 3000);
    // Traced for the Total column: row 3 is 10,50 + 1750,00 = 1760,50, row 12 is 10,50 + 700,00 +
    // 1825,25 = 2535,75, and row 36 is 10,50 + 700,00 + 1225,25 = 1935,75. Row 1 shows "-" under a
    // type and nothing under Total.
    confere({
        { 1, 1, "-" },
        { 1, 4, "" },
        { 3, 1, "10,50" },
        { 5, 2, "700,00" },
        { 3, 3, "1750,00" }, // domestic "Regular" and "Charter", international "Cargueiro"
        { 4, 3, "50,00" },
        { 5, 3, "25,25" },
        { 12, 3, "1825,25" }, // recomputed: the stored 999 does not count
        { 23, 3, "300,00" },
        { 28, 3, "200,00" },
        { 34, 3, "100,00" },
        { 35, 3, "600,00" },
        { 36, 3, "1225,25" },
        { 3, 4, "1760,50" },
        { 5, 4, "725,25" },
        { 12, 4, "2535,75" },
        { 36, 4, "1935,75" },
        { 2, 4, "" },
        { 13, 4, "" },
    });
    // The other operating rows are the Total column's alone; without a row for the month they
    // stay empty, the final result included.
    for (int l = 37; l <= 41; ++l)
        for (int c = 1; c <= 4; ++c)
            EXPECT_TRUE(celula(l, c).isEmpty()) << l << "," << c;
    // Numbers sit right-aligned and the type row is centred. The other operating rows keep the
    // plain white look in equipment columns.
    EXPECT_EQ(g->cellAlignment(3, 3), Direita);
    EXPECT_EQ(g->cellAlignment(1, 1), Centro);
    EXPECT_EQ(g->cellAlignment(38, 3), Direita);
    EXPECT_EQ(g->cellBackColor(38, 3), Branco);

    // The view opens with the first data cell current and with printing and maximising on. Save
    // and delete stay off.
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_TRUE(botao("cmdImprimir")->isEnabled());
    EXPECT_TRUE(botao("BtMaximizar")->isVisible() && botao("BtMaximizar")->isEnabled());
    EXPECT_TRUE(botao("BtMinimizar")->isHidden());
    EXPECT_FALSE(botao("BtSalvar")->isEnabled());
    EXPECT_FALSE(botao("BtExcluir")->isEnabled());
}

TEST_F(TotalGeralTest, TypeWithoutEntriesShowsOnlyItsZeroSubtotals)
{
    // This month has an entry but no detail rows. Each type still gets a column, but its type row
    // is blank and only the computed rows show, as 0,00.
    totalGeral(1, 122006); // a domestic entry without detail rows
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    ASSERT_EQ(grade()->Cols(), 5);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_TRUE(celula(1, c).isEmpty()) << c;
        for (int l = 3; l <= 41; ++l) {
            const bool calculada = PlanilhaEconomica::linhaCalculada(l);
            EXPECT_EQ(celula(l, c), calculada ? QStringLiteral("0,00") : QString()) << l << "," << c;
        }
    }
    EXPECT_EQ(celula(36, 4), QStringLiteral("0,00"));
}

TEST_F(TotalGeralTest, OtherOperatingResultsLeadToTheFinalResult)
{
    // The cases run in order, and the row inserted for the second case stays in the database, so
    // "without them" has to come first.
    const struct {
        const char* nome;
        bool comOutras;
        QList<Celula> esperado;
    } casos[] = {
        { "without them", false, { { 36, 2, "400,00" }, { 38, 2, "" }, { 39, 2, "" }, { 40, 2, "" }, { 41, 2, "" } } },
        { "with other operating results", true,
            { { 36, 2, "400,00" }, { 38, 2, "100,00" }, { 39, 2, "150,00" }, { 40, 2, "-50,00" }, { 41, 2, "350,00" },
                { 38, 1, "" }, { 40, 1, "" }, { 41, 1, "" } } },
    };
    // Rows of other months and companies never show.
    outras(3, QStringLiteral("03/2007"), 7, 0);
    // Rows of the same company in another month, and of another company in the same month, must
    // not feed the view.
    outras(1, QStringLiteral("02/2007"), 9, 0);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.comOutras)
            outras(3, QStringLiteral("02/2007"), 100, 150);
        // Each case opens a fresh screen, so the second build reads the row inserted just before
        // it.
        totalGeral(3, 22007);
        EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
        // Three columns: the labels, company 3's only type that month, and Total.
        ASSERT_EQ(grade()->Cols(), 3);
        // With the stored row, receipts are 100, expenses 150, totals -50, and the final result is
        // 400 + (-50) = 350. The equipment column stays empty on those rows.
        confere(c.esperado);
    }
    for (int l : { 38, 39, 40, 41 })
        EXPECT_EQ(grade()->cellAlignment(l, 2), Direita) << l;
    EXPECT_EQ(grade()->cellBackColor(38, 2), Branco);
    EXPECT_EQ(grade()->cellBackColor(39, 2), Branco);
}

TEST_F(TotalGeralTest, LabelsAndLooksOfTheView)
{
    totalGeral(3, 22007);
    auto* g = grade();
    const struct {
        int linha;
        const char* rotulo;
        bool negrito, italico;
        QColor fundo;
        Qt::Alignment alinhamento;
    } rotulos[] = {
        { 2, "Receitas de Vôo", true, true, Branco, Centro },
        { 13, "Custos Diretos", true, true, Branco, Centro },
        { 24, "Custos Indiretos", true, true, Branco, Centro },
        { 29, "Despesas Operacionais", true, true, Branco, Centro },
        { 3, "Passagens", false, false, Branco, Qt::AlignLeft | Qt::AlignVCenter },
        { 36, "Resultado de Vôo", true, false, Destaque, Qt::AlignLeft | Qt::AlignVCenter },
        { 37, "Outras Operacionais", true, true, Branco, Centro },
        { 38, "Receitas", false, false, Branco, Qt::AlignLeft | Qt::AlignVCenter },
        { 39, "Despesas", false, false, Branco, Qt::AlignLeft | Qt::AlignVCenter },
        { 40, "Totais Outros", true, false, Destaque, Qt::AlignLeft | Qt::AlignVCenter },
        { 41, "Resultado", true, false, Destaque, Qt::AlignLeft | Qt::AlignVCenter },
    };
    // Section headings are bold, italic and centred, results and totals are bold on the highlight
    // colour, and plain rows are left-aligned.
    for (const auto& r : rotulos) {
        SCOPED_TRACE(r.linha);
        EXPECT_EQ(celula(r.linha, 0), QString::fromUtf8(r.rotulo));
        EXPECT_EQ(g->cellFontBold(r.linha, 0), r.negrito);
        EXPECT_EQ(g->cellFontItalic(r.linha, 0), r.italico);
        EXPECT_EQ(g->cellBackColor(r.linha, 0), r.fundo);
        EXPECT_EQ(g->cellAlignment(r.linha, 0), r.alinhamento);
    }
    for (int c = 1; c <= 2; ++c)
        for (int l = 1; l <= 41; ++l) {
            // In the data columns, exactly the subtotal and result rows (40 and 41 included) are
            // highlighted and bold. Every other row is regular and not highlighted.
            const bool destaque = QList<int> { 12, 23, 28, 34, 35, 36, 40, 41 }.contains(l);
            EXPECT_EQ(g->cellBackColor(l, c) == Destaque, destaque) << l << "," << c;
            EXPECT_EQ(g->cellFontBold(l, c), destaque) << l << "," << c;
        }
}

TEST_F(TotalGeralTest, NoCellOpensTheEditor)
{
    outras(3, QStringLiteral("02/2007"), 100, 150);
    totalGeral(3, 22007);
    // Cells of several kinds are tried: revenue and cost inputs, other operating rows and a Total
    // cell.
    for (const auto& [linha, coluna] : { std::pair { 3, 1 }, { 14, 1 }, { 38, 2 }, { 40, 2 }, { 3, 2 } }) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(linha).arg(coluna).toStdString());
        const QString antes = celula(linha, coluna);
        vaiPara(linha, coluna);
        // A double click, and then a typed digit with Return, must neither open the editor nor
        // change the cell.
        clicaDuas(linha, coluna);
        EXPECT_FALSE(editorAberto());
        grade()->setFocus();
        digita(QStringLiteral("7"));
        tecla(Qt::Key_Return);
        EXPECT_FALSE(editorAberto());
        EXPECT_EQ(celula(linha, coluna), antes);
    }
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    // The flag of a changed sheet must stay off after all these attempts.
    EXPECT_FALSE(tela->FL_PLANILHA_ALTERADA);
}

// Mode 5 offers the companies with entries on any network and their months over every
// network; each month choice builds the view anew, with no question about a changed sheet.
TEST_F(TotalGeralTest, EachMonthChoiceBuildsTheViewAnew)
{
    // Company 4 has a type but no entries, so the mode-5 company list must leave it out.
    amb.executa(QStringLiteral("INSERT INTO Empresa (codigo, nomeEmpresa, sigla) VALUES (4, 'Ares', 'ARS')"));
    amb.executa(QStringLiteral("INSERT INTO EmpresaEquipamentoTipo VALUES (4, 10, 'PAX')"));
    abre();
    buscaTotalGeral();
    auto* empresas = lista("LstEmpresa");
    ASSERT_EQ(empresas->ListCount(), 2); // neither a company without entries nor one without types
    EXPECT_EQ(empresas->ItemData(0), 1);
    EXPECT_EQ(empresas->ItemData(1), 3);
    escolhe("LstEmpresa", 1);
    // In mode 5 the network list is empty and the month list holds the company's months of every
    // network. The other filters are disabled, and the grid stays hidden until a month is chosen.
    EXPECT_EQ(lista("LstRede")->ListCount(), 0);
    ASSERT_EQ(lista("LstMesAno")->ListCount(), 3);
    EXPECT_TRUE(lista("LstMesAno")->isEnabled());
    for (const char* n : { "LstRede", "LstArea", "LstLinha", "LstServico", "LstEquipamento" })
        EXPECT_FALSE(lista(n)->isEnabled()) << n;
    EXPECT_TRUE(grade()->isHidden());

    escolhe("LstMesAno", 32007);
    ASSERT_EQ(celula(3, 3), QStringLiteral("1750,00"));
    // The test pretends the sheet was edited. The next month choice must raise no message and must
    // leave the flag as it was.
    tela->FL_PLANILHA_ALTERADA = true;
    amb.mensagens.limpa();
    escolhe("LstMesAno", 12007);
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    EXPECT_TRUE(tela->FL_PLANILHA_ALTERADA);
    EXPECT_TRUE(grade()->isVisible());
    // The view is rebuilt rather than merged: the earlier month's values vanish and the computed
    // rows read 0,00.
    EXPECT_TRUE(celula(3, 3).isEmpty());
    EXPECT_TRUE(celula(1, 1).isEmpty());
    EXPECT_EQ(celula(12, 3), QStringLiteral("0,00"));
}

// A null among the sums stops the build where it stands: the columns before the faulty one
// stay, without the Total column.
TEST_F(TotalGeralTest, FailureStopsTheBuildWithTheMessage)
{
    // A null carga in entry 3's Carga rows makes one of the sums fail while the view is being
    // built.
    amb.executa(QStringLiteral("UPDATE dadoEconomicoDetalhe SET carga = NULL WHERE codDadoEconomicoFK = 3 "
                               "AND tipo = 'Carga'"));
    totalGeral(1, 32007);
    ASSERT_EQ(amb.mensagens.textos(), QStringList { MsgCarregar });
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
    // Only the labels, the A320 PAX column and the B737 Carga heading remain; that column has no
    // values, and no Total column is added.
    ASSERT_EQ(grade()->Cols(), 3);
    EXPECT_EQ(celula(3, 1), QStringLiteral("10,50"));
    EXPECT_EQ(celula(0, 2), QStringLiteral("B737  Carga"));
    EXPECT_TRUE(celula(5, 2).isEmpty());
}

// The sheet's arithmetic alone: the other operating results written into the Total column and
// the final result of the recalculation.
TEST(TotalGeralPlanilhaTest, OtherOperatingValuesAndResult)
{
    // The cases for escreveOutras are a stored row, no row, and a row whose difference is null.
    const struct {
        const char* nome;
        std::optional<OutraOperacional> outras;
        const char *receita, *despesa, *totais, *resultado;
    } casos[] = {
        { "stored row", OutraOperacional { 1, 100, 150, -50 }, "100,00", "150,00", "-50,00", "350,00" },
        { "no row", std::nullopt, "", "", "", "" },
        { "no difference stored", OutraOperacional { 1, 100, 150, std::nullopt }, "100,00", "150,00", "", "" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TabelaPlanilha p(TotalGeral::Linhas, 3);
        p.setTextMatrix(3, 1, QStringLiteral("400,00"));
        // Values are written only into the Total column. CalculaTotais then adds row 40 to the
        // flight result 400 in row 41, and leaves row 41 empty when row 40 is empty.
        TotalGeral::escreveOutras(p, c.outras);
        PlanilhaEconomica::CalculaTotais(p);
        EXPECT_EQ(p.TextMatrix(36, 2), QStringLiteral("400,00"));
        EXPECT_EQ(p.TextMatrix(38, 2), QString::fromUtf8(c.receita));
        EXPECT_EQ(p.TextMatrix(39, 2), QString::fromUtf8(c.despesa));
        EXPECT_EQ(p.TextMatrix(40, 2), QString::fromUtf8(c.totais));
        EXPECT_EQ(p.TextMatrix(41, 2), QString::fromUtf8(c.resultado));
        for (int l = 37; l <= 41; ++l)
            EXPECT_TRUE(p.TextMatrix(l, 1).isEmpty()) << l;
    }
}

} // namespace
