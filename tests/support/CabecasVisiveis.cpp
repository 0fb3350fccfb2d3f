/*
 * Test helpers that check what a GradeFlex actually paints, by hit-testing points in its viewport
 * and comparing shown text with stored text. celulaMostrada finds the cell painted at a point,
 * looking through the child table views layered over the grid. areaDasCelulas is the viewport less
 * the fixed rows and columns. confereCabecas checks that heads and labels line up with the
 * scrolled body. confereRecorte checks for empty strips at the far edges and that numbers in cut
 * cells show whole or not at all, returning the columns the right edge cuts. Both report through
 * gtest EXPECT checks and carry on.
 */
#include "support/CabecasVisiveis.h"

#include "shell/GradeFlex.h"
#include "shell/Numeros.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>
#include <QtMath>
#include <gtest/gtest.h>

// The point is in viewport coordinates. Children are searched from the last one added, so a view
// stacked on top wins; a visible child QTableView covering the point answers, else the grid's own
// QTableView::indexAt does.
QModelIndex celulaMostrada(const GradeFlex& grade, const QPoint& ponto)
{
    const QPoint naGrade = grade.viewport()->mapTo(&grade, ponto);
    const QObjectList filhos = grade.children();
    for (auto i = filhos.crbegin(); i != filhos.crend(); ++i) {
        auto* vista = qobject_cast<QTableView*>(*i);
        if (vista && vista->isVisible() && vista->geometry().contains(naGrade))
            return vista->indexAt(vista->viewport()->mapFrom(&grade, naGrade));
    }
    return grade.QTableView::indexAt(ponto);
}

namespace {

// Height in pixels of the fixed rows at the top.
int alturaFixas(const GradeFlex& g)
{
    int h = 0;
    for (int l = 0; l < g.FixedRows(); ++l)
        h += g.rowHeight(l);
    return h;
}

int larguraFixas(const GradeFlex& g)
{
    int w = 0;
    for (int c = 0; c < g.FixedCols(); ++c)
        w += g.columnWidth(c);
    return w;
}

} // namespace

// The part of the viewport where scrolling cells show, right of and below the fixed columns and
// rows.
QRect areaDasCelulas(const GradeFlex& g)
{
    return g.viewport()->rect().adjusted(larguraFixas(g), alturaFixas(g), 0, 0);
}

CabecasVistas confereCabecas(const GradeFlex& g)
{
    CabecasVistas vistas;
    const int altura = alturaFixas(g);
    const int largura = larguraFixas(g);
    const QSize area = g.viewport()->size();
    // Probe points at the middle of the label column and head row, clamped to the viewport so they
    // stay inside it when it is smaller than the fixed part.
    const int xRotulo = std::min(largura, area.width()) / 2;
    const int yCabeca = std::min(altura, area.height()) / 2;

    // The first row and column shown start right after the fixed ones.
    const QRect primeira = g.QTableView::visualRect(g.model()->index(g.TopRow(), g.LeftCol()));
    EXPECT_EQ(primeira.top(), altura) << "first row shown " << g.TopRow();
    EXPECT_EQ(primeira.left(), largura) << "first column shown " << g.LeftCol();
    EXPECT_EQ(g.rowAt(altura), g.TopRow());
    EXPECT_EQ(g.columnAt(largura), g.LeftCol());

    for (int l = g.FixedRows(); l < g.Rows(); ++l) {
        const QRect r = g.QTableView::visualRect(g.model()->index(l, g.LeftCol()));
        const int y = r.top() + r.height() / 2;
        // Rows under 2 pixels tall, or whose middle lies under the head row or below the viewport,
        // are skipped, so only rows with a visible middle are checked and recorded.
        if (r.height() < 2 || y <= altura || y >= area.height())
            continue;
        const QModelIndex mostrada = celulaMostrada(g, QPoint(xRotulo, y));
        EXPECT_EQ(mostrada.row(), l) << "label beside row " << l << " at y " << y;
        EXPECT_EQ(mostrada.column(), 0) << "label beside row " << l;
        vistas.linhas.append(l);
    }
    for (int c = g.FixedCols(); c < g.Cols(); ++c) {
        const QRect r = g.QTableView::visualRect(g.model()->index(g.TopRow(), c));
        const int x = r.left() + r.width() / 2;
        if (x <= largura || x >= area.width())
            continue;
        const QModelIndex mostrada = celulaMostrada(g, QPoint(x, yCabeca));
        EXPECT_EQ(mostrada.row(), 0) << "head above column " << c;
        EXPECT_EQ(mostrada.column(), c) << "head above column " << c << " at x " << x;
        vistas.colunas.append(c);
    }
    // Along the whole head row and label column, nothing but heads and labels (or no cell).
    for (int x = 0; x < area.width(); x += 5) {
        const QModelIndex i = celulaMostrada(g, QPoint(x, yCabeca));
        EXPECT_TRUE(!i.isValid() || i.row() == 0) << "row " << i.row() << " in the head row at x " << x;
    }
    for (int y = 0; y < area.height(); y += 3) {
        const QModelIndex i = celulaMostrada(g, QPoint(xRotulo, y));
        EXPECT_TRUE(!i.isValid() || i.column() == 0) << "column " << i.column() << " in the label column at y " << y;
    }
    return vistas;
}

QList<int> confereRecorte(const GradeFlex& g)
{
    const QSize area = g.viewport()->size();
    // The strip after the last row and column, against the one before the first shown.
    const int ultimaLinha = g.Rows() - 1;
    const int ultimaColuna = g.Cols() - 1;
    // Space left past the last row and column. Once the view has scrolled past the first body row,
    // that space must be smaller than the row just above TopRow. Example: rows 20 tall and a
    // 25-pixel strip mean row TopRow-1 would have fit, so the check fails.
    const int faixaAbaixo = area.height() - (g.rowViewportPosition(ultimaLinha) + g.rowHeight(ultimaLinha));
    const int faixaAoLado = area.width() - (g.columnViewportPosition(ultimaColuna) + g.columnWidth(ultimaColuna));
    if (g.TopRow() > g.FixedRows())
        EXPECT_LT(faixaAbaixo, g.rowHeight(g.TopRow() - 1))
            << "an empty strip below, where row " << g.TopRow() - 1 << " would fit";
    if (g.LeftCol() > g.FixedCols())
        EXPECT_LT(faixaAoLado, g.columnWidth(g.LeftCol() - 1))
            << "an empty strip on the right, where column " << g.LeftCol() - 1 << " would fit";

    QList<int> cortadas;
    // Text inset from each cell edge: the style's focus-frame margin plus one pixel.
    const int margem = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
    const QRect vista(QPoint(0, 0), area);
    for (int c = g.LeftCol(); c < g.Cols(); ++c) {
        for (int l = g.TopRow(); l < g.Rows(); ++l) {
            const QRect r = g.QTableView::visualRect(g.model()->index(l, c));
            if (r.isEmpty() || !r.intersects(vista))
                continue;
            const QString texto = g.TextMatrix(l, c);
            const QString mostrado = g.textoMostrado(l, c);
            // A cell wholly in view must show its full text.
            if (vista.contains(r)) {
                EXPECT_EQ(mostrado, texto) << "whole cell " << l << ", " << c;
                continue;
            }
            // Columns reaching past the right edge are recorded once each, in column order.
            if (r.right() >= area.width() && !cortadas.contains(c))
                cortadas.append(c);
            if (!LeNumero(texto))
                continue;
            // A number that fits whole in the part in view (or is whole where it stands) is shown
            // whole; one that does not shows no digit.
            const QModelIndex i = g.model()->index(l, c);
            const QVariant fonte = i.data(Qt::FontRole);
            const QFontMetricsF medidas(fonte.isValid() ? fonte.value<QFont>().resolve(g.font()) : g.font());
            const QVariant alinhamento = i.data(Qt::TextAlignmentRole);
            const auto horizontal = alinhamento.isValid() ? Qt::Alignment(alinhamento.toInt()) : Qt::AlignRight;
            const int largura = qCeil(medidas.horizontalAdvance(texto));
            const int altura = qCeil(medidas.height());
            // Where the number's text ends. It is right-aligned by default, so it ends at the
            // cell's right edge less the margin; left-aligned and centred text count from the left
            // edge. Example: left 100, width 80, margin 2, text 30 centred gives
            // 100+2+(80-4-30)/2+30 = 155.
            int fim = r.right() + 1 - margem;
            if (horizontal & Qt::AlignLeft)
                fim = r.left() + margem + largura;
            else if (horizontal & Qt::AlignHCenter)
                fim = r.left() + margem + (r.width() - 2 * margem - largura) / 2 + largura;
            const int topo = r.top() + (r.height() - altura) / 2;
            const bool cabeNaAltura = topo >= 0 && topo + altura <= area.height();
            // A number fits if its text ends inside the viewport, or if the visible part of the
            // cell is wide enough for the text plus both margins.
            const bool cabe = cabeNaAltura && (fim <= area.width() || largura + 2 * margem <= (r & vista).width());
            if (cabe)
                EXPECT_EQ(mostrado, texto) << "cell " << l << ", " << c << " has room for its number";
            else
                EXPECT_FALSE(mostrado.contains(QRegularExpression(QStringLiteral("\\d"))))
                    << "cell " << l << ", " << c << " shows " << mostrado.toStdString();
        }
    }
    // A label in a row that the bottom edge cuts across its text is not shown in part.
    for (int l = g.TopRow(); l < g.Rows(); ++l)
        for (int c = 0; c < g.FixedCols(); ++c) {
            const QRect r = g.retanguloCelula(l, c);
            const int altura = qCeil(QFontMetricsF(g.font()).height());
            // A label is checked only when its top is in view and the bottom edge falls above the
            // bottom of its vertically centred text.
            if (r.isEmpty() || r.top() >= area.height() || r.top() + (r.height() + altura) / 2 <= area.height())
                continue;
            EXPECT_EQ(g.textoMostrado(l, c), QString()) << "label " << l << " cut across by the bottom edge";
        }
    return cortadas;
}
