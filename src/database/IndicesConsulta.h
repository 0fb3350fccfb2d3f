#pragma once

#include <QString>
#include <QStringList>

namespace SQLite {
class Database;
}

// Ordinary indexes on the columns the program looks rows up by: the entry key of both header
// tables, each detail table's header key with its equipment and type, the company of the
// company equipment types. They change no table; the shipped database comes with those its
// tables can hold, and the start-up creates the ones missing.
namespace IndicesConsulta {

struct Indice {
    QString nome;
    QString tabela;
    QStringList colunas;
};
const QList<Indice>& todos();

// Of the indexes on the tables named (every table when none), creates each one whose table and
// columns exist and that no index of the table already starts with; returns how many it
// created. Throws SQLite::Exception.
int CriaFaltantes(SQLite::Database& banco, const QStringList& tabelas = {});

} // namespace IndicesConsulta
