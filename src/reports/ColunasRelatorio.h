#pragma once

#include "reports/ColunaRelatorio.h"

#include <QList>
#include <optional>

class MovimentoRelatorio;
struct FamiliaLancamento;

// Which of the company's equipment types a section lists as its columns.
namespace ColunasRelatorio {

struct Filtro {
    // The types that occur among this family's detail rows of the company and month.
    const FamiliaLancamento* tipos = nullptr;
    // When set, only equipment that occurs among the month's economic detail rows.
    bool equipamentoEconomico = false;
    // When set, both conditions look at the rows of this service only.
    std::optional<qint64> codServico;
};

// The company's registered (equipment, type) pairs whose type, letter case ignored, occurs in
// the rows the filter names, on any network, area or line, and whose equipment occurs among
// the economic ones when the filter asks. The type and the equipment are tested apart, not as
// a pair. In the order of the ICAO code, then the type, letter case ignored, then the code.
// Throws on a database failure.
QList<ColunaRelatorio> ColunasSecao(MovimentoRelatorio& movimento, const Filtro& filtro);

} // namespace ColunasRelatorio
