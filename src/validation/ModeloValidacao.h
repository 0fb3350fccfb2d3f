#pragma once

#include "validation/ResultadoValidacao.h"

#include <QAbstractListModel>
#include <vector>

// The result list of the validation screen: line i shows the result line of results()[i] and
// carries its rule code as item datum (Qt::UserRole). The texts are made when the view asks, so
// a month of any size fills the list at once.
class ModeloValidacao : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;

    // Replaces every line.
    void defineLinhas(std::vector<LinhaResultado> linhas);
    void limpa() { defineLinhas({}); }

    const std::vector<LinhaResultado>& linhas() const { return m_linhas; }

private:
    std::vector<LinhaResultado> m_linhas;
};
