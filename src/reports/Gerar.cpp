/*
 * Drives the generation dialog. Loading fills the company list and leaves the rest disabled, and
 * the queued first activation enables the list and buttons when companies exist. Choosing a
 * company fills its months, and OK runs a new GeracaoArquivos on the chosen folder while the bar
 * shows its progress. After each run, the dialog first reports any earlier interrupted generation
 * that recovery could not settle, then the run's own outcome. The recovery notice is shared with
 * the start-up path through the static AvisaRecuperacao.
 */
#include "reports/Gerar.h"

#include "platform/Mensagem.h"
#include "platform/Programa.h"
#include "reports/ListasGeracao.h"
#include "shell/Global.h"
#include "shell/Numeros.h"
#include "ui_Gerar.h"

#include <QDir>
#include <QStyle>
#include <stdexcept>

namespace {

constexpr int ContextoAjuda = 10014;

const QString MsgCarregar = QStringLiteral("Não foi possível carregar o formulário.");

} // namespace

// The writers are kept here and handed to a fresh GeracaoArquivos on every OK, so each run starts
// with no error or recovery left from the previous one.
Gerar::Gerar(QWidget* pai, GeracaoArquivos::Escritores escritores)
    : Tela(pai, ContextoAjuda)
    , ui(std::make_unique<Ui::Gerar>())
    , m_escritores(std::move(escritores))
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    ui->BtOK->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    ui->BtCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    for (QPushButton* b : { ui->BtOK, ui->BtCancelar })
        aoTeclarEnter(b, [b] { b->click(); });
    setFixedSize(size());
    fixaTamanho();

    connect(ui->LstEmpresa, &ComboSelecao::Click, this, &Gerar::LstEmpresa_Click);
    connect(ui->BtOK, &QPushButton::clicked, this, &Gerar::BtOK_Click);
    connect(ui->BtCancelar, &QPushButton::clicked, this, &Gerar::reject);

    // Runs last, after the signals are connected, and leaves OK and Cancel disabled until
    // Form_Activate decides.
    Form_Load();
}

Gerar::~Gerar() = default;

void Gerar::showEvent(QShowEvent* evento)
{
    Tela::showEvent(evento);
    // The flag makes activation happen on the first show only. A later show does not run the
    // company check again.
    if (!m_ativada) {
        m_ativada = true;
        // Once the window is up, as the activation of a shown window.
        QMetaObject::invokeMethod(this, &Gerar::Form_Activate, Qt::QueuedConnection);
    }
}

void Gerar::Form_Load()
{
    // Any failure while loading shows one message and hands over to falhaCarga. The lists may be
    // partly filled by then.
    try {
        ui->TxDiretorio->setPath(Programa::pasta());
        CarregaLstEmpresa();
        ui->LstMesAno->Clear();
        // The months and the folder stay disabled until a company with usable months is chosen.
        habilitaMeses(false);
        for (QWidget* w : { static_cast<QWidget*>(ui->BtOK), static_cast<QWidget*>(ui->BtCancelar) })
            w->setEnabled(false);
    } catch (const std::exception&) {
        Mensagem::critico(MsgCarregar);
        falhaCarga();
    }
}

void Gerar::Form_Activate()
{
    // With companies, the list and both buttons are enabled. Otherwise the list is disabled as
    // well, and both buttons keep the disabled state Form_Load gave them.
    if (ui->LstEmpresa->ListCount() > 0) {
        for (QWidget* w : { static_cast<QWidget*>(ui->LstEmpresa), static_cast<QWidget*>(ui->BtOK),
                 static_cast<QWidget*>(ui->BtCancelar) })
            w->setEnabled(true);
        return;
    }
    Mensagem::critico(QStringLiteral("Não é possível gerar pendência.\rNenhuma empresa foi cadastrada no sistema."));
    ui->LstEmpresa->setEnabled(false);
}

void Gerar::LstEmpresa_Click()
{
    // A click that leaves nothing selected changes nothing, so the current month list stays.
    if (!ui->LstEmpresa->temSelecao())
        return;
    try {
        CarregaLstMesAno(ui->LstEmpresa->dadoSelecionado());
        // An empty list means no period has both kinds of entries. The months and folder are then
        // disabled again so they cannot be used.
        if (ui->LstMesAno->ListCount() > 0) {
            habilitaMeses(true);
            ui->LstMesAno->setFocus();
        } else {
            habilitaMeses(false);
            Mensagem::critico(QStringLiteral("Não será possível executar a pendência.\r"
                                             "Os lançamentos não estão correspondentes.\r"
                                             "Verifique se existem lançamentos econômicos e estatísticos no mesmo "
                                             "período."));
        }
    } catch (const std::exception&) {
        // On a failed query the month list may be left cleared or partial, and its enabled state
        // stays as it was.
        Mensagem::critico(MsgCarregar);
    }
}

void Gerar::BtOK_Click()
{
    if (!ui->LstEmpresa->temSelecao() || !ui->LstMesAno->temSelecao()) {
        Mensagem::informacao(QStringLiteral("Selecione a Empresa e Mês/Ano."));
        return;
    }
    const int codEmpresa = ui->LstEmpresa->dadoSelecionado();
    // FormataMesAno turns the month item's data into the "MM/YYYY" text that Gera compares with
    // the validation's month.
    const QString mesAno = FormataMesAno(ui->LstMesAno->dadoSelecionado());
    GeracaoArquivos geracao(m_escritores);
    GeracaoArquivos::Resultado resultado;
    {
        // The busy cursor ends with this block, so it is gone before any message box opens.
        CursorOcupado ampulheta;
        resultado = geracao.Gera(codEmpresa, mesAno, ui->TxDiretorio->Path(), [this](int valor) {
            ui->PBGerar->setValue(valor);
            // Shown at once: the run handles no events until it ends.
            ui->PBGerar->repaint();
        });
    }
    // The bar is reset after every outcome, including Gerado, where the run left it at 100.
    ui->PBGerar->setValue(0);
    // This comes before the outcome message because Gera ran the earlier run's recovery before its
    // own work. For NaoPronta, Gera returned before recovering.
    AvisaRecuperacao(geracao.recuperacao());
    switch (resultado) {
    case GeracaoArquivos::Resultado::Gerado:
        Mensagem::informacao(QStringLiteral("Os Arquivos referentes ao Relatório Econômico e Relatório Estatístico "
                                            "foram gerados com sucesso."));
        break;
    case GeracaoArquivos::Resultado::NaoPronta:
        Mensagem::informacao(QStringLiteral("A Empresa com o Mês/Ano selecionado não está pronta para ser gerada.\r\n"
                                            "Execute a opção Pendências do Menu."));
        break;
    case GeracaoArquivos::Resultado::SiglaInvalida:
        // Both failure outcomes close the dialog through reject after their message. Gerado and
        // NaoPronta leave it open for another choice.
        encerraComFalha(QStringLiteral("A sigla da empresa não pode ser usada no nome dos arquivos."));
        break;
    case GeracaoArquivos::Resultado::Falha:
        encerraComFalha(QStringLiteral("Não foi possível efetuar a geração."));
        break;
    }
}

void Gerar::RecuperaInterrompida()
{
    // Called at start-up with no dialog open, hence static. It only reports; GeracaoArquivos does
    // the recovery.
    AvisaRecuperacao(GeracaoArquivos::RecuperaInterrompida());
}

void Gerar::AvisaRecuperacao(const TrocaArquivos::Recuperacao& r)
{
    using Desfecho = TrocaArquivos::Desfecho;
    const QString pasta = QDir::toNativeSeparators(r.pasta);
    // Nenhum, Novos and Anteriores each leave one whole pair, so they need no message. Every other
    // outcome names what the user must check.
    switch (r.desfecho) {
    case Desfecho::Nenhum:
    case Desfecho::Novos:
    case Desfecho::Anteriores:
        break;
    case Desfecho::PastaAusente:
        Mensagem::critico(QStringLiteral("Uma geração de arquivos foi interrompida e a pasta \"%1\" não foi "
                                         "encontrada.\r\nVerifique os arquivos de transmissão dessa pasta.")
                              .arg(pasta));
        break;
    case Desfecho::NaoRestaurado:
        Mensagem::critico(QStringLiteral("Uma geração de arquivos foi interrompida e não pôde ser desfeita na pasta "
                                         "\"%1\".\r\nVerifique os arquivos terminados em \".anterior\" e "
                                         "\".novo\" dessa pasta.")
                              .arg(pasta));
        break;
    case Desfecho::Indeterminado:
        Mensagem::critico(QStringLiteral("Uma geração de arquivos foi interrompida na pasta \"%1\" e não pôde ser "
                                         "verificada.\r\nEla será verificada novamente no próximo início do sistema.")
                              .arg(pasta));
        break;
    case Desfecho::RegistroInvalido:
        Mensagem::critico(QStringLiteral("O registro de uma geração de arquivos interrompida não pôde ser lido."
                                         "\r\nVerifique os arquivos de transmissão gerados por último."));
        break;
    }
}

void Gerar::CarregaLstEmpresa()
{
    // Cleared first so that reloading never appends to an earlier list.
    ui->LstEmpresa->Clear();
    for (const auto& item : ListasGeracao::Empresas())
        ui->LstEmpresa->AddItem(item.texto, item.dado);
}

void Gerar::CarregaLstMesAno(int codEmpresa)
{
    // Cleared before the query, so a failing query leaves the list empty or partial rather than
    // showing the previous company's months.
    ui->LstMesAno->Clear();
    for (const auto& item : ListasGeracao::MesesAno(codEmpresa))
        ui->LstMesAno->AddItem(item.texto, item.dado);
}

void Gerar::habilitaMeses(bool habilita)
{
    // The folder is enabled together with the months, since it only matters once a month can be
    // chosen.
    ui->LstMesAno->setEnabled(habilita);
    ui->TxDiretorio->setEnabled(habilita);
}

void Gerar::encerraComFalha(const QString& mensagem)
{
    Mensagem::critico(mensagem);
    // reject closes the dialog, so nothing from this run stays selected.
    reject();
}
