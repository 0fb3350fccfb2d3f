#pragma once

#include "economic/OutraOperacionalDados.h"
#include "economic/PlanilhaEconomica.h"

#include <optional>

// The "Total Geral" view of the economic sheet: a company's whole month, each equipment type
// adding up every entry of the month (both networks, every area, line and service), with the
// month's other operating results and the final result in five rows below the account rows.
namespace TotalGeral {

constexpr int Linhas = PlanilhaEconomica::LinhasTotalGeral;
constexpr int OutrasOperacionais = 37;
constexpr int Receitas = 38;
constexpr int Despesas = 39;
constexpr int TotaisOutros = 40;
constexpr int Resultado = 41;

// Label of one of the rows 37 to 41.
QString rotulo(int linha);
// Rows 37 to 41 whose label is a heading (bold italic, centred) or a result (bold on the accent
// colour); the others are plain.
bool linhaTitulo(int linha);
bool linhaResultado(int linha);
// Rows bold on the accent colour in every data column of the view: the computed rows and the
// two results (the section headings stay plain here).
bool linhaDestacada(int linha);

// Writes the other operating results into the Total column (the last): revenue, expense and
// their stored difference in rows 38 to 40. A missing row, or a missing value, leaves its
// cells as they are.
void escreveOutras(CelulasPlanilha& celulas, const std::optional<OutraOperacional>& outras);

} // namespace TotalGeral
