/*
 * A non-editable combo box that tracks the current and previous choice. It emits Click for user
 * picks and for setListIndex changes. Its own item additions, clearing and rollbacks emit nothing.
 * voltaEscolhaAnterior lets a Click handler undo a pick by returning to the previous index.
 */
#include "shell/ComboSelecao.h"

#include <QSignalBlocker>

ComboSelecao::ComboSelecao(QWidget* pai)
    : QComboBox(pai)
{
    setEditable(false);
    setCurrentIndex(-1);
    // activated comes only from the user (mouse, keys, wheel), also for the item already shown.
    connect(this, &QComboBox::activated, this, [this](int indice) {
        m_anterior = m_escolha;
        m_escolha = indice;
        Q_EMIT Click();
    });
}

void ComboSelecao::AddItem(const QString& texto, int dado)
{
    const QSignalBlocker bloqueio(this);
    const int antes = currentIndex();
    addItem(texto, dado);
    // Adding to an empty combo selects the first item; this undoes that, so a combo without a
    // choice stays without one.
    if (antes < 0 && currentIndex() >= 0)
        setCurrentIndex(-1);
    m_escolha = currentIndex();
}

void ComboSelecao::Clear()
{
    const QSignalBlocker bloqueio(this);
    clear();
    m_escolha = m_anterior = -1;
}

int ComboSelecao::ItemData(int indice) const
{
    return itemData(indice, Qt::UserRole).toInt();
}

void ComboSelecao::setItemData(int indice, int dado)
{
    QComboBox::setItemData(indice, dado, Qt::UserRole);
}

void ComboSelecao::setListIndex(int indice)
{
    // Any out-of-range index means no choice. Setting the index already shown does nothing and
    // emits no Click.
    if (indice < 0 || indice >= count())
        indice = -1;
    if (indice == currentIndex())
        return;
    {
        const QSignalBlocker bloqueio(this);
        setCurrentIndex(indice);
    }
    m_anterior = m_escolha;
    m_escolha = indice;
    Q_EMIT Click();
}

void ComboSelecao::voltaEscolhaAnterior()
{
    const QSignalBlocker bloqueio(this);
    // The previous index may no longer exist after items were removed, and then there is no
    // choice. m_anterior itself is left as it was.
    setCurrentIndex(m_anterior < count() ? m_anterior : -1);
    m_escolha = currentIndex();
}

QString ComboSelecao::Text() const
{
    return currentIndex() >= 0 ? currentText() : QString();
}

int ComboSelecao::dadoSelecionado() const
{
    // No choice gives 0, the same as an item whose data is 0.
    return currentIndex() >= 0 ? ItemData(currentIndex()) : 0;
}

bool ComboSelecao::selecionaDado(int dado)
{
    // The first item with the data wins, and selecting it emits Click unless it is already shown.
    for (int i = 0; i < count(); ++i)
        if (ItemData(i) == dado) {
            setListIndex(i);
            return true;
        }
    return false;
}
