#pragma once

#include <QComboBox>

// A drop-down list whose items carry a whole-number datum (Qt::UserRole). Click is emitted at
// once, before the call returns, when code changes the selection (to an item or to none) and
// whenever the user chooses an item; filling or emptying the list emits nothing and leaves it
// without a selection (the first item added is not selected by itself).
class ComboSelecao : public QComboBox {
    Q_OBJECT
public:
    explicit ComboSelecao(QWidget* pai = nullptr);

    void AddItem(const QString& texto, int dado = 0);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int indice) const { return itemText(indice); }
    int ItemData(int indice) const;
    void setItemData(int indice, int dado);

    // -1 when nothing is selected.
    int ListIndex() const { return currentIndex(); }
    // An index outside the list means none.
    void setListIndex(int indice);
    // Text of the selected item, or empty.
    QString Text() const;
    // Datum of the selected item, or 0 when nothing is selected.
    int dadoSelecionado() const;
    bool temSelecao() const { return currentIndex() >= 0; }
    // Selects the first item with the datum (Click as setListIndex); false, and nothing
    // changed, when no item has it.
    bool selecionaDado(int dado);
    // Back to the selection the list had before its last change (none after a fill), without
    // Click: a handler that refuses the change undoes it.
    void voltaEscolhaAnterior();

Q_SIGNALS:
    void Click();

private:
    // The selection the last change left, and the one before it.
    int m_escolha = -1;
    int m_anterior = -1;
};
