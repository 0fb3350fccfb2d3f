#pragma once

#include <QString>

// An equipment column of a report section: one of the company's equipment types.
struct ColunaRelatorio {
    qint64 codigo = 0; // Equipamento.codigo, stored in the detail rows as codIcal
    QString icao;
    QString tipo; // "Carga" or "PAX", as stored
    bool operator==(const ColunaRelatorio&) const = default;
};
