/*
 * A screen for a company's other operating revenue and expense in one month. Form_Load resets the
 * form and fills the companies; choosing a company fills its months, and choosing a month loads
 * the stored row and enables editing. Saving or deleting goes through OutraOperacionalDados,
 * clears the company's validation and goes back to Form_Load. The CodOutraOperacional box holds
 * the loaded row's key, and when it is empty Save inserts a new row. The total box is recomputed
 * whenever both amounts read as numbers.
 */
#include "economic/OutrasOper.h"

#include "economic/ListasEconomicas.h"
#include "economic/OutraOperacionalDados.h"
#include "platform/Mensagem.h"
#include "shell/Numeros.h"
#include "shell/ValidacaoEmpresa.h"
#include "ui_OutrasOper.h"

#include <QStyle>
#include <functional>
#include <stdexcept>

namespace {

constexpr int ContextoAjuda = 10012;

} // namespace

OutrasOper::OutrasOper(QWidget* pai)
    : Tela(pai, ContextoAjuda)
    , ui(std::make_unique<Ui::OutrasOper>())
{
    ui->setupUi(this);
    // A focused button answers Enter as a click.
    for (auto* botao : defineFiguras())
        aoTeclarEnter(botao, [botao] { botao->click(); });
    // The form's size is the inside of the window, frame and caption left out.
    setFixedSize(size());
    fixaTamanho();

    connect(ui->LstEmpresa, &ComboSelecao::Click, this, &OutrasOper::LstEmpresa_Click);
    connect(ui->LstMesAno, &ComboSelecao::Click, this, &OutrasOper::LstMesAno_Click);
    connect(ui->BtSalvar, &QPushButton::clicked, this, &OutrasOper::BtSalvar_Click);
    connect(ui->BtExcluir, &QPushButton::clicked, this, &OutrasOper::BtExcluir_Click);
    // "Novo" is a full reset of the form.
    connect(ui->BtNovo, &QPushButton::clicked, this, &OutrasOper::Form_Load);
    connect(ui->BtCancelar, &QPushButton::clicked, this, &OutrasOper::BtCancelar_Click);
    // Each edit of either amount recomputes the total.
    connect(ui->TxReceita, &QLineEdit::textChanged, this, &OutrasOper::CalculaTotalOutraOperacional);
    connect(ui->TxDespesa, &QLineEdit::textChanged, this, &OutrasOper::CalculaTotalOutraOperacional);
    // Enter moves from revenue to expense and then to Save, where a second Enter clicks the
    // button.
    aoTeclarEnter(ui->TxReceita, [this] { ui->TxDespesa->setFocus(); });
    aoTeclarEnter(ui->TxDespesa, [this] { ui->BtSalvar->setFocus(); });

    Form_Load();
}

OutrasOper::~OutrasOper() = default;

void OutrasOper::Form_Load()
{
    try {
        LimpaFormulario();
        ui->LstEmpresa->setEnabled(true);
        // Until a company is chosen, only the company list and "Novo" can be used.
        for (QWidget* w : { static_cast<QWidget*>(ui->LstMesAno), static_cast<QWidget*>(ui->TxReceita),
                 static_cast<QWidget*>(ui->TxDespesa), static_cast<QWidget*>(ui->BtExcluir),
                 static_cast<QWidget*>(ui->BtSalvar) })
            w->setEnabled(false);
        ui->BtNovo->setEnabled(true);
    } catch (const std::exception&) {
        // Loading the companies is the step here that reads the database.
        Mensagem::critico(QStringLiteral("Não foi possível carregar as Empresas."));
        falhaCarga();
    }
}

void OutrasOper::LstEmpresa_Click()
{
    try {
        // Clears the month list first, so with no company selected it stays empty.
        LimpaDetalhe();
        if (ui->LstEmpresa->temSelecao()) {
            CarregaLstMesAno(ui->LstEmpresa->dadoSelecionado());
            // A company with no months leaves the month list disabled.
            if (ui->LstMesAno->ListCount() == 0) {
                ui->LstMesAno->setEnabled(false);
            } else {
                ui->LstEmpresa->setEnabled(true);
                ui->LstMesAno->setEnabled(true);
            }
        }
        ui->TxReceita->setEnabled(false);
        ui->TxDespesa->setEnabled(false);
        ui->BtExcluir->setEnabled(false);
        ui->BtSalvar->setEnabled(false);
        ui->BtNovo->setEnabled(true);
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível carregar as Datas."));
    }
}

void OutrasOper::LstMesAno_Click()
{
    // A click with no month selected changes nothing.
    if (!ui->LstMesAno->temSelecao())
        return;
    try {
        CarregaOutraOperacional(ui->LstEmpresa->dadoSelecionado(), mesEscolhido());
        for (QWidget* w : { static_cast<QWidget*>(ui->LstEmpresa), static_cast<QWidget*>(ui->LstMesAno),
                 static_cast<QWidget*>(ui->TxReceita), static_cast<QWidget*>(ui->TxDespesa) })
            w->setEnabled(true);
        // Delete and "Novo" are enabled only when both amounts show, which needs a stored row with
        // neither amount NULL; Save is always enabled here.
        const bool armazenada = !ui->TxDespesa->text().isEmpty() && !ui->TxReceita->text().isEmpty();
        ui->BtExcluir->setEnabled(armazenada);
        ui->BtSalvar->setEnabled(true);
        ui->BtNovo->setEnabled(armazenada);
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível carregar o formulário."));
    }
}

void OutrasOper::BtSalvar_Click()
{
    // Fails when company or month is not selected or either amount does not read as a number.
    const auto valores = ValidaOutraOperacional();
    if (!valores) {
        Mensagem::informacao(QStringLiteral("Preencha corretamente todos os campos do formulário."));
        return;
    }
    const int codEmpresa = ui->LstEmpresa->dadoSelecionado();
    std::optional<qint64> codigo;
    // An empty key makes grava insert; otherwise the row with that key is updated.
    if (!ui->CodOutraOperacional->text().isEmpty())
        codigo = ui->CodOutraOperacional->text().toLongLong();
    try {
        OutraOperacionalDados::grava(codigo, codEmpresa, mesEscolhido(), valores->receita, valores->despesa);
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível efetuar a atualização."));
        return;
    }
    // Runs only after a successful write.
    ZeraValidacaoEmpresa(codEmpresa);
    Form_Load();
}

void OutrasOper::BtExcluir_Click()
{
    // With no row loaded there is nothing to delete.
    if (ui->CodOutraOperacional->text().isEmpty())
        return;
    if (!Mensagem::pergunta(QStringLiteral("Confirma exclusão da Receita Operacional?")))
        return;
    const int codEmpresa = ui->LstEmpresa->dadoSelecionado();
    try {
        OutraOperacionalDados::exclui(ui->CodOutraOperacional->text().toLongLong());
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível efetuar a exclusão."));
        return;
    }
    // The month's figures changed, so its validation no longer holds.
    ZeraValidacaoEmpresa(codEmpresa);
    Form_Load();
}

void OutrasOper::BtCancelar_Click()
{
    Form_Load();
    // Focus goes to the company list only when that list can be used.
    if (ui->LstEmpresa->isEnabled())
        ui->LstEmpresa->setFocus();
}

void OutrasOper::CarregaLstEmpresa()
{
    ui->LstEmpresa->Clear();
    // Every registered company is listed, with or without a stored row.
    for (const auto& item : ListasEconomicas::Empresas())
        ui->LstEmpresa->AddItem(item.texto, item.dado);
}

void OutrasOper::CarregaLstMesAno(int codEmpresa)
{
    ui->LstMesAno->Clear();
    // Every network's months, once each.
    for (const auto& item : ListasEconomicas::MesesAno(codEmpresa, 0))
        ui->LstMesAno->AddItem(item.texto, item.dado);
}

void OutrasOper::CarregaOutraOperacional(int codEmpresa, const QString& mesAno)
{
    // The same guard as carrega, so no query runs on these inputs and the boxes keep their text.
    if (mesAno.isEmpty() || codEmpresa <= 0)
        return;
    const auto linha = OutraOperacionalDados::carrega(codEmpresa, mesAno);
    // With no stored row every box is emptied, so Save will insert.
    if (!linha) {
        ui->CodOutraOperacional->clear();
        ui->TxReceita->clear();
        ui->TxDespesa->clear();
        ui->TxTotalOp->clear();
        return;
    }
    // A NULL amount shows as an empty box.
    const auto texto = [](const std::optional<double>& v) { return v ? CaixaValor::textoSimples(*v) : QString(); };
    // The key stays in the form for Save and Delete.
    ui->CodOutraOperacional->setText(QString::number(linha->codigo));
    ui->TxReceita->setText(texto(linha->receita));
    ui->TxDespesa->setText(texto(linha->despesa));
    // Last, so the stored total stands until an amount is changed.
    ui->TxTotalOp->setText(texto(linha->total));
}

void OutrasOper::LimpaFormulario()
{
    // The companies are read again on every reset.
    CarregaLstEmpresa();
    LimpaDetalhe();
}

void OutrasOper::LimpaDetalhe()
{
    ui->CodOutraOperacional->clear();
    ui->LstMesAno->Clear();
    ui->TxReceita->clear();
    ui->TxDespesa->clear();
    ui->TxTotalOp->clear();
}

std::optional<OutrasOper::Valores> OutrasOper::ValidaOutraOperacional() const
{
    if (!ui->LstEmpresa->temSelecao() || !ui->LstMesAno->temSelecao())
        return std::nullopt;
    const auto receita = ui->TxReceita->valor();
    const auto despesa = ui->TxDespesa->valor();
    if (!receita || !despesa)
        return std::nullopt;
    return Valores { *receita, *despesa };
}

// Revenue 1000 and expense 250 show 750; while either box does not read as a number, the total
// keeps its last text.
void OutrasOper::CalculaTotalOutraOperacional()
{
    const auto receita = ui->TxReceita->valor();
    const auto despesa = ui->TxDespesa->valor();
    if (receita && despesa)
        ui->TxTotalOp->defineValor(*receita - *despesa);
}

QString OutrasOper::mesEscolhido() const
{
    // The month list holds a data code; FormataMesAno turns it into the month text used to store
    // and look up the row.
    return FormataMesAno(ui->LstMesAno->dadoSelecionado());
}
