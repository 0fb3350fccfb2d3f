#pragma once

#include "reports/ColunaRelatorio.h"
#include "reports/GrupoLancamento.h"
#include "reports/TabelaValores.h"

#include <QList>
#include <QString>
#include <optional>

namespace SQLite {
class Database;
}
struct FamiliaLancamento;

// What a report section reads of a company's entries of one month ("MM/YYYY"), economic or
// statistical by the family given. Every function throws on a database failure.
namespace MovimentoRelatorio {

// True when the company has at least one detail row of the month on the network: economic or
// statistical rows, on the domestic or the international network (the start-up's codes).
bool ExisteMovimento(SQLite::Database& banco, int codEmpresa, const QString& mesAno, bool economico, bool domestico);

// One group per distinct service (domestic) or area, line and service (international) of the
// month's headers on the network, also of headers without detail rows; in ascending order of
// those codes. Throws std::runtime_error for a header whose code is missing.
QList<GrupoLancamento> Grupos(SQLite::Database& banco, const FamiliaLancamento& familia, int codEmpresa,
    const QString& mesAno, qint64 codRede, bool internacional);

// One row per column, in the columns' order: each numeric column of the family summed over
// the month's detail rows of that equipment and type (type letter case ignored), on the network
// given or on every network. A column without rows gets a row without values.
TabelaValores SomasPorColuna(SQLite::Database& banco, const FamiliaLancamento& familia, int codEmpresa,
    const QString& mesAno, std::optional<qint64> codRede, const QList<ColunaRelatorio>& colunas);

// One row per column, in the columns' order: the values of the group's detail row of that
// equipment and type (the first stored, should there be more), or a row without values.
TabelaValores ValoresDoGrupo(SQLite::Database& banco, const FamiliaLancamento& familia, int codEmpresa,
    const QString& mesAno, qint64 codRede, const GrupoLancamento& grupo, const QList<ColunaRelatorio>& colunas);

} // namespace MovimentoRelatorio
