/*
 * A fixed-size grid of texts behind the sheet interface; the sizes given at construction do not
 * change.
 */
#pragma once

#include "entry/CelulasPlanilha.h"

#include <QVector>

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
    // Row-major: in a 3-column table, cell (2, 1) is index 2 × 3 + 1 = 7.
    QVector<QString> m_textos;
};
