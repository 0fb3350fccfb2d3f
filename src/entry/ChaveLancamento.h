#pragma once

#include <QString>
#include <optional>

// What names an entry, economic or statistical: company, month, network, area and line (the
// international network only) and service.
struct ChaveLancamento {
    int codEmpresa = 0;
    QString mesAno; // "MM/YYYY"
    int codRede = 0;
    std::optional<int> codArea;
    std::optional<int> codLinha;
    int codServico = 0;
};
