#pragma once

#include "entry/EquipamentoEmpresa.h"
#include "entry/FolhaLancamento.h"
#include "entry/TabelaPlanilha.h"
#include "entry/TabelasLancamento.h"

#include <QString>
#include <QVector>

// The economic account sheet: its fixed rows, the tables that store it, and the
// recalculation of its subtotal and result rows.
namespace PlanilhaEconomica {

enum class TipoLinha { Cabecalho, TipoEquipamento, Secao, Entrada, Calculada };

struct LinhaPlanilha {
    const char* rotulo; // UTF-8
    TipoLinha tipo;
    const char* coluna; // column of dadoEconomicoDetalhe; nullptr when the row is not stored
};

constexpr int Linhas = 37;
constexpr int LinhasTotalGeral = 42;

// Rows 0 to 36.
const LinhaPlanilha& linha(int numero);
QString rotulo(int numero);
bool linhaEntrada(int numero);
bool linhaCalculada(int numero);
bool linhaSecao(int numero);
// Rows whose data cells are bold on the accent colour: the headings and the computed rows.
bool linhaDestacada(int numero);
// Revenue rows 3 to 11, zeroed and locked while their equipment is out of operation.
bool linhaReceita(int numero);
// A cell the editor may open: an input row of an equipment column (of a sheet with that many
// columns, the last being Total), and no revenue row of an equipment out of operation.
bool celulaEditavel(int linha, int coluna, int colunas, bool foraOperacao);
// A text the editor may write: blank (empties the cell) or a number.
bool textoAceito(const QString& texto);
// The 31 stored rows in the order of the detail columns (3 to 12, 14 to 23, 25 to 28, 30 to 36).
const QVector<int>& linhasGravadas();

// The economic entry tables: headers, details, the stored rows' columns and "resultado",
// which only the totals add up.
const TabelasLancamento& Tabelas();
// What a save reads of the sheet: the input rows, the stored rows, "0,00" for an empty input.
const FolhaLancamento& Folha();

// Rewrites every computed row of every equipment column (1 to Cols() - 2) and the Total column
// (the last) from the cells as they stand; empty cells count as nothing. In the 42-row view the
// Total of row 41 becomes rows 36 + 40 when both are filled. Throws std::invalid_argument for a
// cell that holds no number.
void CalculaTotais(CelulasPlanilha& celulas);

} // namespace PlanilhaEconomica
