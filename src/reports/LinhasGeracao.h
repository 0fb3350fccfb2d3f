#pragma once

#include <QJsonValue>
#include <QString>

namespace SQLite {
class Database;
}

// The generation rows of a run, one in each version table, and what tells after a kill whether
// they were committed: the rows as written and how many rows alike each table then held.
namespace LinhasGeracao {

// Writes both rows (inside the caller's transaction) and answers their proof. Throws
// SQLite::Exception.
QJsonValue grava(SQLite::Database& banco, int codEmpresa, const QString& digitosMes);

// Whether the rows of the proof are in the tables. Throws when the database cannot tell or the
// proof does not read as one.
bool gravadas(SQLite::Database& banco, const QJsonValue& prova);

} // namespace LinhasGeracao
