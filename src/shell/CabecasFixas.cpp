#include "shell/CabecasFixas.h"

#include "shell/GradeFlex.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

CabecasFixas::CabecasFixas(GradeFlex* grade)
    : QObject(grade)
    , m_grade(grade)
{
    m_linhas = criaVista();
    m_colunas = criaVista();
    m_canto = criaVista();

    connect(grade->horizontalScrollBar(), &QScrollBar::valueChanged, m_linhas->horizontalScrollBar(),
        &QScrollBar::setValue);
    connect(
        grade->verticalScrollBar(), &QScrollBar::valueChanged, m_colunas->verticalScrollBar(), &QScrollBar::setValue);
    connect(grade->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { atualiza(); });
    connect(grade->verticalHeader(), &QHeaderView::sectionResized, this, [this] { atualiza(); });
    connect(grade->model(), &QAbstractItemModel::rowsInserted, this, [this] { atualiza(); });
    connect(grade->model(), &QAbstractItemModel::columnsInserted, this, [this] { atualiza(); });
    connect(grade->model(), &QAbstractItemModel::rowsRemoved, this, [this] { atualiza(); });
    connect(grade->model(), &QAbstractItemModel::columnsRemoved, this, [this] { atualiza(); });
    grade->installEventFilter(this);
}

QTableView* CabecasFixas::criaVista()
{
    auto* v = new QTableView(m_grade);
    v->setModel(m_grade->model());
    v->setItemDelegate(m_grade->itemDelegate());
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->horizontalHeader()->setMinimumSectionSize(1);
    v->verticalHeader()->setMinimumSectionSize(1);
    v->setFocusPolicy(Qt::NoFocus);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setFrameShape(QFrame::NoFrame);
    v->setWordWrap(false);
    v->setAttribute(Qt::WA_TransparentForMouseEvents);
    v->hide();
    return v;
}

int CabecasFixas::alturaFixas() const
{
    int h = 0;
    for (int l = 0; l < std::min(m_grade->FixedRows(), m_grade->rowCount()); ++l)
        h += m_grade->isRowHidden(l) ? 0 : m_grade->rowHeight(l);
    return h;
}

int CabecasFixas::larguraFixas() const
{
    int w = 0;
    for (int c = 0; c < std::min(m_grade->FixedCols(), m_grade->columnCount()); ++c)
        w += m_grade->isColumnHidden(c) ? 0 : m_grade->columnWidth(c);
    return w;
}

void CabecasFixas::copiaSecoes(QTableView* vista)
{
    for (int c = 0; c < m_grade->columnCount(); ++c)
        if (vista->columnWidth(c) != m_grade->columnWidth(c))
            vista->setColumnWidth(c, m_grade->columnWidth(c));
    for (int l = 0; l < m_grade->rowCount(); ++l)
        if (vista->rowHeight(l) != m_grade->rowHeight(l))
            vista->setRowHeight(l, m_grade->rowHeight(l));
    vista->setShowGrid(m_grade->showGrid());
    vista->setFont(m_grade->font());
}

void CabecasFixas::atualiza()
{
    const QRect area = m_grade->viewport()->geometry();
    const int altura = std::min(alturaFixas(), area.height());
    const int largura = std::min(larguraFixas(), area.width());
    const struct {
        QTableView* vista;
        QRect retangulo;
    } vistas[] = {
        { m_linhas, QRect(area.x(), area.y(), area.width(), altura) },
        { m_colunas, QRect(area.x(), area.y(), largura, area.height()) },
        { m_canto, QRect(area.x(), area.y(), largura, altura) },
    };
    for (const auto& v : vistas) {
        if (v.retangulo.width() <= 0 || v.retangulo.height() <= 0 || !m_grade->isVisible()) {
            v.vista->hide();
            continue;
        }
        copiaSecoes(v.vista);
        v.vista->setGeometry(v.retangulo);
        v.vista->show();
        v.vista->raise();
    }
    m_linhas->horizontalScrollBar()->setValue(m_grade->horizontalScrollBar()->value());
    m_colunas->verticalScrollBar()->setValue(m_grade->verticalScrollBar()->value());
    m_canto->horizontalScrollBar()->setValue(0);
    m_canto->verticalScrollBar()->setValue(0);
}

bool CabecasFixas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_grade
        && (evento->type() == QEvent::Resize || evento->type() == QEvent::Show
            || evento->type() == QEvent::LayoutRequest))
        atualiza();
    return QObject::eventFilter(objeto, evento);
}
