#pragma once

#include <QString>

namespace SQLite {
class Database;
}

// Whether a company-month's economic and statistical entries correspond, so that validating it
// makes sense: at least one economic and one statistical entry of the same key (network, area,
// line, service; a missing area or line counting as 0 on both sides) have detail rows of the
// same type, and every type of a statistical entry is carried by some economic detail row of
// that entry's key. Equipment plays no part. Throws SQLite::Exception when a query fails.
bool ValidaLancamentos(SQLite::Database& banco, int codEmpresa, const QString& mesAno);

// What the user is told when they do not (three lines joined by a carriage return alone).
QString MensagemLancamentosInconsistentes(const QString& mesAno);
