#pragma once

#include <QString>
#include <QVector>

// Where an entry sheet keeps what a save reads: the rows the user types into, the rows stored
// (in the order of the detail columns, TabelasLancamento::colunas), and what an empty input
// cell of a column with data becomes before it is stored.
struct FolhaLancamento {
    QVector<int> entradas;
    QVector<int> gravadas;
    QString zero;
};
