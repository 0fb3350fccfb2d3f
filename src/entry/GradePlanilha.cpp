/*
 * Presents a GradeFlex grid as the cells of an entry sheet and builds that sheet's columns on it.
 * The four cell calls pass straight through to the grid. A sheet starts with preparaRotulos, which
 * leaves only the label column. It then appends columns one at a time, each at the current column
 * count, so the numbers returned run left to right. An equipment column stores its code, type and
 * ICAO code as item data on its row-0 cell, and equipamento reads them back from there.
 */
#include "entry/GradePlanilha.h"

#include "shell/GradeFlex.h"

namespace {
const QColor Branco(255, 255, 255);
// Where a column's head keeps its equipment type.
constexpr int PapelCodigo = Qt::UserRole;
// Three separate roles, so that each field is read back on its own; the code role alone decides
// whether a head belongs to an equipment column.
constexpr int PapelTipo = Qt::UserRole + 1;
constexpr int PapelIcao = Qt::UserRole + 2;
} // namespace

GradePlanilha::GradePlanilha(GradeFlex& grade)
    : m_grade(grade)
{
}

int GradePlanilha::Rows() const
{
    return m_grade.Rows();
}

int GradePlanilha::Cols() const
{
    return m_grade.Cols();
}

QString GradePlanilha::TextMatrix(int linha, int coluna) const
{
    return m_grade.TextMatrix(linha, coluna);
}

void GradePlanilha::setTextMatrix(int linha, int coluna, const QString& texto)
{
    m_grade.setTextMatrix(linha, coluna, texto);
}

void GradePlanilha::preparaRotulos(int linhas)
{
    m_grade.Clear();
    m_grade.setCols(1);
    m_grade.setRows(linhas);
    m_grade.setColWidth(0, LarguraRotulos);
    m_grade.setCellBackColor(0, 0, Branco);
}

int GradePlanilha::adicionaColuna(const QString& cabecalho, int larguraTwips)
{
    // The new column's number is the count before the grid grows. For example, with the label
    // column and two equipment columns Cols() is 3, so the next column becomes column 3.
    const int c = m_grade.Cols();
    m_grade.setCols(c + 1);
    m_grade.setColWidth(c, larguraTwips);
    m_grade.setTextMatrix(0, c, cabecalho);
    m_grade.setCellAlignment(0, c, Qt::AlignCenter);
    return c;
}

int GradePlanilha::adicionaEquipamento(const EquipamentoEmpresa& equipamento)
{
    const int c
        = adicionaColuna(TextoEquipamento(equipamento.icao, equipamento.tipo), LarguraEquipamento(equipamento.icao));
    // The roles are set after adicionaColuna has written the head text, so one head cell carries
    // both the shown text and the pair that equipamento reads.
    auto* cabeca = m_grade.item(0, c);
    cabeca->setData(PapelCodigo, equipamento.codigo);
    cabeca->setData(PapelTipo, equipamento.tipo);
    cabeca->setData(PapelIcao, equipamento.icao);
    return c;
}

int GradePlanilha::adicionaTotal()
{
    return adicionaColuna(QStringLiteral("Total"), LarguraTotal);
}

std::optional<EquipamentoEmpresa> GradePlanilha::equipamento(int coluna) const
{
    // A column out of range never reaches item(). A head with text but no code role, such as the
    // labels or Total, gives nothing.
    const auto* cabeca = coluna >= 0 && coluna < m_grade.Cols() ? m_grade.item(0, coluna) : nullptr;
    if (!cabeca || !cabeca->data(PapelCodigo).isValid())
        return std::nullopt;
    return EquipamentoEmpresa { cabeca->data(PapelCodigo).toInt(), cabeca->data(PapelIcao).toString(),
        cabeca->data(PapelTipo).toString() };
}

void GradePlanilha::escreveValor(int linha, int coluna, const QString& texto)
{
    // The alignment is set on the single cell, so only stored values are right-aligned and the
    // heads stay centred.
    m_grade.setCellAlignment(linha, coluna, Qt::AlignRight | Qt::AlignVCenter);
    m_grade.setTextMatrix(linha, coluna, texto);
}
