#pragma once

#include <QListWidget>

// A list box whose items carry a whole-number datum (Qt::UserRole). Click is emitted at once
// when code changes the selection (to an item or to none) and when the user selects another
// item; filling or emptying the list emits nothing and leaves it without a selection.
class ListaSelecao : public QListWidget {
    Q_OBJECT
public:
    explicit ListaSelecao(QWidget* pai = nullptr);

    void AddItem(const QString& texto, int dado = 0);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int indice) const;
    int ItemData(int indice) const;
    void setItemData(int indice, int dado);

    int ListIndex() const { return currentRow(); }
    void setListIndex(int indice);
    QString Text() const { return List(currentRow()); }
    int dadoSelecionado() const { return currentRow() >= 0 ? ItemData(currentRow()) : 0; }
    bool temSelecao() const { return currentRow() >= 0; }
    bool selecionaDado(int dado);

Q_SIGNALS:
    void Click();

protected:
    void focusInEvent(QFocusEvent* evento) override;

private:
    bool m_interno = false;
};
