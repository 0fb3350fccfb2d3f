#pragma once

namespace SQLite {
class Database;
}

// SQL functions every connection gets: UCASE(text) upper-cases with accents (é to É),
// YEAR(text) and MONTH(text) read a "MM/YYYY" month (or an ISO date).
namespace FuncoesSql {
void registra(SQLite::Database& banco);
}
