#pragma once

#include <QString>

// An equipment column of an entry sheet: the equipment's code (stored as codIcal), the grid
// column and the type ("Carga" or "PAX").
struct ColunaEquipamento {
    int codEquipamento = 0;
    int coluna = 0;
    QString tipo;
    bool operator==(const ColunaEquipamento&) const = default;
};
