/*
 * Tests that choosing the equipment builds the sheet grid correctly. It checks the columns and
 * cells for each search mode, the out-of-operation list and its restored marks, and how an open
 * edit or a NULL stored value is handled. Each test opens the screen, picks header fields through
 * the fixture's helpers, and calls escolheEquipamento last. It then compares the displayed cell
 * text (comma decimals), the recorded columns, the cursor, the editor and the change flag. Row 0
 * of the grid holds the column heads.
 */
#include "PlanilhaTelaTeste.h"
#include "economic/EquipamentosForaOperacao.h"

namespace {

// Alignment expected of filled numeric cells; cells never aligned compare equal to an empty
// Qt::Alignment.
const Qt::Alignment Direita = Qt::AlignRight | Qt::AlignVCenter;

// Adds nothing to PlanilhaTelaTeste; it exists only to name the suite.
class MontaPlanilhaTest : public PlanilhaTelaTeste { };

// Mode 1, month 32007, service 1 gives five columns: labels, three equipment columns and Total in
// column 4.
TEST_F(MontaPlanilhaTest, BrowsedEntryShowsItsStoredValues)
{
    abre();
    busca(1, 32007);
    escolhe("LstServico", 1);
    escolheEquipamento();
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());

    auto* g = grade();
    ASSERT_EQ(g->Cols(), 5);
    EXPECT_EQ(celula(0, 3), QStringLiteral("B737  PAX"));
    // The computed rows follow from the input rows: row 12 = 1000 + 50 + 0 = 1050; row 35 = rows
    // 23, 28 and 34 = 300 + 200 + 100 = 600; row 36 = 1050 − 600 = 450. Total column: row 3 =
    // 10,50 + 1000,00 = 1010,50.
    const struct {
        int linha, coluna;
        const char* texto;
    } esperado[] = {
        { 3, 3, "1000,00" },
        { 4, 3, "50,00" },
        { 5, 3, "0,00" },
        { 14, 3, "300,00" },
        { 25, 3, "200,00" },
        { 30, 3, "100,00" },
        { 12, 3, "1050,00" }, // recomputed: the stored 999 is not shown
        { 23, 3, "300,00" },
        { 28, 3, "200,00" },
        { 34, 3, "100,00" },
        { 35, 3, "600,00" },
        { 36, 3, "450,00" },
        { 3, 1, "10,50" },
        { 36, 1, "10,50" },
        { 3, 2, "" },
        { 14, 2, "" },
        { 12, 2, "0,00" },
        { 36, 2, "0,00" }, // B737 Carga: no stored row
        { 3, 4, "1010,50" },
        { 36, 4, "460,50" },
        { 13, 4, "" },
    };
    for (const auto& e : esperado)
        EXPECT_EQ(celula(e.linha, e.coluna), QString::fromUtf8(e.texto)) << e.linha << "," << e.coluna;
    // Only filled input cells are right-aligned; the empty Carga column and the Total column keep
    // no alignment.
    EXPECT_EQ(g->cellAlignment(3, 3), Direita);
    EXPECT_EQ(g->cellAlignment(5, 3), Direita);
    EXPECT_EQ(g->cellAlignment(3, 2), Qt::Alignment());
    EXPECT_EQ(g->cellAlignment(3, 4), Qt::Alignment());

    // One entry per equipment column, with its code, its grid column and its type, in head order.
    const QVector<ColunaEquipamento> colunas { { 11, 1, QStringLiteral("PAX") }, { 10, 2, QStringLiteral("Carga") },
        { 10, 3, QStringLiteral("PAX") } };
    EXPECT_EQ(tela->ColunasPlanilha, colunas);
    // Browsing leaves the cursor on row 2, column 1 with no editor, unlike inclusion, which starts
    // on row 3 with the editor open.
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_FALSE(editorAberto());
    EXPECT_TRUE(botao("cmdImprimir")->isEnabled());
    EXPECT_FALSE(tela->FL_PLANILHA_ALTERADA);

    // The list is sorted by text and uses one space between model and type, where the grid head
    // uses two.
    auto* l = foraOperacao();
    ASSERT_EQ(l->ListCount(), 3);
    EXPECT_EQ(l->List(0), QStringLiteral("A320 PAX"));
    EXPECT_EQ(l->List(1), QStringLiteral("B737 Carga"));
    EXPECT_EQ(l->List(2), QStringLiteral("B737 PAX"));
    EXPECT_EQ(l->equipamento(1).codigo, 10);
    EXPECT_EQ(l->equipamento(1).tipo, QStringLiteral("Carga"));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(l->Checked(i)) << i;
    EXPECT_TRUE(l->isEnabled());
}

// Browse modes read the entry's own rows; totals views add up the month's entries of the
// network (mode 4: of the area and line), whatever their service.
TEST_F(MontaPlanilhaTest, EachModeLoadsItsRows)
{
    struct Celula {
        int linha, coluna;
        const char* texto;
    };
    const struct {
        const char* nome;
        int modo, mes;
        int area, linha, servico; // 0: not chosen
        QList<Celula> esperado;
    } casos[] = {
        { "domestic entry", 1, 32007, 0, 0, 2, { { 3, 3, "500,00" }, { 5, 3, "25,25" }, { 3, 1, "" }, { 5, 2, "" } } },
        { "international entry", 2, 32007, 1, 1, 3, { { 5, 2, "700,00" }, { 3, 3, "" }, { 12, 2, "700,00" } } },
        { "domestic total", 3, 32007, 0, 0, 0,
            { { 3, 3, "1500,00" }, { 5, 3, "25,25" }, { 4, 3, "50,00" }, { 3, 1, "10,50" }, { 3, 2, "" },
                { 12, 2, "0,00" }, { 3, 4, "1510,50" } } },
        { "international total", 4, 32007, 1, 1, 0, { { 5, 2, "700,00" }, { 3, 3, "" }, { 3, 1, "" } } },
        { "international total of another month", 4, 12007, 2, 2, 0, { { 5, 2, "" }, { 12, 2, "0,00" } } },
    };
    abre();
    // The screen is opened once, and every case searches again on it; messages are cleared before
    // each build so that only the build's own messages are checked.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        busca(c.modo, c.mes);
        if (c.area) {
            escolhe("LstArea", c.area);
            escolhe("LstLinha", c.linha);
        }
        if (c.servico)
            escolhe("LstServico", c.servico);
        amb.mensagens.limpa();
        escolheEquipamento();
        EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
        ASSERT_EQ(grade()->Cols(), 5);
        for (const auto& e : c.esperado)
            EXPECT_EQ(celula(e.linha, e.coluna), QString::fromUtf8(e.texto)) << e.linha << "," << e.coluna;
        // The out-of-operation list is enabled only in the browse modes 1 and 2.
        EXPECT_EQ(foraOperacao()->isEnabled(), c.modo <= 2);
    }
}

// With a single type the grid has three columns: labels, that type and Total.
TEST_F(MontaPlanilhaTest, OneTypeGivesOneColumnAndOneItem)
{
    abre();
    busca(1, 32007);
    escolhe("LstServico", 1);
    escolheEquipamento(itemEquipamento(QStringLiteral("B737  PAX")));
    ASSERT_EQ(grade()->Cols(), 3);
    EXPECT_EQ(celula(0, 1), QStringLiteral("B737  PAX"));
    EXPECT_EQ(celula(0, 2), QStringLiteral("Total"));
    EXPECT_EQ(celula(3, 1), QStringLiteral("1000,00"));
    EXPECT_EQ(celula(3, 2), QStringLiteral("1000,00"));
    EXPECT_EQ(tela->ColunasPlanilha, (QVector<ColunaEquipamento> { { 10, 1, QStringLiteral("PAX") } }));
    ASSERT_EQ(foraOperacao()->ListCount(), 1);
    EXPECT_EQ(foraOperacao()->List(0), QStringLiteral("B737 PAX"));
}

// A six-letter ICAO code is cut to five letters in the grid head, while the list item keeps all
// six.
TEST_F(MontaPlanilhaTest, LongIcaoCodeIsCutInTheHeadOnly)
{
    amb.executa(QStringLiteral("INSERT INTO Equipamento (codigo, fabricante, modelo, icao) "
                               "VALUES (12, 'Embraer', '195', 'E195LR')"));
    amb.executa(QStringLiteral("INSERT INTO EmpresaEquipamentoTipo VALUES (3, 12, 'Carga')"));
    abre();
    escolhe("LstEmpresa", 3);
    auto* mes = tela->findChild<QLineEdit*>(QStringLiteral("TxMesAno"));
    mes->setText(QStringLiteral("05/2007"));
    escolhe("LstRede", 1);
    escolhe("LstServico", 1);
    escolheEquipamento();
    ASSERT_EQ(grade()->Cols(), 4);
    EXPECT_EQ(celula(0, 2), QStringLiteral("E195L Carga"));
    EXPECT_EQ(grade()->colWidth(2), 3600);
    EXPECT_EQ(foraOperacao()->List(1), QStringLiteral("E195LR Carga"));
}

// After cabecalhoNovo the build opens an empty editor sized to cell (3, 1), and every computed row
// starts at 0,00.
TEST_F(MontaPlanilhaTest, InclusionOpensTheEditorOnTheFirstInputCell)
{
    abre();
    cabecalhoNovo();
    escolheEquipamento();
    EXPECT_EQ(grade()->Row(), 3);
    EXPECT_EQ(grade()->Col(), 1);
    ASSERT_TRUE(editorAberto());
    EXPECT_EQ(QApplication::focusWidget(), caixa());
    EXPECT_TRUE(caixa()->text().isEmpty());
    EXPECT_EQ(caixa()->geometry().size(), grade()->retanguloCelula(3, 1).size());
    for (int l : { 12, 23, 28, 34, 35, 36 })
        EXPECT_EQ(celula(l, 1), QStringLiteral("0,00")) << l;
    EXPECT_TRUE(celula(3, 1).isEmpty());

    // Typing goes straight into the first cell.
    digita(QStringLiteral("25"));
    // Return stores 25 as 25,00, feeds the Total column of row 12 and moves the cursor down to row
    // 4.
    tecla(Qt::Key_Return);
    EXPECT_EQ(celula(3, 1), QStringLiteral("25,00"));
    EXPECT_EQ(celula(12, 4), QStringLiteral("25,00"));
    EXPECT_EQ(grade()->Row(), 4);
}

// A new entry whose key already has marks starts with them: the first cell is then locked.
TEST_F(MontaPlanilhaTest, InclusionRestoresTheMarksOfItsKey)
{
    // The stored marks include X999 PAX, which matches no list item; it is passed over without any
    // message.
    EquipamentosForaOperacao::GravaEquipamentosForaOperacao(
        QStringLiteral("105/200711"), { QStringLiteral("A320 PAX"), QStringLiteral("X999 PAX") });
    abre();
    cabecalhoNovo();
    escolheEquipamento();
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    EXPECT_TRUE(foraOperacao()->Checked(itemForaOperacao(QStringLiteral("A320 PAX"))));
    EXPECT_FALSE(foraOperacao()->Checked(itemForaOperacao(QStringLiteral("B737 PAX"))));
    EXPECT_EQ(grade()->Row(), 3);
    EXPECT_FALSE(editorAberto());
    EXPECT_TRUE(celula(3, 1).isEmpty()); // program ticks zero nothing
    EXPECT_FALSE(tela->FL_PLANILHA_ALTERADA);
}

// The marks of an international entry survive the switch to the stored entry, whose area and
// line lists are then disabled.
TEST_F(MontaPlanilhaTest, StoredEntryOpenedWhileTypingKeepsItsMarks)
{
    EquipamentosForaOperacao::GravaEquipamentosForaOperacao(
        QStringLiteral("103/20072113"), { QStringLiteral("B737 Carga") });
    abre();
    escolhe("LstEmpresa", 1);
    tela->findChild<QLineEdit*>(QStringLiteral("TxMesAno"))->setText(QStringLiteral("03/2007"));
    escolhe("LstRede", 2);
    escolhe("LstArea", 1);
    escolhe("LstLinha", 1);
    amb.mensagens.respondeSim();
    escolhe("LstServico", 3);
    ASSERT_EQ(tela->FL_OPCAO_BUSCA, 2);
    ASSERT_FALSE(lista("LstArea")->isEnabled());
    escolheEquipamento();
    EXPECT_EQ(tela->SecaoLancamento(), QStringLiteral("103/20072113"));
    EXPECT_TRUE(foraOperacao()->Checked(itemForaOperacao(QStringLiteral("B737 Carga"))));
    EXPECT_EQ(celula(5, 2), QStringLiteral("700,00"));
}

// A NULL carga on entry 2 produces one critical message and stops filling the sheet.
TEST_F(MontaPlanilhaTest, NullAmongStoredValuesStopsTheBuild)
{
    amb.executa(QStringLiteral("UPDATE dadoEconomicoDetalhe SET carga = NULL WHERE codDadoEconomicoFK = 2"));
    abre();
    busca(1, 32007);
    escolhe("LstServico", 2);
    amb.mensagens.limpa();
    escolheEquipamento();
    ASSERT_EQ(amb.mensagens.textos(), QStringList { QStringLiteral("Não foi possível carregar o formulário.") });
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
    // The columns before the faulty one stay, without the Total column.
    ASSERT_EQ(grade()->Cols(), 4);
    // The head of the third equipment column is there, but its value cells stay empty.
    EXPECT_EQ(celula(0, 3), QStringLiteral("B737  PAX"));
    EXPECT_TRUE(celula(3, 3).isEmpty());
}

// Rebuilding with a single type discards the typed 9, reopens an empty editor and leaves the
// change flag clear.
TEST_F(MontaPlanilhaTest, BuildDropsAnOpenEdit)
{
    abre();
    cabecalhoNovo();
    escolheEquipamento();
    digita(QStringLiteral("9"));
    ASSERT_TRUE(editorAberto());
    escolheEquipamento(itemEquipamento(QStringLiteral("A320  PAX")));
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    EXPECT_TRUE(celula(3, 1).isEmpty());
    EXPECT_EQ(caixa()->text(), QString()); // opened afresh on the new sheet
    EXPECT_FALSE(tela->FL_PLANILHA_ALTERADA);

    // A header change hides the sheet and closes the edit with it.
    digita(QStringLiteral("4"));
    escolhe("LstServico", 2);
    EXPECT_FALSE(editorAberto());
    EXPECT_TRUE(caixa()->text().isEmpty());
}

} // namespace
