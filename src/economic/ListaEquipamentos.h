#pragma once

#include "entry/EquipamentoEmpresa.h"

#include <QListWidget>

// The list of equipment out of operation: one item with a check box per equipment type, its
// text the ICAO code, a blank and the type, carrying its (equipment, type) pair. ItemCheck is
// emitted when the user ticks or unticks an item; ticks set by code emit nothing.
class ListaEquipamentos : public QListWidget {
    Q_OBJECT
public:
    explicit ListaEquipamentos(QWidget* pai = nullptr);

    void Clear();
    // Adds an unticked item for the equipment type.
    void AddItem(const EquipamentoEmpresa& equipamento);
    int ListCount() const { return count(); }
    QString List(int indice) const;
    EquipamentoEmpresa equipamento(int indice) const;
    bool Checked(int indice) const;
    // Ticks or unticks from code, without ItemCheck.
    void setChecked(int indice, bool marcado);

Q_SIGNALS:
    void ItemCheck(int indice);

private:
    bool m_interno = false;
};
