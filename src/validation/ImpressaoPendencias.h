#pragma once

#include "validation/ResultadoValidacao.h"

#include <QString>
#include <vector>

class Impressora;

// The printed list of the problems a validation run found: each failed line with " E", its
// code and its detail, on pages whose header carries the date on its first line and the fixed
// title "Relação de problemas encontrados na verificação de Pendências". An entry is never
// split: one that would reach the page's last two lines starts a new page.
namespace ImpressaoPendencias {

// The header text: company and month as their lists show them.
QString TextoCabecalho(const QString& empresa, const QString& mesAno);

// The printed entry of a result line: its text, " E" and the code, CR LF and the detail.
QString Entrada(const LinhaResultado& linha, const QString& detalhe);

void ImprimeCabecalhoPendencia(Impressora& impressora, const QString& cabecalho);
void ImprimeLinhaPendencia(Impressora& impressora, const QString& texto, const QString& cabecalho, int limite);

// Prints the failed lines in list order in Courier 8 (the orientation is the printer's) and
// ends the document; returns its number of pages. A failure cancels the document and throws.
int imprime(Impressora& impressora, const QString& cabecalho, const std::vector<LinhaResultado>& linhas);

} // namespace ImpressaoPendencias
