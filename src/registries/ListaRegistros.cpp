/*
 * Wraps a list widget so each item carries a numeric key in its user-role data, and turns mouse
 * clicks and key moves into one clique signal with the row.
 */
#include "registries/ListaRegistros.h"

#include <QKeyEvent>

ListaRegistros::ListaRegistros(QWidget* pai)
    : QListWidget(pai)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit clique(row(item)); });
}

void ListaRegistros::adiciona(const QString& texto, qint64 dado)
{
    auto* item = new QListWidgetItem(texto, this);
    item->setData(Qt::UserRole, dado);
}

qint64 ListaRegistros::dado(int linha) const
{
    return item(linha)->data(Qt::UserRole).toLongLong();
}

void ListaRegistros::keyPressEvent(QKeyEvent* evento)
{
    const int antes = currentRow();
    QListWidget::keyPressEvent(evento);
    // Keys that leave the row unchanged, or leave no current row, raise nothing.
    if (currentRow() != antes && currentRow() >= 0)
        emit clique(currentRow());
}
