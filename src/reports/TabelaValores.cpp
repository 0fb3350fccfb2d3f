/*
 * Holds a section's values as rows of nullable numbers over named fields, with a lowercase name
 * index so lookups ignore letter case.
 */
#include "reports/TabelaValores.h"

#include <stdexcept>

TabelaValores::TabelaValores(const QStringList& campos)
    : m_campos(campos)
{
    // Names that differ only in case share one key, and the later index replaces the earlier.
    for (int i = 0; i < campos.size(); ++i)
        m_indices.insert(campos[i].toLower(), i);
}

int TabelaValores::adicionaLinha()
{
    // Each new row is sized to the field count and starts with every value null.
    m_linhas.append(QList<std::optional<double>>(m_campos.size()));
    return linhas() - 1;
}

void TabelaValores::define(int linha, int campo, std::optional<double> valor)
{
    m_linhas[linha][campo] = valor;
}

int TabelaValores::campo(const QString& nome) const
{
    // The name is lowered in the same way as the keys, so "Receita" and "receita" find the same
    // field.
    const auto i = m_indices.constFind(nome.toLower());
    if (i == m_indices.cend())
        throw std::out_of_range("campo inexistente: " + nome.toStdString());
    return *i;
}
