/*
 * A flat Qt list model over the result lines. data builds each line's text on request, and
 * defineLinhas swaps in a whole new vector.
 */
#include "validation/ModeloValidacao.h"

int ModeloValidacao::rowCount(const QModelIndex& pai) const
{
    // A valid parent has no children, which keeps the model a single-level list.
    return pai.isValid() ? 0 : static_cast<int>(m_linhas.size());
}

QVariant ModeloValidacao::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || indice.row() < 0 || size_t(indice.row()) >= m_linhas.size())
        return {};
    const LinhaResultado& linha = m_linhas[size_t(indice.row())];
    switch (papel) {
    case Qt::DisplayRole:
        return MontaLinhaLista(linha.codigo, linha.resultado);
    case Qt::UserRole:
        return linha.codigo;
    default:
        return {};
    }
}

void ModeloValidacao::defineLinhas(std::vector<LinhaResultado> linhas)
{
    // The reset brackets make views drop every index they hold into the old vector before it is
    // replaced.
    beginResetModel();
    m_linhas = std::move(linhas);
    endResetModel();
}
