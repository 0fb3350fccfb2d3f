#pragma once

#include <QString>

namespace SQLite {
class Database;
}

// The two version logs, created by the first statement that needs them.
namespace TabelasVersao {

inline const QString Economico = QStringLiteral("dadoEconomico_Versao");
inline const QString Estatistico = QStringLiteral("dadoEstatistico_Versao");

// Creates the table when it is missing. Throws SQLite::Exception.
void garante(SQLite::Database& banco, const QString& tabela);

} // namespace TabelasVersao
