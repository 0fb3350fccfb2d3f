#pragma once

#include <QList>
#include <QString>
#include <optional>

// What tells one one-field registry (services, networks, areas, lines) from another: its
// table, its screen's names and texts, and the header column that marks a row as in use.
struct MembroRegistro {
    // Table and columns. Identifiers only: every value goes in bound.
    QString tabela;
    QString colunaCodigo;
    QString colunaNome;
    QString colunaUso; // column of both entry headers that holds the code

    // Screen.
    QString titulo;
    int larguraTwips;
    int alturaTwips;
    int contextoAjuda; // 0: no help
    QString campo; // field, list and hidden code
    QString lista;
    QString codigo;

    // Messages.
    QString fimDuplicado; // " este Servico."
    QString tabelaDuplicado; // "Já existe cadastrado na tabela o Servico "
    QString perguntaExclusao;
    QString lancamentos; // "Existem lançamentos para o serviço "
    QString falhaCarga;

    static const MembroRegistro& servicos();
    static const MembroRegistro& redes();
    static const MembroRegistro& areas();
    static const MembroRegistro& linhas();
};

// The rows of one registry, on a connection of each call's own. Failures throw.
class RegistroSimples {
public:
    explicit RegistroSimples(const MembroRegistro& membro)
        : m_membro(membro)
    {
    }

    struct Item {
        qint64 codigo;
        QString nome;
    };
    enum class Gravacao { Gravado, Duplicado };
    enum class Exclusao { Excluido, EmUso };

    // Every row, in name order.
    QList<Item> lista() const;
    // A name that any row already carries (letter case ignored, the row itself included) is
    // refused; otherwise the row is updated (codigo given) or inserted.
    Gravacao grava(std::optional<qint64> codigo, const QString& nome) const;
    // A row that an economic or statistical header names is kept.
    Exclusao exclui(qint64 codigo) const;

private:
    const MembroRegistro& m_membro;
};
