#pragma once

#include "economic/PlanilhaEconomica.h"
#include "entry/GradePlanilha.h"

#include <QColor>

// The economic sheet laid out on the screen's grid: the labels and looks of its account rows.
class GradeEconomica : public GradePlanilha {
public:
    using GradePlanilha::GradePlanilha;

    // Clears the grid and leaves the label column: 37 rows, the labels with their looks.
    void montaRotulos();
    // A stored value: right-aligned, in the value format.
    using GradePlanilha::escreveValor;
    void escreveValor(int linha, int coluna, double valor);
    // Headings and computed rows bold on the accent colour in every data column.
    void destacaLinhas();

    static const QColor CorDestaque;
};
