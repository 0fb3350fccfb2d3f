#pragma once

#include "entry/EditorCelula.h"
#include "entry/FolhaLancamento.h"
#include "entry/TabelaPlanilha.h"
#include "entry/TabelasLancamento.h"

#include <QString>

// The statistical traffic sheet: its 19 items (row 1 "Horas Voadas" with decimals, rows 2 to
// 19 whole numbers), the tables that store them, the number rules of its cell editor and the
// row totals of its "Total" column.
namespace PlanilhaEstatistica {

constexpr int Linhas = 20;
// The one item typed and shown with decimals.
constexpr int HorasVoadas = 1;

// Label of an item row (1 to 19) as the sheet shows it.
QString rotulo(int linha);
// The statistical entry tables, the items' columns in row order.
const TabelasLancamento& Tabelas();
// What a save reads of the sheet: rows 1 to 19, typed and stored; "0" for an empty one.
const FolhaLancamento& Folha();

// Every item row of an equipment column opens the editor (of a sheet with that many columns,
// the last being Total).
bool celulaEditavel(int linha, int coluna, int colunas);
// A text the row takes (a blank one empties the cell): a number; in rows 2 to 19 without a
// decimal, that is with no "." nor "," on Enter and with no "," when the cell is left (where a
// point is only a thousands separator in its place: "1.500" is 1500).
bool textoAceito(const QString& texto, int linha, EditorCelula::Momento momento);
// Why the row refused a text.
QString MensagemRecusa(int linha);
// A value as the row shows it: "#0.00" in row 1, "0" in the others. The text form reads a typed
// number; a blank text gives an empty cell.
QString Formata(double valor, int linha);
QString Formata(const QString& texto, int linha);

// Writes into the Total column (the last) the sum of each item row's equipment cells (1 to
// Cols() - 2); empty cells count as nothing. Throws std::invalid_argument for a cell that holds
// no number.
void CalculaTotais(CelulasPlanilha& celulas);

} // namespace PlanilhaEstatistica
