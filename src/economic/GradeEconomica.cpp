#include "economic/GradeEconomica.h"

#include "shell/GradeFlex.h"
#include "shell/Numeros.h"

using namespace PlanilhaEconomica;

const QColor GradeEconomica::CorDestaque(0, 192, 192);

namespace {
const QColor Branco(255, 255, 255);
constexpr Qt::Alignment Esquerda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Centro = Qt::AlignCenter;
constexpr Qt::Alignment Direita = Qt::AlignRight | Qt::AlignVCenter;
// Where a column's head keeps its equipment type.
constexpr int PapelCodigo = Qt::UserRole;
constexpr int PapelTipo = Qt::UserRole + 1;
constexpr int PapelIcao = Qt::UserRole + 2;
} // namespace

GradeEconomica::GradeEconomica(GradeFlex& grade)
    : m_grade(grade)
{
}

int GradeEconomica::Rows() const
{
    return m_grade.Rows();
}

int GradeEconomica::Cols() const
{
    return m_grade.Cols();
}

QString GradeEconomica::TextMatrix(int linha, int coluna) const
{
    return m_grade.TextMatrix(linha, coluna);
}

void GradeEconomica::setTextMatrix(int linha, int coluna, const QString& texto)
{
    m_grade.setTextMatrix(linha, coluna, texto);
}

void GradeEconomica::montaRotulos()
{
    m_grade.Clear();
    m_grade.setCols(1);
    m_grade.setRows(Linhas);
    m_grade.setColWidth(0, LarguraRotulos);
    m_grade.setCellBackColor(0, 0, Branco);
    m_grade.setRowHeight(1, 1);
    for (int l = 1; l < Linhas; ++l) {
        const TipoLinha tipo = linha(l).tipo;
        const bool destaque = tipo == TipoLinha::Secao || tipo == TipoLinha::Calculada;
        const bool titulo = tipo == TipoLinha::Secao || tipo == TipoLinha::TipoEquipamento;
        m_grade.setTextMatrix(l, 0, rotulo(l));
        m_grade.setCellBackColor(l, 0, destaque ? CorDestaque : Branco);
        m_grade.setCellFontBold(l, 0, tipo != TipoLinha::Entrada);
        m_grade.setCellFontItalic(l, 0, titulo);
        m_grade.setCellAlignment(l, 0, titulo ? Centro : Esquerda);
    }
}

int GradeEconomica::adicionaColuna(const QString& cabecalho, int larguraTwips)
{
    const int c = m_grade.Cols();
    m_grade.setCols(c + 1);
    m_grade.setColWidth(c, larguraTwips);
    m_grade.setTextMatrix(0, c, cabecalho);
    m_grade.setCellAlignment(0, c, Centro);
    return c;
}

int GradeEconomica::adicionaEquipamento(const EquipamentoEmpresa& equipamento)
{
    const int c
        = adicionaColuna(TextoEquipamento(equipamento.icao, equipamento.tipo), LarguraEquipamento(equipamento.icao));
    auto* cabeca = m_grade.item(0, c);
    cabeca->setData(PapelCodigo, equipamento.codigo);
    cabeca->setData(PapelTipo, equipamento.tipo);
    cabeca->setData(PapelIcao, equipamento.icao);
    return c;
}

std::optional<EquipamentoEmpresa> GradeEconomica::equipamento(int coluna) const
{
    const auto* cabeca = coluna >= 0 && coluna < m_grade.Cols() ? m_grade.item(0, coluna) : nullptr;
    if (!cabeca || !cabeca->data(PapelCodigo).isValid())
        return std::nullopt;
    return EquipamentoEmpresa { cabeca->data(PapelCodigo).toInt(), cabeca->data(PapelIcao).toString(),
        cabeca->data(PapelTipo).toString() };
}

void GradeEconomica::escreveValor(int linha, int coluna, double valor)
{
    m_grade.setCellAlignment(linha, coluna, Direita);
    m_grade.setTextMatrix(linha, coluna, FormataDecimal(valor));
}

void GradeEconomica::destacaLinhas()
{
    for (int c = 1; c < m_grade.Cols(); ++c)
        for (int l = 0; l < m_grade.Rows() && l < Linhas; ++l)
            if (linhaDestacada(l)) {
                m_grade.setCellFontBold(l, c, true);
                m_grade.setCellBackColor(l, c, CorDestaque);
            }
}
