/*
 * Wraps QListWidget so that Click fires only where it should. m_interno is raised around each call
 * in this file that changes the rows or the current row, and the currentRowChanged handler stays
 * silent while it is raised. setListIndex then emits Click itself after lowering the flag, so a
 * change made by code is reported exactly once.
 */
#include "shell/ListaSelecao.h"

ListaSelecao::ListaSelecao(QWidget* pai)
    : QListWidget(pai)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Only changes made outside the flagged sections reach here, which means the user's.
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (!m_interno)
            Q_EMIT Click();
    });
}

void ListaSelecao::AddItem(const QString& texto, int dado)
{
    m_interno = true;
    auto* item = new QListWidgetItem(texto);
    item->setData(Qt::UserRole, dado);
    addItem(item);
    m_interno = false;
}

void ListaSelecao::Clear()
{
    m_interno = true;
    clear();
    m_interno = false;
}

QString ListaSelecao::List(int indice) const
{
    const auto* i = item(indice);
    return i ? i->text() : QString();
}

int ListaSelecao::ItemData(int indice) const
{
    const auto* i = item(indice);
    return i ? i->data(Qt::UserRole).toInt() : 0;
}

void ListaSelecao::setItemData(int indice, int dado)
{
    if (auto* i = item(indice))
        i->setData(Qt::UserRole, dado);
}

void ListaSelecao::setListIndex(int indice)
{
    // Any index out of range means no selection: on a three-item list, setListIndex(99) acts like
    // setListIndex(-1).
    if (indice < 0 || indice >= count())
        indice = -1;
    // No Click when the current row would not change.
    if (indice == currentRow())
        return;
    m_interno = true;
    setCurrentRow(indice);
    // Also drops the selected item, so nothing stays marked.
    if (indice < 0)
        clearSelection();
    m_interno = false;
    Q_EMIT Click();
}

void ListaSelecao::focusInEvent(QFocusEvent* evento)
{
    // The item view makes its first item current when it gets the focus without one; the list
    // keeps no selection until the user or the code makes one.
    const bool semSelecao = currentRow() < 0;
    m_interno = true;
    QListWidget::focusInEvent(evento);
    // Undoes the first item the base class made current, inside the flag, so no Click is emitted.
    if (semSelecao && currentRow() >= 0)
        setCurrentRow(-1);
    m_interno = false;
}

bool ListaSelecao::selecionaDado(int dado)
{
    // The first item whose datum matches wins; with duplicate data, the later items are never
    // selected.
    for (int i = 0; i < count(); ++i)
        if (ItemData(i) == dado) {
            setListIndex(i);
            return true;
        }
    return false;
}
