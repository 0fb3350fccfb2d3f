#include "EstatisticosTeste.h"

namespace {

const QString ComDecimal = QStringLiteral("Valor inválido, preencha apenas com valores numéricos com ou sem decimal.");
const QString SemDecimal = QStringLiteral("Valor inválido, preencha apenas com valores numéricos sem decimal.");

// A new domestic entry of company 1, every type: columns 1 "A320  PAX", 2 "B737  Carga",
// 3 "B737  PAX", 4 "Total".
class EditorEstatisticoTest : public EstatisticosTeste {
protected:
    void SetUp() override
    {
        EstatisticosTeste::SetUp();
        abre();
        inclusao();
        equipamento(0);
        ASSERT_FALSE(grade()->isHidden());
    }
    // Types the text over the cell's own (the typed key opens the editor), then Enter.
    void escreve(int linha, int coluna, const QString& texto)
    {
        vaiPara(linha, coluna);
        digita(texto);
        tecla(Qt::Key_Return);
    }
};

TEST_F(EditorEstatisticoTest, HoursWithDecimalsAndWholeNumbersAddUpInTotal)
{
    vaiPara(1, 1);
    digita(QStringLiteral("12,5"));
    ASSERT_TRUE(editando());
    EXPECT_EQ(editor()->text(), QStringLiteral("12,5"));
    const QRect r = grade()->retanguloCelula(1, 1);
    EXPECT_EQ(editor()->geometry(), QRect(grade()->viewport()->mapTo(tela.get(), r.topLeft()), r.size()));
    tecla(Qt::Key_Return);
    EXPECT_FALSE(editando());
    EXPECT_EQ(celula(1, 1), QStringLiteral("12,50"));
    EXPECT_EQ(grade()->Row(), 2); // Enter moves down
    EXPECT_EQ(QApplication::focusWidget(), grade());
    EXPECT_TRUE(tela->FL_PLANILHA_ALTERADA);

    escreve(1, 3, QStringLiteral("3"));
    EXPECT_EQ(celula(1, 3), QStringLiteral("3,00"));
    EXPECT_EQ(celula(1, 4), QStringLiteral("15,50"));

    escreve(7, 1, QStringLiteral("100"));
    escreve(7, 2, QStringLiteral("250"));
    EXPECT_EQ(celula(7, 4), QStringLiteral("350"));
    EXPECT_EQ(celula(7, 2), QStringLiteral("250"));

    // Every item row is open, the last one too; Enter there stays on it.
    escreve(19, 2, QStringLiteral("9"));
    EXPECT_EQ(celula(19, 2), QStringLiteral("9"));
    EXPECT_EQ(grade()->Row(), 19);
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
}

// Enter on each text in row 1 and in a whole-number row: written as the row shows values, or
// refused with the row's message, the editor kept open with its text and nothing written.
TEST_F(EditorEstatisticoTest, EnterJudgesTheTextByItsRow)
{
    const struct {
        int linha;
        const char* digitado;
        const char* escrito; // nullptr: refused
    } casos[] = {
        { 1, "12,5", "12,50" },
        { 1, "1.500", "1500,00" },
        { 1, "abc", nullptr },
        { 1, "1.5", nullptr },
        { 5, "7", "7" },
        { 5, "-12", "-12" },
        { 5, "12,5", nullptr },
        { 5, "1.500", nullptr },
        { 3, "abc", nullptr },
        { 8, "", "" },
        { 8, "   ", "" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + " row " + std::to_string(c.linha));
        grade()->setTextMatrix(c.linha, 2, QStringLiteral("4"));
        amb.mensagens.limpa();
        vaiPara(c.linha, 2);
        tecla(Qt::Key_Return); // opens the editor on the cell's own text
        ASSERT_TRUE(editando());
        editor()->setText(QString::fromLatin1(c.digitado));
        tecla(Qt::Key_Return);
        if (c.escrito) {
            EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
            EXPECT_FALSE(editando());
            EXPECT_EQ(celula(c.linha, 2), QString::fromLatin1(c.escrito));
            continue;
        }
        ASSERT_EQ(amb.mensagens.textos(), QStringList { c.linha == 1 ? ComDecimal : SemDecimal });
        EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
        EXPECT_TRUE(editando());
        EXPECT_EQ(editor()->text(), QString::fromLatin1(c.digitado));
        EXPECT_EQ(celula(c.linha, 2), QStringLiteral("4"));
        EXPECT_EQ(grade()->Row(), c.linha);
        tecla(Qt::Key_Escape);
        EXPECT_EQ(celula(c.linha, 2), QStringLiteral("4")); // Esc keeps the old value
        EXPECT_EQ(grade()->Row(), c.linha + 1);
    }
}

// Leaving the cell by a click: a thousands separator in its place is taken ("1.500" is 1500);
// a decimal, or a point out of place, is refused with the row's message, the editor keeps its
// text and the focus, and the grid stays on the edited cell, which a later Enter writes.
TEST_F(EditorEstatisticoTest, LeavingTheCellTakesAThousandsSeparatorOnly)
{
    vaiPara(5, 1);
    digita(QStringLiteral("1.500"));
    clica(9, 2);
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    EXPECT_FALSE(editando());
    EXPECT_EQ(celula(5, 1), QStringLiteral("1500"));
    EXPECT_EQ(celula(5, 4), QStringLiteral("1500"));
    EXPECT_EQ(grade()->Row(), 9); // the user's move, not one row down
    EXPECT_EQ(grade()->Col(), 2);

    for (const char* recusado : { "12,5", "1.5", "15.00" }) {
        SCOPED_TRACE(recusado);
        amb.mensagens.limpa();
        vaiPara(6, 3);
        digita(QString::fromLatin1(recusado));
        clica(10, 1);
        EXPECT_EQ(amb.mensagens.textos(), QStringList { SemDecimal });
        EXPECT_TRUE(editando());
        EXPECT_EQ(QApplication::focusWidget(), editor());
        EXPECT_EQ(editor()->text(), QString::fromLatin1(recusado));
        EXPECT_EQ(grade()->Row(), 6);
        EXPECT_EQ(grade()->Col(), 3);
        EXPECT_TRUE(celula(6, 3).isEmpty());
        tecla(Qt::Key_Escape);
    }

    // Row 1 on leaving keeps the decimal rules; the corrected text goes into the held cell.
    vaiPara(1, 2);
    digita(QStringLiteral("1.5"));
    clica(3, 1);
    EXPECT_EQ(amb.mensagens.ultimoTexto(), ComDecimal);
    editor()->setText(QStringLiteral("1,5"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(celula(1, 2), QStringLiteral("1,50"));
    EXPECT_TRUE(celula(3, 1).isEmpty());
    EXPECT_EQ(grade()->Row(), 2);
    EXPECT_EQ(grade()->Col(), 2);
}

TEST_F(EditorEstatisticoTest, TotalColumnNeverOpens)
{
    for (int l : { 1, 10, 19 }) {
        vaiPara(l, 4);
        digita(QStringLiteral("5"));
        EXPECT_FALSE(editando()) << l;
        EXPECT_EQ(QApplication::focusWidget(), grade());
    }
    EXPECT_EQ(celula(1, 4), QStringLiteral("0,00"));
    EXPECT_FALSE(tela->FL_PLANILHA_ALTERADA);
}

// The screen's own buttons close an open edit without writing it.
TEST_F(EditorEstatisticoTest, MaximiseDropsAnOpenEdit)
{
    vaiPara(2, 1);
    digita(QStringLiteral("77"));
    ASSERT_TRUE(editando());
    QTest::mouseClick(controle<QPushButton>("BtMaximizar"), Qt::LeftButton);
    EXPECT_FALSE(editando());
    EXPECT_TRUE(celula(2, 1).isEmpty());
    EXPECT_FALSE(tela->FL_PLANILHA_ALTERADA);
}

} // namespace
