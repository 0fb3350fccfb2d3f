#pragma once

#include "reports/GrupoLancamento.h"

#include <QHash>
#include <QString>

namespace SQLite {
class Database;
}

// Names of a section's service, area and line, in capitals; an empty text for a code that its
// registry does not hold. Throw on a database failure.
namespace NomesRegistro {

QString RetornaServico(SQLite::Database& banco, qint64 codigo);
QString RetornaArea(SQLite::Database& banco, qint64 codigo);
QString RetornaLinha(SQLite::Database& banco, qint64 codigo);

// The area, line and service texts of a group's section header; "N/A" for the area and line of a
// domestic group.
struct NomesGrupo {
    QString area;
    QString linha;
    QString servico;
};
// With a cache, each area, line and service code is looked up once.
NomesGrupo RetornaNomes(
    SQLite::Database& banco, const GrupoLancamento& grupo, QHash<QString, QString>* cache = nullptr);

} // namespace NomesRegistro
