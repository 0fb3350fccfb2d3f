/*
 * Runs the search dialog of an entry screen. The checked option sets the screen's search mode and
 * network, refills its company list with companies that have entries, and relabels and locks
 * header controls before the dialog accepts. Cancelling, by button or close box, resets the screen
 * to inclusion mode and rejects. Apart from its option buttons the dialog keeps no state: every
 * change lands on the screen given to the constructor, which must outlive the dialog.
 */
#include "entry/LocalizarLancamento.h"

#include "entry/TelaLancamento.h"
#include "platform/Mensagem.h"
#include "shell/ComboSelecao.h"
#include "shell/GradeFlex.h"
#include "shell/Sistema.h"
#include "ui_LocalizarLancamento.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <stdexcept>

namespace {
const QString MsgCarregar = QStringLiteral("Não foi possível carregar o formulário.");
// Index of the last option button, which maps to search mode 5, the Total Geral view.
constexpr int OpcaoTotalGeral = 4;
} // namespace

LocalizarLancamento::LocalizarLancamento(TelaLancamento& tela, const QString& titulo)
    : Tela(&tela, tela.contextoAjuda())
    , ui(std::make_unique<Ui::LocalizarLancamento>())
    , m_tela(tela)
{
    ui->setupUi(this);
    setWindowTitle(titulo);
    ui->ImgBanner->setText(titulo);
    setFixedSize(size());
    // Order matters: an option's index in this list plus one becomes the screen's FL_OPCAO_BUSCA.
    m_opcoes = { ui->OpBusca_0, ui->OpBusca_1, ui->OpBusca_2, ui->OpBusca_3, ui->OpBusca_4 };
    ui->BtBuscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ui->BtCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(ui->BtBuscar, &QPushButton::clicked, this, &LocalizarLancamento::BtBuscar_Click);
    connect(ui->BtCancelar, &QPushButton::clicked, this, &LocalizarLancamento::BtCancelar_Click);
}

LocalizarLancamento::~LocalizarLancamento() = default;

int LocalizarLancamento::opcaoEscolhida() const
{
    for (int i = 0; i < m_opcoes.size(); ++i)
        if (m_opcoes[i]->isChecked())
            return i;
    return -1;
}

void LocalizarLancamento::SelecionaRede(int codigoRede)
{
    // The company list is refilled before the network is chosen; with 0 the network list is left
    // as the caller set it.
    m_tela.RetornaLstEmpresa(codigoRede);
    if (codigoRede == 0)
        return;
    m_tela.ui->LstRede->selecionaDado(codigoRede);
}

void LocalizarLancamento::BtBuscar_Click()
{
    const int opcao = opcaoEscolhida();
    if (opcao < 0) {
        Mensagem::informacao(QStringLiteral("Selecione uma opção."));
        return;
    }
    auto& tela = *m_tela.ui;
    try {
        m_tela.FL_INCLUSAO_FORM = false;
        // Index 0 gives mode 1 (domestic) and 1 gives mode 2 (international); indexes 2, 3 and 4
        // give modes 3, 4 and 5, the totals views.
        m_tela.FL_OPCAO_BUSCA = opcao + 1;
        if (opcao == OpcaoTotalGeral) {
            tela.LstRede->Clear();
            SelecionaRede(0);
        } else {
            // Even options are the domestic network's, odd ones the international network's.
            SelecionaRede(opcao % 2 == 0 ? Sistema::CodRedeDomestica() : Sistema::CodRedeInternacional());
            // Disabled after the network's handler has run, so area and line stay locked even on
            // the international network.
            tela.LstArea->setEnabled(false);
            tela.LstLinha->setEnabled(false);
        }
        tela.LblTitulo->setText(QStringLiteral("Busca: ") + m_opcoes[opcao]->text());
    } catch (const std::exception&) {
        Mensagem::critico(MsgCarregar);
        return;
    }
    // With no company for the network the dialog stays open, and the mode flags and title set
    // above remain.
    if (tela.LstEmpresa->ListCount() == 0) {
        Mensagem::informacao(QStringLiteral("Não existem valores para a Rede selecionada."));
        return;
    }
    tela.LstMesAno->setEnabled(false);
    tela.LstMesAno->show();
    tela.TxMesAno->setEnabled(false);
    tela.TxMesAno->hide();
    if (m_tela.IsBuscaTotal()) {
        tela.BtExcluir->setEnabled(false);
        tela.BtSalvar->setEnabled(false);
    }
    done(QDialog::Accepted);
}

bool LocalizarLancamento::BtCancelar_Click()
{
    try {
        m_tela.FL_INCLUSAO_FORM = true;
        m_tela.ClearFormCabecalho();
        m_tela.ClearFormDetalhe();
        m_tela.AparenciaInclusao();
        auto& tela = *m_tela.ui;
        tela.BtExcluir->setEnabled(false);
        tela.BtSalvar->setEnabled(false);
        tela.BtNovo->setEnabled(true);
        tela.BtProcurar->setEnabled(true);
    } catch (const std::exception&) {
        Mensagem::critico(MsgCarregar);
        // False makes closeEvent ignore the close, so a failed reset leaves the dialog open.
        return false;
    }
    done(QDialog::Rejected);
    return true;
}

void LocalizarLancamento::closeEvent(QCloseEvent* evento)
{
    if (BtCancelar_Click())
        evento->accept();
    else
        evento->ignore();
}
