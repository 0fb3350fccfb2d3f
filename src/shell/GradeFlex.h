#pragma once

#include <QColor>
#include <QTableWidget>
#include <functional>
#include <optional>

class CabecasFixas;
class DelegadoGrade;
class EixoGrade;
class QScrollBar;

// The entry grids: a table addressed as the original grid control was. Row 0 and column 0
// (FixedRows/FixedCols of them) are the fixed heads and are ordinary cells here, so
// TextMatrix(row, col) reaches heads and data alike. Row()/Col() are the current cell, which
// never lands on a fixed cell. LeaveCell is emitted before the current cell changes (while
// Row()/Col() still name the old one); a handler may keep the cell with recusaMudanca().
// Widths and heights are in twips (15 to a pixel). The cells scroll by whole rows and columns:
// TopRow()/LeftCol() are the first scrollable row and column shown, and they always start right
// after the fixed rows and columns; a change of the view's size or font scrolls just enough to
// show the current cell whole.
class GradeFlex : public QTableWidget {
    Q_OBJECT
public:
    explicit GradeFlex(QWidget* pai = nullptr);

    int Rows() const { return rowCount(); }
    void setRows(int linhas);
    int Cols() const { return columnCount(); }
    void setCols(int colunas);
    int FixedRows() const { return m_fixasLinhas; }
    void setFixedRows(int n);
    int FixedCols() const { return m_fixasColunas; }
    void setFixedCols(int n);

    QString TextMatrix(int linha, int coluna) const;
    void setTextMatrix(int linha, int coluna, const QString& texto);

    int Row() const { return currentRow(); }
    int Col() const { return currentColumn(); }
    // Makes the cell current (LeaveCell first); fixed cells are refused.
    void setCelulaAtual(int linha, int coluna);
    void setRow(int linha) { setCelulaAtual(linha, Col() < 0 ? m_fixasColunas : Col()); }
    void setCol(int coluna) { setCelulaAtual(Row() < 0 ? m_fixasLinhas : Row(), coluna); }
    // Cell under the mouse at its last press or release on the grid (-1 when none yet, or
    // outside every cell).
    int MouseRow() const { return m_mouseLinha; }
    int MouseCol() const { return m_mouseColuna; }
    int TopRow() const { return m_topo; }
    void setTopRow(int linha);
    int LeftCol() const { return m_esquerda; }
    void setLeftCol(int coluna);

    // Looks of one cell.
    void setCellBackColor(int linha, int coluna, const QColor& cor);
    QColor cellBackColor(int linha, int coluna) const;
    void setCellForeColor(int linha, int coluna, const QColor& cor);
    void setCellFontBold(int linha, int coluna, bool negrito);
    bool cellFontBold(int linha, int coluna) const;
    void setCellFontItalic(int linha, int coluna, bool italico);
    bool cellFontItalic(int linha, int coluna) const;
    void setCellAlignment(int linha, int coluna, Qt::Alignment alinhamento);
    Qt::Alignment cellAlignment(int linha, int coluna) const;

    void setColWidth(int coluna, int twips);
    int colWidth(int coluna) const;
    void setRowHeight(int linha, int twips);
    // Cell rectangle in the grid's viewport coordinates, where the cell is shown (for placing an
    // editor over it); a fixed cell's is where its fixed row or column shows it.
    QRect retanguloCelula(int linha, int coluna) const;

    // Empties every cell's text and looks; rows and columns stay.
    void Clear();

    // The cells the user types into: Ctrl+Home and Ctrl+End go to the first and the last of them
    // (row by row), or to the first and the last data cell when there are none (or no rule).
    void setCelulasDeEntrada(std::function<bool(int linha, int coluna)> aceita)
    {
        m_celulasDeEntrada = std::move(aceita);
    }
    // The text a cell shows where it is now: its own, or less where the edge of the view cuts it.
    QString textoMostrado(int linha, int coluna) const;

    // Called from a LeaveCell handler: the current cell stays where it is.
    void recusaMudanca() { m_recusada = true; }
    bool celulaFixa(int linha, int coluna) const { return linha < m_fixasLinhas || coluna < m_fixasColunas; }

    // Brings a cell into view by whole rows and columns, never under the fixed ones.
    void scrollTo(const QModelIndex& indice, ScrollHint dica = EnsureVisible) override;
    // Where the fixed rows and columns show their cells, a point finds those cells, and their
    // rectangles are where they are shown.
    QModelIndex indexAt(const QPoint& ponto) const override;
    QRect visualRect(const QModelIndex& indice) const override;

Q_SIGNALS:
    void LeaveCell();
    void EnterCell();
    void Click();
    void DblClick();
    // Character typed on the grid (its code: 13 Enter, 27 Esc, or the character's code).
    void KeyPress(int codigo);
    // The first scrollable row or column shown has changed.
    void Scroll();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    QModelIndex moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* evento) override;

private:
    CabecasFixas* m_cabecas = nullptr;
    DelegadoGrade* m_delegado = nullptr;
    std::function<bool(int, int)> m_celulasDeEntrada;
    friend class SelecaoGradeFlex;
    // From the selection model: true when the change may go on.
    bool antesDeMudar(const QModelIndex& novo);
    QTableWidgetItem* celula(int linha, int coluna);
    void estilizaFixas();
    void notaMouse(const QPoint& ponto);
    // The first or the last cell Ctrl+Home and Ctrl+End go to.
    std::optional<QModelIndex> celulaExtrema(bool primeira) const;

    // Scrolling by whole sections.
    EixoGrade eixo(Qt::Orientation direcao) const;
    QScrollBar* barra(Qt::Orientation direcao) const;
    int& primeira(Qt::Orientation direcao) { return direcao == Qt::Vertical ? m_topo : m_esquerda; }
    // Scroll ranges and positions again after a change of size, sections or fixed counts.
    void acompanhaGeometria();
    void barraAcionada(Qt::Orientation direcao, int acao);
    void barraMudou(Qt::Orientation direcao, int valor);
    void vaiPara(int topo, int esquerda);
    void avisaRolagem();

    int m_fixasLinhas = 1;
    int m_fixasColunas = 1;
    bool m_recusada = false;
    bool m_mudando = false;
    bool m_duploClique = false;
    int m_mouseLinha = -1;
    int m_mouseColuna = -1;
    int m_topo = 1;
    int m_esquerda = 1;
    int m_topoAvisado = 1;
    int m_esquerdaAvisada = 1;
    bool m_ajustando = false;
    bool m_refazer = false;
    // The viewport's size when the scroll was last set, and a change of font since.
    QSize m_areaVista;
    bool m_fonteMudou = false;
};
