#include "shell/GradeFlex.h"

#include "shell/CabecasFixas.h"

#include "shell/Numeros.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {
constexpr int TwipsPorPixel = 15;
const QColor CorFixa(0xd4, 0xd0, 0xc8);
} // namespace

// Sees every change of the current cell before it happens.
class SelecaoGradeFlex : public QItemSelectionModel {
public:
    SelecaoGradeFlex(QAbstractItemModel* modelo, GradeFlex* grade)
        : QItemSelectionModel(modelo, grade)
        , m_grade(grade)
    {
    }
    void setCurrentIndex(const QModelIndex& indice, QItemSelectionModel::SelectionFlags comando) override
    {
        if (indice != currentIndex() && !m_grade->antesDeMudar(indice))
            return;
        QItemSelectionModel::setCurrentIndex(indice, comando);
    }

private:
    GradeFlex* m_grade;
};

// A cell without an alignment of its own shows a number to the right and text to the left,
// as the original grid's general alignment did.
class AlinhamentoGeral : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        if (!indice.data(Qt::TextAlignmentRole).isValid() && LeNumero(opcao->text))
            opcao->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

GradeFlex::GradeFlex(QWidget* pai)
    : QTableWidget(pai)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionModel(new SelecaoGradeFlex(model(), this));
    setItemDelegate(new AlinhamentoGeral(this));
    setWordWrap(false);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        if (!m_mudando)
            Q_EMIT EnterCell();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GradeFlex::Scroll);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &GradeFlex::Scroll);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_cabecas = new CabecasFixas(this);
}

void GradeFlex::scrollTo(const QModelIndex& indice, ScrollHint dica)
{
    QTableWidget::scrollTo(indice, dica);
    if (!indice.isValid() || celulaFixa(indice.row(), indice.column()))
        return;
    const QRect r = visualRect(indice);
    const int altura = m_cabecas->alturaFixas();
    const int largura = m_cabecas->larguraFixas();
    if (r.top() < altura)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (altura - r.top()));
    if (r.left() < largura)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (largura - r.left()));
}

bool GradeFlex::antesDeMudar(const QModelIndex& novo)
{
    if (novo.isValid() && celulaFixa(novo.row(), novo.column()))
        return false;
    if (currentIndex().isValid() && !m_mudando) {
        m_recusada = false;
        m_mudando = true;
        Q_EMIT LeaveCell();
        m_mudando = false;
        if (m_recusada) {
            m_recusada = false;
            return false;
        }
    }
    return true;
}

void GradeFlex::setRows(int linhas)
{
    setRowCount(linhas);
    estilizaFixas();
}

void GradeFlex::setCols(int colunas)
{
    setColumnCount(colunas);
    estilizaFixas();
}

void GradeFlex::setFixedRows(int n)
{
    m_fixasLinhas = n;
    estilizaFixas();
    m_cabecas->atualiza();
}

void GradeFlex::setFixedCols(int n)
{
    m_fixasColunas = n;
    estilizaFixas();
    m_cabecas->atualiza();
}

void GradeFlex::estilizaFixas()
{
    for (int l = 0; l < rowCount(); ++l)
        for (int c = 0; c < columnCount(); ++c)
            if (celulaFixa(l, c)) {
                auto* item = celula(l, c);
                if (!item->data(Qt::BackgroundRole).isValid())
                    item->setBackground(CorFixa);
                item->setFlags(Qt::ItemIsEnabled);
            }
}

QTableWidgetItem* GradeFlex::celula(int linha, int coluna)
{
    auto* item = QTableWidget::item(linha, coluna);
    if (!item) {
        item = new QTableWidgetItem;
        if (celulaFixa(linha, coluna)) {
            item->setBackground(CorFixa);
            item->setFlags(Qt::ItemIsEnabled);
        } else {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        setItem(linha, coluna, item);
    }
    return item;
}

QString GradeFlex::TextMatrix(int linha, int coluna) const
{
    const auto* i = QTableWidget::item(linha, coluna);
    return i ? i->text() : QString();
}

void GradeFlex::setTextMatrix(int linha, int coluna, const QString& texto)
{
    celula(linha, coluna)->setText(texto);
}

void GradeFlex::setCelulaAtual(int linha, int coluna)
{
    setCurrentCell(linha, coluna);
}

int GradeFlex::TopRow() const
{
    return rowAt(0);
}

void GradeFlex::setTopRow(int linha)
{
    if (linha >= 0 && linha < rowCount())
        scrollTo(model()->index(linha, std::max(0, currentColumn())), QAbstractItemView::PositionAtTop);
}

void GradeFlex::setCellBackColor(int linha, int coluna, const QColor& cor)
{
    celula(linha, coluna)->setBackground(cor);
}

QColor GradeFlex::cellBackColor(int linha, int coluna) const
{
    const auto* i = QTableWidget::item(linha, coluna);
    return i ? i->background().color() : QColor();
}

void GradeFlex::setCellForeColor(int linha, int coluna, const QColor& cor)
{
    celula(linha, coluna)->setForeground(cor);
}

void GradeFlex::setCellFontBold(int linha, int coluna, bool negrito)
{
    auto* i = celula(linha, coluna);
    QFont f = i->font();
    f.setBold(negrito);
    i->setFont(f);
}

bool GradeFlex::cellFontBold(int linha, int coluna) const
{
    const auto* i = QTableWidget::item(linha, coluna);
    return i && i->font().bold();
}

void GradeFlex::setCellFontItalic(int linha, int coluna, bool italico)
{
    auto* i = celula(linha, coluna);
    QFont f = i->font();
    f.setItalic(italico);
    i->setFont(f);
}

bool GradeFlex::cellFontItalic(int linha, int coluna) const
{
    const auto* i = QTableWidget::item(linha, coluna);
    return i && i->font().italic();
}

void GradeFlex::setCellAlignment(int linha, int coluna, Qt::Alignment alinhamento)
{
    celula(linha, coluna)->setTextAlignment(alinhamento);
}

Qt::Alignment GradeFlex::cellAlignment(int linha, int coluna) const
{
    const auto* i = QTableWidget::item(linha, coluna);
    return i ? Qt::Alignment(i->textAlignment()) : Qt::Alignment();
}

void GradeFlex::setColWidth(int coluna, int twips)
{
    setColumnWidth(coluna, twips / TwipsPorPixel);
}

int GradeFlex::colWidth(int coluna) const
{
    return columnWidth(coluna) * TwipsPorPixel;
}

void GradeFlex::setRowHeight(int linha, int twips)
{
    QTableWidget::setRowHeight(linha, std::max(1, twips / TwipsPorPixel));
}

QRect GradeFlex::retanguloCelula(int linha, int coluna) const
{
    return visualRect(model()->index(linha, coluna));
}

void GradeFlex::Clear()
{
    clearContents();
    estilizaFixas();
}

void GradeFlex::notaMouse(const QPoint& ponto)
{
    const QModelIndex indice = indexAt(ponto);
    m_mouseLinha = indice.isValid() ? indice.row() : -1;
    m_mouseColuna = indice.isValid() ? indice.column() : -1;
}

void GradeFlex::mousePressEvent(QMouseEvent* evento)
{
    notaMouse(evento->position().toPoint());
    QTableWidget::mousePressEvent(evento);
}

void GradeFlex::mouseReleaseEvent(QMouseEvent* evento)
{
    notaMouse(evento->position().toPoint());
    QTableWidget::mouseReleaseEvent(evento);
    // The release that ends a double click is not a second click.
    const bool fimDuploClique = m_duploClique;
    m_duploClique = false;
    if (!fimDuploClique && indexAt(evento->position().toPoint()).isValid())
        Q_EMIT Click();
}

void GradeFlex::mouseDoubleClickEvent(QMouseEvent* evento)
{
    QTableWidget::mouseDoubleClickEvent(evento);
    m_duploClique = true;
    if (indexAt(evento->position().toPoint()).isValid())
        Q_EMIT DblClick();
}

void GradeFlex::keyPressEvent(QKeyEvent* evento)
{
    const QString texto = evento->text();
    const bool navegacao = evento->key() == Qt::Key_Tab || evento->key() == Qt::Key_Backtab;
    if (!navegacao && texto.size() == 1
        && (texto[0].isPrint() || texto[0] == u'\r' || texto[0] == u'\x1b' || texto[0] == u'\b')) {
        Q_EMIT KeyPress(texto[0].unicode());
        evento->accept();
        return;
    }
    QTableWidget::keyPressEvent(evento);
}
