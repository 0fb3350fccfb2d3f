/*
 * The economic entry screen on top of TelaLancamento. The constructor passes its titles, tables,
 * sheet layout and sizes, then adds the list of equipment out of operation to the header frame
 * before Form_Load runs. The sheet overrides hand their work to GradeEconomica and
 * PlanilhaEconomica: labels, values per stored row, totals and highlighting, and the rules for
 * which cells are editable and what they accept.
 */
#include "economic/EntradaDados.h"

#include "economic/GradeEconomica.h"
#include "economic/ListaEquipamentos.h"
#include "shell/ComboSelecao.h"
#include "shell/GradeFlex.h"
#include "shell/Numeros.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QString MsgValorInvalido
    = QStringLiteral("Valor inválido, preencha apenas com valores numéricos com ou sem decimal.");

} // namespace

// The sheet starts at row 2, "Receitas de Vôo", right under the heads.
EntradaDados::EntradaDados(QWidget* pai)
    : TelaLancamento(
        { QStringLiteral("Dados Econômicos"), QStringLiteral("Econômicos"), 10010, &PlanilhaEconomica::Tabelas(),
            &PlanilhaEconomica::Folha(), QSize(10710, 8640), 4560, QRect(120, 6120, 10455, 2055), 2 },
        pai)
{
    setObjectName(QStringLiteral("EntradaDados"));
    // The list of equipment out of operation, below the equipment list.
    auto* rotulo = new QLabel(QStringLiteral("Equipamentos fora de Operação:"), ui->FraCabecalho);
    rotulo->setObjectName(QStringLiteral("LblEquipamentos"));
    rotulo->setGeometry(8, 216, 240, 21);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LstEquipamentos = new ListaEquipamentos(ui->FraCabecalho);
    LstEquipamentos->setObjectName(QStringLiteral("LstEquipamentos"));
    LstEquipamentos->setGeometry(256, 216, 209, 81);
    // The new list sits in the tab order between the equipment selector and the data grid.
    setTabOrder(ui->LstEquipamento, LstEquipamentos);
    setTabOrder(LstEquipamentos, ui->GridDados);
    // Each tick on the list is handled by LstEquipamentos_ItemCheck.
    connect(LstEquipamentos, &ListaEquipamentos::ItemCheck, this, &EntradaDados::LstEquipamentos_ItemCheck);

    // Row 1 is the sheet's hidden type row.
    connect(ui->cmdImprimir, &QPushButton::clicked, this, [this] { ImprimePlanilha({ 1 }); });

    // Runs last, once the list exists and its signal is connected.
    Form_Load();
}

EntradaDados::~EntradaDados() = default;

// ---- The account sheet

void EntradaDados::montaRotulos()
{
    // A GradeEconomica is wrapped around the grid for each call and holds nothing between calls.
    GradeEconomica(*ui->GridDados).montaRotulos();
}

void EntradaDados::escreveValores(int coluna, const QVector<double>& valores)
{
    GradeEconomica grade(*ui->GridDados);
    // Value k goes to the k-th row of linhasGravadas, so valores must hold at least as many
    // entries as there are rows.
    const auto& linhas = PlanilhaEconomica::linhasGravadas();
    for (int k = 0; k < linhas.size(); ++k)
        grade.escreveValor(linhas[k], coluna, valores.at(k));
}

void EntradaDados::CalculaTotais()
{
    GradeEconomica grade(*ui->GridDados);
    PlanilhaEconomica::CalculaTotais(grade);
}

void EntradaDados::concluiPlanilha()
{
    // Totals come first, and the row highlighting is applied to the completed sheet.
    CalculaTotais();
    GradeEconomica(*ui->GridDados).destacaLinhas();
}

bool EntradaDados::celulaEditavel(int linha, int coluna) const
{
    // A cell's editability also depends on the grid's column count and on whether that column's
    // equipment is ticked as out of operation.
    return PlanilhaEconomica::celulaEditavel(linha, coluna, ui->GridDados->Cols(), ColunaForaOperacao(coluna));
}

bool EntradaDados::textoAceito(const QString& texto, int, EditorCelula::Momento) const
{
    // The row and the moment are ignored, so every cell follows the same numeric rule.
    return PlanilhaEconomica::textoAceito(texto);
}

QString EntradaDados::formataCelula(const QString& texto, int) const
{
    // Accepted text is shown in the decimal format.
    return FormataDecimal(texto);
}

QString EntradaDados::mensagemRecusa(int) const
{
    // Every row gives the same refusal message.
    return MsgValorInvalido;
}
