#pragma once

#include <QSet>
#include <QString>

class CelulasPlanilha;
class Impressora;

// The header lists of an entry screen, as their texts show them (empty when nothing is chosen).
struct CabecalhoImpressao {
    QString empresa;
    QString mesAno;
    QString rede;
    QString area;
    QString linha;
    QString servico;
    QString equipamento;
};

// An entry sheet printed as it stands on the screen: the header lists above fixed-width
// columns (labels 40 characters, values 20, never cut), on landscape pages in Courier 8 with
// the printed page frame.
class ImpressaoPlanilha {
public:
    // titulo: the page frame's second title; omitidas: sheet rows that are not printed.
    explicit ImpressaoPlanilha(QString titulo, QSet<int> omitidas = {});

    // The six header lines, joined by CR LF.
    static QString BlocoCabecalho(const CabecalhoImpressao& cabecalho);
    // The printed line of a sheet row; row 0 carries "DISCRIMINAÇÃO" in its label field.
    static QString LinhaCorpo(const CelulasPlanilha& celulas, int linha);

    // Prints the whole document and ends it; returns its number of pages. A failure throws,
    // after the document has been cancelled.
    int imprime(Impressora& impressora, const CelulasPlanilha& celulas, const CabecalhoImpressao& cabecalho) const;

private:
    QString m_titulo;
    QSet<int> m_omitidas;
};
