#pragma once

#include "entry/CelulasPlanilha.h"
#include "entry/EquipamentoEmpresa.h"

#include <optional>

class GradeFlex;

// An entry sheet laid out on the screen's grid: its cells as the calculations see them, and
// the parts both sheets build alike (the label column, the equipment columns that keep their
// equipment type, the "Total" column, stored values).
class GradePlanilha : public CelulasPlanilha {
public:
    explicit GradePlanilha(GradeFlex& grade);

    int Rows() const override;
    int Cols() const override;
    QString TextMatrix(int linha, int coluna) const override;
    void setTextMatrix(int linha, int coluna, const QString& texto) override;

    // Clears the grid down to its label column: the rows, column 0 3000 twips wide, the corner
    // cell white; the labels are the sheet's own.
    void preparaRotulos(int linhas);
    // Adds a data column with its centred head; returns its number.
    int adicionaColuna(const QString& cabecalho, int larguraTwips);
    // Adds the column of an equipment type: its head ("B737  PAX"), its width, and its
    // (equipment, type) pair kept in the head; returns its number.
    int adicionaEquipamento(const EquipamentoEmpresa& equipamento);
    // Adds the "Total" column, 3000 twips wide; returns its number.
    int adicionaTotal();
    // The equipment type of a column, or nothing (labels, Total, a cleared sheet).
    std::optional<EquipamentoEmpresa> equipamento(int coluna) const;
    // A stored value, right-aligned.
    void escreveValor(int linha, int coluna, const QString& texto);

    static constexpr int LarguraRotulos = 3000; // twips
    static constexpr int LarguraTotal = 3000;

protected:
    GradeFlex& m_grade;
};
