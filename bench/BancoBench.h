#pragma once

#include <QString>

// A large company-month for the report benchmarks: company 1 "EMPRESA GRANDE" (sigla "EMG") with
// 15 equipment of both types (30 equipment types) on 60 entry keys in 03/2007 (20 domestic
// services, 40 international area, line and service groups); every key has an economic and a
// statistical entry with a row of each type, every value filled: 1,800 rows of each kind.
namespace BancoBench {

constexpr int Empresa = 1;
inline const QString Mes = QStringLiteral("03/2007");

// Creates the database file and fills it. Throws std::runtime_error on failure.
void preenche(const QString& arquivo);

} // namespace BancoBench
