#pragma once

#include <QStyledItemDelegate>

// How the grids draw a cell. Without an alignment of its own a number goes to the right and text
// to the left, as the original grid's general alignment did. A cell that the edge of the view cuts
// is laid out again in the part in view, with its own alignment: there a number shows whole when
// it fits, and "…" (or nothing) when it does not, never in part; other text is shortened with "…".
// A line that the edge cuts across its height shows nothing, number or text.
class DelegadoGrade : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The cell of "opcao" (its rectangle in the view's viewport) as it is drawn: its text and the
    // rectangle the text is laid out in.
    QStyleOptionViewItem opcaoMostrada(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const;

    // Where the text of a cell laid out in "celula" stands, with its alignment and side margin.
    static QRect lugarDoTexto(const QString& texto, Qt::Alignment alinhamento, const QRect& celula,
        const QFontMetricsF& metricas, int margem);
    // The text that a cell laid out in "celula" shows when only "visivel" of it is in view, with
    // the text's alignment and side margin: the text itself when it is whole in view where it
    // stands or fits in the part in view.
    static QString textoVisivel(const QString& texto, bool numero, Qt::Alignment alinhamento, const QRect& celula,
        const QRect& visivel, const QFontMetricsF& metricas, int margem);

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;
};
