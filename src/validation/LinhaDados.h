#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <array>
#include <memory>
#include <optional>

// One data row of a month as the rules see it: an entry header joined with one of its detail
// rows, every column by name (found without regard to case, the first of two equal names
// winning). The readers that a rule's logic needs throw ErroValidacao on a Null, as reading a
// Null into a number or text ends the run.
class LinhaDados {
public:
    // The column names of one query, shared by its rows.
    class Colunas {
    public:
        explicit Colunas(const QStringList& nomes);
        // -1 when there is no such column.
        int indice(const QString& nome) const;
        // As indice, but throws ErroValidacao when there is no such column.
        int indiceObrigatorio(const QString& nome) const;
        const QStringList& nomes() const { return m_nomes; }

    private:
        int procura(const QString& nome) const;

        QStringList m_nomes;
        QHash<QString, int> m_exatos;
        QHash<QString, int> m_minusculos;
        // The rules name their columns with the same few strings over and over: a name met before
        // is known by its text's address, which the kept copy holds unchanged (one thread only).
        struct Lembrada {
            QString nome;
            int indice = -1;
        };
        mutable std::array<Lembrada, 256> m_lembradas;
    };

    LinhaDados(std::shared_ptr<const Colunas> colunas, QVariantList valores);

    const Colunas& colunas() const { return *m_colunas; }
    bool temColuna(const QString& coluna) const { return m_colunas->indice(coluna) >= 0; }

    // The stored value; an invalid QVariant for Null. Throws for a column that does not exist.
    const QVariant& valor(const QString& coluna) const;
    const QVariant& valor(int indice) const { return m_valores.at(indice); }
    bool nulo(const QString& coluna) const { return valor(coluna).isNull(); }

    // Throw ErroValidacao on Null, on a text that is no number, and (inteiro) outside 32 bits.
    double numero(const QString& coluna) const;
    int inteiro(const QString& coluna) const;
    QString texto(const QString& coluna) const;
    // Null reads as nothing; otherwise as inteiro.
    std::optional<int> inteiroOuNulo(const QString& coluna) const;

    // What the database answers to "coluna>0" on this row: Null is not above zero.
    bool acimaDeZero(int indice) const;

private:
    std::shared_ptr<const Colunas> m_colunas;
    QVariantList m_valores;
};
