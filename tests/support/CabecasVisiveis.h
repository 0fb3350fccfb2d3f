#pragma once

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QRect>

class GradeFlex;

// What a user sees on a grid with fixed rows and columns, read through the views' own geometry.

// The cell shown at a point of the grid's viewport: the topmost view laid over the grid that
// covers the point, else the grid's own cell there (invalid where no cell is drawn).
QModelIndex celulaMostrada(const GradeFlex& grade, const QPoint& ponto);

// The part of the grid's viewport where its scrollable cells are shown: below its fixed rows and
// right of its fixed columns.
QRect areaDasCelulas(const GradeFlex& grade);

struct CabecasVistas {
    QList<int> linhas; // value rows whose label was checked
    QList<int> colunas; // value columns whose head was checked
};

// Checks (with EXPECT) that beside every value row in view its own label is shown, above every
// value column in view its own head, that the fixed rows and columns cover the viewport's whole
// width and height, and that the first row and column shown start at the fixed ones' edge.
CabecasVistas confereCabecas(const GradeFlex& grade);

// Checks (with EXPECT) what the scroll position leaves in view: no empty strip at the far end of
// the rows or the columns where the one before the first shown would fit whole, and in a cell that
// the edge of the view cuts, a number shown whole where it fits (where it stands, or in the part
// in view) and without any digit where it does not, and no label of a row that the bottom edge cuts
// across its text. Returns the value columns that the right edge cuts.
QList<int> confereRecorte(const GradeFlex& grade);
