#pragma once

#include "entry/ConferenciaLancamento.h"

class CelulasPlanilha;

// The save-time checks (ConferenciaLancamento) on the economic account sheet.
namespace ConferenciaGravacao {

using namespace ConferenciaLancamento;

// An input account of the column holds a text.
bool ColunaPreenchida(const CelulasPlanilha& celulas, int coluna);
// The columns with data, their empty input accounts completed with "0,00".
QVector<ColunaEquipamento> ColunasComDados(CelulasPlanilha& celulas, const EquipamentoDaColuna& equipamento);

} // namespace ConferenciaGravacao
