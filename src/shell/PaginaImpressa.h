#pragma once

#include <QString>
#include <functional>

class Impressora;

// The frame of every printed page: header, dashed rule, footer with the page number, and the
// page break before a line that would pass the limit.
void ImprimeCabecalho(Impressora& impressora, const QString& cabecalho, const QString& titulo);
void ImprimeLinhaTracejada(Impressora& impressora);
void ImprimeRodape(Impressora& impressora);
void ImprimeLinha(
    Impressora& impressora, const QString& linha, const QString& cabecalho, const QString& titulo, int limite);
// The same for a printout with a header of its own, which imprimeCabecalho prints.
void ImprimeLinha(
    Impressora& impressora, const QString& linha, int limite, const std::function<void()>& imprimeCabecalho);

// Runs the printout's body, prints the last page's footer and ends the document; returns its
// number of pages. A failure cancels the document and is thrown on.
int ImprimeDocumento(Impressora& impressora, const std::function<void()>& corpo);

// The limit for one line: the printable height less two text lines, less one line per line
// break inside the text, all in the height of "X" measured at the printout's start.
int LimiteLinha(const Impressora& impressora, int alturaX, const QString& linha);
