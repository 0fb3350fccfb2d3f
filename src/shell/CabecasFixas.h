#pragma once

#include <QObject>

class QTableView;
class GradeFlex;

// Keeps a grid's fixed rows and columns in view while its cells scroll, as the original grid
// control did: three views of the same model laid over the grid (head rows, head columns and
// their corner), following its sizes and scrolling. Clicks pass through them to the grid.
class CabecasFixas : public QObject {
    Q_OBJECT
public:
    explicit CabecasFixas(GradeFlex* grade);

    // Height of the fixed rows and width of the fixed columns, in pixels.
    int alturaFixas() const;
    int larguraFixas() const;
    // Lays the views out again (after a change of size, fixed counts or sections).
    void atualiza();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QTableView* criaVista();
    void copiaSecoes(QTableView* vista);

    GradeFlex* m_grade;
    QTableView* m_linhas;
    QTableView* m_colunas;
    QTableView* m_canto;
};
