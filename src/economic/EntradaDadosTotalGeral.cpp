// The read-only "Total Geral" view of "Dados Econômicos": the chosen company's whole month.
#include "economic/EditorCelula.h"
#include "economic/EntradaDados.h"
#include "economic/GradeEconomica.h"
#include "economic/ListasEconomicas.h"
#include "economic/TotalGeral.h"
#include "shell/Numeros.h"
#include "ui_EntradaDados.h"

#include <optional>

namespace {

const QColor Branco(255, 255, 255);
constexpr Qt::Alignment Esquerda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Centro = Qt::AlignCenter;
constexpr Qt::Alignment Direita = Qt::AlignRight | Qt::AlignVCenter;

// The account rows' labels, then the five rows of the view; the section headings are plain
// white here.
void montaRotulos(GradeEconomica& grade, GradeFlex& g)
{
    grade.montaRotulos();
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
void escreveSomas(GradeEconomica& grade, GradeFlex& g, int coluna, const QVector<double>& valores)
{
    g.setTextMatrix(1, coluna, QStringLiteral("-"));
    g.setCellAlignment(1, coluna, Centro);
    const auto& linhas = PlanilhaEconomica::linhasGravadas();
    for (int k = 0; k < linhas.size(); ++k)
        grade.escreveValor(linhas[k], coluna, valores.at(k));
    for (int l = TotalGeral::Receitas; l < TotalGeral::Linhas; ++l) {
        g.setCellAlignment(l, coluna, Direita);
        if (l == TotalGeral::Receitas || l == TotalGeral::Despesas)
            g.setCellBackColor(l, coluna, Branco);
    }
}

} // namespace

void EntradaDados::MontaPlanilhaTotalGeral()
{
    if (m_editor->aberto())
        CancelaEdicao();
    auto& g = *ui->GridDados;
    g.Clear();
    g.show();
    ui->BtMaximizar->show();
    ui->BtMaximizar->setEnabled(true);
    ui->BtMinimizar->hide();
    ui->BtMinimizar->setEnabled(false);

    GradeEconomica grade(g);
    montaRotulos(grade, g);
    const int codEmpresa = ui->LstEmpresa->dadoSelecionado();
    const bool escolhidos = ui->LstEmpresa->temSelecao() && ui->LstMesAno->temSelecao();
    const QString mesAno = escolhidos ? FormataMesAno(ui->LstMesAno->dadoSelecionado()) : QString();
    std::optional<ValoresPlanilha> somas;
    if (escolhidos)
        somas.emplace(TotalGeral::filtro(codEmpresa, mesAno));
    for (const auto& e : ListasEconomicas::EquipamentosEmpresa(codEmpresa)) {
        const int c = grade.adicionaEquipamento(e);
        if (!somas)
            continue;
        if (const auto v = somas->valores(e.codigo, e.tipo))
            escreveSomas(grade, g, c, *v);
    }
    somas.reset();

    const int total = grade.adicionaColuna(QStringLiteral("Total"), PlanilhaEconomica::LarguraTotal);
    for (int l = TotalGeral::Receitas; l < TotalGeral::Linhas; ++l)
        g.setCellAlignment(l, total, Direita);
    g.setCellBackColor(TotalGeral::Receitas, total, Branco);
    g.setCellBackColor(TotalGeral::Despesas, total, Branco);
    if (escolhidos)
        TotalGeral::escreveOutras(grade, OutraOperacionalDados::carrega(codEmpresa, mesAno));
    PlanilhaEconomica::CalculaTotais(grade);
    for (int c = 1; c <= total; ++c)
        for (int l = 1; l < TotalGeral::Linhas; ++l)
            if (TotalGeral::linhaDestacada(l)) {
                g.setCellFontBold(l, c, true);
                g.setCellBackColor(l, c, GradeEconomica::CorDestaque);
            }
    g.setCelulaAtual(1, 1);
    g.scrollToTop();
    ui->cmdImprimir->setEnabled(true);
}
