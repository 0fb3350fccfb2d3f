#pragma once

#include <QString>

// One equipment type of a company: the equipment's code and ICAO code, and "Carga" or "PAX".
struct EquipamentoEmpresa {
    int codigo = 0;
    QString icao;
    QString tipo;
};

// The same equipment type: equipment code and type, whatever the texts shown for them.
inline bool mesmoPar(const EquipamentoEmpresa& a, const EquipamentoEmpresa& b)
{
    return a.codigo == b.codigo && a.tipo == b.tipo;
}

// Head of an equipment column, also the text of its list item: the ICAO code filled with
// blanks or cut to five characters, a blank and the type ("B737  PAX").
QString TextoEquipamento(const QString& icao, const QString& tipo);
// Width in twips of an equipment column: 600 for each character of the whole ICAO code.
int LarguraEquipamento(const QString& icao);
