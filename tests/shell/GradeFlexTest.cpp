#include "shell/GradeFlex.h"
#include "support/QtGtest.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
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
