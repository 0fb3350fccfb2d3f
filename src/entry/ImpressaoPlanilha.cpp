/*
 * Lays an entry sheet out as fixed-width text lines and prints them. BlocoCabecalho builds the
 * header block and LinhaCorpo builds one line per sheet row. imprime runs inside ImprimeDocumento:
 * it sets the font and orientation, prints the page header, then sends each row that is not
 * omitted to ImprimeLinha. The block and title go with every line.
 */
#include "entry/ImpressaoPlanilha.h"

#include "entry/CelulasPlanilha.h"
#include "platform/Impressora.h"
#include "shell/Global.h"
#include "shell/PaginaImpressa.h"

#include <cmath>

namespace {
const QString Branco = QStringLiteral(" ");
const QString QuebraLinha = QStringLiteral("\r\n");
constexpr int LarguraRotulo = 40;
constexpr int LarguraValor = 20;
constexpr int LarguraNome = 11;

// The name is padded to 11 characters and then followed by ':'. For example, "REDE" gets 7 blanks
// before its colon, so every field starts in the same place.
QString rotulado(const char* rotulo, const QString& texto)
{
    return CompletaDireita(QString::fromUtf8(rotulo), LarguraNome, Branco) + u':' + texto;
}
} // namespace

ImpressaoPlanilha::ImpressaoPlanilha(QString titulo, QSet<int> omitidas)
    : m_titulo(std::move(titulo))
    , m_omitidas(std::move(omitidas))
{
}

QString ImpressaoPlanilha::BlocoCabecalho(const CabecalhoImpressao& c)
{
    const QString cincoBrancos(5, u' ');
    return QStringList {
        rotulado("EMPRESA", c.empresa + cincoBrancos + QStringLiteral("MÊS/ANO REFERÊNCIA: ") + c.mesAno),
        rotulado("REDE", c.rede),
        rotulado("ÁREA", c.area + cincoBrancos),
        rotulado("LINHA", c.linha),
        rotulado("SERVIÇO", c.servico),
        rotulado("EQUIPAMENTO", c.equipamento),
    }
        .join(QuebraLinha);
}

QString ImpressaoPlanilha::LinhaCorpo(const CelulasPlanilha& celulas, int linha)
{
    // Row 0's own label cell is not printed; the fixed word takes its place.
    const QString rotulo = linha == 0 ? QStringLiteral("DISCRIMINAÇÃO") : celulas.TextMatrix(linha, 0);
    QString texto = CompletaDireita(rotulo, LarguraRotulo, Branco);
    // Every column from 1 on, Total included, is padded on the left, so values sit right-aligned
    // in their 20-character fields.
    for (int c = 1; c < celulas.Cols(); ++c)
        texto += CompletaEsquerda(celulas.TextMatrix(linha, c), LarguraValor, Branco);
    return texto;
}

int ImpressaoPlanilha::imprime(
    Impressora& impressora, const CelulasPlanilha& celulas, const CabecalhoImpressao& cabecalho) const
{
    return ImprimeDocumento(impressora, [&] {
        // Measured in the printout's own font and orientation.
        impressora.defineFonte(QStringLiteral("Courier"), 8);
        impressora.defineOrientacao(Impressora::Orientacao::Paisagem);
        // Measured after the font and orientation are set, so LimiteLinha works with the
        // printout's own letter height.
        const int alturaX = static_cast<int>(std::lround(impressora.alturaTexto(QStringLiteral("X"))));

        // Built once, then handed to ImprimeCabecalho and to each ImprimeLinha call.
        const QString bloco = BlocoCabecalho(cabecalho);
        ImprimeCabecalho(impressora, bloco, m_titulo);
        for (int l = 0; l < celulas.Rows(); ++l) {
            // Rows are skipped by their sheet row number, so the rows that are printed keep their
            // order.
            if (m_omitidas.contains(l))
                continue;
            const QString texto = LinhaCorpo(celulas, l);
            ImprimeLinha(impressora, texto, bloco, m_titulo, LimiteLinha(impressora, alturaX, texto));
        }
    });
}
