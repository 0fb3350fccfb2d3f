/*
 * Builds the text lines of the report files: header blocks, the column-head line and value lines.
 * Each line starts with a label filled to LarguraRotulo, and each value cell is right-aligned to
 * LarguraColuna. LinhaValores reads one field of every TabelaValores row and treats a null as 0.
 * It formats each number with the given FormatoNumero into a stack buffer and appends it through
 * acrescentaCelula, so no QString is made per cell. Both header builders share one helper and
 * differ only in the optional currency line, and no function keeps state between calls.
 */
#include "reports/LayoutRelatorio.h"

#include "reports/NumerosRelatorio.h"
#include "reports/TabelaValores.h"
#include "shell/Global.h"

#include <optional>

namespace LayoutRelatorio {
namespace {

const QString Branco = QStringLiteral(" ");
// Header lines are joined with CR LF, the line ending of the report files.
const QString FimLinha = QStringLiteral("\r\n");

// A value cell, the text filled on its left to the column's width (never cut), appended in
// place: every value of a report goes through here.
template <typename Texto> void acrescentaCelula(QString& linha, const Texto& texto)
{
    // Only a shorter text is filled: a 20-character text gets no blank, and a 25-character one is
    // appended whole, widening the line by 5 and shifting every later cell.
    if (texto.size() < LarguraColuna)
        linha.resize(linha.size() + LarguraColuna - texto.size(), QLatin1Char(' '));
    linha += texto;
}

void acrescentaNumero(QString& linha, double valor, FormatoNumero formato)
{
    // The formatter fills this buffer and returns the length it wrote; the Latin-1 view spans
    // exactly those characters, so no terminating zero is needed.
    char texto[NumerosRelatorio::TamanhoTexto];
    acrescentaCelula(linha, QLatin1StringView(texto, formato(valor, texto)));
}

// The statistical file's header block has no currency line.
QString cabecalho(const QString& empresa, const QString& mesAno, const std::optional<QString>& moeda,
    const QString& titulo, const QString& area, const QString& linha, const QString& servico)
{
    QStringList linhas { QStringLiteral("DEMONSTRATIVO DO RELATÓRIO OPERACIONAL"), empresa, mesAno };
    // The economic header puts the currency fourth, after the company and the month; the
    // statistical one passes nullopt and goes from the month straight to the title.
    if (moeda)
        linhas << *moeda;
    linhas << titulo << QStringLiteral("ÁREA: ") + area << QStringLiteral("LINHA: ") + linha
           << QStringLiteral("SERVIÇO: ") + servico;
    return linhas.join(FimLinha);
}

} // namespace

QString TituloSecao(TipoSecao tipo)
{
    // A value outside the five cases falls through to the empty text after the switch.
    switch (tipo) {
    case TipoSecao::TotalGeral:
        return QStringLiteral("TOTAL GERAL - RESUMO POR EQUIPAMENTO");
    case TipoSecao::ResumoDomestico:
        return QStringLiteral("REDE DOMÉSTICA - RESUMO POR EQUIPAMENTO");
    case TipoSecao::DomesticoServico:
        return QStringLiteral("REDE DOMÉSTICA");
    case TipoSecao::ResumoInternacional:
        return QStringLiteral("REDE INTERNACIONAL - RESUMO POR EQUIPAMENTO");
    case TipoSecao::InternacionalLinha:
        return QStringLiteral("REDE INTERNACIONAL");
    }
    return {};
}

QString MontaCabecalhoEconomico(const QString& empresa, const QString& mesAno, const QString& moeda,
    const QString& titulo, const QString& area, const QString& linha, const QString& servico)
{
    return cabecalho(empresa, mesAno, moeda, titulo, area, linha, servico);
}

QString MontaCabecalhoEstatistico(const QString& empresa, const QString& mesAno, const QString& titulo,
    const QString& area, const QString& linha, const QString& servico)
{
    return cabecalho(empresa, mesAno, std::nullopt, titulo, area, linha, servico);
}

QString LinhaColunas(const QList<ColunaRelatorio>& colunas, bool preencheIcao)
{
    QString linha = CompletaDireita(QStringLiteral("DISCRIMINAÇÃO"), LarguraRotulo, Branco);
    for (const auto& c : colunas) {
        const QString icao = preencheIcao ? CompletaDireita(c.icao, LarguraIcao, Branco) : c.icao;
        // A head is the code, one blank and the type, filled on the right, so heads are
        // left-aligned while the value cells under them are right-aligned.
        linha += CompletaDireita(icao + Branco + c.tipo, LarguraColuna, Branco);
    }
    return linha + CompletaDireita(QStringLiteral("TOTAL"), LarguraColuna, Branco);
}

QString LinhaTitulo(const QString& rotulo)
{
    return CompletaDireita(rotulo, LarguraRotulo, Branco);
}

QString LinhaValores(const QString& rotulo, const TabelaValores& valores, const QString& campo, FormatoNumero formato,
    double acrescimoTotal)
{
    const int indice = valores.campo(campo);
    QString linha;
    // Reserves room for the label, one cell per row and the TOTAL cell, so the appends below need
    // no reallocation while every text fits its width.
    linha.reserve(LarguraRotulo + LarguraColuna * (valores.linhas() + 1));
    linha += LinhaTitulo(rotulo);
    // The total sums the unformatted values: with EscreveValorArquivo, rows of 0.004 and 0.004
    // each show 0,00, but their total of 0.008 shows 0,01.
    double soma = 0;
    for (int l = 0; l < valores.linhas(); ++l) {
        const double v = NumerosRelatorio::TrataNulo(valores.valor(l, indice));
        soma += v;
        acrescentaNumero(linha, v, formato);
    }
    // acrescimoTotal reaches only the TOTAL cell; it is added to the sum before that cell is
    // formatted.
    acrescentaNumero(linha, soma + acrescimoTotal, formato);
    return linha;
}

QString LinhaSemValores(const QString& rotulo, int colunas, const QString& total)
{
    QString linha = LinhaTitulo(rotulo);
    // Each empty cell becomes LarguraColuna spaces, which keeps the TOTAL text under the TOTAL
    // head.
    for (int c = 0; c < colunas; ++c)
        acrescentaCelula(linha, QLatin1StringView());
    acrescentaCelula(linha, total);
    return linha;
}

} // namespace LayoutRelatorio
