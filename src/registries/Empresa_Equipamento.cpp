/*
 * Runs the company-by-equipment screen in two panels over the shared connection, and hands all SQL
 * to EmpresaEquipamentoDados. Choosing a company ticks its stored equipment in the fixed-width
 * list. The relate button first checks that no untick drops an equipment the company's entries
 * use. It then reads the stored types of each ticked line and swaps to the type grid, or, with
 * nothing ticked, offers to unlink everything. In the grid, clicks toggle the Carga and PAX marks,
 * and saving sends every row in one write and reports the refusals. Save and cancel both return
 * through AtualizaTela, which reloads the first panel.
 */
#include "registries/Empresa_Equipamento.h"

#include "database/Banco.h"
#include "platform/Mensagem.h"
#include "shell/Global.h"
#include "ui_Empresa_Equipamento.h"

#include <QMouseEvent>
#include <QStyle>

namespace {
constexpr int ContextoAjuda = 10009;
// One text for every failed read of the equipment list or of a company's ticks.
const QString FalhaEquipamentos = QStringLiteral("Não foi possível carregar os equipamentos.");
// Background of every data cell of the type grid; the head cells keep the grid's own colour.
const QColor Branco(Qt::white);
// The grid control's own row height for this font, in twips.
constexpr int AlturaLinha = 255;

// Builds a font from a family, a size in points and a weight, for the three font settings in the
// constructor.
QFont fonte(const QString& familia, qreal pontos, bool negrito)
{
    QFont f(familia);
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}
} // namespace

Empresa_Equipamento::Empresa_Equipamento(QWidget* pai)
    : TelaCadastro(pai, ContextoAjuda)
    , ui(std::make_unique<Ui::Empresa_Equipamento>())
{
    // The generated form must exist before any widget below is styled or connected.
    ui->setupUi(this);
    // The list lines are padded columns, so the list needs a fixed-width face; the TypeWriter hint
    // lets Qt match another monospace font when Courier New is not installed.
    QFont lista = fonte(QStringLiteral("Courier New"), 8.25, false);
    lista.setStyleHint(QFont::TypeWriter);
    ui->LstEquipamento->setFont(lista);
    ui->frmTipoEquipamento->setFont(fonte(QStringLiteral("Verdana"), 9.75, true));
    ui->GridDados->setFont(fonte(QStringLiteral("Verdana"), 8.25, false));
    ui->cmdRelacionar->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    ui->BtCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // The type panel starts hidden; cmdRelacionar_Click shows it in place of the list panel.
    ui->frmTipoEquipamento->hide();
    montaMoldura(9255, 5745);

    connect(ui->LstEmpresa, &ComboSelecao::Click, this, &Empresa_Equipamento::LstEmpresa_Click);
    connect(ui->cmdRelacionar, &QToolButton::clicked, this, &Empresa_Equipamento::cmdRelacionar_Click);
    connect(ui->GridDados, &GradeFlex::Click, this, &Empresa_Equipamento::GridDados_Click);
    connect(ui->BtSalvar, &QToolButton::clicked, this, &Empresa_Equipamento::BtSalvar_Click);
    connect(ui->BtCancelar, &QToolButton::clicked, this, &Empresa_Equipamento::BtCancelar_Click);
    // The three column heads get their clicks through eventFilter.
    for (QLabel* cabeca : { ui->lblFabricante, ui->lblModelo, ui->lblIcao })
        cabeca->installEventFilter(this);

    // The shared connection stays open until the screen goes.
    if (!Banco::AbreConexao())
        ErroFatal(QStringLiteral("Erro na conexão do Banco de Dados!"));
    // Both loads share one catch, so a failure reading the companies skips the equipment list too,
    // and falhaCarga is called once.
    try {
        CarregaLstEmpresa();
        CarregaListaSelecao(Dados::Ordem::Padrao);
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível carregar o formulário."));
        falhaCarga();
    }
    // Save and relate stay off until LstEmpresa_Click sees a chosen company.
    ui->BtSalvar->setEnabled(false);
    ui->cmdRelacionar->setEnabled(false);
}

Empresa_Equipamento::~Empresa_Equipamento()
{
    Banco::FechaConexao();
}

bool Empresa_Equipamento::event(QEvent* evento)
{
    // Every activation reaches Activate before the base handling; Activate itself limits the
    // warning to once.
    if (evento->type() == QEvent::WindowActivate)
        Activate();
    return TelaCadastro::event(evento);
}

bool Empresa_Equipamento::eventFilter(QObject* objeto, QEvent* evento)
{
    // A click on a column head re-sorts the list.
    if (evento->type() == QEvent::MouseButtonRelease) {
        // The cast holds because only mouse-button events reach this branch.
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        const std::pair<QLabel*, Dados::Ordem> cabecas[] = { { ui->lblFabricante, Dados::Ordem::Fabricante },
            { ui->lblModelo, Dados::Ordem::Modelo }, { ui->lblIcao, Dados::Ordem::Icao } };
        // The release must be a left button inside the same head it was sent to, so a press
        // dragged off the label sorts nothing; a handled click is swallowed, and every other event
        // goes on to the base filter.
        for (const auto& [cabeca, ordem] : cabecas)
            if (objeto == cabeca && mouse->button() == Qt::LeftButton
                && cabeca->rect().contains(mouse->position().toPoint())) {
                ordena(ordem);
                return true;
            }
    }
    return TelaCadastro::eventFilter(objeto, evento);
}

void Empresa_Equipamento::Activate()
{
    // Only the first activation: our own message box hands the activation back when it closes.
    if (m_avisoSemEmpresa || ui->LstEmpresa->ListCount() > 0)
        return;
    m_avisoSemEmpresa = true;
    Mensagem::critico(QStringLiteral("Não é possível relacionar Empresa x Equipamento.\r"
                                     "Nenhuma empresa foi cadastrada no sistema."));
    // With no company the combo stays disabled, so no company can be chosen on this screen.
    ui->LstEmpresa->setEnabled(false);
}

void Empresa_Equipamento::AtualizaTela()
{
    ui->frmTipoEquipamento->hide();
    ui->frmEquipamento->show();
    ui->frmEquipamento->raise();
    // Reloading rebuilds the list with every line unticked, so ticks come back only when a company
    // is clicked again.
    try {
        CarregaLstEmpresa();
        CarregaListaSelecao(Dados::Ordem::Padrao);
    } catch (const std::exception&) {
        Mensagem::critico(FalhaEquipamentos);
    }
    ui->BtSalvar->setEnabled(false);
    // Relate is left on even with no company chosen; cmdRelacionar_Click asks for one then.
    ui->cmdRelacionar->setEnabled(true);
}

void Empresa_Equipamento::CarregaLstEmpresa()
{
    // The query runs before the combo is cleared, so a failed query throws before the combo is
    // touched and it keeps its old entries.
    const auto empresas = Dados::empresas(Banco::Conexao());
    ui->LstEmpresa->Clear();
    for (const auto& e : empresas)
        ui->LstEmpresa->AddItem(e.nome, int(e.codigo));
}

void Empresa_Equipamento::CarregaListaSelecao(Dados::Ordem ordem)
{
    CursorOcupado ampulheta;
    // As with the companies, the list is cleared only after the query has returned.
    const auto equipamentos = Dados::equipamentos(Banco::Conexao(), ordem);
    ui->LstEquipamento->clear();
    for (const auto& e : equipamentos) {
        auto* item = new QListWidgetItem(e.linha, ui->LstEquipamento);
        // The equipment code rides in UserRole; ticks are matched and codes read back by it, not
        // by the line text.
        item->setData(Qt::UserRole, e.codigo);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void Empresa_Equipamento::ordena(Dados::Ordem ordem)
{
    try {
        CarregaListaSelecao(ordem);
    } catch (const std::exception&) {
        Mensagem::critico(FalhaEquipamentos);
        return;
    }
    // The stored ticks come back; ticks not yet related are lost.
    if (ui->LstEmpresa->temSelecao())
        LstEmpresa_Click();
}

qint64 Empresa_Equipamento::empresa() const
{
    return ui->LstEmpresa->dadoSelecionado();
}

QList<int> Empresa_Equipamento::linhasMarcadas() const
{
    QList<int> linhas;
    for (int i = 0; i < ui->LstEquipamento->count(); ++i)
        if (ui->LstEquipamento->item(i)->checkState() == Qt::Checked)
            linhas << i;
    return linhas;
}

void Empresa_Equipamento::LstEmpresa_Click()
{
    if (!ui->LstEmpresa->temSelecao())
        return;
    ui->BtSalvar->setEnabled(true);
    ui->cmdRelacionar->setEnabled(true);
    auto* lista = ui->LstEquipamento;
    // Every tick is cleared first, so a line the company does not store keeps no tick from an
    // earlier company or from the user.
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setCheckState(Qt::Unchecked);
    try {
        // Each stored code ticks every list line carrying it; a code stored twice ticks the same
        // line again, and a code with no line ticks nothing. A failed query leaves every line
        // unticked.
        for (qint64 codigo : Dados::equipamentosDaEmpresa(Banco::Conexao(), empresa()))
            for (int i = 0; i < lista->count(); ++i)
                if (lista->item(i)->data(Qt::UserRole).toLongLong() == codigo)
                    lista->item(i)->setCheckState(Qt::Checked);
    } catch (const std::exception&) {
        Mensagem::critico(FalhaEquipamentos);
    }
}

void Empresa_Equipamento::cmdRelacionar_Click()
{
    if (!ui->LstEmpresa->temSelecao()) {
        Mensagem::informacao(QStringLiteral("Selecione a empresa."));
        return;
    }
    const QList<int> marcadas = linhasMarcadas();
    QList<QPair<qint64, QStringList>> tipos;
    try {
        // A refused untick restores the company's stored ticks, which also drops the user's other
        // changes.
        if (!ValidaEquipamento()) {
            LstEmpresa_Click();
            return;
        }
        // Read before the panels change, so a failure leaves the screen as it stood.
        for (int i : marcadas) {
            const qint64 codigo = ui->LstEquipamento->item(i)->data(Qt::UserRole).toLongLong();
            tipos << qMakePair(codigo, Dados::tipos(Banco::Conexao(), empresa(), codigo));
        }
    } catch (const std::exception&) {
        Mensagem::critico(FalhaEquipamentos);
        return;
    }
    // A fresh grid starts as unchanged, so cancelling before any click asks nothing.
    FL_GRID_ALTERADO = false;
    if (!marcadas.isEmpty()) {
        ui->frmEquipamento->hide();
        ui->frmTipoEquipamento->move(ui->frmEquipamento->pos());
        ui->frmTipoEquipamento->show();
        ui->frmTipoEquipamento->raise();
        // tipos follows the order of marcadas, and MontaGrid pairs its rows with that same order.
        MontaGrid(tipos);
        return;
    }
    // With nothing ticked, yes unlinks the equipment the company's entries do not use, and no puts
    // the stored ticks back.
    if (Mensagem::pergunta(QStringLiteral("Nenhum equipamento foi selecionado para a empresa ") + ui->LstEmpresa->Text()
            + QStringLiteral(".\rDeseja desvincular todos os equipamentos desta empresa?")))
        ApagaEquipamento();
    else
        LstEmpresa_Click();
    ui->LstEquipamento->setFocus();
}

bool Empresa_Equipamento::ValidaEquipamento()
{
    QList<Dados::Marcado> linhas;
    for (int i = 0; i < ui->LstEquipamento->count(); ++i) {
        const auto* item = ui->LstEquipamento->item(i);
        // Every line goes in, ticked or not, since the check looks for unticked lines whose
        // equipment the company's entries use.
        linhas << Dados::Marcado { item->data(Qt::UserRole).toLongLong(), item->checkState() == Qt::Checked };
    }
    const auto recusada = Dados::ValidaEquipamento(Banco::Conexao(), empresa(), linhas);
    if (!recusada)
        return true;
    // The answer is a list index, so the refused equipment's ICAO is read back from that line's
    // text.
    Mensagem::informacao(QStringLiteral("O equipamento ")
        + Dados::icaoDaLinha(ui->LstEquipamento->item(*recusada)->text())
        + QStringLiteral(" não poderá ser desvinculado da empresa ") + ui->LstEmpresa->Text()
        + QStringLiteral(".\rExistem lançamentos para este equipamento."));
    return false;
}

void Empresa_Equipamento::ApagaEquipamento()
{
    try {
        // On failure the message is shown and the list keeps its current ticks.
        Dados::ApagaEquipamento(Banco::Conexao(), empresa());
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível efetuar a exclusão."));
    }
}

void Empresa_Equipamento::MontaGrid(const QList<QPair<qint64, QStringList>>& tipos)
{
    auto* g = ui->GridDados;
    g->show();
    g->Clear();
    // One head row plus one row per ticked equipment: two ticks make three rows.
    g->setRows(int(tipos.size()) + 1);
    g->setCols(4);
    const std::pair<const char*, int> cabecas[] = { { "Equipamento", 3000 }, { "Carga", 1000 }, { "PAX", 1000 } };
    for (int c = 0; c < 3; ++c) {
        g->setColWidth(c, cabecas[c].second);
        g->setCellFontBold(0, c, true);
        g->setCellAlignment(0, c, Qt::AlignCenter);
        g->setTextMatrix(0, c, QString::fromUtf8(cabecas[c].first));
    }
    // Column 3 carries the equipment code for BtSalvar_Click; it is hidden and one twip wide.
    g->setColWidth(3, 1);
    g->setColumnHidden(3, true);
    for (int l = 0; l <= tipos.size(); ++l)
        g->setRowHeight(l, AlturaLinha);

    const QList<int> marcadas = linhasMarcadas();
    for (int l = 1; l <= tipos.size(); ++l) {
        g->setCellFontBold(l, 0, true);
        g->setCellFontItalic(l, 0, true);
        g->setCellBackColor(l, 0, Branco);
        g->setCellAlignment(l, 0, Qt::AlignCenter);
        // Row l shows the ICAO of entry l-1 of marcadas, the same order in which tipos was built.
        g->setTextMatrix(l, 0, Dados::icaoDaLinha(ui->LstEquipamento->item(marcadas[l - 1])->text()));
        for (int c = 1; c <= 2; ++c) {
            g->setCellBackColor(l, c, Branco);
            g->setCellAlignment(l, c, Qt::AlignCenter);
            g->setCellFontBold(l, c, true);
        }
        // Letter case counts; any other stored type shows no mark.
        for (const QString& tipo : tipos[l - 1].second) {
            if (tipo == Dados::Carga)
                g->setTextMatrix(l, 1, QStringLiteral("X"));
            else if (tipo == Dados::Pax)
                g->setTextMatrix(l, 2, QStringLiteral("X"));
        }
        // The code goes in as text and BtSalvar_Click reads it back with toLongLong.
        g->setTextMatrix(l, 3, QString::number(tipos[l - 1].first));
    }
}

void Empresa_Equipamento::GridDados_Click()
{
    ui->BtSalvar->setEnabled(true);
    auto* g = ui->GridDados;
    // A click on a head cell leaves the marks alone (the current cell does not follow it).
    const bool naCabeca = g->MouseRow() >= 0 && g->celulaFixa(g->MouseRow(), g->MouseCol());
    const int l = g->Row(), c = g->Col();
    // Only the Carga and PAX cells of data rows toggle: empty becomes X, X becomes empty, and any
    // other text stays.
    if (!naCabeca && l >= 1 && (c == 1 || c == 2)) {
        const QString texto = g->TextMatrix(l, c);
        if (texto.isEmpty()) {
            g->setCellFontBold(l, c, true);
            g->setCellAlignment(l, c, Qt::AlignCenter);
            g->setTextMatrix(l, c, QStringLiteral("X"));
        } else if (texto == QLatin1String("X")) {
            g->setTextMatrix(l, c, QString());
        }
    }
    // This is set on any click, even one that changed no mark; BtCancelar_Click also looks for a
    // mark before it asks.
    FL_GRID_ALTERADO = true;
}

bool Empresa_Equipamento::ValidaTela() const
{
    // Each data row needs Carga or PAX; the first row with neither fails the whole screen.
    for (int l = 1; l < ui->GridDados->Rows(); ++l)
        if (ui->GridDados->TextMatrix(l, 1).isEmpty() && ui->GridDados->TextMatrix(l, 2).isEmpty())
            return false;
    return true;
}

QString Empresa_Equipamento::RetornaTipo(int linha, int coluna) const
{
    if (ui->GridDados->TextMatrix(linha, coluna) != QLatin1String("X"))
        return QString();
    // Column 1 maps to Carga and column 2 to PAX.
    return coluna == 1 ? Dados::Carga : Dados::Pax;
}

void Empresa_Equipamento::BtSalvar_Click()
{
    auto* g = ui->GridDados;
    if (!ValidaTela()) {
        Mensagem::informacao(QStringLiteral("Selecione um tipo de equipamento."));
        g->setFocus();
        return;
    }
    QList<Dados::LinhaTipo> linhas;
    // Each grid row becomes one LinhaTipo: the shown ICAO, the hidden code, and the two marks as
    // booleans.
    for (int l = 1; l < g->Rows(); ++l)
        linhas << Dados::LinhaTipo { g->TextMatrix(l, 0), g->TextMatrix(l, 3).toLongLong(),
            !RetornaTipo(l, 1).isEmpty(), !RetornaTipo(l, 2).isEmpty() };
    QList<Dados::Recusa> recusas;
    try {
        recusas = Dados::Grava(Banco::Conexao(), empresa(), linhas);
    } catch (const std::exception&) {
        // Rolled back: every pair stays as it was, and so does the grid.
        Mensagem::critico(QStringLiteral("Não foi possível efetuar a alteração."));
        return;
    }
    // One message per refusal, in grid order, each naming the type that was kept.
    for (const auto& r : recusas)
        Mensagem::informacao(QStringLiteral("O equipamento ") + r.icao
            + QStringLiteral(" não pode ser desassociado do tipo de equipamento ") + r.tipo
            + QStringLiteral(".\rExistem lançamentos para este tipo de equipamento."));
    AtualizaTela();
}

void Empresa_Equipamento::BtCancelar_Click()
{
    bool temMarca = false;
    // Stops at the first row that holds any mark.
    for (int l = 1; l < ui->GridDados->Rows() && !temMarca; ++l)
        temMarca = !RetornaTipo(l, 1).isEmpty() || !RetornaTipo(l, 2).isEmpty();
    // Confirmation is asked only when the grid was clicked and still holds a mark; a grid cleared
    // of all marks is dropped without asking.
    if (FL_GRID_ALTERADO && temMarca
        && !Mensagem::pergunta(
            QStringLiteral("Você fez lançamentos nesta tela. Se cancelar, perderá estas alterações.\r"
                           "Deseja continuar?")))
        return;
    AtualizaTela();
}
