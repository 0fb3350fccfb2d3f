#pragma once

#include "reports/NomesRegistro.h"

#include <QString>
#include <functional>
#include <optional>

namespace SQLite {
class Database;
}
class ArquivoRelatorio;
class TabelaValores;
struct FamiliaLancamento;

// The sections both report files write, apart from their header blocks and bodies: a header
// block, the column line and, when the section has columns, the body over one row of values per
// column. Everything throws on failure.
namespace SecoesRelatorio {

// Writes the body of a section from its values.
using Corpo = std::function<void(const TabelaValores& valores)>;

// A summary: the company's types that occur among the family's rows of the month (and, with
// equipamentoEconomico, only equipment with economic rows in the month), each summed over the
// month's rows on the network given or on both.
void GravaResumo(SQLite::Database& banco, ArquivoRelatorio& arquivo, const FamiliaLancamento& familia, int codEmpresa,
    const QString& mesAno, const QString& cabecalho, std::optional<qint64> codRede, bool equipamentoEconomico,
    const Corpo& corpo);

// One section per service (domestic) or area, line and service (international) of the family's
// headers of the month on the network, in ascending order of the codes: the types of the
// service's rows among the family's and the equipment of its economic rows, each with the
// group's row. The header block is built from the group's names.
void GravaGrupos(SQLite::Database& banco, ArquivoRelatorio& arquivo, const FamiliaLancamento& familia, int codEmpresa,
    const QString& mesAno, qint64 codRede, bool internacional,
    const std::function<QString(const NomesRegistro::NomesGrupo& nomes)>& cabecalho, bool preencheIcao,
    const Corpo& corpo);

} // namespace SecoesRelatorio
