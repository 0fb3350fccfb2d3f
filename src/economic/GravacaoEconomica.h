#pragma once

#include "entry/GravacaoLancamento.h"

class CelulasPlanilha;

// An economic entry's equipment column as stored (PlanilhaEconomica::linhasGravadas order).
using DetalheEconomico = DetalheLancamento;

// The entry writer (GravacaoLancamento) on the economic tables.
namespace GravacaoEconomica {

using Resultado = GravacaoLancamento::Resultado;

// The stored values of the columns, read from the account sheet's stored rows.
QVector<DetalheEconomico> detalhes(const CelulasPlanilha& celulas, const QVector<ColunaEquipamento>& colunas);
Resultado inclui(const ChaveLancamento& chave, const QVector<DetalheEconomico>& detalhes);
Resultado altera(const ChaveLancamento& chave, const QVector<DetalheEconomico>& detalhes,
    const QVector<ColunaEquipamento>& semDados);
Resultado exclui(const ChaveLancamento& chave, int codEquipamento = 0, const QString& tipo = {});

} // namespace GravacaoEconomica
