#pragma once

#include <QStyledItemDelegate>

// How the grids draw a cell. Without an alignment of its own a number goes to the right and text
// to the left, as the original grid's general alignment did. A cell that the edge of the view cuts
// never shows part of a number: there a number that is not whole in view where it stands shows
// "…" (nothing when the edge cuts it across its height), and other text is laid out in the part
// in view, shortened with "…" when it does not fit.
class DelegadoGrade : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The cell of "opcao" (its rectangle in the view's viewport) as it is drawn: its text and the
    // rectangle the text is laid out in.
    QStyleOptionViewItem opcaoMostrada(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const;

    // Where the text of a cell laid out in "celula" stands, with its alignment and side margin.
    static QRect lugarDoTexto(
        const QString& texto, Qt::Alignment alinhamento, const QRect& celula, const QFontMetrics& metricas, int margem);
    // The text that a cell laid out in "celula" shows when only "visivel" of it is in view, with
    // the text's alignment and side margin: the text itself when it is whole in view where it
    // stands.
    static QString textoVisivel(const QString& texto, bool numero, Qt::Alignment alinhamento, const QRect& celula,
        const QRect& visivel, const QFontMetrics& metricas, int margem);

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;
};
