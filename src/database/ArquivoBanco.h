#pragma once

#include <QDate>
#include <QString>

// The database file as a file: the day's backup copy and the compaction.
namespace ArquivoBanco {

// Data/Tabulor_DDMMYYYY.db beside the database file.
QString nomeCopia(const QString& arquivoBanco, const QDate& dia);
// Data/Tabulor1.db beside the database file.
QString nomeTrabalho(const QString& arquivoBanco);

// Copies the database into the backup path, replacing a file of that name. A missing source is
// a fatal stop; a copy that cannot be written is silent.
void CopiaBanco(const QString& origem, const QString& copia);

// Rewrites the file compacted; the empty text on success, else the failed step's message.
// The caller closes every connection first. The original stays intact on every failure.
QString CompactaBanco(const QString& arquivoBanco);

} // namespace ArquivoBanco
