#include "economic/EntradaDados.h"

#include "economic/EditorCelula.h"
#include "economic/GradeEconomica.h"
#include "economic/ListasEconomicas.h"
#include "platform/Mensagem.h"
#include "shell/Numeros.h"
#include "shell/Sistema.h"
#include "ui_EntradaDados.h"

#include <QFocusEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <stdexcept>

namespace {

const QString MsgCarregar = QStringLiteral("Não foi possível carregar o formulário.");
const QString MsgValorInvalido
    = QStringLiteral("Valor inválido, preencha apenas com valores numéricos com ou sem decimal.");
constexpr int ContextoAjuda = 10010;

constexpr int px(int twips)
{
    return twips / 15;
}

void preenche(ComboSelecao* lista, const QList<ItemLista>& itens)
{
    for (const auto& i : itens)
        lista->AddItem(i.texto, i.dado);
}

// Focus changes caused by another window (a message box, a popup) are not the user's moves.
bool mudancaDoUsuario(const QEvent* evento)
{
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
    bool eventFilter(QObject* objeto, QEvent* evento) override { return m_f(objeto, evento); }

private:
    std::function<bool(QObject*, QEvent*)> m_f;
};

} // namespace

EntradaDados::EntradaDados(QWidget* pai)
    : Tela(pai, ContextoAjuda)
    , ui(std::make_unique<Ui::EntradaDados>())
{
    ui->setupUi(this);
    setFixedSize(size());
    if (auto* tela = screen())
        move(tela->availableGeometry().center() - rect().center());

    QFont fonteGrade(QStringLiteral("Verdana"));
    fonteGrade.setPointSizeF(8.25);
    ui->GridDados->setFont(fonteGrade);
    ui->GridDados->verticalHeader()->setDefaultSectionSize(px(255));
    ui->GridDados->setFixedRows(1);
    ui->GridDados->setFixedCols(1);
    m_editor = std::make_unique<EditorCelula>(*ui->GridDados, *ui->TxCelula);
    m_editor->editavel = [this](int linha, int coluna) {
        return PlanilhaEconomica::celulaEditavel(linha, coluna, ui->GridDados->Cols(), ColunaForaOperacao(coluna));
    };
    m_editor->aceita = PlanilhaEconomica::textoAceito;
    m_editor->formata = [](const QString& texto) { return FormataDecimal(texto); };
    connect(m_editor.get(), &EditorCelula::recusado, this, [] { Mensagem::critico(MsgValorInvalido); });
    connect(m_editor.get(), &EditorCelula::gravou, this, [this] {
        FL_PLANILHA_ALTERADA = true;
        protegido([this] {
            GradeEconomica grade(*ui->GridDados);
            PlanilhaEconomica::CalculaTotais(grade);
        });
    });
    ui->ImgBanner->setStyleSheet(
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #003c64, stop:1 #00a0a0);"
                       "color: white; font-size: 20pt; font-weight: bold; border: 1px solid #00283c;"));

    const struct {
        QPushButton* botao;
        QStyle::StandardPixmap figura;
    } figuras[] = {
        { ui->BtExcluir, QStyle::SP_TrashIcon },
        { ui->BtSalvar, QStyle::SP_DialogSaveButton },
        { ui->BtNovo, QStyle::SP_FileIcon },
        { ui->BtCancelar, QStyle::SP_DialogCancelButton },
        { ui->BtProcurar, QStyle::SP_FileDialogContentsView },
        { ui->BtMaximizar, QStyle::SP_TitleBarMaxButton },
        { ui->BtMinimizar, QStyle::SP_TitleBarNormalButton },
        { ui->cmdImprimir, QStyle::SP_FileDialogDetailedView },
    };
    for (const auto& f : figuras)
        f.botao->setIcon(style()->standardIcon(f.figura));
    ui->cmdImprimir->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), ui->cmdImprimir->icon()));

    connect(ui->LstEmpresa, &ComboSelecao::Click, this, &EntradaDados::LstEmpresa_Click);
    connect(ui->LstMesAno, &ComboSelecao::Click, this, &EntradaDados::LstMesAno_Click);
    connect(ui->LstRede, &ComboSelecao::Click, this, &EntradaDados::LstRede_Click);
    connect(ui->LstArea, &ComboSelecao::Click, this, &EntradaDados::LstArea_Click);
    connect(ui->LstLinha, &ComboSelecao::Click, this, &EntradaDados::LstLinha_Click);
    connect(ui->LstServico, &ComboSelecao::Click, this, &EntradaDados::LstServico_Click);
    connect(ui->LstEquipamento, &ComboSelecao::Click, this, &EntradaDados::LstEquipamento_Click);
    connect(ui->BtNovo, &QPushButton::clicked, this, &EntradaDados::BtNovo_Click);
    connect(ui->BtCancelar, &QPushButton::clicked, this, &EntradaDados::BtCancelar_Click);
    connect(ui->BtProcurar, &QPushButton::clicked, this, &EntradaDados::BtProcurar_Click);
    connect(ui->BtMaximizar, &QPushButton::clicked, this, &EntradaDados::BtMaximizar_Click);
    connect(ui->BtMinimizar, &QPushButton::clicked, this, &EntradaDados::BtMinimizar_Click);
    connect(ui->BtSalvar, &QPushButton::clicked, this, &EntradaDados::BtSalvar_Click);
    connect(ui->BtExcluir, &QPushButton::clicked, this, &EntradaDados::BtExcluir_Click);
    connect(ui->cmdImprimir, &QPushButton::clicked, this, &EntradaDados::cmdImprimir_Click);
    connect(ui->GridDados, &GradeFlex::DblClick, this, &EntradaDados::GridDados_DblClick);
    connect(ui->GridDados, &GradeFlex::KeyPress, this, &EntradaDados::GridDados_KeyPress);
    connect(ui->GridDados, &GradeFlex::LeaveCell, this, &EntradaDados::GridDados_LeaveCell);
    connect(ui->GridDados, &GradeFlex::Scroll, this, &EntradaDados::GridDados_Scroll);
    connect(ui->LstEquipamentos, &ListaEquipamentos::ItemCheck, this, &EntradaDados::LstEquipamentos_ItemCheck);

    // Enter moves on in the header; the company list and the month box watch their focus.
    const QList<QWidget*> comEnter { ui->LstEmpresa, ui->LstMesAno, ui->LstRede, ui->LstArea, ui->LstLinha,
        ui->LstServico, ui->TxMesAno };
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
    for (auto* w : comEnter)
        w->installEventFilter(m_filtro.get());

    Form_Load();
}

EntradaDados::~EntradaDados() = default;

void EntradaDados::showEvent(QShowEvent* evento)
{
    Tela::showEvent(evento);
    if (!m_ativada) {
        m_ativada = true;
        // Once the window is up, as the activation of a shown window.
        QMetaObject::invokeMethod(this, &EntradaDados::Form_Activate, Qt::QueuedConnection);
    }
}

void EntradaDados::protegido(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception&) {
        Mensagem::critico(MsgCarregar);
    }
}

void EntradaDados::focaSePossivel(QWidget* controle)
{
    if (!controle->isHidden() && controle->isEnabled())
        controle->setFocus();
}

bool EntradaDados::redeDomestica() const
{
    return ui->LstRede->temSelecao() && ui->LstRede->dadoSelecionado() == Sistema::CodRedeDomestica();
}

bool EntradaDados::redeInternacional() const
{
    return ui->LstRede->temSelecao() && ui->LstRede->dadoSelecionado() == Sistema::CodRedeInternacional();
}

// ---- Life cycle

void EntradaDados::Form_Load()
{
    try {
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
void EntradaDados::AparenciaInclusao()
{
    ui->LstEmpresa->setEnabled(true);
    ui->LstMesAno->setEnabled(false);
    ui->LstMesAno->hide();
    ui->TxMesAno->show();
    ui->TxMesAno->setEnabled(false);
    for (QWidget* w : { ui->LstRede, ui->LstArea, ui->LstLinha, ui->LstServico, ui->LstEquipamento })
        w->setEnabled(false);
    ui->GridDados->hide();
    ui->BtMaximizar->show();
    ui->BtMaximizar->setEnabled(false);
    ui->BtMinimizar->hide();
    ui->BtMinimizar->setEnabled(false);
}

void EntradaDados::Form_Activate()
{
    // A screen whose load failed has closed already (its list is empty for that reason).
    if (ui->LstEmpresa->ListCount() > 0 || !isVisible())
        return;
    Mensagem::critico(
        QStringLiteral("Não é possível lançar dados Econômicos.\rNenhuma empresa foi cadastrada no sistema."));
    for (QWidget* w : { static_cast<QWidget*>(ui->LstEmpresa), static_cast<QWidget*>(ui->BtNovo),
             static_cast<QWidget*>(ui->BtCancelar), static_cast<QWidget*>(ui->BtProcurar) })
        w->setEnabled(false);
}

// ---- Modes and header state

bool EntradaDados::IsBuscaTotal() const
{
    return FL_OPCAO_BUSCA >= 3 && FL_OPCAO_BUSCA <= 5;
}

bool EntradaDados::ValidaTela()
{
    const auto falta = [](QWidget* controle, const QString& texto) {
        Mensagem::informacao(texto);
        if (controle->isEnabled())
            controle->setFocus();
        return false;
    };
    if (!ui->LstEmpresa->temSelecao())
        return falta(ui->LstEmpresa, QStringLiteral("Selecione a Empresa."));
    if (FL_INCLUSAO_FORM) {
        if (!MesAnoValido(ui->TxMesAno->displayText()))
            return falta(ui->TxMesAno, QStringLiteral("Preencha o Mês/Ano corretamente."));
    } else if (!ui->LstMesAno->temSelecao()) {
        return falta(ui->LstMesAno, QStringLiteral("Selecione o Mês/Ano."));
    }
    if (!IsBuscaTotal()) {
        if (!ui->LstRede->temSelecao())
            return falta(ui->LstRede, QStringLiteral("Selecione a Rede."));
        if (!ui->LstServico->temSelecao())
            return falta(ui->LstServico, QStringLiteral("Selecione o Serviço."));
    }
    if (redeInternacional()) {
        if (!ui->LstArea->temSelecao())
            return falta(ui->LstArea, QStringLiteral("Selecione a Área."));
        if (!ui->LstLinha->temSelecao())
            return falta(ui->LstLinha, QStringLiteral("Selecione a Linha."));
    }
    if (!ui->LstEquipamento->temSelecao())
        return falta(ui->LstEquipamento, QStringLiteral("Selecione o Equipamento."));
    return true;
}

void EntradaDados::ClearFormCabecalho()
{
    FL_OPCAO_BUSCA = 0;
    CarregaLstEmpresa();
    ui->TxMesAno->clear();
    ui->LstMesAno->Clear();
    ui->LblSiglaMoeda->clear();
    CarregaLstRede();
    for (ComboSelecao* lista : { ui->LstArea, ui->LstLinha, ui->LstServico, ui->LstEquipamento })
        lista->Clear();
    ui->LstEquipamentos->Clear();
}

void EntradaDados::ClearFormDetalhe()
{
    ui->GridDados->Clear();
    ui->LblTitulo->clear();
}

void EntradaDados::AtualizaCabecalhoEmpresa()
{
    ui->TxMesAno->clear();
    ui->LstMesAno->Clear();
    ui->LblSiglaMoeda->clear();
    if (FL_INCLUSAO_FORM)
        CarregaLstRede();
    CarregaLstArea();
    CarregaLstLinha();
    CarregaLstServico();
    if (!ui->LstEmpresa->temSelecao())
        return;
    CarregaLstEquipamentoEmpresa(ui->LstEmpresa->dadoSelecionado());
    ui->LstEquipamentos->Clear();
    if (ui->LstEquipamento->ListCount() == 0) {
        Mensagem::informacao(QStringLiteral("Não existem equipamentos relacionados à ") + ui->LstEmpresa->Text()
            + QStringLiteral(".\rEntre na tela Empresa x Equipamento e informe os seus equipamentos."));
        Form_Load();
    } else {
        focaSePossivel(ui->LstEmpresa);
    }
}

void EntradaDados::LimpaPlanilha()
{
    if (ui->LstEquipamento->ListCount() > 0)
        ui->LstEquipamento->setListIndex(-1);
    ui->GridDados->Clear();
    ui->GridDados->hide();
    ui->BtMaximizar->show();
    ui->BtMaximizar->setEnabled(false);
    ui->BtMinimizar->hide();
    ui->BtMinimizar->setEnabled(false);
}

bool EntradaDados::ConfirmaDescarte()
{
    if (!Mensagem::pergunta(QStringLiteral(
            "Você alterou informações na Planilha e essas serão perdidas, deseja realmente prosseguir?")))
        return false;
    FL_PLANILHA_ALTERADA = false;
    return true;
}

bool EntradaDados::PodeDescartar()
{
    return ui->GridDados->isHidden() || !FL_PLANILHA_ALTERADA || ConfirmaDescarte();
}

bool EntradaDados::VerificaLancamentoExistente()
{
    if (!FL_INCLUSAO_FORM || !ui->LstRede->temSelecao())
        return false;
    bool resposta = false;
    try {
        const QString mes = ui->TxMesAno->displayText();
        const bool areaLinha = ui->LstArea->temSelecao() && ui->LstLinha->temSelecao();
        const bool completo = ui->LstEmpresa->temSelecao() && ui->LstServico->temSelecao() && MesAnoValido(mes)
            && (redeDomestica() || (redeInternacional() && areaLinha));
        if (!completo)
            return false;
        ChaveLancamento chave { ui->LstEmpresa->dadoSelecionado(), mes, ui->LstRede->dadoSelecionado(), {}, {},
            ui->LstServico->dadoSelecionado() };
        if (redeInternacional()) {
            chave.codArea = ui->LstArea->dadoSelecionado();
            chave.codLinha = ui->LstLinha->dadoSelecionado();
        }
        if (!ListasEconomicas::LancamentoExistente(chave))
            return false;
        if (!Mensagem::pergunta(
                QStringLiteral("Já existe um lançamento com estes dados no banco, deseja continuar?"))) {
            MinimizaPlanilha();
            return true;
        }
        const int codArea = ui->LstArea->temSelecao() ? ui->LstArea->dadoSelecionado() : 0;
        const int codLinha = ui->LstLinha->temSelecao() ? ui->LstLinha->dadoSelecionado() : 0;
        AbreLancamentoExistente(
            chave.codEmpresa, chave.codRede, chave.codServico, CodigoMesAno(mes), codArea, codLinha);
        resposta = true;
        for (QWidget* w : { ui->LstMesAno, ui->LstRede, ui->LstServico, ui->LstLinha, ui->LstArea })
            w->setEnabled(false);
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível consultar a base de dados."));
    }
    return resposta;
}

// Switches an inclusion to browsing the stored entry with that key. Each selection runs its
// list's handler, in the order network, company, month, area, line, service.
void EntradaDados::AbreLancamentoExistente(
    int codEmpresa, int codRede, int codServico, int codigoMes, int codArea, int codLinha)
{
    MinimizaPlanilha();
    Form_Load();
    FL_INCLUSAO_FORM = false;
    ui->LstRede->selecionaDado(codRede);
    CarregaLstEmpresa();
    ui->LstEmpresa->selecionaDado(codEmpresa);
    ui->LstMesAno->setEnabled(true);
    ui->LstMesAno->show();
    ui->TxMesAno->setEnabled(false);
    ui->TxMesAno->hide();
    ui->LstMesAno->selecionaDado(codigoMes);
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

void EntradaDados::MinimizaPlanilha()
{
    ui->BtMinimizar->hide();
    ui->BtMinimizar->setEnabled(false);
    ui->BtMaximizar->show();
    ui->BtMaximizar->setEnabled(true);
    ui->GridDados->setGeometry(px(120), px(6120), px(10455), px(2295));
}

void EntradaDados::MaximizaPlanilha()
{
    ui->BtMinimizar->show();
    ui->BtMinimizar->setEnabled(true);
    ui->BtMaximizar->hide();
    ui->BtMaximizar->setEnabled(false);
    ui->GridDados->setGeometry(px(120), px(1680), px(9375), px(6015));
    ui->GridDados->raise();
}

// ---- Header list handlers

void EntradaDados::LstEmpresa_Click()
{
    if (!ui->LstEmpresa->temSelecao())
        return;
    protegido([this] {
        CodEmpresaAtual = ui->LstEmpresa->dadoSelecionado();
        if (!PodeDescartar())
            return;
        AtualizaCabecalhoEmpresa();
        ui->LstEmpresa->setEnabled(true);
        if (!ui->LstEmpresa->temSelecao())
            return;
        const int codEmpresa = ui->LstEmpresa->dadoSelecionado();

        const bool navegacao = FL_OPCAO_BUSCA != 0 || (!FL_INCLUSAO_FORM && CodEmpresaAnterior == CodEmpresaAtual);
        ui->LstMesAno->setEnabled(navegacao);
        ui->LstMesAno->setVisible(navegacao);
        ui->TxMesAno->setEnabled(!navegacao);
        ui->TxMesAno->setVisible(!navegacao);
        ui->LstRede->setEnabled(!navegacao);
        ui->BtExcluir->setEnabled(navegacao && !IsBuscaTotal());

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

        ui->GridDados->hide();
        ui->BtMaximizar->show();
        ui->BtMaximizar->setEnabled(false);
        ui->BtMinimizar->hide();
        ui->BtMinimizar->setEnabled(false);

        CarregaSiglaEmpresa(codEmpresa);
        CarregaLstMesAno(codEmpresa, ui->LstRede->temSelecao() ? ui->LstRede->dadoSelecionado() : 0);
        CarregaLstEquipamentoEmpresa(codEmpresa);
        if (!ui->TxMesAno->isHidden() && ui->TxMesAno->isEnabled())
            ui->TxMesAno->setFocus();
        else
            focaSePossivel(ui->LstMesAno);
    });
}

void EntradaDados::LstEmpresa_GotFocus()
{
    if (ui->LstEmpresa->temSelecao())
        CodEmpresaAnterior = ui->LstEmpresa->dadoSelecionado();
}

void EntradaDados::LstEmpresa_LostFocus()
{
    if (!ui->LstEmpresa->temSelecao())
        return;
    CodEmpresaAtual = ui->LstEmpresa->dadoSelecionado();
    if (CodEmpresaAnterior != CodEmpresaAtual && FL_OPCAO_BUSCA == 0) {
        FL_INCLUSAO_FORM = true;
        ui->LblTitulo->clear();
        LstEmpresa_Click();
    }
    if (ui->LstEmpresa->temSelecao())
        CodEmpresaAnterior = ui->LstEmpresa->dadoSelecionado();
}

void EntradaDados::TxMesAno_LostFocus()
{
    if (ui->TxMesAno->displayText().contains(QRegularExpression(QStringLiteral("\\d"))))
        ValidaData();
}

bool EntradaDados::ValidaData()
{
    const auto mes = MesAnoDigitado(ui->TxMesAno->displayText());
    if (!mes) {
        Mensagem::critico(QStringLiteral("Data inválida"));
        ui->TxMesAno->setFocus();
        return false;
    }
    ui->TxMesAno->setText(*mes);
    return true;
}

void EntradaDados::LstMesAno_Click()
{
    protegido([this] {
        if (FL_OPCAO_BUSCA == 5) {
            MontaPlanilhaTotalGeral();
            return;
        }
        if (!PodeDescartar())
            return;
        LimpaPlanilha();
        if (ui->LstEmpresa->temSelecao() && ui->LstRede->temSelecao() && ui->LstMesAno->temSelecao()) {
            const int empresa = ui->LstEmpresa->dadoSelecionado();
            const int rede = ui->LstRede->dadoSelecionado();
            const QString mes = FormataMesAno(ui->LstMesAno->dadoSelecionado());
            ui->LstServico->Clear();
            preenche(ui->LstServico, ListasEconomicas::ServicosLancados(empresa, rede, mes));
            if (rede == Sistema::CodRedeInternacional()) {
                ui->LstArea->Clear();
                preenche(ui->LstArea, ListasEconomicas::AreasLancadas(empresa, rede, mes));
                ui->LstLinha->Clear();
                preenche(ui->LstLinha, ListasEconomicas::LinhasLancadas(empresa, rede, mes));
            }
        }
    });
}

void EntradaDados::LstRede_Click()
{
    if (!ui->LstRede->temSelecao())
        return;
    protegido([this] {
        CarregaLstServico();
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
        if (PodeDescartar())
            LimpaPlanilha();
    });
}

void EntradaDados::LstArea_Click()
{
    if (PodeDescartar())
        LimpaPlanilha();
}

void EntradaDados::LstLinha_Click()
{
    if (PodeDescartar())
        LimpaPlanilha();
}

void EntradaDados::LstServico_Click()
{
    if (VerificaLancamentoExistente())
        return;
    if (PodeDescartar())
        LimpaPlanilha();
}

void EntradaDados::LstEquipamento_Click()
{
    if (!ui->LstEquipamento->temSelecao() || !ValidaTela() || !PodeDescartar())
        return;
    protegido([this] { MontaPlanilha(); });
}

// ---- Buttons

void EntradaDados::BtNovo_Click()
{
    protegido([this] {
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

void EntradaDados::BtCancelar_Click()
{
    MinimizaPlanilha();
    Form_Load();
    focaSePossivel(ui->LstEmpresa);
}

void EntradaDados::BtProcurar_Click()
{
    MinimizaPlanilha();
    Form_Load();
    MostraLocalizar();
    // Closing the dialog makes the screen active again.
    Form_Activate();
    focaSePossivel(ui->LstEmpresa);
}

void EntradaDados::BtMaximizar_Click()
{
    CancelaEdicao();
    MaximizaPlanilha();
}

void EntradaDados::BtMinimizar_Click()
{
    CancelaEdicao();
    MinimizaPlanilha();
}

// ---- List fillers

void EntradaDados::CarregaLstEmpresa()
{
    ui->LstEmpresa->Clear();
    preenche(ui->LstEmpresa, ListasEconomicas::Empresas());
}

void EntradaDados::RetornaLstEmpresa(int codigoRede)
{
    ui->LstEmpresa->Clear();
    preenche(ui->LstEmpresa, ListasEconomicas::EmpresasComLancamento(codigoRede));
}

void EntradaDados::CarregaLstRede()
{
    ui->LstRede->Clear();
    preenche(ui->LstRede, ListasEconomicas::Redes());
}

void EntradaDados::CarregaLstArea()
{
    ui->LstArea->Clear();
    preenche(ui->LstArea, ListasEconomicas::Areas());
}

void EntradaDados::CarregaLstLinha()
{
    ui->LstLinha->Clear();
    preenche(ui->LstLinha, ListasEconomicas::Linhas());
}

void EntradaDados::CarregaLstServico()
{
    ui->LstServico->Clear();
    preenche(ui->LstServico, ListasEconomicas::Servicos());
}

void EntradaDados::CarregaLstMesAno(int codEmpresa, int codRede)
{
    ui->LstMesAno->Clear();
    preenche(ui->LstMesAno, ListasEconomicas::MesesAno(codEmpresa, codRede));
}

void EntradaDados::CarregaLstEquipamentoEmpresa(int codEmpresa)
{
    ui->LstEquipamento->Clear();
    const auto equipamentos = ListasEconomicas::EquipamentosEmpresa(codEmpresa);
    preenche(ui->LstEquipamento, ListasEconomicas::ItensEquipamento(equipamentos));
    // After "Todos", each item carries its type beside the equipment's code.
    for (int i = 1; i < ui->LstEquipamento->ListCount(); ++i)
        ui->LstEquipamento->QComboBox::setItemData(i, equipamentos.at(i - 1).tipo, PapelTipoEquipamento);
}

void EntradaDados::CarregaSiglaEmpresa(int codEmpresa)
{
    ui->LblSiglaMoeda->clear();
    ui->LblSiglaMoeda->setText(ListasEconomicas::Sigla(codEmpresa));
}

// ---- Sheet (its build, the cell editor and the equipment out of operation: EntradaDadosPlanilha.cpp)
