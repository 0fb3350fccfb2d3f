// The read-only "Total Geral" view of "Dados Econômicos": the account rows of the company's
// whole month, and below them its other operating results and the final result.
#include "economic/EntradaDados.h"
#include "economic/GradeEconomica.h"
#include "economic/TotalGeral.h"
#include "shell/GradeFlex.h"

namespace {
const QColor Branco(255, 255, 255);
constexpr Qt::Alignment Esquerda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Centro = Qt::AlignCenter;
constexpr Qt::Alignment Direita = Qt::AlignRight | Qt::AlignVCenter;
} // namespace

// The account rows' labels, then the five rows of the view; the section headings are plain
// white here.
void EntradaDados::montaRotulosTotalGeral()
{
    auto& g = *ui->GridDados;
    GradeEconomica(g).montaRotulos();
    g.setRows(TotalGeral::Linhas);
    for (int l = 2; l < PlanilhaEconomica::Linhas; ++l)
        if (PlanilhaEconomica::linhaSecao(l))
            g.setCellBackColor(l, 0, Branco);
    for (int l = TotalGeral::OutrasOperacionais; l < TotalGeral::Linhas; ++l) {
        const bool titulo = TotalGeral::linhaTitulo(l);
        const bool resultado = TotalGeral::linhaResultado(l);
        g.setTextMatrix(l, 0, TotalGeral::rotulo(l));
        g.setCellBackColor(l, 0, resultado ? GradeEconomica::CorDestaque : Branco);
        g.setCellFontBold(l, 0, titulo || resultado);
        g.setCellFontItalic(l, 0, titulo);
        g.setCellAlignment(l, 0, titulo ? Centro : Esquerda);
    }
}

// An equipment column with data: a mark in the type row, the sums, and the other operating
// rows left empty for the Total column alone.
void EntradaDados::escreveSomasTotalGeral(int coluna, const QVector<double>& valores)
{
    auto& g = *ui->GridDados;
    g.setTextMatrix(1, coluna, QStringLiteral("-"));
    g.setCellAlignment(1, coluna, Centro);
    escreveValores(coluna, valores);
    for (int l = TotalGeral::Receitas; l < TotalGeral::Linhas; ++l) {
        g.setCellAlignment(l, coluna, Direita);
        if (l == TotalGeral::Receitas || l == TotalGeral::Despesas)
            g.setCellBackColor(l, coluna, Branco);
    }
}

void EntradaDados::concluiTotalGeral(int codEmpresa, const QString& mesAno)
{
    auto& g = *ui->GridDados;
    const int total = g.Cols() - 1;
    for (int l = TotalGeral::Receitas; l < TotalGeral::Linhas; ++l)
        g.setCellAlignment(l, total, Direita);
    g.setCellBackColor(TotalGeral::Receitas, total, Branco);
    g.setCellBackColor(TotalGeral::Despesas, total, Branco);
    GradeEconomica grade(g);
    if (!mesAno.isEmpty())
        TotalGeral::escreveOutras(grade, OutraOperacionalDados::carrega(codEmpresa, mesAno));
    CalculaTotais();
    for (int c = 1; c <= total; ++c)
        for (int l = 1; l < TotalGeral::Linhas; ++l)
            if (TotalGeral::linhaDestacada(l)) {
                g.setCellFontBold(l, c, true);
                g.setCellBackColor(l, c, GradeEconomica::CorDestaque);
            }
}
