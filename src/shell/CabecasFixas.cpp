/*
 * Keeps a grid's fixed rows and columns visible by laying three extra table views over its
 * viewport, each showing the grid's own model and delegate. atualiza sizes the views from the
 * fixed sections and copies the grid's section sizes, hidden flags, font and grid style into them.
 * It then calls acompanha to scroll them: the row band follows only horizontal scrolling, the
 * column band only vertical scrolling, and the corner neither. The views take no focus, selection,
 * editing or mouse input, so clicks reach the grid beneath. The grid's show, font and style events
 * trigger a new layout through the event filter.
 */
#include "shell/CabecasFixas.h"

#include "shell/GradeFlex.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

// A view of the grid's model that shows its cells at offsets it is given. The grid may scroll
// further than such a view's own range would let it (the last whole row or column can leave an
// empty strip at the end), so the view's range grows to hold any offset it is given.
class VistaFixa : public QTableView {
public:
    // Headers are hidden, and the minimum section size is 1 so that copied sizes down to 1 pixel
    // apply exactly.
    VistaFixa(GradeFlex* grade, const QString& nome)
        : QTableView(grade)
    {
        setObjectName(nome);
        setModel(grade->model());
        setItemDelegate(grade->itemDelegate());
        horizontalHeader()->hide();
        verticalHeader()->hide();
        horizontalHeader()->setMinimumSectionSize(1);
        verticalHeader()->setMinimumSectionSize(1);
        setFocusPolicy(Qt::NoFocus);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        setFrameShape(QFrame::NoFrame);
        setWordWrap(false);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void segue(int x, int y)
    {
        m_x = x;
        m_y = y;
        aplica();
    }

protected:
    // Qt recomputes the scroll ranges here, which can clamp the bars; reapplying restores the
    // stored offsets.
    void updateGeometries() override
    {
        QTableView::updateGeometries();
        aplica();
    }

private:
    void aplica()
    {
        for (auto [barra, valor] :
            { std::pair { horizontalScrollBar(), m_x }, std::pair { verticalScrollBar(), m_y } }) {
            // Example: the grid is scrolled to x 850 while this view's maximum is 800. The maximum
            // grows to 850, so setValue is not clamped.
            if (barra->maximum() < valor)
                barra->setMaximum(valor);
            barra->setValue(valor);
        }
    }

    int m_x = 0;
    int m_y = 0;
};

CabecasFixas::CabecasFixas(GradeFlex* grade)
    : QObject(grade)
    , m_grade(grade)
    , m_linhas(new VistaFixa(grade, QStringLiteral("CabecaLinhas")))
    , m_colunas(new VistaFixa(grade, QStringLiteral("CabecaColunas")))
    , m_canto(new VistaFixa(grade, QStringLiteral("CabecaCanto")))
{
    // Filtering the grid's events lets its show, font and style changes lay the views out again.
    grade->installEventFilter(this);
}

int CabecasFixas::alturaFixas() const
{
    int h = 0;
    // Only fixed rows that exist and are visible count; a fixed count above rowCount is cut to
    // rowCount.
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

void CabecasFixas::copiaSecoes(VistaFixa* vista)
{
    vista->setFont(m_grade->font());
    vista->setShowGrid(m_grade->showGrid());
    vista->setGridStyle(m_grade->gridStyle());
    for (int c = 0; c < m_grade->columnCount(); ++c) {
        // Hidden flags are copied for every section, fixed or not, because the views scroll over
        // the same model coordinates as the grid.
        vista->setColumnHidden(c, m_grade->isColumnHidden(c));
        // Hidden columns keep whatever width the view had; only visible ones are set, and only
        // when they differ.
        if (!m_grade->isColumnHidden(c) && vista->columnWidth(c) != m_grade->columnWidth(c))
            vista->setColumnWidth(c, m_grade->columnWidth(c));
    }
    for (int l = 0; l < m_grade->rowCount(); ++l) {
        vista->setRowHidden(l, m_grade->isRowHidden(l));
        if (!m_grade->isRowHidden(l) && vista->rowHeight(l) != m_grade->rowHeight(l))
            vista->setRowHeight(l, m_grade->rowHeight(l));
    }
}

void CabecasFixas::atualiza()
{
    const QRect area = m_grade->viewport()->geometry();
    // Each band is clipped to the viewport. Example: fixed rows of 60 px in a viewport 40 px high
    // give a band 40 px high.
    const int altura = std::min(alturaFixas(), area.height());
    const int largura = std::min(larguraFixas(), area.width());
    // The row band spans the viewport's width, the column band its height, and the corner their
    // overlap. All start at the viewport's top-left, and each view is raised in turn, so the
    // corner ends up on top.
    const struct {
        VistaFixa* vista;
        QRect retangulo;
    } vistas[] = {
        { m_linhas, QRect(area.x(), area.y(), area.width(), altura) },
        { m_colunas, QRect(area.x(), area.y(), largura, area.height()) },
        { m_canto, QRect(area.x(), area.y(), largura, altura) },
    };
    for (const auto& v : vistas) {
        // Zero fixed rows or columns give an empty rectangle; that view is hidden and not synced.
        if (v.retangulo.isEmpty()) {
            v.vista->hide();
            continue;
        }
        copiaSecoes(v.vista);
        v.vista->setGeometry(v.retangulo);
        v.vista->show();
        v.vista->raise();
    }
    // Offsets are reapplied after the new geometry, since resizing can reset the views' scroll
    // bars.
    acompanha();
}

void CabecasFixas::acompanha()
{
    const int x = m_grade->horizontalScrollBar()->value();
    const int y = m_grade->verticalScrollBar()->value();
    m_linhas->segue(x, 0);
    m_colunas->segue(0, y);
    m_canto->segue(0, 0);
}

bool CabecasFixas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_grade
        && (evento->type() == QEvent::Show || evento->type() == QEvent::FontChange
            || evento->type() == QEvent::StyleChange))
        atualiza();
    // The event is never consumed; the grid still handles it.
    return QObject::eventFilter(objeto, evento);
}
