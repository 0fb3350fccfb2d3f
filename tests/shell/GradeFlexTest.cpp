#include "shell/GradeFlex.h"
#include "support/CabecasVisiveis.h"
#include "support/QtGtest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

namespace {

GradeFlex* gradeDe(int linhas, int colunas)
{
    auto* g = new GradeFlex;
    g->setRows(linhas);
    g->setCols(colunas);
    g->resize(400, 300);
    return g;
}

TEST(GradeFlex, AddressesHeadsAndCellsAndRefusesFixedCurrentCells)
{
    std::unique_ptr<GradeFlex> g(gradeDe(4, 3));
    g->setTextMatrix(0, 1, "PAX");
    g->setTextMatrix(2, 0, "Passagens");
    g->setTextMatrix(2, 1, "10,50");
    EXPECT_EQ(g->TextMatrix(0, 1), "PAX");
    EXPECT_EQ(g->TextMatrix(2, 0), "Passagens");
    EXPECT_EQ(g->TextMatrix(3, 2), QString());
    g->setCelulaAtual(2, 1);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), 1);
    g->setCelulaAtual(0, 1);
    g->setCelulaAtual(2, 0);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), 1);
    g->setColWidth(0, 3000);
    EXPECT_EQ(g->colWidth(0), 3000);
    g->setCellFontBold(2, 1, true);
    g->Clear();
    EXPECT_EQ(g->TextMatrix(2, 1), QString());
    EXPECT_FALSE(g->cellFontBold(2, 1));
    EXPECT_EQ(g->Rows(), 4);
}

TEST(GradeFlex, LeaveCellComesBeforeTheChangeAndCanKeepTheCell)
{
    std::unique_ptr<GradeFlex> g(gradeDe(4, 3));
    g->setCelulaAtual(1, 1);
    QList<std::pair<int, int>> vistas;
    bool recusa = false;
    QObject::connect(g.get(), &GradeFlex::LeaveCell, [&] {
        vistas.append({ g->Row(), g->Col() });
        if (recusa)
            g->recusaMudanca();
    });
    g->setCelulaAtual(2, 2);
    EXPECT_EQ(vistas, (QList<std::pair<int, int>> { { 1, 1 } }));
    recusa = true;
    g->setCelulaAtual(3, 1);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), 2);
}

TEST(GradeFlex, ClicksAndTypedCharactersReachTheScreen)
{
    std::unique_ptr<GradeFlex> g(gradeDe(4, 3));
    g->show();
    QSignalSpy cliques(g.get(), &GradeFlex::Click);
    QSignalSpy teclas(g.get(), &GradeFlex::KeyPress);
    const QRect r = g->retanguloCelula(2, 1);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(cliques.size(), 1);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), 1);
    QSignalSpy duplos(g.get(), &GradeFlex::DblClick);
    // A double click: the first press and release, then the second press as a double click
    // and its release, which is no second click.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(cliques.size(), 2) << "a double click is one click and one double click";
    EXPECT_EQ(duplos.size(), 1);
    QTest::keyClick(g.get(), Qt::Key_5);
    QTest::keyClick(g.get(), Qt::Key_Return);
    ASSERT_EQ(teclas.size(), 2);
    EXPECT_EQ(teclas[0][0].toInt(), int('5'));
    EXPECT_EQ(teclas[1][0].toInt(), 13);
}

} // namespace

namespace {

TEST(GradeFlex, FixedHeadsStayInViewWhileCellsScroll)
{
    std::unique_ptr<GradeFlex> g(gradeDe(60, 30));
    g->resize(300, 200);
    g->setTextMatrix(0, 5, "B737 PAX");
    g->setTextMatrix(45, 0, "Resultado");
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    g->setCelulaAtual(45, 20);
    EXPECT_GT(g->verticalScrollBar()->value(), 0);
    EXPECT_GT(g->horizontalScrollBar()->value(), 0);
    // The cell is not hidden under the heads.
    const QRect r = g->retanguloCelula(45, 20);
    EXPECT_GE(r.top(), g->rowHeight(0));
    EXPECT_GE(r.left(), g->columnWidth(0));

    // The head row and column are still painted at the top and left of the view.
    int cobrindo = 0;
    for (auto* v : g->findChildren<QTableView*>())
        if (v->isVisible() && v->geometry().topLeft() == g->viewport()->geometry().topLeft())
            ++cobrindo;
    EXPECT_EQ(cobrindo, 3);

    // Moving back up brings the first data row right under the head row.
    g->setCelulaAtual(1, 1);
    EXPECT_EQ(g->retanguloCelula(1, 1).top(), g->rowHeight(0));
}

} // namespace

namespace {

// Rows and columns of uneven sizes (row 1 one pixel high, as the economic sheet's type row),
// labelled in the fixed column and headed in the fixed row, in view.
std::unique_ptr<GradeFlex> gradeIrregular()
{
    std::unique_ptr<GradeFlex> g(gradeDe(40, 12));
    g->resize(420, 260);
    g->setColWidth(0, 3000);
    for (int c = 1; c < g->Cols(); ++c) {
        g->setColWidth(c, (60 + 25 * (c % 4)) * 15);
        g->setTextMatrix(0, c, QStringLiteral("Coluna %1").arg(c));
    }
    g->setRowHeight(1, 15);
    for (int l = 2; l < g->Rows(); ++l)
        g->setRowHeight(l, (18 + 7 * (l % 3)) * 15);
    for (int l = 1; l < g->Rows(); ++l)
        g->setTextMatrix(l, 0, QStringLiteral("Linha %1").arg(l));
    g->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    return g;
}

int primeira(const GradeFlex& g, Qt::Orientation direcao)
{
    return direcao == Qt::Vertical ? g.TopRow() : g.LeftCol();
}

// The section cut by the far edge of the viewport (the first one not shown whole).
int cortada(const GradeFlex& g, Qt::Orientation direcao)
{
    const int fim = direcao == Qt::Vertical ? g.viewport()->height() : g.viewport()->width();
    const int s = direcao == Qt::Vertical ? g.rowAt(fim - 1) : g.columnAt(fim - 1);
    const int fimSecao = direcao == Qt::Vertical ? g.rowViewportPosition(s) + g.rowHeight(s)
                                                 : g.columnViewportPosition(s) + g.columnWidth(s);
    return fimSecao > fim ? s : s + 1;
}

class GradeFlexRolagem : public ::testing::TestWithParam<Qt::Orientation> { };

TEST_P(GradeFlexRolagem, ScrollBarMovesByWholeSections)
{
    const Qt::Orientation d = GetParam();
    auto g = gradeIrregular();
    QScrollBar* b = d == Qt::Vertical ? g->verticalScrollBar() : g->horizontalScrollBar();
    ASSERT_GT(b->maximum(), 0);
    confereCabecas(*g);

    b->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(primeira(*g, d), 2);
    confereCabecas(*g);
    b->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(primeira(*g, d), 3);
    confereCabecas(*g);

    const int cortadaAntes = cortada(*g, d);
    b->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(primeira(*g, d), cortadaAntes) << "a page on starts with the section that was cut";
    confereCabecas(*g);
    b->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_LE(primeira(*g, d), 3);
    confereCabecas(*g);

    b->triggerAction(QAbstractSlider::SliderToMaximum);
    const int ultima = (d == Qt::Vertical ? g->Rows() : g->Cols()) - 1;
    const QRect r = g->retanguloCelula(d == Qt::Vertical ? ultima : 1, d == Qt::Vertical ? 1 : ultima);
    EXPECT_LE(d == Qt::Vertical ? r.bottom() : r.right(),
        d == Qt::Vertical ? g->viewport()->height() : g->viewport()->width())
        << "at the end the last section is whole";
    confereCabecas(*g);
    const int noFim = primeira(*g, d);
    b->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(primeira(*g, d), noFim - 1);
    confereCabecas(*g);

    // A value set from code, the wheel and a dragged slider all end on a whole section.
    b->setValue(b->maximum() / 2 + 3);
    confereCabecas(*g);
    const int antesDaRoda = primeira(*g, d);
    QWheelEvent roda(QPointF(50, 50), g->viewport()->mapToGlobal(QPointF(50, 50)), {},
        d == Qt::Vertical ? QPoint(0, -120) : QPoint(-120, 0), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(g->viewport(), &roda);
    EXPECT_GT(primeira(*g, d), antesDaRoda);
    confereCabecas(*g);
    b->setSliderDown(true);
    b->setSliderPosition(b->maximum() / 3 + 1);
    b->setSliderDown(false);
    confereCabecas(*g);

    b->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(primeira(*g, d), 1);
    confereCabecas(*g);
}

INSTANTIATE_TEST_SUITE_P(Direcoes, GradeFlexRolagem, ::testing::Values(Qt::Vertical, Qt::Horizontal),
    [](const auto& info) { return std::string(info.param == Qt::Vertical ? "Linhas" : "Colunas"); });

TEST(GradeFlex, FixedRowsAndColumnsFollowEveryChange)
{
    auto g = gradeIrregular();
    const auto aoFim = [&] {
        g->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        g->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QCoreApplication::processEvents();
    };
    aoFim();
    const auto vistas = confereCabecas(*g);
    EXPECT_TRUE(vistas.linhas.contains(g->Rows() - 1));
    EXPECT_TRUE(vistas.colunas.contains(g->Cols() - 1));

    const struct {
        const char* mudanca;
        std::function<void()> faz;
    } mudancas[] = {
        { "taller and wider", [&] { g->resize(600, 480); } },
        { "shorter and narrower", [&] { g->resize(330, 180); } },
        { "wider label column", [&] { g->setColWidth(0, 3600); } },
        { "narrower value column", [&] { g->setColWidth(g->Cols() - 1, 40 * 15); } },
        { "taller rows",
            [&] {
                for (int l = 20; l < g->Rows(); ++l)
                    g->setRowHeight(l, 33 * 15);
            } },
        { "taller head row", [&] { g->setRowHeight(0, 30 * 15); } },
        { "back to the first cell", [&] { g->setCelulaAtual(2, 1); } },
        { "a cell far away", [&] { g->setCelulaAtual(g->Rows() - 2, g->Cols() - 2); } },
        { "larger font",
            [&] {
                QFont f = g->font();
                f.setPointSizeF(f.pointSizeF() * 1.5);
                g->setFont(f);
            } },
        { "much taller and wider: everything fits", [&] { g->resize(1400, 1200); } },
        { "back to a small grid", [&] { g->resize(330, 180); } },
    };
    for (const auto& m : mudancas) {
        SCOPED_TRACE(m.mudanca);
        m.faz();
        QCoreApplication::processEvents();
        confereCabecas(*g);
        confereRecorte(*g);
        aoFim();
        confereCabecas(*g);
        confereRecorte(*g);
    }
    // When everything fits nothing is scrolled.
    g->resize(1400, 1200);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->TopRow(), 1);
    EXPECT_EQ(g->LeftCol(), 1);
}

// A change of the view's size or font scrolls, by whole rows and columns, just enough to show the
// current cell whole, also one that the bars had scrolled out of view; a cell still whole after
// the change keeps the view where it was.
TEST(GradeFlex, AChangeOfSizeOrFontShowsTheCurrentCellWhole)
{
    auto g = gradeIrregular();
    const auto aoFim = [&] {
        g->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        g->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    };
    const struct {
        const char* mudanca;
        QPoint celula; // row, column
        std::function<void()> faz;
    } mudancas[] = {
        { "shorter and narrower", { 38, 9 }, [&] { g->resize(330, 180); } },
        { "scrolled away, then taller and wider", { 2, 1 },
            [&] {
                aoFim();
                g->resize(600, 400);
            } },
        { "scrolled away, then a little smaller", { 2, 1 },
            [&] {
                aoFim();
                g->resize(590, 390);
            } },
        { "scrolled away, then a larger font", { 2, 1 },
            [&] {
                aoFim();
                QFont f = g->font();
                f.setPointSizeF(f.pointSizeF() * 1.5);
                g->setFont(f);
            } },
    };
    for (const auto& m : mudancas) {
        SCOPED_TRACE(m.mudanca);
        g->setCelulaAtual(m.celula.x(), m.celula.y());
        m.faz();
        QCoreApplication::processEvents();
        EXPECT_TRUE(areaDasCelulas(*g).contains(g->retanguloCelula(g->Row(), g->Col())));
        confereCabecas(*g);
    }
    g->resize(420, 260);
    g->setCelulaAtual(5, 3);
    g->setTopRow(4);
    g->setLeftCol(3);
    g->resize(410, 250);
    QCoreApplication::processEvents();
    EXPECT_EQ(QPoint(g->TopRow(), g->LeftCol()), QPoint(4, 3)) << "the cell whole, the view where it was";
}

// The bounding box of the dark pixels of a painted grid within an area (empty when none).
QRect tinta(const QImage& imagem, const QRect& area)
{
    QRect caixa;
    const QRect a = area & imagem.rect();
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x)
            if (qGray(imagem.pixel(x, y)) < 100)
                caixa |= QRect(x, y, 1, 1);
    return caixa;
}

// Where an edge of the view cuts a cell, a number fitting in the part in view is drawn whole
// there, aligned as its column aligns it; otherwise "…" or nothing, never a part of it. A line
// that the bottom edge cuts across its height shows nothing, label or number. Each cut cell is
// checked against the same text in a whole cell, which its drawing must match pixel for pixel.
TEST(GradeFlex, ACutCellShowsANumberWholeWhereItFits)
{
    const QString cabe = QStringLiteral("88.888,88");
    const QString naoCabe = QStringLiteral("8.888.888.888,88");
    enum class Mostra { Inteiro, Reticencias, Nada };
    const struct {
        const char* caso;
        QString texto;
        Qt::Alignment alinhamento;
        Mostra esperado;
    } casos[] = {
        { "fits, right-aligned", cabe, Qt::AlignRight, Mostra::Inteiro },
        { "fits, centred", cabe, Qt::AlignHCenter, Mostra::Inteiro },
        { "whole where it stands", QStringLiteral("8"), Qt::AlignLeft, Mostra::Inteiro },
        { "does not fit", naoCabe, Qt::AlignRight, Mostra::Reticencias },
    };
    // Head, an empty row for the current cell, the cases, and a last row for the bottom edge;
    // column 1 whole, column 2 cut by the right edge.
    const int ultima = int(std::size(casos)) + 2;
    std::unique_ptr<GradeFlex> g(gradeDe(ultima + 1, 3));
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics medidas(g->font());
    const int margem = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g.get()) + 1;
    const int coluna = medidas.horizontalAdvance(naoCabe) + 2 * margem + 20;
    g->setColWidth(0, 90 * 15);
    g->setColWidth(1, coluna * 15);
    g->setColWidth(2, coluna * 15);
    for (int l = 0; l <= ultima; ++l)
        g->setRowHeight(l, 24 * 15);
    g->setTextMatrix(0, 2, QStringLiteral("Total geral do mês"));
    for (int i = 0; i < int(std::size(casos)); ++i)
        for (int c : { 1, 2 }) {
            g->setTextMatrix(i + 2, c, casos[i].texto);
            g->setCellAlignment(i + 2, c, casos[i].alinhamento | Qt::AlignVCenter);
        }
    for (int l = 1; l <= ultima; ++l)
        g->setTextMatrix(l, 0, QStringLiteral("Sub-Total"));
    g->setTextMatrix(ultima, 1, cabe);
    g->setCellAlignment(ultima, 1, Qt::AlignRight | Qt::AlignVCenter);
    g->setCelulaAtual(1, 1);
    // The view: "largura2" pixels of column 2 in it, and the bottom edge "corte" pixels into the
    // last row.
    const auto vista = [&](int largura2, int corte) {
        const int largura = g->columnWidth(0) + g->columnWidth(1) + largura2;
        g->resize(largura + 2 * g->frameWidth(), (ultima + 1) * 24 - corte + 2 * g->frameWidth());
        QCoreApplication::processEvents();
        // With the fixed rows and columns laid over the viewport.
        return g->grab(g->viewport()->geometry()).toImage();
    };
    g->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    const auto confere = [&](const QImage& imagem, const QModelIndex& cortada, const QModelIndex& inteira,
                             Mostra esperado) {
        const QRect r = g->retanguloCelula(cortada.row(), cortada.column());
        const QRect visivel = r & g->viewport()->rect();
        ASSERT_NE(r, visivel) << "not cut";
        const QRect desenho = tinta(imagem, visivel.adjusted(1, 1, -1, -1));
        const QString mostrado = g->textoMostrado(cortada.row(), cortada.column());
        switch (esperado) {
        case Mostra::Nada:
            EXPECT_EQ(mostrado, QString());
            EXPECT_TRUE(desenho.isEmpty()) << "nothing drawn";
            return;
        case Mostra::Reticencias:
            EXPECT_EQ(mostrado, QStringLiteral("…"));
            EXPECT_FALSE(desenho.isEmpty());
            EXPECT_LT(desenho.height(), medidas.height() / 3) << "dots only, no digit";
            return;
        case Mostra::Inteiro:
            break;
        }
        EXPECT_EQ(mostrado, cortada.data().toString());
        const QRect celula = g->retanguloCelula(inteira.row(), inteira.column());
        const QRect modelo = tinta(imagem, celula.adjusted(1, 1, -1, -1));
        ASSERT_FALSE(desenho.isEmpty());
        EXPECT_EQ(imagem.copy(desenho), imagem.copy(modelo)) << "drawn whole, as in a whole cell";
        // In the part in view, where the alignment of the whole cell puts it.
        const auto alinhamento = Qt::Alignment(cortada.data(Qt::TextAlignmentRole).toInt());
        if (alinhamento & Qt::AlignRight)
            EXPECT_EQ(visivel.right() - desenho.right(), celula.right() - modelo.right());
        else if (alinhamento & Qt::AlignHCenter)
            EXPECT_NEAR(desenho.center().x() - visivel.center().x(), modelo.center().x() - celula.center().x(), 1);
        else
            EXPECT_EQ(desenho.left() - visivel.left(), modelo.left() - celula.left());
    };
    const auto indice = [&](int l, int c) { return g->model()->index(l, c); };

    // Room for "cabe" and more, not for "naoCabe"; of the same parity as the whole cell's width
    // (less its grid line), so that a centred text stands on the same fraction of a pixel in both.
    const int emVista = medidas.horizontalAdvance(cabe) + 2 * margem + 12;
    QImage imagem = vista(emVista + (emVista - coluna + 1) % 2, 0);
    ASSERT_LT(g->viewport()->width(), g->columnViewportPosition(2) + medidas.horizontalAdvance(naoCabe));
    for (int i = 0; i < int(std::size(casos)); ++i) {
        SCOPED_TRACE(casos[i].caso);
        confere(imagem, indice(i + 2, 2), indice(i + 2, 1), casos[i].esperado);
    }
    const QString cabeca = g->textoMostrado(0, 2);
    EXPECT_TRUE(cabeca.endsWith(u'…') && QStringLiteral("Total geral do mês").startsWith(cabeca.chopped(1)))
        << cabeca.toStdString();
    confereRecorte(*g);

    {
        SCOPED_TRACE("less room than \"…\" takes");
        imagem = vista(margem + 2, 0);
        confere(imagem, indice(2, 2), {}, Mostra::Nada);
        confereRecorte(*g);
    }
    {
        SCOPED_TRACE("the bottom edge across the last row's text");
        imagem = vista(coluna, 12);
        confere(imagem, indice(ultima, 0), {}, Mostra::Nada);
        confere(imagem, indice(ultima, 1), {}, Mostra::Nada);
        confereRecorte(*g);
    }
    {
        SCOPED_TRACE("the bottom edge below the last row's text");
        imagem = vista(coluna, 3);
        ASSERT_LE(12 + medidas.height() / 2, 24 - 3) << "the text ends above the edge";
        confere(imagem, indice(ultima, 0), indice(1, 0), Mostra::Inteiro);
        confere(imagem, indice(ultima, 1), indice(2, 1), Mostra::Inteiro);
        confereRecorte(*g);
    }
}

// Ctrl+Home and Ctrl+End go to the first and the last cell that the grid's rule accepts (any
// data cell without a rule, or when the rule accepts none) and bring it into view; Ctrl+Home
// shows the grid from its start.
TEST(GradeFlex, CtrlHomeAndCtrlEndGoToTheFirstAndLastEntryCells)
{
    const struct {
        const char* regra;
        std::function<bool(int, int)> aceita;
        QPoint primeira; // row, column
        QPoint ultima;
    } casos[] = {
        { "none", {}, { 1, 1 }, { 39, 11 } },
        { "rows 3 to 33 but the last column", [](int l, int c) { return l >= 3 && l <= 33 && c < 11; }, { 3, 1 },
            { 33, 10 } },
        { "no cell", [](int, int) { return false; }, { 1, 1 }, { 39, 11 } },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.regra);
        auto g = gradeIrregular();
        g->setCelulasDeEntrada(caso.aceita);
        g->setCelulaAtual(20, 5);
        g->setFocus();
        QTest::keyClick(g.get(), Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(QPoint(g->Row(), g->Col()), caso.ultima);
        EXPECT_TRUE(g->viewport()->rect().contains(g->retanguloCelula(g->Row(), g->Col())));
        QTest::keyClick(g.get(), Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(QPoint(g->Row(), g->Col()), caso.primeira);
        EXPECT_EQ(g->TopRow(), 1);
        EXPECT_EQ(g->LeftCol(), 1);
        // Scrolled away, the same key brings the cell back.
        g->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QTest::keyClick(g.get(), Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(g->TopRow(), 1);
    }
    // Home and the page keys stop at the first data column and row rather than at the heads.
    auto g = gradeIrregular();
    g->setCelulaAtual(5, 5);
    g->setFocus();
    QTest::keyClick(g.get(), Qt::Key_Home);
    EXPECT_EQ(QPoint(g->Row(), g->Col()), QPoint(5, 1));
    QTest::keyClick(g.get(), Qt::Key_PageUp);
    EXPECT_EQ(QPoint(g->Row(), g->Col()), QPoint(1, 1));
}

// Tab and Shift+Tab leave the grid for the controls before and after it.
TEST(GradeFlex, TabLeavesTheGrid)
{
    QWidget janela;
    auto* antes = new QLineEdit(&janela);
    auto* g = new GradeFlex(&janela);
    auto* depois = new QPushButton(QStringLiteral("Salvar"), &janela);
    g->setRows(4);
    g->setCols(4);
    g->setGeometry(0, 30, 300, 200);
    depois->move(0, 240);
    QWidget::setTabOrder(antes, g);
    QWidget::setTabOrder(g, depois);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    g->setCelulaAtual(2, 2);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), depois);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), antes);
    EXPECT_EQ(QPoint(g->Row(), g->Col()), QPoint(2, 2)) << "the current cell stays";
}

TEST(GradeFlex, HeadsClickedWhileScrolledAreTheHeads)
{
    auto g = gradeIrregular();
    g->setCelulaAtual(g->Rows() - 1, g->Cols() - 1);
    ASSERT_GT(g->TopRow(), 1);
    ASSERT_GT(g->LeftCol(), 1);
    const QModelIndex cabeca = g->model()->index(0, g->LeftCol());
    const QModelIndex rotulo = g->model()->index(g->TopRow(), 0);
    for (const QModelIndex& fixa : { cabeca, rotulo }) {
        const QPoint centro = g->retanguloCelula(fixa.row(), fixa.column()).center();
        EXPECT_EQ(celulaMostrada(*g, centro), fixa) << "the fixed cell's rectangle is where it is shown";
        EXPECT_EQ(g->indexAt(centro), fixa);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centro);
        EXPECT_EQ(g->MouseRow(), fixa.row());
        EXPECT_EQ(g->MouseCol(), fixa.column());
        EXPECT_EQ(g->Row(), g->Rows() - 1) << "a fixed cell is never current";
        EXPECT_EQ(g->Col(), g->Cols() - 1);
    }
}

TEST(GradeFlex, ScrollTellsOnlyAChangeOfTheFirstRowOrColumn)
{
    auto g = gradeIrregular();
    // A current cell that stays in view at both sizes below.
    g->setCelulaAtual(6, 2);
    QSignalSpy rolagens(g.get(), &GradeFlex::Scroll);
    g->setTopRow(5);
    EXPECT_EQ(g->TopRow(), 5);
    EXPECT_EQ(rolagens.size(), 1);
    g->setTopRow(5);
    g->resize(430, 270);
    QCoreApplication::processEvents();
    EXPECT_EQ(rolagens.size(), 1);
    g->setLeftCol(3);
    EXPECT_EQ(g->LeftCol(), 3);
    EXPECT_EQ(rolagens.size(), 2);
    confereCabecas(*g);
}

} // namespace
