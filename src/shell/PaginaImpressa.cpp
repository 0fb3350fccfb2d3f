/*
 * Prints the frame around a printout's lines: a header block, a dashed rule, and a footer with the
 * page number. ImprimeLinha checks the printer's vertical position against a limit before each
 * line. Once the limit is reached, it closes the page with the footer, starts a new one and prints
 * the header again. ImprimeDocumento runs a body and then prints the last footer and ends the
 * document, or cancels it if the body throws.
 */
#include "shell/PaginaImpressa.h"

#include "platform/Impressora.h"
#include "shell/Global.h"

#include <cmath>

void ImprimeCabecalho(Impressora& impressora, const QString& cabecalho, const QString& titulo)
{
    impressora.imprime(QStringLiteral("ZEL - Tabulor ") + VersaoTexto());
    impressora.imprime(QString());
    impressora.imprime(cabecalho);
    impressora.imprime(QString());
    impressora.imprime(titulo);
    ImprimeLinhaTracejada(impressora);
    impressora.imprime(QString());
}

void ImprimeLinhaTracejada(Impressora& impressora)
{
    impressora.setCurrentX(0);
    const QString traco = QStringLiteral("-");
    // Starting from x 0, a dash is added only while the next one still fits inside larguraArea, so
    // the rule stops short of the right edge.
    while (impressora.currentX() + impressora.larguraTexto(traco) <= impressora.larguraArea())
        impressora.imprime(traco, true);
    impressora.imprime(QString());
}

void ImprimeRodape(Impressora& impressora)
{
    ImprimeLinhaTracejada(impressora);
    impressora.imprime(QStringLiteral("Página: ") + QString::number(impressora.pagina()));
}

void ImprimeLinha(
    Impressora& impressora, const QString& linha, const QString& cabecalho, const QString& titulo, int limite)
{
    ImprimeLinha(impressora, linha, limite, [&] { ImprimeCabecalho(impressora, cabecalho, titulo); });
}

void ImprimeLinha(
    Impressora& impressora, const QString& linha, int limite, const std::function<void()>& imprimeCabecalho)
{
    // The check comes before the line is printed, so a line starting at or past limite goes to a
    // new page. The footer is printed first, so it carries the number of the page being closed.
    if (impressora.currentY() >= limite) {
        ImprimeRodape(impressora);
        impressora.novaPagina();
        imprimeCabecalho();
    }
    impressora.imprime(linha);
}

int ImprimeDocumento(Impressora& impressora, const std::function<void()>& corpo)
{
    try {
        corpo();
        ImprimeRodape(impressora);
        impressora.fimDocumento();
        return impressora.pagina();
    } catch (...) {
        impressora.cancelaDocumento();
        throw;
    }
}

int LimiteLinha(const Impressora& impressora, int alturaX, const QString& linha)
{
    // For example, an area 1000 high with alturaX 20 gives 960; a text holding two "\r\n" then
    // gets a limit of 960 - 40 = 920.
    const int alturaUtil = static_cast<int>(std::lround(impressora.alturaArea() - 2.0 * alturaX));
    return alturaUtil - alturaX * ContaOcorrencias(linha, QStringLiteral("\r\n"), false);
}
