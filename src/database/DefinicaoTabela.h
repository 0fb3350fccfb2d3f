#pragma once

#include <QString>
#include <QStringList>

// The parts of a table's CREATE TABLE text, so that the table can be written again with one
// more column or constraint: column definitions come before table constraints.
struct DefinicaoTabela {
    QStringList colunas;
    QStringList restricoes;
    QString cauda; // what follows the closing parenthesis (WITHOUT ROWID, STRICT)

    // Empty lists when the text is not a CREATE TABLE with a column list.
    static DefinicaoTabela le(const QString& sql);
    QString texto(const QString& tabela) const;
};

// A name as an SQL identifier, between double quotes.
QString identificador(const QString& nome);
