#pragma once

#include "reports/ColunaRelatorio.h"

#include <QList>
#include <QString>

class TabelaValores;

// The line forms both report files share. Fields are filled with blanks and never cut: a longer
// text is written whole and moves the rest of its line.
namespace LayoutRelatorio {

inline constexpr int LarguraRotulo = 40;
inline constexpr int LarguraColuna = 20;
inline constexpr int LarguraIcao = 4;

// The kinds of section, in the order the files hold them.
enum class TipoSecao { TotalGeral, ResumoDomestico, DomesticoServico, ResumoInternacional, InternacionalLinha };
QString TituloSecao(TipoSecao tipo);
// The area, line and service text of a section that has none.
inline const QString NaoSeAplica = QStringLiteral("N/A");

// Header blocks: their lines joined by CR LF, none after the last; written with one write.
QString MontaCabecalhoEconomico(const QString& empresa, const QString& mesAno, const QString& moeda,
    const QString& titulo, const QString& area, const QString& linha, const QString& servico);
QString MontaCabecalhoEstatistico(const QString& empresa, const QString& mesAno, const QString& titulo,
    const QString& area, const QString& linha, const QString& servico);

// "DISCRIMINAÇÃO", one head per column ("A320 PAX", "DC3  Carga"; with preencheIcao false the
// ICAO code is not filled: "DC3 Carga") and "TOTAL".
QString LinhaColunas(const QList<ColunaRelatorio>& colunas, bool preencheIcao = true);

// A heading line: the text filled to the label's width.
QString LinhaTitulo(const QString& rotulo);

// A number's text as it is written in a value cell (NumerosRelatorio::EscreveValorArquivo or
// EscreveNumero): written into a buffer of NumerosRelatorio::TamanhoTexto, its length returned.
using FormatoNumero = int (*)(double valor, char* destino);

// A value line: the label, the field of every row in row order (null as 0) and the TOTAL cell,
// the sum of the unrounded values plus acrescimoTotal, formatted once.
QString LinhaValores(const QString& rotulo, const TabelaValores& valores, const QString& campo, FormatoNumero formato,
    double acrescimoTotal = 0);

// A line without values: the label, a blank cell per column and the TOTAL cell holding the text
// given (blank for an empty one).
QString LinhaSemValores(const QString& rotulo, int colunas, const QString& total);

} // namespace LayoutRelatorio
