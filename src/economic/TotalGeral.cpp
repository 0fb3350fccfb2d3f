/*
 * Labels and highlights the five rows the Total Geral view adds below the 37 sheet rows, and
 * writes the month's other operating values into its Total column.
 */
#include "economic/TotalGeral.h"

#include "shell/Numeros.h"

namespace TotalGeral {

QString rotulo(int linha)
{
    switch (linha) {
    case OutrasOperacionais:
        return QStringLiteral("Outras Operacionais");
    case Receitas:
        return QStringLiteral("Receitas");
    case Despesas:
        return QStringLiteral("Despesas");
    case TotaisOutros:
        return QStringLiteral("Totais Outros");
    case Resultado:
        return QStringLiteral("Resultado");
    default:
        // Any other row uses the sheet table, which throws std::out_of_range past row 36.
        return PlanilhaEconomica::rotulo(linha);
    }
}

bool linhaTitulo(int linha)
{
    return linha == OutrasOperacionais;
}

bool linhaResultado(int linha)
{
    return linha == TotaisOutros || linha == Resultado;
}

bool linhaDestacada(int linha)
{
    return PlanilhaEconomica::linhaCalculada(linha) || linhaResultado(linha);
}

void escreveOutras(CelulasPlanilha& celulas, const std::optional<OutraOperacional>& outras)
{
    if (!outras)
        return;
    const int total = celulas.Cols() - 1;
    const struct {
        int linha;
        const std::optional<double>& valor;
    } valores[] = { { Receitas, outras->receita }, { Despesas, outras->despesa }, { TotaisOutros, outras->total } };
    // Only present values are written; row 41 is left to CalculaTotais, which reads row 40 written
    // here.
    for (const auto& v : valores)
        if (v.valor)
            celulas.setTextMatrix(v.linha, total, FormataDecimal(*v.valor));
}

} // namespace TotalGeral
