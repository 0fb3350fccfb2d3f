/*
 * Draws grid cells through the style, adjusting each cell's option first. initStyleOption
 * right-aligns text that LeNumero accepts when the item sets no alignment of its own.
 * opcaoMostrada takes care of a cell that the viewport edge cuts: lugarDoTexto works out where the
 * style would place the text in the whole cell, and when that spot is fully in view nothing
 * changes. Otherwise textoVisivel picks the text to show, and the rectangle is narrowed to the
 * visible pixel columns. paint draws the resulting option with the view's style, or the
 * application's style when there is no widget.
 */
#include "shell/DelegadoGrade.h"

#include "shell/Numeros.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QtMath>

namespace {
const QString Reticencias = QStringLiteral("…");
} // namespace

void DelegadoGrade::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const
{
    QStyledItemDelegate::initStyleOption(opcao, indice);
    // An alignment the item sets itself wins. Only cells without one are tested for a number;
    // other cells keep what the base class set.
    if (!indice.data(Qt::TextAlignmentRole).isValid() && LeNumero(opcao->text))
        opcao->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

QRect DelegadoGrade::lugarDoTexto(
    const QString& texto, Qt::Alignment alinhamento, const QRect& celula, const QFontMetricsF& metricas, int margem)
{
    // The margin is taken off the sides only. Vertically the full cell height is used.
    const QRect area = celula.adjusted(margem, 0, -margem, 0);
    // Rounded up: the style shortens a text whose exact width is any wider than its room.
    const int largura = qCeil(metricas.horizontalAdvance(texto));
    const int altura = qCeil(metricas.height());
    int x = area.left();
    // Right alignment puts the text's last pixel on the area's last pixel. Example: an area
    // spanning 10..109 (right() is 109) and a width of 30 give x = 80, so the text covers 80..109.
    if (alinhamento & Qt::AlignRight)
        x = area.right() + 1 - largura;
    else if (alinhamento & Qt::AlignHCenter)
        x = area.left() + (area.width() - largura) / 2;
    // Centred by default. Integer division puts an odd leftover pixel below: a height of 21 and a
    // text height of 14 give y = top + 3.
    int y = area.top() + (area.height() - altura) / 2;
    if (alinhamento & Qt::AlignTop)
        y = area.top();
    else if (alinhamento & Qt::AlignBottom)
        y = area.bottom() + 1 - altura;
    return QRect(x, y, largura, altura);
}

QString DelegadoGrade::textoVisivel(const QString& texto, bool numero, Qt::Alignment alinhamento, const QRect& celula,
    const QRect& visivel, const QFontMetricsF& metricas, int margem)
{
    const QRect lugar = lugarDoTexto(texto, alinhamento, celula, metricas, margem);
    if (texto.isEmpty() || visivel.contains(lugar))
        return texto;
    // A line of text cut across its height reads as something else (a label as an empty row).
    if (lugar.top() < visivel.top() || lugar.bottom() > visivel.bottom())
        return QString();
    // The room for text in the visible part keeps the same margin on each side as the full cell.
    const int larguraVisivel = visivel.width() - 2 * margem;
    if (!numero)
        return metricas.elidedText(texto, Qt::ElideRight, larguraVisivel);
    // A number that fits the visible room is kept whole. It is never elided, because a partial
    // number would read as a different value.
    if (lugar.width() <= larguraVisivel)
        return texto;
    // When even the ellipsis is wider than the room, the cell shows nothing.
    if (metricas.horizontalAdvance(Reticencias) > larguraVisivel)
        return QString();
    return Reticencias;
}

QStyleOptionViewItem DelegadoGrade::opcaoMostrada(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const
{
    QStyleOptionViewItem o = opcao;
    // Text, font and alignment come from the index here, including the right alignment for
    // numbers, before anything is measured.
    initStyleOption(&o, indice);
    const auto* vista = qobject_cast<const QAbstractItemView*>(o.widget);
    if (!vista || o.text.isEmpty())
        return o;
    // The cell intersected with the viewport. If the result equals the cell, the cell lies wholly
    // inside and is drawn untouched.
    const QRect visivel = o.rect & vista->viewport()->rect();
    if (visivel == o.rect)
        return o;
    // As the style lays an item's text out: this margin on either side.
    const int margem = vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
    const QFontMetricsF metricas(o.font);
    // A cut cell whose text still sits fully in view keeps its layout. Only cells whose text the
    // edge reaches are changed.
    if (visivel.contains(lugarDoTexto(o.text, o.displayAlignment, o.rect, metricas, margem)))
        return o;
    // Laid out again in the part in view.
    o.text = textoVisivel(o.text, LeNumero(o.text).has_value(), o.displayAlignment, o.rect, visivel, metricas, margem);
    // Only the horizontal extent is narrowed. A vertical cut has already emptied the text in
    // textoVisivel.
    o.rect.setLeft(visivel.left());
    o.rect.setRight(visivel.right());
    return o;
}

void DelegadoGrade::paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const
{
    // Drawing uses the adjusted copy; the option passed in stays as it was.
    const QStyleOptionViewItem o = opcaoMostrada(opcao, indice);
    const QWidget* vista = o.widget;
    (vista ? vista->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, pintor, vista);
}
