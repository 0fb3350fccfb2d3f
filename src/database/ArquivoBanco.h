#pragma once

#include <QDate>
#include <QString>

// The database file as a file: the day's backup copy and the compaction.
namespace ArquivoBanco {

// Data/Tabulor_DDMMYYYY.db beside the database file.
QString nomeCopia(const QString& arquivoBanco, const QDate& dia);
// Data/Tabulor1.db beside the database file: the compaction's work file of older versions,
// removed when found.
QString nomeTrabalho(const QString& arquivoBanco);

// Copies the database into the backup path, replacing a file of that name. A missing source is
// a fatal stop; a copy that cannot be written is silent.
void CopiaBanco(const QString& origem, const QString& copia);

// Compacts the file in place (VACUUM); the empty text on success, else the failed step's
// message: "Erro ao compactar o Banco de Dados" when SQLite refuses (another connection
// writes) or fails, the file then exactly as it was. The caller closes its connections first.
QString CompactaBanco(const QString& arquivoBanco);

} // namespace ArquivoBanco
