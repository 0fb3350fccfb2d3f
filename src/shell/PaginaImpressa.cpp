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
    if (impressora.currentY() >= limite) {
        ImprimeRodape(impressora);
        impressora.novaPagina();
        ImprimeCabecalho(impressora, cabecalho, titulo);
    }
    impressora.imprime(linha);
}

int LimiteLinha(const Impressora& impressora, int alturaX, const QString& linha)
{
    const int alturaUtil = static_cast<int>(std::lround(impressora.alturaArea() - 2.0 * alturaX));
    return alturaUtil - alturaX * ContaOcorrencias(linha, QStringLiteral("\r\n"), false);
}
