#pragma once

#include <QObject>

class GradeFlex;
class VistaFixa;

// Keeps a grid's fixed rows and columns in view while its cells scroll, as the original grid
// control did: three views of the same model laid over the grid's viewport (the head rows along
// its whole width, the head columns along its whole height, and their corner), with the grid's
// column widths, row heights and scroll offsets. Clicks pass through them to the grid.
class CabecasFixas : public QObject {
    Q_OBJECT
public:
    explicit CabecasFixas(GradeFlex* grade);

    // Height of the fixed rows and width of the fixed columns, in pixels.
    int alturaFixas() const;
    int larguraFixas() const;
    // Lays the views out again over the viewport, with the grid's sections and font (after a
    // change of size, fixed counts or sections), then acompanha().
    void atualiza();
    // The views take the grid's scroll offsets.
    void acompanha();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void copiaSecoes(VistaFixa* vista);

    GradeFlex* m_grade;
    VistaFixa* m_linhas;
    VistaFixa* m_colunas;
    VistaFixa* m_canto;
};
