#pragma once

#include <QString>
#include <QStringList>

// The tables of one kind of entry: the headers that hold the entry keys, the detail rows (one
// per equipment type) and the detail columns that the sheet shows, in the sheet's order.
struct TabelasLancamento {
    QString cabecalho;
    // The header's key, and the detail column that refers to it.
    QString chaveCabecalho;
    QString detalhe;
    QString ligacaoDetalhe;
    QStringList colunas;
    // Further detail columns that the totals views add up although no row shows them.
    QStringList somasExtras;
    // The version log that records each new entry (its key column is the header's key).
    QString versao;
};
