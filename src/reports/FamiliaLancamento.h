#pragma once

#include <QString>
#include <QStringList>

// The tables of one kind of entry, as the report queries read them: a header table, its detail
// table and the detail's numeric columns that the entry screens store (the economic detail's
// "resultado" is never stored, nor written to a report).
struct FamiliaLancamento {
    QString cabecalho;
    QString chaveCabecalho;
    QString detalhe;
    QString chaveDetalhe; // the detail's column that holds the header's key
    QStringList colunasValor;

    static const FamiliaLancamento& Economica();
    static const FamiliaLancamento& Estatistica();
};
