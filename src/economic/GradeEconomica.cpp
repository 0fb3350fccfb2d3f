/*
 * Lays out the economic account sheet on the screen grid. montaRotulos prepares Linhas rows and
 * gives each label cell its text and looks according to the row's TipoLinha. escreveValor formats
 * a number and hands the text to the base class's own overload. destacaLinhas paints the
 * highlighted rows in every data column.
 */
#include "economic/GradeEconomica.h"

#include "shell/GradeFlex.h"
#include "shell/Numeros.h"

using namespace PlanilhaEconomica;

const QColor GradeEconomica::CorDestaque(0, 192, 192);

namespace {
const QColor Branco(255, 255, 255);
constexpr Qt::Alignment Esquerda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Centro = Qt::AlignCenter;
} // namespace

void GradeEconomica::montaRotulos()
{
    preparaRotulos(Linhas);
    // Row 1 is given a height of 1.
    m_grade.setRowHeight(1, 1);
    for (int l = 1; l < Linhas; ++l) {
        const TipoLinha tipo = linha(l).tipo;
        // Section and computed rows get the accent colour; sections and the equipment-type row are
        // centred and italic; every row but the entry rows is bold.
        const bool destaque = tipo == TipoLinha::Secao || tipo == TipoLinha::Calculada;
        const bool titulo = tipo == TipoLinha::Secao || tipo == TipoLinha::TipoEquipamento;
        m_grade.setTextMatrix(l, 0, rotulo(l));
        m_grade.setCellBackColor(l, 0, destaque ? CorDestaque : Branco);
        m_grade.setCellFontBold(l, 0, tipo != TipoLinha::Entrada);
        m_grade.setCellFontItalic(l, 0, titulo);
        m_grade.setCellAlignment(l, 0, titulo ? Centro : Esquerda);
    }
}

void GradeEconomica::escreveValor(int linha, int coluna, double valor)
{
    escreveValor(linha, coluna, FormataDecimal(valor));
}

void GradeEconomica::destacaLinhas()
{
    // Column 0 is left to the labels; rows stop at both the grid's rows and Linhas, so rows added
    // beyond the sheet are not painted.
    for (int c = 1; c < m_grade.Cols(); ++c)
        for (int l = 0; l < m_grade.Rows() && l < Linhas; ++l)
            if (linhaDestacada(l)) {
                m_grade.setCellFontBold(l, c, true);
                m_grade.setCellBackColor(l, c, CorDestaque);
            }
}
