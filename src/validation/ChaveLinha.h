#pragma once

#include "validation/ResultadoRegra.h"

#include <QString>
#include <optional>

class LinhaDados;

// The entry key and equipment type of a data row, read once per row before its rules run.
struct ChaveLinha {
    int codEmpresa = 0;
    QString mesAno; // the row's own month text
    int codRede = 0;
    bool internacional = false; // codRede is the international network's
    std::optional<int> codArea; // Null reads as nothing; always present on the international network
    std::optional<int> codLinha;
    int codServico = 0;
    int codICAL = 0;
    QString tipo; // "Carga" or "PAX", as stored

    // Throws ErroValidacao when the network, service, equipment, type, company or month is Null
    // or unreadable, or when an international row lacks its area or line: every rule reads
    // these before anything else.
    static ChaveLinha le(const LinhaDados& linha);

    // A result for this row: its codes and type (area and line only on the international
    // network), erro false and no text.
    ResultadoRegra resultado() const;
};
