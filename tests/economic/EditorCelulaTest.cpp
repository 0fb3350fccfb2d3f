#include "PlanilhaTelaTeste.h"

#include <QScrollBar>

namespace {

const QString MsgInvalido = QStringLiteral("Valor inválido, preencha apenas com valores numéricos com ou sem decimal.");

// The stored domestic entry 03/2007 "Regular" of company 1, all types: column 1 A320 PAX,
// 2 B737 Carga (empty), 3 B737 PAX (Passagens 1000,00), 4 Total.
class EditorCelulaTest : public PlanilhaTelaTeste {
protected:
    void abreLancamento()
    {
        abre();
        busca(1, 32007);
        escolhe("LstServico", 1);
        escolheEquipamento();
        grade()->setFocus();
    }
    // Opens the editor on the cell with a double click and types over its selected text.
    void edita(int linha, int coluna, const QString& texto)
    {
        vaiPara(linha, coluna);
        clicaDuas(linha, coluna);
        ASSERT_TRUE(editorAberto()) << linha << "," << coluna;
        QTest::keyClick(caixa(), Qt::Key_Delete);
        QTest::keyClicks(caixa(), texto);
    }
};

TEST_F(EditorCelulaTest, TypedKeyOpensTheEditorOverTheCell)
{
    abreLancamento();
    vaiPara(3, 3);
    digita(QStringLiteral("7"));
    ASSERT_TRUE(editorAberto());
    EXPECT_EQ(QApplication::focusWidget(), caixa());
    EXPECT_EQ(caixa()->text(), QStringLiteral("7"));
    EXPECT_EQ(caixa()->cursorPosition(), 1);
    EXPECT_FALSE(caixa()->hasSelectedText());
    const QRect r = grade()->retanguloCelula(3, 3);
    EXPECT_EQ(caixa()->geometry(), QRect(grade()->viewport()->mapTo(tela.get(), r.topLeft()), r.size()));
    EXPECT_EQ(celula(3, 3), QStringLiteral("1000,00")); // nothing written yet

    digita(QStringLiteral("5"));
    tecla(Qt::Key_Return);
    EXPECT_FALSE(editorAberto());
    EXPECT_TRUE(caixa()->text().isEmpty());
    EXPECT_EQ(celula(3, 3), QStringLiteral("75,00"));
    EXPECT_EQ(celula(12, 3), QStringLiteral("125,00"));
    EXPECT_EQ(celula(36, 3), QStringLiteral("-475,00"));
    EXPECT_EQ(celula(3, 4), QStringLiteral("85,50"));
    EXPECT_EQ(grade()->Row(), 4);
    EXPECT_EQ(grade()->Col(), 3);
    EXPECT_EQ(QApplication::focusWidget(), grade());
    EXPECT_TRUE(tela->FL_PLANILHA_ALTERADA);
}

TEST_F(EditorCelulaTest, DoubleClickSeedsTheTextAndEscDropsIt)
{
    abreLancamento();
    clicaDuas(3, 3);
    ASSERT_TRUE(editorAberto());
    EXPECT_EQ(caixa()->text(), QStringLiteral("1000,00"));
    EXPECT_EQ(caixa()->selectedText(), QStringLiteral("1000,00"));

    QTest::keyClicks(caixa(), QStringLiteral("3"));
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->isVisible()); // Esc closes the edit, not the screen
    EXPECT_FALSE(editorAberto());
    EXPECT_TRUE(caixa()->text().isEmpty());
    EXPECT_EQ(celula(3, 3), QStringLiteral("1000,00"));
    EXPECT_EQ(grade()->Row(), 4);
    EXPECT_FALSE(tela->FL_PLANILHA_ALTERADA);

    // From the last input row Esc still moves down, onto a computed row.
    vaiPara(33, 1);
    digita(QStringLiteral("1"));
    tecla(Qt::Key_Escape);
    EXPECT_EQ(grade()->Row(), 34);
    // Enter typed on the grid opens the editor with the cell's text.
    vaiPara(33, 1);
    tecla(Qt::Key_Return);
    ASSERT_TRUE(editorAberto());
    EXPECT_EQ(caixa()->text(), QStringLiteral("0,00"));
    tecla(Qt::Key_Escape);
}

TEST_F(EditorCelulaTest, RefusedCellsOpenNothing)
{
    abreLancamento();
    const struct {
        int linha, coluna;
    } recusadas[] = { { 1, 1 }, { 2, 1 }, { 12, 1 }, { 13, 2 }, { 23, 3 }, { 24, 1 }, { 28, 1 }, { 29, 2 }, { 34, 1 },
        { 35, 1 }, { 36, 3 }, { 3, 4 }, { 14, 4 } };
    for (const auto& r : recusadas) {
        vaiPara(r.linha, r.coluna);
        grade()->setFocus();
        digita(QStringLiteral("5"));
        EXPECT_FALSE(editorAberto()) << r.linha << "," << r.coluna;
        EXPECT_EQ(QApplication::focusWidget(), grade());
    }
    // After the last input row Enter moves onto a computed row all the same.
    vaiPara(33, 2);
    digita(QStringLiteral("5"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(grade()->Row(), 34);
    EXPECT_EQ(celula(33, 2), QStringLiteral("5,00"));
}

// Enter on each text: refused with the message and kept, or written (blank empties the cell).
TEST_F(EditorCelulaTest, EnterChecksTheText)
{
    const struct {
        const char* digitado;
        const char* escrito; // nullptr: refused
    } casos[] = {
        { "12", "12,00" },
        { "1.500", "1500,00" },
        { "1.234,5", "1234,50" },
        { "1234,567", "1234,57" },
        { "-5", "-5,00" },
        { " 8,5 ", "8,50" },
        { "", "" },
        { "   ", "" },
        { "abc", nullptr },
        { "1.5", nullptr },
        { "12,3,4", nullptr },
    };
    abreLancamento();
    const int linhas[] = { 14, 15, 16, 17, 18, 19, 20, 21, 22, 25, 26, 27 };
    ASSERT_LE(std::size(casos), std::size(linhas));
    int n = 0;
    for (const auto& c : casos) {
        const int linha = linhas[n++];
        SCOPED_TRACE(c.digitado);
        grade()->setTextMatrix(linha, 2, QStringLiteral("3,00"));
        amb.mensagens.limpa();
        edita(linha, 2, QString::fromUtf8(c.digitado));
        tecla(Qt::Key_Return);
        if (c.escrito) {
            EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
            EXPECT_FALSE(editorAberto());
            EXPECT_EQ(celula(linha, 2), QString::fromUtf8(c.escrito));
            EXPECT_EQ(grade()->Row(), linha + 1);
        } else {
            ASSERT_EQ(amb.mensagens.textos(), QStringList { MsgInvalido });
            EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
            EXPECT_TRUE(editorAberto());
            EXPECT_EQ(caixa()->text(), QString::fromUtf8(c.digitado));
            EXPECT_EQ(QApplication::focusWidget(), caixa());
            EXPECT_EQ(celula(linha, 2), QStringLiteral("3,00"));
            tecla(Qt::Key_Escape);
        }
    }
}

TEST_F(EditorCelulaTest, NoMoreThanFifteenCharacters)
{
    abreLancamento();
    edita(14, 2, QStringLiteral("12345678901234567890"));
    EXPECT_EQ(caixa()->text(), QStringLiteral("123456789012345"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(celula(14, 2), QStringLiteral("123456789012345,00"));
}

// A stored value longer than what can be typed goes into the editor whole: Enter through it
// changes nothing, and editing it never lets it grow.
TEST_F(EditorCelulaTest, LongStoredValueIsKeptWhole)
{
    amb.executa(QStringLiteral("UPDATE dadoEconomicoDetalhe SET passagem = 12345678901234.56 "
                               "WHERE codDadoEconomicoFK = 1 AND codIcal = 10 AND tipo = 'PAX'"));
    abreLancamento();
    const QString longo = QStringLiteral("12345678901234,56");
    ASSERT_EQ(celula(3, 3), longo);
    vaiPara(3, 3);
    tecla(Qt::Key_Return); // Enter on the grid opens the editor with the cell's text
    ASSERT_TRUE(editorAberto());
    EXPECT_EQ(caixa()->text(), longo);
    tecla(Qt::Key_Return);
    EXPECT_EQ(celula(3, 3), longo);

    clicaDuas(3, 3);
    ASSERT_TRUE(editorAberto());
    QTest::keyClick(caixa(), Qt::Key_End);
    QTest::keyClicks(caixa(), QStringLiteral("9"));
    EXPECT_EQ(caixa()->text(), longo);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(caixa(), Qt::Key_Backspace);
    QTest::keyClicks(caixa(), QStringLiteral("789"));
    EXPECT_EQ(caixa()->text(), QStringLiteral("123456789012347"));
    tecla(Qt::Key_Escape);

    // A typed key starts over with the usual limit.
    vaiPara(3, 3);
    digita(QStringLiteral("1234567890123456"));
    EXPECT_EQ(caixa()->text(), QStringLiteral("123456789012345"));
}

TEST_F(EditorCelulaTest, LeavingTheCellWritesANumberAndKeepsABlank)
{
    abreLancamento();
    vaiPara(3, 3);
    digita(QStringLiteral("8"));
    clica(5, 1);
    EXPECT_FALSE(editorAberto());
    EXPECT_EQ(celula(3, 3), QStringLiteral("8,00"));
    EXPECT_EQ(celula(12, 3), QStringLiteral("58,00"));
    EXPECT_EQ(grade()->Row(), 5); // the user's own move, not one row down
    EXPECT_EQ(grade()->Col(), 1);
    EXPECT_TRUE(tela->FL_PLANILHA_ALTERADA);

    edita(4, 3, QStringLiteral("  "));
    clica(6, 1);
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    EXPECT_TRUE(editorAberto());
    EXPECT_EQ(caixa()->text(), QStringLiteral("  "));
    EXPECT_EQ(celula(4, 3), QStringLiteral("50,00"));
    EXPECT_EQ(grade()->Row(), 6);
}

// A refused text holds the edited cell: the message, the editor keeps the focus, and the later
// Enter writes into that cell only.
TEST_F(EditorCelulaTest, RefusedTextThenClickElsewhereThenEnterWritesTheEditedCell)
{
    abreLancamento();
    vaiPara(3, 3);
    digita(QStringLiteral("abc"));
    clica(5, 1);
    EXPECT_EQ(amb.mensagens.textos(), QStringList { MsgInvalido });
    EXPECT_TRUE(editorAberto());
    EXPECT_EQ(QApplication::focusWidget(), caixa());
    EXPECT_EQ(grade()->Row(), 3);
    EXPECT_EQ(grade()->Col(), 3);
    EXPECT_EQ(celula(3, 3), QStringLiteral("1000,00"));
    QCoreApplication::processEvents();
    EXPECT_EQ(grade()->selectionModel()->selectedIndexes(), QModelIndexList { grade()->currentIndex() });

    caixa()->selectAll();
    digita(QStringLiteral("42"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(amb.mensagens.mostradas().size(), 1);
    EXPECT_EQ(celula(3, 3), QStringLiteral("42,00"));
    EXPECT_EQ(celula(5, 1), QStringLiteral("0,00"));
    EXPECT_EQ(grade()->Row(), 4);
    EXPECT_EQ(grade()->Col(), 3);
}

TEST_F(EditorCelulaTest, ScrollingDropsTheEdit)
{
    abreLancamento();
    vaiPara(3, 3);
    digita(QStringLiteral("9"));
    ASSERT_TRUE(editorAberto());
    grade()->verticalScrollBar()->setValue(5);
    EXPECT_FALSE(editorAberto());
    EXPECT_TRUE(caixa()->text().isEmpty());
    EXPECT_EQ(celula(3, 3), QStringLiteral("1000,00"));
    EXPECT_FALSE(tela->FL_PLANILHA_ALTERADA);
}

TEST_F(EditorCelulaTest, TotalsViewsOpenNoEditor)
{
    abre();
    busca(3, 32007);
    escolheEquipamento();
    vaiPara(3, 1);
    grade()->setFocus();
    digita(QStringLiteral("5"));
    EXPECT_FALSE(editorAberto());
    clicaDuas(4, 1);
    EXPECT_FALSE(editorAberto());
    EXPECT_EQ(celula(3, 1), QStringLiteral("10,50"));
}

} // namespace
