#pragma once

#include <QString>

// Builds the database file the program comes with from schema.sql.
namespace BancoEntregue {

QString schema();
// Creates the file; false (with the reason) when it exists already or cannot be written.
bool cria(const QString& arquivo, QString* erro = nullptr);

} // namespace BancoEntregue
