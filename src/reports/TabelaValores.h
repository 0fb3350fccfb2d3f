#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

// The values a section's body reads: one row per equipment column, in the order of the column
// line, each with the same numeric fields; a field without value is null and counts as 0.
class TabelaValores {
public:
    explicit TabelaValores(const QStringList& campos = {});

    const QStringList& campos() const { return m_campos; }
    int linhas() const { return int(m_linhas.size()); }

    // A new row at the end, every field null; returns its index.
    int adicionaLinha();
    void define(int linha, int campo, std::optional<double> valor);

    // Index of a field, letter case ignored. Throws std::out_of_range when there is none.
    int campo(const QString& nome) const;
    std::optional<double> valor(int linha, int campo) const { return m_linhas.at(linha).at(campo); }

private:
    QStringList m_campos;
    QHash<QString, int> m_indices;
    QList<QList<std::optional<double>>> m_linhas;
};
