#pragma once

#include <QString>
#include <QVector>

// The cells of a sheet, addressed as the grid addresses them (row 0 and column 0 are the heads).
class CelulasPlanilha {
public:
    virtual ~CelulasPlanilha() = default;
    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    virtual QString TextMatrix(int linha, int coluna) const = 0;
    virtual void setTextMatrix(int linha, int coluna, const QString& texto) = 0;
};

// Cells kept in memory (a sheet without a window).
class TabelaPlanilha : public CelulasPlanilha {
public:
    TabelaPlanilha(int linhas, int colunas);
    int Rows() const override { return m_linhas; }
    int Cols() const override { return m_colunas; }
    QString TextMatrix(int linha, int coluna) const override;
    void setTextMatrix(int linha, int coluna, const QString& texto) override;

private:
    int m_linhas;
    int m_colunas;
    QVector<QString> m_textos;
};

// The economic account sheet: its fixed rows, the columns' heads and widths, and the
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
constexpr int LarguraRotulos = 3000; // twips
constexpr int LarguraTotal = 3000;
constexpr int TwipsPorLetraIcao = 600;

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

// Head of an equipment column, also the text of its list item: the ICAO code filled with
// blanks or cut to five characters, a blank and the type ("B737  PAX").
QString TextoEquipamento(const QString& icao, const QString& tipo);
// Width in twips of an equipment column: 600 for each character of the whole ICAO code.
int LarguraEquipamento(const QString& icao);

// Rewrites every computed row of every equipment column (1 to Cols() - 2) and the Total column
// (the last) from the cells as they stand; empty cells count as nothing. In the 42-row view the
// Total of row 41 becomes rows 36 + 40 when both are filled. Throws std::invalid_argument for a
// cell that holds no number.
void CalculaTotais(CelulasPlanilha& celulas);

} // namespace PlanilhaEconomica
