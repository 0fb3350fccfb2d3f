/*
 * Drives an entry screen: a header of selection lists (company, month, network, area, line,
 * service, equipment) chooses what the GridDados sheet shows, and a cell editor edits that sheet.
 * Three flags carry the mode between the handlers and the search dialog: FL_INCLUSAO_FORM (a new
 * entry with a typed month, or browsing stored months), FL_OPCAO_BUSCA (0 none, 1 domestic, 2
 * international, 3 to 5 totals views) and FL_PLANILHA_ALTERADA (unsaved cell edits). Most list
 * handlers ask before discarding edited cells, then refill or enable the lists below and hide the
 * sheet; choosing equipment validates the whole header and builds the sheet. Most handlers run
 * inside protegido, which turns a failure into a message. The profile supplies titles, twip sizes,
 * the tables and per-screen behaviour switches.
 */
#include "entry/TelaLancamento.h"

#include "entry/ListasCadastro.h"
#include "platform/Mensagem.h"
#include "shell/ComboSelecao.h"
#include "shell/GradeFlex.h"
#include "shell/Numeros.h"
#include "shell/Sistema.h"
#include "ui_TelaLancamento.h"

#include <QFocusEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScreen>
#include <stdexcept>

namespace {

const QString MsgCarregar = QStringLiteral("Não foi possível carregar o formulário.");
// The sheet's place and size at normal size, beside its top.
constexpr int EsquerdaPlanilha = 120, LarguraPlanilha = 10455, AlturaPlanilha = 2295;
// "Maximizar Planilha": over the header, beside the button column.
constexpr QRect PlanilhaMaximizada(120, 1680, 9375, 6015);
// Role of LstEquipamento's items that holds the type beside the equipment's code.
constexpr int PapelTipoEquipamento = Qt::UserRole + 1;

// Converts twips to pixels at 15 per pixel, dropping the remainder: 255 twips give 17 px, and
// 10455 give 697.
constexpr int px(int twips)
{
    return twips / 15;
}

// Each side is converted on its own: the maximized sheet (120, 1680, 9375, 6015) becomes (8, 112,
// 625, 401) px.
QRect px(const QRect& twips)
{
    return QRect(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
}

// The list emptied and filled with the items, none chosen.
void recarrega(ComboSelecao* lista, const QList<ItemLista>& itens)
{
    lista->Clear();
    for (const auto& i : itens)
        lista->AddItem(i.texto, i.dado);
}

// Focus changes caused by another window (a message box, a popup) are not the user's moves.
bool mudancaDoUsuario(const QEvent* evento)
{
    // Valid only for FocusIn and FocusOut events, which are the only events the filter passes
    // here.
    const auto razao = static_cast<const QFocusEvent*>(evento)->reason();
    return razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason;
}

// Routes the events of the header controls to the screen.
class FiltroEventos : public QObject {
public:
    explicit FiltroEventos(std::function<bool(QObject*, QEvent*)> f)
        : m_f(std::move(f))
    {
    }
    // Returning true swallows the event; false lets the watched control handle it as usual.
    bool eventFilter(QObject* objeto, QEvent* evento) override { return m_f(objeto, evento); }

private:
    std::function<bool(QObject*, QEvent*)> m_f;
};

} // namespace

TelaLancamento::TelaLancamento(const Perfil& perfil, QWidget* pai)
    : Tela(pai, perfil.contextoAjuda)
    , m_perfil(perfil)
    , m_listas(*perfil.tabelas)
{
    // The generated form lives only in this scope; setupUi parents its widgets to the dialog, and
    // Controles keeps their pointers.
    Ui::TelaLancamento formulario;
    formulario.setupUi(this);
    const auto& u = formulario;
    ui = std::make_unique<Controles>(
        Controles { u.ImgBanner, u.FraCabecalho, u.LstEmpresa, u.TxMesAno, u.LstMesAno, u.LblSiglaMoeda, u.LstRede,
            u.LstArea, u.LstLinha, u.LstServico, u.LstEquipamento, u.LblTitulo, u.BtExcluir, u.BtSalvar, u.BtNovo,
            u.BtCancelar, u.BtProcurar, u.BtMaximizar, u.BtMinimizar, u.cmdImprimir, u.GridDados, u.TxCelula });
    setWindowTitle(perfil.titulo);
    ui->ImgBanner->setText(perfil.titulo);
    setFixedSize(px(perfil.tamanho.width()), px(perfil.tamanho.height()));
    // When a screen is known, the window is centred on its free area.
    if (auto* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    ui->FraCabecalho->resize(ui->FraCabecalho->width(), px(perfil.alturaCabecalho));
    ui->GridDados->setGeometry(px(perfil.planilha));

    QFont fonteGrade(QStringLiteral("Verdana"));
    fonteGrade.setPointSizeF(8.25);
    ui->GridDados->setFont(fonteGrade);
    ui->GridDados->verticalHeader()->setDefaultSectionSize(px(255));
    ui->GridDados->setFixedRows(1);
    ui->GridDados->setFixedCols(1);
    // The editor holds no rules of its own: whether a cell opens, whether its text is accepted and
    // how it is shown are all asked of the screen.
    m_editor = std::make_unique<EditorCelula>(*ui->GridDados, *ui->TxCelula);
    m_editor->editavel = [this](int linha, int coluna) { return celulaEditavel(linha, coluna); };
    m_editor->aceita = [this](const QString& texto, int linha, EditorCelula::Momento momento) {
        return textoAceito(texto, linha, momento);
    };
    m_editor->formata = [this](const QString& texto, int linha) { return formataCelula(texto, linha); };
    // Ctrl+Home and Ctrl+End go to the cells the editor opens on; in the totals views, to any of data.
    ui->GridDados->setCelulasDeEntrada(
        [this](int linha, int coluna) { return IsBuscaTotal() || celulaEditavel(linha, coluna); });
    // A refused text is reported with a message built for its row.
    connect(
        m_editor.get(), &EditorCelula::recusado, this, [this](int linha) { Mensagem::critico(mensagemRecusa(linha)); });
    // A stored cell marks the sheet as changed, so later header changes ask before discarding it,
    // and the totals are recomputed.
    connect(m_editor.get(), &EditorCelula::gravou, this, [this] {
        FL_PLANILHA_ALTERADA = true;
        protegido([this] { CalculaTotais(); });
    });
    ui->ImgBanner->setStyleSheet(
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #003c64, stop:1 #00a0a0);"
                       "color: white; font-size: 20pt; font-weight: bold; border: 1px solid #00283c;"));

    defineFiguras();

    connect(ui->LstEmpresa, &ComboSelecao::Click, this, &TelaLancamento::LstEmpresa_Click);
    connect(ui->LstMesAno, &ComboSelecao::Click, this, &TelaLancamento::LstMesAno_Click);
    connect(ui->LstRede, &ComboSelecao::Click, this, &TelaLancamento::LstRede_Click);
    connect(ui->LstArea, &ComboSelecao::Click, this, &TelaLancamento::LstArea_Click);
    connect(ui->LstLinha, &ComboSelecao::Click, this, &TelaLancamento::LstLinha_Click);
    connect(ui->LstServico, &ComboSelecao::Click, this, &TelaLancamento::LstServico_Click);
    connect(ui->LstEquipamento, &ComboSelecao::Click, this, &TelaLancamento::LstEquipamento_Click);
    connect(ui->BtNovo, &QPushButton::clicked, this, &TelaLancamento::BtNovo_Click);
    connect(ui->BtCancelar, &QPushButton::clicked, this, &TelaLancamento::BtCancelar_Click);
    connect(ui->BtProcurar, &QPushButton::clicked, this, &TelaLancamento::BtProcurar_Click);
    connect(ui->BtSalvar, &QPushButton::clicked, this, &TelaLancamento::BtSalvar_Click);
    connect(ui->BtExcluir, &QPushButton::clicked, this, &TelaLancamento::BtExcluir_Click);
    connect(ui->BtMaximizar, &QPushButton::clicked, this, &TelaLancamento::BtMaximizar_Click);
    connect(ui->BtMinimizar, &QPushButton::clicked, this, &TelaLancamento::BtMinimizar_Click);
    connect(ui->GridDados, &GradeFlex::DblClick, this, &TelaLancamento::GridDados_DblClick);
    connect(ui->GridDados, &GradeFlex::KeyPress, this, &TelaLancamento::GridDados_KeyPress);
    connect(ui->GridDados, &GradeFlex::LeaveCell, this, &TelaLancamento::GridDados_LeaveCell);
    connect(ui->GridDados, &GradeFlex::Scroll, this, &TelaLancamento::GridDados_Scroll);

    // Enter moves on in the header; the company list and the month box watch their focus.
    const QList<QWidget*> comEnter { ui->LstEmpresa, ui->LstMesAno, ui->LstRede, ui->LstArea, ui->LstLinha,
        ui->LstServico, ui->TxMesAno };
    // Enter is consumed and moves focus to the next control; every other path returns false, so
    // focus events are only observed and the controls still receive them.
    m_filtro = std::make_unique<FiltroEventos>([this, comEnter](QObject* objeto, QEvent* evento) {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && comEnter.contains(objeto)) {
                focusNextChild();
                return true;
            }
        } else if (evento->type() == QEvent::FocusIn && objeto == ui->LstEmpresa && mudancaDoUsuario(evento)) {
            LstEmpresa_GotFocus();
        } else if (evento->type() == QEvent::FocusOut && mudancaDoUsuario(evento)) {
            if (objeto == ui->LstEmpresa)
                LstEmpresa_LostFocus();
            else if (objeto == ui->TxMesAno)
                TxMesAno_LostFocus();
        }
        return false;
    });
    // The company list and the month box are in this list, which is why the focus branches above
    // can fire.
    for (auto* w : comEnter)
        w->installEventFilter(m_filtro.get());
}

TelaLancamento::~TelaLancamento() = default;

void TelaLancamento::showEvent(QShowEvent* evento)
{
    Tela::showEvent(evento);
    // m_ativada limits Form_Activate to the first show; queuing it lets the show finish before its
    // isVisible check.
    if (!m_ativada) {
        m_ativada = true;
        // Once the window is up, as the activation of a shown window.
        QMetaObject::invokeMethod(this, &TelaLancamento::Form_Activate, Qt::QueuedConnection);
    }
}

// Only std::exception is caught; the action stops where it failed and the load-failure message is
// shown.
void TelaLancamento::protegido(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception&) {
        Mensagem::critico(MsgCarregar);
    }
}

void TelaLancamento::focaSePossivel(QWidget* controle)
{
    // isHidden looks at the control's own flag only, so a control inside a hidden frame still
    // counts as shown.
    if (!controle->isHidden() && controle->isEnabled())
        controle->setFocus();
}

bool TelaLancamento::redeDomestica() const
{
    return ui->LstRede->temSelecao() && ui->LstRede->dadoSelecionado() == Sistema::CodRedeDomestica();
}

bool TelaLancamento::redeInternacional() const
{
    return ui->LstRede->temSelecao() && ui->LstRede->dadoSelecionado() == Sistema::CodRedeInternacional();
}

// ---- Life cycle

void TelaLancamento::Form_Load()
{
    try {
        // Back to a fresh inclusion: no search mode, no unsaved edits, empty header and sheet,
        // with New and Search enabled.
        FL_INCLUSAO_FORM = true;
        FL_PLANILHA_ALTERADA = false;
        ClearFormCabecalho();
        ClearFormDetalhe();
        AparenciaInclusao();
        ui->BtExcluir->setEnabled(false);
        ui->BtSalvar->setEnabled(false);
        ui->cmdImprimir->setEnabled(false);
        ui->BtNovo->setEnabled(true);
        ui->BtProcurar->setEnabled(true);
    } catch (const std::exception&) {
        Mensagem::critico(MsgCarregar);
        // Also when the failure comes before the window is shown.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
}

// The starting look: only the company list usable, the month box shown but closed, no sheet.
void TelaLancamento::AparenciaInclusao()
{
    ui->LstEmpresa->setEnabled(true);
    ui->LstMesAno->setEnabled(false);
    ui->LstMesAno->hide();
    ui->TxMesAno->show();
    ui->TxMesAno->setEnabled(false);
    for (QWidget* w : { ui->LstRede, ui->LstArea, ui->LstLinha, ui->LstServico, ui->LstEquipamento })
        w->setEnabled(false);
    mostraPlanilha(false);
}

void TelaLancamento::Form_Activate()
{
    // A screen whose load failed has closed already (its list is empty for that reason).
    if (ui->LstEmpresa->ListCount() > 0 || !isVisible())
        return;
    Mensagem::critico(QStringLiteral("Não é possível lançar dados ") + m_perfil.dados
        + QStringLiteral(".\rNenhuma empresa foi cadastrada no sistema."));
    // With no company there is nothing to enter, so the company list and the New, Cancel and
    // Search buttons are disabled.
    for (QWidget* w : { static_cast<QWidget*>(ui->LstEmpresa), static_cast<QWidget*>(ui->BtNovo),
             static_cast<QWidget*>(ui->BtCancelar), static_cast<QWidget*>(ui->BtProcurar) })
        w->setEnabled(false);
}

// ---- Modes and header state

bool TelaLancamento::IsBuscaTotal() const
{
    // Modes 3, 4 and 5 are the totals views, set by search options 2, 3 and 4 (5 is Total Geral);
    // modes 1 and 2 browse domestic and international entries.
    return FL_OPCAO_BUSCA >= 3 && FL_OPCAO_BUSCA <= 5;
}

bool TelaLancamento::ValidaTela()
{
    // Shows the prompt, focuses the control when it is enabled, and fails the check.
    const auto falta = [](QWidget* controle, const QString& texto) {
        Mensagem::informacao(texto);
        if (controle->isEnabled())
            controle->setFocus();
        return false;
    };
    // Checked in header order and stopped at the first gap, so the user is sent to the topmost
    // missing choice.
    if (!ui->LstEmpresa->temSelecao())
        return falta(ui->LstEmpresa, QStringLiteral("Selecione a Empresa."));
    // A new entry needs a valid typed month; browsing needs a month picked from the stored ones.
    if (FL_INCLUSAO_FORM) {
        if (!MesAnoValido(ui->TxMesAno->displayText()))
            return falta(ui->TxMesAno, QStringLiteral("Preencha o Mês/Ano corretamente."));
    } else if (!ui->LstMesAno->temSelecao()) {
        return falta(ui->LstMesAno, QStringLiteral("Selecione o Mês/Ano."));
    }
    // The totals views do not require a network or a service.
    if (!IsBuscaTotal()) {
        if (!ui->LstRede->temSelecao())
            return falta(ui->LstRede, QStringLiteral("Selecione a Rede."));
        if (!ui->LstServico->temSelecao())
            return falta(ui->LstServico, QStringLiteral("Selecione o Serviço."));
    }
    // Only international entries have an area and a line.
    if (redeInternacional()) {
        if (!ui->LstArea->temSelecao())
            return falta(ui->LstArea, QStringLiteral("Selecione a Área."));
        if (!ui->LstLinha->temSelecao())
            return falta(ui->LstLinha, QStringLiteral("Selecione a Linha."));
    }
    // Equipment is required in every mode; a domestic inclusion with company, valid month,
    // network, service and equipment passes.
    if (!ui->LstEquipamento->temSelecao())
        return falta(ui->LstEquipamento, QStringLiteral("Selecione o Equipamento."));
    return true;
}

void TelaLancamento::ClearFormCabecalho()
{
    // Resets to no search mode, so the header acts as an inclusion until a search sets a mode
    // again.
    FL_OPCAO_BUSCA = 0;
    // The company and network lists come back with every registered item, not only those with
    // entries.
    CarregaLstEmpresa();
    ui->TxMesAno->clear();
    ui->LstMesAno->Clear();
    ui->LblSiglaMoeda->clear();
    CarregaLstRede();
    for (ComboSelecao* lista : { ui->LstArea, ui->LstLinha, ui->LstServico, ui->LstEquipamento })
        lista->Clear();
    esvaziaExtras();
}

void TelaLancamento::ClearFormDetalhe()
{
    ui->GridDados->Clear();
    ui->LblTitulo->clear();
}

void TelaLancamento::AtualizaCabecalhoEmpresa()
{
    ui->TxMesAno->clear();
    ui->LstMesAno->Clear();
    ui->LblSiglaMoeda->clear();
    // In browsing, the network was set by the search and keeps its selection.
    if (FL_INCLUSAO_FORM)
        CarregaLstRede();
    CarregaLstArea();
    CarregaLstLinha();
    CarregaLstServico();
    if (!ui->LstEmpresa->temSelecao())
        return;
    CarregaLstEquipamentoEmpresa(ui->LstEmpresa->dadoSelecionado());
    esvaziaExtras();
    // A company without equipment cannot have a sheet, so the screen is reset to a fresh
    // inclusion.
    if (ui->LstEquipamento->ListCount() == 0) {
        Mensagem::informacao(QStringLiteral("Não existem equipamentos relacionados à ") + ui->LstEmpresa->Text()
            + QStringLiteral(".\rEntre na tela Empresa x Equipamento e informe os seus equipamentos."));
        Form_Load();
    } else {
        focaSePossivel(ui->LstEmpresa);
    }
}

void TelaLancamento::LimpaPlanilha()
{
    // With no equipment chosen there is no sheet: the user must pick equipment again to rebuild
    // it.
    if (ui->LstEquipamento->ListCount() > 0)
        ui->LstEquipamento->setListIndex(-1);
    ui->GridDados->Clear();
    mostraPlanilha(false);
}

bool TelaLancamento::ConfirmaDescarte()
{
    if (!Mensagem::pergunta(QStringLiteral(
            "Você alterou informações na Planilha e essas serão perdidas, deseja realmente prosseguir?")))
        return false;
    // Cleared on consent, so the next header change in a row does not ask again.
    FL_PLANILHA_ALTERADA = false;
    return true;
}

bool TelaLancamento::PodeDescartar(ComboSelecao* mudada)
{
    // No question is asked when the sheet is hidden or was not edited.
    if (ui->GridDados->isHidden() || !FL_PLANILHA_ALTERADA || ConfirmaDescarte())
        return true;
    // The header keeps naming the sheet it shows.
    mudada->voltaEscolhaAnterior();
    return false;
}

bool TelaLancamento::VerificaLancamentoExistente()
{
    // Only a new entry with a network chosen can clash with a stored one.
    if (!FL_INCLUSAO_FORM || !ui->LstRede->temSelecao())
        return false;
    bool resposta = false;
    try {
        const QString mes = ui->TxMesAno->displayText();
        const bool areaLinha = ui->LstArea->temSelecao() && ui->LstLinha->temSelecao();
        // The key must be complete first: a domestic entry needs company, service and a valid
        // month, and an international one also needs area and line.
        const bool completo = ui->LstEmpresa->temSelecao() && ui->LstServico->temSelecao() && MesAnoValido(mes)
            && (redeDomestica() || (redeInternacional() && areaLinha));
        if (!completo)
            return false;
        const ChaveLancamento chave = ChaveCabecalho(mes);
        // False when no stored entry matches, so the caller goes on to clear the sheet.
        if (!m_listas.LancamentoExistente(chave))
            return false;
        if (!Mensagem::pergunta(
                QStringLiteral("Já existe um lançamento com estes dados no banco, deseja continuar?"))) {
            // Declining keeps the header as typed and returns true, so LstServico_Click leaves the
            // sheet alone.
            MinimizaPlanilha();
            return true;
        }
        // 0 is passed when no area or line is chosen, as on domestic entries.
        const int codArea = ui->LstArea->temSelecao() ? ui->LstArea->dadoSelecionado() : 0;
        const int codLinha = ui->LstLinha->temSelecao() ? ui->LstLinha->dadoSelecionado() : 0;
        AbreLancamentoExistente(
            chave.codEmpresa, chave.codRede, chave.codServico, CodigoMesAno(mes), codArea, codLinha);
        resposta = true;
        // The stored entry's key parts stay locked while it is shown.
        for (QWidget* w : { ui->LstMesAno, ui->LstRede, ui->LstServico, ui->LstLinha, ui->LstArea })
            w->setEnabled(false);
    } catch (const std::exception&) {
        // A failure is reported and counts as no clash unless the entry had already been opened.
        Mensagem::critico(QStringLiteral("Não foi possível consultar a base de dados."));
    }
    return resposta;
}

// Switches an inclusion to browsing the stored entry with that key. Each selection runs its
// list's handler, in the order network, company, month, area, line, service.
void TelaLancamento::AbreLancamentoExistente(
    int codEmpresa, int codRede, int codServico, int codigoMes, int codArea, int codLinha)
{
    // Form_Load resets the flags and lists, so browsing mode is set after it and before any
    // selection runs a handler.
    MinimizaPlanilha();
    Form_Load();
    FL_INCLUSAO_FORM = false;
    // The network is chosen before the company because the company handler keeps a browsing
    // network and loads the months for it.
    ui->LstRede->selecionaDado(codRede);
    CarregaLstEmpresa();
    ui->LstEmpresa->selecionaDado(codEmpresa);
    // Shown and enabled here whatever the company handler decided, since the search mode is still
    // 0 at that point.
    ui->LstMesAno->setEnabled(true);
    ui->LstMesAno->show();
    ui->TxMesAno->setEnabled(false);
    ui->TxMesAno->hide();
    ui->LstMesAno->selecionaDado(codigoMes);
    // Any network other than the international one is opened as a domestic search.
    if (codRede != Sistema::CodRedeInternacional()) {
        FL_OPCAO_BUSCA = 1;
        ui->LblTitulo->setText(QStringLiteral("Busca: Dados Domésticos"));
    } else {
        FL_OPCAO_BUSCA = 2;
        ui->LblTitulo->setText(QStringLiteral("Busca: Dados Internacionais"));
        ui->LstArea->selecionaDado(codArea);
        ui->LstLinha->selecionaDado(codLinha);
    }
    ui->LstServico->selecionaDado(codServico);
}

void TelaLancamento::MinimizaPlanilha()
{
    ui->BtMinimizar->hide();
    ui->BtMinimizar->setEnabled(false);
    ui->BtMaximizar->show();
    ui->BtMaximizar->setEnabled(true);
    // Back to normal size at the profile's sheet top; the left, width and height are the same for
    // every profile.
    ui->GridDados->setGeometry(
        px(EsquerdaPlanilha), px(m_perfil.planilha.top()), px(LarguraPlanilha), px(AlturaPlanilha));
    // Restores the Tab policies saved when maximizing; clearing the list lets the next maximize
    // save them afresh.
    for (const auto& [controle, politica] : std::as_const(m_cobertos))
        controle->setFocusPolicy(politica);
    m_cobertos.clear();
}

void TelaLancamento::MaximizaPlanilha()
{
    ui->BtMinimizar->show();
    ui->BtMinimizar->setEnabled(true);
    ui->BtMaximizar->hide();
    ui->BtMaximizar->setEnabled(false);
    ui->GridDados->setGeometry(px(PlanilhaMaximizada));
    // Raised so it is drawn over the header it covers.
    ui->GridDados->raise();
    // The header's controls under the sheet cannot be seen: Tab passes them by until it is
    // back to its normal size.
    if (!m_cobertos.isEmpty())
        return;
    const QRect planilha = ui->GridDados->geometry();
    for (auto* controle : ui->FraCabecalho->findChildren<QWidget*>())
        if (controle->window() == this && controle->focusPolicy() & Qt::TabFocus
            && planilha.intersects(QRect(controle->mapTo(this, QPoint()), controle->size()))) {
            m_cobertos.append({ controle, controle->focusPolicy() });
            controle->setFocusPolicy(Qt::ClickFocus);
        }
}

// ---- Header list handlers

void TelaLancamento::LstEmpresa_Click()
{
    // Nothing to do while the list has no choice, as after a refill.
    if (!ui->LstEmpresa->temSelecao())
        return;
    protegido([this] {
        CodEmpresaAtual = ui->LstEmpresa->dadoSelecionado();
        if (!PodeDescartar(ui->LstEmpresa)) {
            // Read again because a refusal has put the previous company back.
            CodEmpresaAtual = ui->LstEmpresa->dadoSelecionado();
            return;
        }
        AtualizaCabecalhoEmpresa();
        ui->LstEmpresa->setEnabled(true);
        // AtualizaCabecalhoEmpresa may have reset the screen, which leaves the company list with
        // nothing chosen.
        if (!ui->LstEmpresa->temSelecao())
            return;
        const int codEmpresa = ui->LstEmpresa->dadoSelecionado();

        // Browsing applies when a search mode is set, or outside inclusion with the same company
        // as on focus; in mode 3, for example, the month list shows, the network locks, and
        // delete, service and save are disabled.
        const bool navegacao = FL_OPCAO_BUSCA != 0 || (!FL_INCLUSAO_FORM && CodEmpresaAnterior == CodEmpresaAtual);
        ui->LstMesAno->setEnabled(navegacao);
        ui->LstMesAno->setVisible(navegacao);
        ui->TxMesAno->setEnabled(!navegacao);
        ui->TxMesAno->setVisible(!navegacao);
        ui->LstRede->setEnabled(!navegacao);
        ui->BtExcluir->setEnabled(navegacao && !IsBuscaTotal());

        // With no network chosen, area and line are locked only in mode 5; with a network chosen,
        // they open only for the international one.
        if (!ui->LstRede->temSelecao()) {
            ui->LstArea->setEnabled(FL_OPCAO_BUSCA != 5);
            ui->LstLinha->setEnabled(FL_OPCAO_BUSCA != 5);
        } else if (redeDomestica() || redeInternacional()) {
            ui->LstArea->setEnabled(redeInternacional());
            ui->LstLinha->setEnabled(redeInternacional());
        }
        ui->LstServico->setEnabled(!IsBuscaTotal());
        ui->LstEquipamento->setEnabled(FL_OPCAO_BUSCA != 5);
        ui->BtSalvar->setEnabled(!IsBuscaTotal());
        ui->BtNovo->setEnabled(false);
        ui->BtProcurar->setEnabled(true);

        mostraPlanilha(false);

        CarregaSiglaEmpresa(codEmpresa);
        // Months with entries for the company on the chosen network, or on 0 when no network is
        // chosen.
        CarregaLstMesAno(codEmpresa, ui->LstRede->temSelecao() ? ui->LstRede->dadoSelecionado() : 0);
        CarregaLstEquipamentoEmpresa(codEmpresa);
        // Focus goes to whichever month control is in use.
        if (!ui->TxMesAno->isHidden() && ui->TxMesAno->isEnabled())
            ui->TxMesAno->setFocus();
        else
            focaSePossivel(ui->LstMesAno);
    });
}

void TelaLancamento::LstEmpresa_GotFocus()
{
    // Remembers the company on entry so that LostFocus and Click can tell whether the user changed
    // it.
    if (ui->LstEmpresa->temSelecao())
        CodEmpresaAnterior = ui->LstEmpresa->dadoSelecionado();
}

void TelaLancamento::LstEmpresa_LostFocus()
{
    if (!ui->LstEmpresa->temSelecao())
        return;
    CodEmpresaAtual = ui->LstEmpresa->dadoSelecionado();
    // A new company outside any search turns the screen back into an inclusion.
    if (CodEmpresaAnterior != CodEmpresaAtual && FL_OPCAO_BUSCA == 0) {
        FL_INCLUSAO_FORM = true;
        ui->LblTitulo->clear();
        if (m_perfil.empresaAoSairRecarrega)
            LstEmpresa_Click();
    }
    // The new company becomes the reference, so leaving again without a change does nothing.
    if (ui->LstEmpresa->temSelecao())
        CodEmpresaAnterior = ui->LstEmpresa->dadoSelecionado();
}

void TelaLancamento::TxMesAno_LostFocus()
{
    // A box with no digit is skipped, so leaving it empty raises no error.
    if (ui->TxMesAno->displayText().contains(QRegularExpression(QStringLiteral("\\d"))))
        ValidaData();
}

bool TelaLancamento::ValidaData()
{
    // When valid, the box is rewritten with the text MesAnoDigitado returns; otherwise the user is
    // sent back to it.
    const auto mes = MesAnoDigitado(ui->TxMesAno->displayText());
    if (!mes) {
        Mensagem::critico(QStringLiteral("Data inválida"));
        ui->TxMesAno->setFocus();
        return false;
    }
    ui->TxMesAno->setText(*mes);
    return true;
}

void TelaLancamento::LstMesAno_Click()
{
    protegido([this] {
        // Total Geral rebuilds its sheet straight from the month, with no equipment step and no
        // discard question.
        if (FL_OPCAO_BUSCA == 5) {
            MontaPlanilhaTotalGeral();
            return;
        }
        if (!PodeDescartar(ui->LstMesAno))
            return;
        LimpaPlanilha();
        if (ui->LstEmpresa->temSelecao() && ui->LstRede->temSelecao() && ui->LstMesAno->temSelecao()) {
            const int empresa = ui->LstEmpresa->dadoSelecionado();
            const int rede = ui->LstRede->dadoSelecionado();
            const QString mes = FormataMesAno(ui->LstMesAno->dadoSelecionado());
            // Only services, areas and lines that have entries in that month remain on offer.
            recarrega(ui->LstServico, m_listas.ServicosLancados(empresa, rede, mes));
            if (rede == Sistema::CodRedeInternacional()) {
                recarrega(ui->LstArea, m_listas.AreasLancadas(empresa, rede, mes));
                recarrega(ui->LstLinha, m_listas.LinhasLancadas(empresa, rede, mes));
            }
        }
    });
}

void TelaLancamento::LstRede_Click()
{
    if (!ui->LstRede->temSelecao())
        return;
    protegido([this] {
        // Asked before the lists below change, so that a refusal leaves the whole header as it was.
        if (!PodeDescartar(ui->LstRede))
            return;
        // Some profiles offer every service again on each network change.
        if (m_perfil.redeRecarregaServicos)
            CarregaLstServico();
        // Domestic entries have no area or line, and the service must be chosen again.
        if (ui->LstRede->dadoSelecionado() == Sistema::CodRedeDomestica()) {
            ui->LstArea->setEnabled(false);
            ui->LstLinha->setEnabled(false);
            ui->LstArea->setListIndex(-1);
            ui->LstLinha->setListIndex(-1);
            ui->LstServico->setListIndex(-1);
        } else {
            ui->LstArea->setEnabled(true);
            ui->LstLinha->setEnabled(true);
        }
        LimpaPlanilha();
    });
}

void TelaLancamento::LstArea_Click()
{
    if (PodeDescartar(ui->LstArea))
        LimpaPlanilha();
}

void TelaLancamento::LstLinha_Click()
{
    if (PodeDescartar(ui->LstLinha))
        LimpaPlanilha();
}

void TelaLancamento::LstServico_Click()
{
    // When the existing-entry check handled the change, by opening the entry or by a refusal, the
    // click ends there.
    if (VerificaLancamentoExistente())
        return;
    if (PodeDescartar(ui->LstServico))
        LimpaPlanilha();
}

void TelaLancamento::LstEquipamento_Click()
{
    // In order: an equipment chosen, a complete header and consent to lose edits; only then is the
    // sheet built.
    if (!ui->LstEquipamento->temSelecao() || !ValidaTela() || !PodeDescartar(ui->LstEquipamento))
        return;
    protegido([this] { MontaPlanilha(); });
}

// ---- Buttons

void TelaLancamento::BtNovo_Click()
{
    protegido([this] {
        // Like Form_Load, except that New itself is disabled and focus goes to the company list.
        FL_INCLUSAO_FORM = true;
        FL_PLANILHA_ALTERADA = false;
        MinimizaPlanilha();
        ClearFormCabecalho();
        ClearFormDetalhe();
        AparenciaInclusao();
        for (QWidget* w : { ui->BtExcluir, ui->BtSalvar, ui->cmdImprimir, ui->BtNovo })
            w->setEnabled(false);
        ui->BtProcurar->setEnabled(true);
        ui->LstEmpresa->setFocus();
    });
}

void TelaLancamento::BtCancelar_Click()
{
    // Restoring the sheet first gives the covered header controls their Tab policies back before
    // the reset.
    MinimizaPlanilha();
    Form_Load();
    focaSePossivel(ui->LstEmpresa);
}

void TelaLancamento::BtProcurar_Click()
{
    MinimizaPlanilha();
    Form_Load();
    MostraLocalizar();
    // Closing the dialog makes the screen active again.
    Form_Activate();
    focaSePossivel(ui->LstEmpresa);
}

void TelaLancamento::BtMaximizar_Click()
{
    CancelaEdicao();
    MaximizaPlanilha();
}

void TelaLancamento::BtMinimizar_Click()
{
    CancelaEdicao();
    MinimizaPlanilha();
}

// ---- List fillers

void TelaLancamento::CarregaLstEmpresa()
{
    // Every registered company; RetornaLstEmpresa lists only those with entries instead.
    recarrega(ui->LstEmpresa, ListasCadastro::Empresas());
}

void TelaLancamento::RetornaLstEmpresa(int codigoRede)
{
    recarrega(ui->LstEmpresa, m_listas.EmpresasComLancamento(codigoRede));
}

void TelaLancamento::CarregaLstRede()
{
    recarrega(ui->LstRede, ListasCadastro::Redes());
}

void TelaLancamento::CarregaLstArea()
{
    recarrega(ui->LstArea, ListasCadastro::Areas());
}

void TelaLancamento::CarregaLstLinha()
{
    recarrega(ui->LstLinha, ListasCadastro::Linhas());
}

void TelaLancamento::CarregaLstServico()
{
    recarrega(ui->LstServico, ListasCadastro::Servicos());
}

void TelaLancamento::CarregaLstMesAno(int codEmpresa, int codRede)
{
    recarrega(ui->LstMesAno, m_listas.MesesAno(codEmpresa, codRede));
}

void TelaLancamento::CarregaLstEquipamentoEmpresa(int codEmpresa)
{
    const auto equipamentos = ListasCadastro::EquipamentosEmpresa(codEmpresa);
    // Item i, for i from 1, must be equipment i - 1: ItensEquipamento has to give one item per
    // equipment after the first, in the same order, or the at() below goes out of range.
    recarrega(ui->LstEquipamento, ListasCadastro::ItensEquipamento(equipamentos));
    // After "Todos", each item carries its type beside the equipment's code.
    for (int i = 1; i < ui->LstEquipamento->ListCount(); ++i)
        ui->LstEquipamento->QComboBox::setItemData(i, equipamentos.at(i - 1).tipo, PapelTipoEquipamento);
}

void TelaLancamento::CarregaSiglaEmpresa(int codEmpresa)
{
    ui->LblSiglaMoeda->clear();
    ui->LblSiglaMoeda->setText(ListasCadastro::Sigla(codEmpresa));
}

ChaveLancamento TelaLancamento::ChaveCabecalho(const QString& mesAno) const
{
    // Company, network and service are read without a check, so callers must have them chosen, as
    // VerificaLancamentoExistente does.
    ChaveLancamento chave { ui->LstEmpresa->dadoSelecionado(), mesAno, ui->LstRede->dadoSelecionado(), {}, {},
        ui->LstServico->dadoSelecionado() };
    // Domestic entries have neither area nor line.
    if (!redeDomestica()) {
        if (ui->LstArea->temSelecao())
            chave.codArea = ui->LstArea->dadoSelecionado();
        if (ui->LstLinha->temSelecao())
            chave.codLinha = ui->LstLinha->dadoSelecionado();
    }
    return chave;
}

QString TelaLancamento::tipoEscolhido() const
{
    return ui->LstEquipamento->ListIndex() > 0 ? ui->LstEquipamento->currentData(PapelTipoEquipamento).toString()
                                               : QString();
}

// ---- Sheet (its build, the "Total Geral" view, the cell editor and the printout:
// TelaLancamentoPlanilha.cpp)
