#pragma once

#include <QString>

// What one rule says of one data row. A rule that does not apply returns it empty (every code
// 0, both texts empty); otherwise it carries the row's codes and type, and the failure text
// when erro is set.
struct ResultadoRegra {
    bool erro = false;
    int codRede = 0;
    int codArea = 0; // only on the international network, else 0
    int codLinha = 0; // as codArea
    int codServico = 0;
    int codICAL = 0;
    QString tipo; // "Carga" or "PAX", as the row stores it
    QString mensagem; // empty unless erro

    bool operator==(const ResultadoRegra&) const = default;
};
