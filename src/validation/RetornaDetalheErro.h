#pragma once

#include "validation/ResultadoRegra.h"

#include <QString>

namespace SQLite {
class Database;
}

// The account of one result line: for a failed result the code's message after "Descrição: ",
// an empty line, the names of the row's network, area and line (international network only),
// service and equipment type as they stand now (a name that is gone drops its line), an empty
// line and the rule's failure text, every line ending in CR LF; for a passed one
// "Não ocorreu erro neste item.". Throws std::out_of_range for a code outside 0 to 72 and
// SQLite::Exception when a look-up fails.
QString RetornaDetalheErro(SQLite::Database& banco, int codigo, const ResultadoRegra& resultado);
// The same on a connection of its own.
QString RetornaDetalheErro(int codigo, const ResultadoRegra& resultado);
