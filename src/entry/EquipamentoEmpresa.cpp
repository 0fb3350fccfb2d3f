/*
 * Equipment text: the ICAO code padded or cut to five characters, a space, the type; width 600
 * twips per letter.
 */
#include "entry/EquipamentoEmpresa.h"

namespace {
constexpr int TwipsPorLetraIcao = 600;
} // namespace

QString TextoEquipamento(const QString& icao, const QString& tipo)
{
    return (icao + QStringLiteral("     ")).left(5) + u' ' + tipo;
}

int LarguraEquipamento(const QString& icao)
{
    return TwipsPorLetraIcao * int(icao.size());
}
