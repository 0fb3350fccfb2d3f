#pragma once

#include <QString>
#include <optional>

// The cells of an entry sheet, addressed as the grid addresses them (row 0 and column 0 are
// the heads; the equipment columns follow and the last column is "Total").
class CelulasPlanilha {
public:
    virtual ~CelulasPlanilha() = default;
    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    virtual QString TextMatrix(int linha, int coluna) const = 0;
    virtual void setTextMatrix(int linha, int coluna, const QString& texto) = 0;
};

// The cell as a number; nothing for an empty cell. Throws std::invalid_argument for a cell
// that holds no number.
std::optional<double> ValorCelula(const CelulasPlanilha& celulas, int linha, int coluna);
// The row's equipment cells (columns 1 to Cols() - 2) added up; empty cells count as nothing.
double SomaEquipamentos(const CelulasPlanilha& celulas, int linha);
