/*
 * The pending-items screen. The constructor builds the form and wires its signals, then Form_Load
 * fills the company list. Choosing a company loads its months, OK runs ExecucaoValidacao::executa
 * into the ModeloValidacao, a double click shows a line's detail, and Imprimir prints through
 * ImpressaoPendencias. Each step passes a Momento to aplica, which enables or disables controls as
 * EstadoPendencia::controles says.
 */
#include "validation/Pendencia.h"

#include "platform/Impressora.h"
#include "platform/Mensagem.h"
#include "shell/Global.h"
#include "shell/Numeros.h"
#include "shell/vbhelp.h"
#include "ui_Pendencia.h"
#include "validation/ExecucaoValidacao.h"
#include "validation/ImpressaoPendencias.h"
#include "validation/ListasPendencia.h"
#include "validation/ModeloValidacao.h"
#include "validation/RetornaDetalheErro.h"

#include <QEvent>

namespace {

constexpr int ContextoAjuda = 10013;
constexpr int ContextoAjudaDetalhe = 10015;
const QString MsgCarregar = QStringLiteral("Não foi possível carregar o formulário.");

} // namespace

using EstadoPendencia::Momento;

Pendencia::Pendencia(QWidget* pai, RegistroRegras regras)
    : Tela(pai, ContextoAjuda)
    , ui(std::make_unique<Ui::Pendencia>())
    , m_modelo(std::make_unique<ModeloValidacao>())
    , m_regras(std::move(regras))
{
    ui->setupUi(this);
    // Fixes the window at the size the form was designed with, before fixaTamanho runs.
    setFixedSize(size());
    fixaTamanho();

    // A focused button answers Enter as a click.
    for (auto* botao : defineFiguras())
        aoTeclarEnter(botao, [botao] { botao->click(); });

    // Fixed pitch, so that the verdicts line up in one column.
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setPointSizeF(8.25);
    ui->LstValidacao->setFont(fonte);
    QPalette paleta = ui->LstValidacao->palette();
    // A fixed grey background for the result list.
    paleta.setColor(QPalette::Base, QColor(212, 208, 200));
    ui->LstValidacao->setPalette(paleta);
    ui->LstValidacao->setModel(m_modelo.get());

    connect(ui->LstEmpresa, &ComboSelecao::Click, this, &Pendencia::LstEmpresa_Click);
    connect(ui->BtOK, &QPushButton::clicked, this, &Pendencia::BtOK_Click);
    connect(ui->BtCancelar, &QPushButton::clicked, this, &Pendencia::reject);
    connect(ui->BtImprimir, &QPushButton::clicked, this, &Pendencia::BtImprimir_Click);
    connect(ui->LstValidacao, &QListView::doubleClicked, this, &Pendencia::LstValidacao_DblClick);

    Form_Load();
}

Pendencia::~Pendencia() = default;

bool Pendencia::event(QEvent* evento)
{
    if (evento->type() == QEvent::WindowActivate)
        Form_Activate();
    return Tela::event(evento);
}

void Pendencia::aplica(Momento momento)
{
    const auto c = EstadoPendencia::controles(momento);
    // A control whose state is empty in the table keeps its current enabled state.
    const auto habilita = [](std::optional<bool> estado, std::initializer_list<QWidget*> controles) {
        if (estado)
            for (QWidget* w : controles)
                w->setEnabled(*estado);
    };
    habilita(c.LstEmpresa, { ui->LstEmpresa });
    habilita(c.LstMesAno, { ui->LstMesAno });
    habilita(c.BtOKCancelar, { ui->BtOK, ui->BtCancelar });
    habilita(c.BtImprimir, { ui->BtImprimir });
    habilita(c.LstValidacao, { ui->LstValidacao });
}

void Pendencia::falhaCargaComMensagem()
{
    Mensagem::critico(MsgCarregar);
    falhaCarga();
}

void Pendencia::Form_Load()
{
    try {
        // Any failure while filling the company list closes the screen after showing its message.
        CarregaLstEmpresa();
        ui->LstMesAno->Clear();
        aplica(Momento::Carga);
    } catch (const std::exception&) {
        falhaCargaComMensagem();
    }
}

void Pendencia::Form_Activate()
{
    // Runs on every window activation, so the control states are reapplied each time the screen
    // regains focus.
    if (ui->LstEmpresa->ListCount() > 0) {
        aplica(Momento::AtivacaoComEmpresas);
        return;
    }
    // Only once: our own message box hands the activation back when it closes.
    if (m_avisoSemEmpresa || !carregada())
        return;
    // The flag is set before the message box opens, because closing the box reactivates the window
    // and would otherwise show the warning again.
    m_avisoSemEmpresa = true;
    Mensagem::critico(QStringLiteral("Não é possível gerar pendência.\rNenhuma empresa foi cadastrada no sistema."));
    aplica(Momento::AtivacaoSemEmpresas);
}

void Pendencia::LstEmpresa_Click()
{
    if (!ui->LstEmpresa->temSelecao())
        return;
    try {
        // A company with no equipment type shows a message, and Form_Load then reloads the company
        // list, clears the months and returns the controls to their load state.
        if (!ListasPendencia::VerificaTipoEquipamento(ui->LstEmpresa->dadoSelecionado())) {
            Mensagem::informacao(QStringLiteral("Não existem equipamentos relacionados à ") + ui->LstEmpresa->Text()
                + QStringLiteral(".\rEntre na tela Empresa x Equipamento e informe os seus equipamentos."));
            // The result list and the print button stay as they were.
            Form_Load();
            return;
        }
        CarregaLstMesAno(ui->LstEmpresa->dadoSelecionado());
        // The old results are cleared for the new company, whether or not it has months.
        m_modelo->limpa();
        if (ui->LstMesAno->ListCount() > 0) {
            aplica(Momento::EmpresaComMeses);
            ui->LstMesAno->setFocus();
        } else {
            aplica(Momento::EmpresaSemMeses);
            Mensagem::critico(QStringLiteral("Não será possível executar a pendência.\r"
                                             "Os lançamentos não estão correspondentes.\r"
                                             "Verifique se existem lançamentos econômicos e estatísticos no mesmo "
                                             "período."));
        }
    } catch (const std::exception&) {
        // A failure here keeps the screen open; only the message is shown.
        Mensagem::critico(MsgCarregar);
    }
}

void Pendencia::BtOK_Click()
{
    if (!ui->LstEmpresa->temSelecao()) {
        Mensagem::informacao(QStringLiteral("Selecione a Empresa."));
        ui->LstEmpresa->setFocus();
        return;
    }
    if (!ui->LstMesAno->temSelecao()) {
        Mensagem::informacao(QStringLiteral("Selecione o Mês/Ano."));
        ui->LstMesAno->setFocus();
        return;
    }
    // The list is emptied before the run, so a failed run never shows the previous results.
    m_modelo->limpa();
    aplica(Momento::InicioExecucao);
    ResultadoValidacao resultado;
    {
        // The busy cursor lasts only for the run, and is restored before the lines and the message
        // appear.
        CursorOcupado ocupado;
        resultado = ExecucaoValidacao::executa(
            ui->LstEmpresa->dadoSelecionado(), FormataMesAno(ui->LstMesAno->dadoSelecionado()), m_regras);
    }
    // After an error, the lines made before it stay, so that their detail can be read.
    m_modelo->defineLinhas(std::move(resultado.linhas));
    switch (resultado.desfecho) {
    case ResultadoValidacao::Desfecho::Aprovada:
        aplica(Momento::ExecucaoAprovada);
        break;
    case ResultadoValidacao::Desfecho::Reprovada:
        aplica(Momento::ExecucaoReprovada);
        break;
    case ResultadoValidacao::Desfecho::Inconsistente:
    // An inconsistent run and a run that hit an error both leave the screen in the same
    // interrupted state.
    case ResultadoValidacao::Desfecho::Erro:
        aplica(Momento::ExecucaoInterrompida);
        break;
    }
    Mensagem::mostra({ resultado.mensagem, resultado.icone() });
}

void Pendencia::LstValidacao_DblClick()
{
    const QModelIndex atual = ui->LstValidacao->currentIndex();
    // A double click counts only when the current line is also selected.
    if (!atual.isValid() || !ui->LstValidacao->selectionModel()->isSelected(atual))
        return;
    const LinhaResultado& linha = m_modelo->linhas().at(size_t(atual.row()));
    QString detalhe;
    try {
        // This overload of RetornaDetalheErro receives no connection, unlike the one used for
        // printing.
        detalhe = RetornaDetalheErro(linha.codigo, linha.resultado);
    } catch (const std::exception&) {
        Mensagem::critico(MsgCarregar);
        return;
    }
    Mensagem::Pedido pedido { QStringLiteral("E") + QString::number(linha.codigo) + QStringLiteral("\r\n") + detalhe,
        Mensagem::Icone::Informacao, Mensagem::Botoes::OKAjuda };
    // The message's Help button opens the detail help context rather than the screen's own
    // context.
    pedido.ajuda = [] { MostraAjuda(ContextoAjudaDetalhe); };
    Mensagem::mostra(pedido);
}

void Pendencia::BtImprimir_Click()
{
    // Printing needs lines in the list and both selections, because the header is built from the
    // two texts that are shown.
    if (m_modelo->rowCount() == 0 || !ui->LstMesAno->temSelecao() || !ui->LstEmpresa->temSelecao())
        return;
    // An empty result means the user cancelled the printer choice.
    auto impressora = Impressora::escolhe(this);
    if (!impressora) {
        Mensagem::informacao(QStringLiteral("Impressão cancelada."));
        return;
    }
    try {
        const int paginas = ImpressaoPendencias::imprime(*impressora,
            ImpressaoPendencias::TextoCabecalho(ui->LstEmpresa->Text(), ui->LstMesAno->Text()), m_modelo->linhas());
        // The page count is the value that ImpressaoPendencias::imprime returns.
        Mensagem::informacao(QStringLiteral("Impressão finalizada com sucesso.\r\nTotal de %1 páginas.").arg(paginas));
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível imprimir."));
    }
}

void Pendencia::CarregaLstEmpresa()
{
    // Each list is cleared first, so a reload never duplicates its items.
    ui->LstEmpresa->Clear();
    for (const auto& item : ListasPendencia::Empresas())
        ui->LstEmpresa->AddItem(item.texto, item.dado);
}

void Pendencia::CarregaLstMesAno(int codEmpresa)
{
    ui->LstMesAno->Clear();
    for (const auto& item : ListasPendencia::MesesAno(codEmpresa))
        ui->LstMesAno->AddItem(item.texto, item.dado);
}
