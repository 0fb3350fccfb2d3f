/*
 * Makes QTableWidget a sheet whose leading rows and columns stay in place while the rest scrolls
 * by whole sections, and raises its own Click, DblClick, EnterCell, LeaveCell, KeyPress and Scroll
 * signals. The scroll bars hold pixel offsets, but each change passes through an EixoGrade built
 * fresh from the headers. barraAcionada and barraMudou snap bar moves to sections,
 * acompanhaGeometria recomputes ranges after layout, and vaiPara stores the wanted first row and
 * column before rerunning that layout. SelecaoGradeFlex routes every change of the current cell
 * through antesDeMudar, where a LeaveCell handler can refuse it.
 */
#include "shell/GradeFlex.h"

#include "shell/CabecasFixas.h"
#include "shell/DelegadoGrade.h"
#include "shell/EixoGrade.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>

namespace {
// Example: 1500 twips give 100 pixels. The integer division drops remainders, so 1510 also gives
// 100.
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
        // Only a real change is checked, so setting the same index again never asks the grid. A
        // refused change leaves the current cell and the selection untouched.
        if (indice != currentIndex() && !m_grade->antesDeMudar(indice))
            return;
        QItemSelectionModel::setCurrentIndex(indice, comando);
    }

private:
    GradeFlex* m_grade;
};

GradeFlex::GradeFlex(QWidget* pai)
    : QTableWidget(pai)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // The custom model replaces the default one, so keyboard, mouse and code moves all pass
    // through antesDeMudar.
    setSelectionModel(new SelecaoGradeFlex(model(), this));
    m_delegado = new DelegadoGrade(this);
    setItemDelegate(m_delegado);
    // Tab and Shift+Tab go on to the screen's other controls: the sheet is one stop.
    setTabKeyNavigation(false);
    m_cabecas = new CabecasFixas(this);
    setWordWrap(false);
    // A minimum of 1 keeps the header from raising the 1-pixel rows and narrow columns that
    // setRowHeight and setColWidth can set.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    // A current-cell change made while LeaveCell is being emitted raises no EnterCell.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        if (!m_mudando)
            Q_EMIT EnterCell();
    });
    // Offsets in pixels, always those of whole sections (see EixoGrade).
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (auto direcao : { Qt::Horizontal, Qt::Vertical }) {
        connect(barra(direcao), &QScrollBar::actionTriggered, this,
            [this, direcao](int acao) { barraAcionada(direcao, acao); });
        connect(barra(direcao), &QScrollBar::valueChanged, this,
            [this, direcao](int valor) { barraMudou(direcao, valor); });
    }
    for (auto* cabeca : { horizontalHeader(), verticalHeader() }) {
        // Any change to section sizes or counts recomputes ranges and the first shown sections.
        connect(cabeca, &QHeaderView::sectionResized, this, [this] { acompanhaGeometria(); });
        connect(cabeca, &QHeaderView::sectionCountChanged, this, [this] { acompanhaGeometria(); });
    }
}

QScrollBar* GradeFlex::barra(Qt::Orientation direcao) const
{
    return direcao == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
}

EixoGrade GradeFlex::eixo(Qt::Orientation direcao) const
{
    const bool vertical = direcao == Qt::Vertical;
    const QHeaderView* cabeca = vertical ? verticalHeader() : horizontalHeader();
    QList<int> tamanhos;
    // Hidden sections count as size 0, so EixoGrade never starts on them.
    for (int s = 0; s < cabeca->count(); ++s)
        tamanhos.append(cabeca->isSectionHidden(s) ? 0 : cabeca->sectionSize(s));
    // As the table itself does: when every cell fits without scroll bars, none is needed.
    QSize area = viewport()->size();
    const QSize maxima = maximumViewportSize();
    // maximumViewportSize is the room without scroll bars. When both header lengths fit in it,
    // that larger room is used, so no offset range is kept for bars that are about to disappear.
    if (maxima.width() >= horizontalHeader()->length() && maxima.height() >= verticalHeader()->length())
        area = maxima;
    return EixoGrade(tamanhos, vertical ? m_fixasLinhas : m_fixasColunas, vertical ? area.height() : area.width());
}

void GradeFlex::updateGeometries()
{
    // The table sets ranges in pixels and may move the bars on the way; the whole-section ranges
    // and the first row and column shown are set again right after.
    const bool ajustando = m_ajustando;
    // Saved and restored rather than cleared, so a nested call inside acompanhaGeometria keeps the
    // outer flag set. The acompanhaGeometria below then only asks the outer run to loop again.
    m_ajustando = true;
    QTableWidget::updateGeometries();
    m_ajustando = ajustando;
    acompanhaGeometria();
}

bool GradeFlex::viewportEvent(QEvent* evento)
{
    const bool tratado = QTableWidget::viewportEvent(evento);
    // The table lays its items out again after a change of font; the scroll follows from there.
    if (evento->type() == QEvent::FontChange)
        m_fonteMudou = true;
    // A resize reruns the layout, and the size comparison there keeps the current cell in view.
    if (evento->type() == QEvent::Resize)
        acompanhaGeometria();
    return tratado;
}

void GradeFlex::acompanhaGeometria()
{
    // Virtual calls can reach here from the constructor before m_cabecas exists; those early calls
    // are ignored.
    if (!m_cabecas)
        return;
    // Entered again while adjusting, since setRange or setValue can trigger geometry updates: the
    // outer call is asked for another pass instead of recursing.
    if (m_ajustando) {
        m_refazer = true;
        return;
    }
    m_ajustando = true;
    // A view of another size or font still shows the current cell whole, so that what is typed
    // next goes where the user sees it.
    bool mostraAtual = false;
    const QModelIndex atual = currentIndex();
    // A scroll bar that appears or goes away changes the room for the cells: once more then.
    for (int vez = 0; vez < 4; ++vez) {
        m_refazer = false;
        // Once set, mostraAtual stays true for the later passes.
        mostraAtual = mostraAtual || m_fonteMudou || viewport()->size() != m_areaVista;
        for (auto direcao : { Qt::Vertical, Qt::Horizontal }) {
            const EixoGrade e = eixo(direcao);
            // The stored first section is clamped first, because section sizes or the room may
            // have shrunk.
            primeira(direcao) = e.limita(primeira(direcao));
            if (mostraAtual && atual.isValid())
                primeira(direcao) = e.mostra(direcao == Qt::Vertical ? atual.row() : atual.column(), primeira(direcao));
            // The range ends at the offset of the last possible first section, and the value is
            // always a whole section's offset. barraMudou ignores both sets because m_ajustando is
            // true.
            barra(direcao)->setRange(0, e.deslocamento(e.primeiraMaxima()));
            barra(direcao)->setValue(e.deslocamento(primeira(direcao)));
        }
        if (!m_refazer)
            break;
    }
    // Stored after the loop, so the next run compares with the size this one settled on.
    m_areaVista = viewport()->size();
    m_fonteMudou = false;
    m_ajustando = false;
    m_cabecas->atualiza();
    // Scroll is emitted only if the first row or column actually changed.
    avisaRolagem();
}

void GradeFlex::barraAcionada(Qt::Orientation direcao, int acao)
{
    QScrollBar* b = barra(direcao);
    const EixoGrade e = eixo(direcao);
    const int atual = e.limita(primeira(direcao));
    int nova = atual;
    switch (acao) {
    case QAbstractSlider::SliderSingleStepAdd:
        nova = e.seguinte(atual);
        break;
    case QAbstractSlider::SliderSingleStepSub:
        nova = e.anterior(atual);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        nova = e.paginaSeguinte(atual);
        break;
    case QAbstractSlider::SliderPageStepSub:
        nova = e.paginaAnterior(atual);
        break;
    case QAbstractSlider::SliderToMinimum:
        nova = e.primeiraMinima();
        break;
    case QAbstractSlider::SliderToMaximum:
        nova = e.primeiraMaxima();
        break;
    case QAbstractSlider::SliderMove: {
        // A dragged slider takes the nearest section; the wheel moves at least one.
        const int posicao = b->sliderPosition();
        // Example: value 30 and slider position 35 with the slider not pressed give sentido +1.
        // The first section whose offset is at least 35 is chosen, so a small step still moves a
        // section.
        const int sentido = b->isSliderDown() ? 0 : (posicao > b->value()) - (posicao < b->value());
        nova = e.primeiraEm(posicao, sentido);
        break;
    }
    default:
        // Other actions leave the bar as it is.
        return;
    }
    // actionTriggered comes before the slider applies the action, so the position set here
    // replaces the pixel step with a whole section's offset. The resulting value change then
    // reaches barraMudou already whole.
    b->setSliderPosition(e.deslocamento(nova));
}

void GradeFlex::barraMudou(Qt::Orientation direcao, int valor)
{
    // Values set during layout are already whole; ignoring them keeps this from working against
    // acompanhaGeometria.
    if (m_ajustando)
        return;
    // A value set from code is taken to a whole section too, in the direction it moved.
    const EixoGrade e = eixo(direcao);
    const int anterior = e.deslocamento(primeira(direcao));
    primeira(direcao) = e.primeiraEm(valor, (valor > anterior) - (valor < anterior));
    const int inteiro = e.deslocamento(primeira(direcao));
    // Setting the snapped value re-enters this method with a whole offset. That call finds no
    // difference and sets nothing more.
    if (inteiro != valor)
        barra(direcao)->setValue(inteiro);
    avisaRolagem();
}

void GradeFlex::vaiPara(int topo, int esquerda)
{
    // The wanted first row and column are stored as given; the layout run then takes them to whole
    // sections and moves the bars.
    m_topo = topo;
    m_esquerda = esquerda;
    acompanhaGeometria();
}

void GradeFlex::avisaRolagem()
{
    // Compared with the last announced values, so layout runs that move nothing emit no Scroll.
    if (m_topo == m_topoAvisado && m_esquerda == m_esquerdaAvisada)
        return;
    m_topoAvisado = m_topo;
    m_esquerdaAvisada = m_esquerda;
    Q_EMIT Scroll();
}

void GradeFlex::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    // Runs after the table moves its cells; m_cabecas is told to follow.
    m_cabecas->acompanha();
}

void GradeFlex::scrollTo(const QModelIndex& indice, ScrollHint dica)
{
    if (!indice.isValid())
        return;
    // Any other hint, EnsureVisible included, scrolls only as far as needed.
    const auto lugar = dica == PositionAtTop ? EixoGrade::Lugar::Inicio
        : dica == PositionAtBottom           ? EixoGrade::Lugar::Fim
        : dica == PositionAtCenter           ? EixoGrade::Lugar::Centro
                                             : EixoGrade::Lugar::Visivel;
    // Both axes are computed from the current first row and column and applied together through
    // vaiPara, so the table's own pixel scrolling is never used.
    vaiPara(eixo(Qt::Vertical).mostra(indice.row(), m_topo, lugar),
        eixo(Qt::Horizontal).mostra(indice.column(), m_esquerda, lugar));
}

QModelIndex GradeFlex::indexAt(const QPoint& ponto) const
{
    // A fixed section is shown where it would be without scrolling.
    auto secaoFixa = [](const QHeaderView* cabeca, int fixas, int pos) {
        for (int s = 0; s < std::min(fixas, cabeca->count()); ++s)
            if (!cabeca->isSectionHidden(s) && pos >= cabeca->sectionPosition(s)
                && pos < cabeca->sectionPosition(s) + cabeca->sectionSize(s))
                return s;
        return -1;
    };
    // Points in the band of fixed rows or columns are matched against header positions without the
    // scroll offset, since fixed cells are drawn where they would be unscrolled. rowAt and
    // columnAt handle the rest.
    const int linha = ponto.y() < m_cabecas->alturaFixas() ? secaoFixa(verticalHeader(), m_fixasLinhas, ponto.y())
                                                           : rowAt(ponto.y());
    const int coluna = ponto.x() < m_cabecas->larguraFixas() ? secaoFixa(horizontalHeader(), m_fixasColunas, ponto.x())
                                                             : columnAt(ponto.x());
    if (linha < 0 || coluna < 0)
        return {};
    return model()->index(linha, coluna);
}

QRect GradeFlex::visualRect(const QModelIndex& indice) const
{
    QRect r = QTableWidget::visualRect(indice);
    if (!indice.isValid() || r.isNull())
        return r;
    // Adding the offset cancels the scroll the table applies, placing fixed cells where they are
    // drawn.
    if (indice.row() < m_fixasLinhas)
        r.translate(0, verticalOffset());
    if (indice.column() < m_fixasColunas)
        r.translate(horizontalOffset(), 0);
    return r;
}

bool GradeFlex::antesDeMudar(const QModelIndex& novo)
{
    // A fixed cell can never become current.
    if (novo.isValid() && celulaFixa(novo.row(), novo.column()))
        return false;
    // With no current cell there is nothing to leave. m_mudando blocks a nested check when a
    // LeaveCell handler moves the cell itself.
    if (currentIndex().isValid() && !m_mudando) {
        // Cleared before the signal so only a refusal made during this emission counts, and
        // cleared again after it is read.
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
    // New rows may fall into the fixed range, so the fixed styling is applied again.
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
    // A changed fixed count changes which section can be first, so the layout is rerun.
    acompanhaGeometria();
}

void GradeFlex::setFixedCols(int n)
{
    m_fixasColunas = n;
    estilizaFixas();
    acompanhaGeometria();
}

void GradeFlex::estilizaFixas()
{
    // Visits every cell and creates an item for each fixed one through celula. A background set
    // earlier is kept, but the flags are always reset, so fixed cells cannot be selected.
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
    // Items are created on demand. The getters below read QTableWidget::item and return defaults
    // for an empty cell, while the setters go through here.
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
    // Goes through the selection model, so the move passes antesDeMudar and can be refused or
    // blocked on a fixed cell.
    setCurrentCell(linha, coluna);
}

void GradeFlex::setTopRow(int linha)
{
    vaiPara(linha, m_esquerda);
}

void GradeFlex::setLeftCol(int coluna)
{
    vaiPara(m_topo, coluna);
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
    // The round trip loses precision: setColWidth(1510) followed by colWidth returns 1500.
    return columnWidth(coluna) * TwipsPorPixel;
}

void GradeFlex::setRowHeight(int linha, int twips)
{
    // Kept at 1 or more, since fewer than 15 twips would otherwise give a height of 0.
    QTableWidget::setRowHeight(linha, std::max(1, twips / TwipsPorPixel));
}

QRect GradeFlex::retanguloCelula(int linha, int coluna) const
{
    // Uses the overridden visualRect, so fixed cells report the place where they are drawn.
    return visualRect(model()->index(linha, coluna));
}

void GradeFlex::Clear()
{
    // clearContents deletes every item, fixed ones too, so the fixed ones are created again with
    // their style.
    clearContents();
    estilizaFixas();
}

void GradeFlex::notaMouse(const QPoint& ponto)
{
    const QModelIndex indice = indexAt(ponto);
    // Both are -1 when the point hits no cell.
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
    // Only a release over a cell raises Click.
    if (!fimDuploClique && indexAt(evento->position().toPoint()).isValid())
        Q_EMIT Click();
}

void GradeFlex::mouseDoubleClickEvent(QMouseEvent* evento)
{
    QTableWidget::mouseDoubleClickEvent(evento);
    // A press, release, double click and release therefore yield Click, then DblClick, and no
    // second Click.
    m_duploClique = true;
    if (indexAt(evento->position().toPoint()).isValid())
        Q_EMIT DblClick();
}

QString GradeFlex::textoMostrado(int linha, int coluna) const
{
    const QModelIndex indice = model()->index(linha, coluna);
    QStyleOptionViewItem opcao;
    // Built like the view's own option, so the delegate decides the text just as paint would for
    // the cell now, cuts at the viewport edge included.
    initViewItemOption(&opcao);
    opcao.rect = visualRect(indice);
    return m_delegado->opcaoMostrada(opcao, indice).text;
}

std::optional<QModelIndex> GradeFlex::celulaExtrema(bool primeira) const
{
    const auto procura = [&](const std::function<bool(int, int)>& aceita) -> std::optional<QModelIndex> {
        const int linhas = rowCount() - m_fixasLinhas;
        const int colunas = columnCount() - m_fixasColunas;
        for (int k = 0; k < linhas * colunas; ++k) {
            // Data cells are walked row by row, and k counts from the end when the last cell is
            // wanted. Example: 4 rows and 3 columns with one of each fixed give 3 by 2 data cells;
            // n=5 is row 3, column 2.
            const int n = primeira ? k : linhas * colunas - 1 - k;
            const int l = m_fixasLinhas + n / colunas;
            const int c = m_fixasColunas + n % colunas;
            if (!aceita || aceita(l, c))
                return model()->index(l, c);
        }
        return std::nullopt;
    };
    // When m_celulasDeEntrada is set, only cells it accepts are tried first. If none is accepted,
    // any data cell is taken.
    if (m_celulasDeEntrada)
        if (auto celula = procura(m_celulasDeEntrada))
            return celula;
    return procura({});
}

QModelIndex GradeFlex::moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores)
{
    // Ctrl+Home and Ctrl+End go to the first or last data cell; with no data cell the current
    // index stays.
    if ((acao == MoveHome || acao == MoveEnd) && (modificadores & Qt::ControlModifier))
        return celulaExtrema(acao == MoveHome).value_or(currentIndex());
    // A move that would end on a head ends on the first row or column of data.
    const QModelIndex indice = QTableWidget::moveCursor(acao, modificadores);
    if (!indice.isValid() || !celulaFixa(indice.row(), indice.column()))
        return indice;
    // Example: with one fixed row, moving up from row 1 lands on row 0 and is pushed back to row
    // 1. An index pushed outside the table keeps the current cell.
    const int linha = std::max(indice.row(), m_fixasLinhas);
    const int coluna = std::max(indice.column(), m_fixasColunas);
    return linha < rowCount() && coluna < columnCount() ? model()->index(linha, coluna) : currentIndex();
}

void GradeFlex::keyPressEvent(QKeyEvent* evento)
{
    const bool inicio = evento->matches(QKeySequence::MoveToStartOfDocument);
    if (inicio || evento->matches(QKeySequence::MoveToEndOfDocument)) {
        // The base class moves through moveCursor, which picks the extreme cell.
        QTableWidget::keyPressEvent(evento);
        // Also when the cell was current already; as in a spreadsheet, Ctrl+Home shows the sheet
        // from its start.
        if (currentIndex() == celulaExtrema(inicio)) {
            if (inicio)
                vaiPara(eixo(Qt::Vertical).primeiraMinima(), eixo(Qt::Horizontal).primeiraMinima());
            scrollTo(currentIndex());
        }
        return;
    }
    const QString texto = evento->text();
    // Tab and Backtab carry text but are kept out of KeyPress, so the base class passes them on
    // and focus moves on.
    const bool navegacao = evento->key() == Qt::Key_Tab || evento->key() == Qt::Key_Backtab;
    // A single printable character, Enter, Escape or Backspace becomes KeyPress with its code and
    // is consumed. Edit triggers are off, so no cell editor opens.
    if (!navegacao && texto.size() == 1
        && (texto[0].isPrint() || texto[0] == u'\r' || texto[0] == u'\x1b' || texto[0] == u'\b')) {
        Q_EMIT KeyPress(texto[0].unicode());
        evento->accept();
        return;
    }
    // Other keys, such as arrows and paging, keep the table's handling through moveCursor.
    QTableWidget::keyPressEvent(evento);
}
