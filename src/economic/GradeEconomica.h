#pragma once

#include "economic/ListasEconomicas.h"
#include "economic/PlanilhaEconomica.h"

#include <QColor>
#include <optional>

class GradeFlex;

// The economic sheet laid out on the screen's grid: the grid's cells seen by the calculation,
// plus the labels, heads and looks of the sheet.
class GradeEconomica : public CelulasPlanilha {
public:
    explicit GradeEconomica(GradeFlex& grade);

    int Rows() const override;
    int Cols() const override;
    QString TextMatrix(int linha, int coluna) const override;
    void setTextMatrix(int linha, int coluna, const QString& texto) override;

    // Clears the grid and leaves the label column: 37 rows, the labels with their looks.
    void montaRotulos();
    // Adds a data column with its centred head; returns its number.
    int adicionaColuna(const QString& cabecalho, int larguraTwips);
    // Adds the column of an equipment type: its head ("B737  PAX"), its width, and its
    // (equipment, type) pair kept in the head; returns its number.
    int adicionaEquipamento(const EquipamentoEmpresa& equipamento);
    // The equipment type of a column, or nothing (labels, Total, a cleared sheet).
    std::optional<EquipamentoEmpresa> equipamento(int coluna) const;
    // A stored value: right-aligned, in the value format.
    void escreveValor(int linha, int coluna, double valor);
    // Headings and computed rows bold on the accent colour in every data column.
    void destacaLinhas();

    static const QColor CorDestaque;

private:
    GradeFlex& m_grade;
};
