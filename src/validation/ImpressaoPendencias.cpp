/*
 * Builds and prints the list of failed validation lines. TextoCabecalho and Entrada make the
 * texts, ImprimeCabecalhoPendencia prints a page's heading block, and imprime runs the whole
 * document through ImprimeDocumento. Every entry goes through ImprimeLinhaPendencia, which hands
 * ImprimeLinha the heading printer as its callback, so a page that ImprimeLinha starts repeats the
 * heading.
 */
#include "validation/ImpressaoPendencias.h"

#include "database/Banco.h"
#include "platform/Impressora.h"
#include "platform/Relogio.h"
#include "shell/Global.h"
#include "shell/PaginaImpressa.h"
#include "validation/RetornaDetalheErro.h"

#include <cmath>

namespace ImpressaoPendencias {

QString TextoCabecalho(const QString& empresa, const QString& mesAno)
{
    // For example, company "X" and month "03/2007" give "EMPRESA: X", five spaces, then "MÊS/ANO
    // REFERÊNCIA: 03/2007".
    return QStringLiteral("EMPRESA: ") + empresa + QString(5, u' ') + QStringLiteral("MÊS/ANO REFERÊNCIA: ") + mesAno;
}

QString Entrada(const LinhaResultado& linha, const QString& detalhe)
{
    // For rule 47 this is the list text, then " E47", CR LF, and the detail text.
    return MontaLinhaLista(linha.codigo, linha.resultado) + QStringLiteral(" E") + QString::number(linha.codigo)
        + QStringLiteral("\r\n") + detalhe;
}

void ImprimeCabecalhoPendencia(Impressora& impressora, const QString& cabecalho)
{
    impressora.imprime(QStringLiteral("ZEL - Tabulor ") + VersaoTexto() + QStringLiteral(" - ")
        + Relogio::hoje().toString(QStringLiteral("dd/MM/yyyy")));
    impressora.imprime(QString());
    impressora.imprime(QStringLiteral("Relação de problemas encontrados na verificação de Pendências"));
    impressora.imprime(QString());
    impressora.imprime(cabecalho);
    ImprimeLinhaTracejada(impressora);
    impressora.imprime(QString());
}

void ImprimeLinhaPendencia(Impressora& impressora, const QString& texto, const QString& cabecalho, int limite)
{
    ImprimeLinha(impressora, texto, limite, [&] { ImprimeCabecalhoPendencia(impressora, cabecalho); });
}

int imprime(Impressora& impressora, const QString& cabecalho, const std::vector<LinhaResultado>& linhas)
{
    return ImprimeDocumento(impressora, [&] {
        // Measured in the printout's own font.
        impressora.defineFonte(QStringLiteral("Courier"), 8);
        // The height of one line, rounded to whole units. It must be taken after defineFonte, so
        // that LimiteLinha measures entries in the printout's font.
        const int alturaX = static_cast<int>(std::lround(impressora.alturaTexto(QStringLiteral("X"))));
        // One connection for every detail of the printout.
        auto banco = Banco::abre();
        ImprimeCabecalhoPendencia(impressora, cabecalho);
        for (const LinhaResultado& linha : linhas) {
            // Only failed lines are printed, even though the caller passes every line of the
            // result list.
            if (!linha.resultado.erro)
                continue;
            const QString entrada = Entrada(linha, RetornaDetalheErro(*banco, linha.codigo, linha.resultado));
            ImprimeLinhaPendencia(impressora, entrada, cabecalho, LimiteLinha(impressora, alturaX, entrada));
        }
    });
}

} // namespace ImpressaoPendencias
