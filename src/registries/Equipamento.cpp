/*
 * Edits the equipment register: a fixed-width list of maker, model and ICAO lines, three text
 * fields and a hidden code field, with every read and write going through RepositorioEquipamento.
 * Clicking a line fills the fields and the code. An empty code field means the fields describe a
 * new equipment, and that decides what Enter does, the button states, and whether a save inserts
 * or updates. Saving checks the fields, keeps ";" out of the ICAO code and lets the repository
 * refuse duplicates; a successful save or deletion clears the fields and reloads the list in its
 * default order.
 */
#include "registries/Equipamento.h"

#include "platform/Mensagem.h"
#include "shell/Global.h"
#include "ui_Equipamento.h"

#include <QFontDatabase>

using RepositorioEquipamento::Ordem;

namespace {
// Shared by the constructor and the column-head sorts whenever the list query fails.
const QString falhaLista = QStringLiteral("Não foi possível carregar os Equipamentos.");
}

Equipamento::Equipamento(QWidget* pai)
    : TelaCadastro(pai, 10005)
    , ui(std::make_unique<Ui::Equipamento>())
{
    ui->setupUi(this);
    // The columns of the lines line up only in a fixed-width font.
    QFont fixa(QStringLiteral("Courier New"));
    // Courier New may be missing or matched to a proportional face; in that case the system's
    // fixed font is used instead, at the same size.
    if (!QFontInfo(fixa).fixedPitch())
        fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixa.setPointSizeF(8.25);
    ui->LstICAO->setFont(fixa);
    montaMoldura(9255, 5775);

    connect(ui->LstICAO, &ListaRegistros::clique, this, &Equipamento::escolhe);
    connect(ui->TxICAO, &QLineEdit::textChanged, this, &Equipamento::icaoMudou);
    connect(ui->BtSalvar, &QToolButton::clicked, this, &Equipamento::salva);
    connect(ui->BtExcluir, &QToolButton::clicked, this, &Equipamento::exclui);
    connect(ui->BtNovo, &QToolButton::clicked, this, &Equipamento::novo);
    // Clicking a column head reloads the list sorted by that column and leaves the fields as they
    // are.
    aoClicar(ui->lblFabricante, [this] { ordena(Ordem::Fabricante); });
    aoClicar(ui->lblModelo, [this] { ordena(Ordem::Modelo); });
    aoClicar(ui->lblIcao, [this] { ordena(Ordem::Icao); });
    // Enter walks from maker to model to ICAO; on the ICAO field it saves only a new equipment and
    // does nothing for a chosen one.
    aoTeclarEnter(ui->TxFabricante, [this] { ui->TxModelo->setFocus(); });
    aoTeclarEnter(ui->TxModelo, [this] { ui->TxICAO->setFocus(); });
    aoTeclarEnter(ui->TxICAO, [this] {
        if (equipamentoNovo())
            salva();
    });

    defineBotoes(false, false, true);
    try {
        CarregaListaEquipamentos(Ordem::Padrao);
    } catch (const std::exception&) {
        Mensagem::critico(falhaLista);
        falhaCarga();
    }
}

Equipamento::~Equipamento() = default;

void Equipamento::CarregaListaEquipamentos(Ordem ordem)
{
    CursorOcupado ampulheta;
    ui->LstICAO->clear();
    // Each repository row gives the display text and the code the list keeps; escolhe reads the
    // code back with dado.
    for (const auto& linha : RepositorioEquipamento::lista(ordem))
        ui->LstICAO->adiciona(RepositorioEquipamento::textoLinha(linha.dados), linha.codigo);
}

void Equipamento::LimpaTelaEquipamento()
{
    ui->TxFabricante->clear();
    ui->TxModelo->clear();
    ui->TxICAO->clear();
    // Clearing the code field makes the screen count as a new equipment again.
    ui->CodICAO->clear();
    ui->TxFabricante->setFocus();
}

bool Equipamento::ValidaCamposEquipamento()
{
    const std::pair<QLineEdit*, const char16_t*> campos[] = {
        { ui->TxFabricante, u"Informe o fabricante do equipamento." },
        { ui->TxModelo, u"Informe o modelo do equipamento." },
        { ui->TxICAO, u"Informe o ICAO do equipamento." },
    };
    // Fields are checked in screen order and only the first empty one is reported; a maker or
    // model made only of blanks passes.
    for (const auto& [campo, mensagem] : campos)
        // The ICAO code is stored without blanks around it, so one of blanks only is empty.
        if (campo == ui->TxICAO ? campo->text().trimmed().isEmpty() : campo->text().isEmpty()) {
            Mensagem::critico(QString::fromUtf16(mensagem));
            campo->setFocus();
            return false;
        }
    return true;
}

bool Equipamento::equipamentoNovo() const
{
    return ui->CodICAO->text().isEmpty();
}

void Equipamento::escolhe(int linha)
{
    // The code first: filling the ICAO field then counts as no new equipment.
    const qint64 codigo = ui->LstICAO->dado(linha);
    ui->CodICAO->setText(QString::number(codigo));
    try {
        // When le finds no record, the code is still set and the fields keep their previous text.
        if (const auto dados = RepositorioEquipamento::le(codigo)) {
            ui->TxFabricante->setText(dados->fabricante);
            ui->TxModelo->setText(dados->modelo);
            ui->TxICAO->setText(dados->icao);
            // Kept as read, so salva can skip the duplicate probe when the ICAO is left unchanged.
            m_icaoLido = ui->TxICAO->text();
        }
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível carregar o formulário."));
        return;
    }
    defineBotoes(true, true, true);
}

void Equipamento::ordena(Ordem ordem)
{
    try {
        CarregaListaEquipamentos(ordem);
    } catch (const std::exception&) {
        Mensagem::critico(falhaLista);
    }
}

void Equipamento::salva()
{
    if (!ValidaCamposEquipamento()
        || !textosGravaveis({ { ui->TxFabricante, "Fabricante" }, { ui->TxModelo, "Modelo" }, { ui->TxICAO, "ICAO" } },
            Mensagem::Icone::Critico))
        return;
    // The ICAO code names the equipment in the ini list of equipment out of operation, where
    // ";" separates the names and blanks at the ends of a value are lost on reading.
    const DadosEquipamento dados { ui->TxFabricante->text(), ui->TxModelo->text(), ui->TxICAO->text().trimmed() };
    // No value means an insert; a chosen equipment passes its code and is updated.
    std::optional<qint64> codigo;
    if (!equipamentoNovo())
        codigo = ui->CodICAO->text().toLongLong();
    if (dados.icao.contains(u';')) {
        Mensagem::informacao(QStringLiteral("Não é possível ") + QLatin1String(codigo ? "alterar" : "incluir")
            + QStringLiteral(" este equipamento.\rO ICAO não pode conter o caractere \";\"."));
        ui->TxICAO->setFocus();
        return;
    }
    // A chosen equipment whose code was left as read needs no probe (an exact comparison).
    const bool sonda = !codigo || dados.icao != m_icaoLido;
    // Worked case: a chosen "B738" saved unchanged skips the probe, while the same equipment saved
    // as "b738" is probed.
    try {
        // A duplicate leaves the fields as typed and puts focus back on the ICAO field for another
        // try.
        if (RepositorioEquipamento::grava(codigo, dados, sonda) == RepositorioEquipamento::Gravacao::Duplicado) {
            Mensagem::informacao(QStringLiteral("Não é possível ") + QLatin1String(codigo ? "alterar" : "incluir")
                + QStringLiteral(" este equipamento.\rJá existe cadastrado na tabela o equipamento ") + dados.icao
                + u'.');
            ui->TxICAO->setFocus();
            return;
        }
        // After a save the fields clear and the list reloads in default order, which drops any
        // sort the user chose.
        LimpaTelaEquipamento();
        CarregaListaEquipamentos(Ordem::Padrao);
        defineBotoes(false, false, true);
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível efetuar a alteração."));
    }
}

void Equipamento::exclui()
{
    // Confirmation comes first, even when no equipment is chosen; in that case nothing is deleted
    // and the fields just clear.
    if (!Mensagem::pergunta(QStringLiteral("Confirma exclusão do Equipamento selecionado?")))
        return;
    try {
        // The message reads the ICAO field before LimpaTelaEquipamento clears it; the screen is
        // cleared and reloaded whether or not the deletion was refused.
        if (!equipamentoNovo()
            && RepositorioEquipamento::exclui(ui->CodICAO->text().toLongLong())
                == RepositorioEquipamento::Exclusao::EmUso)
            Mensagem::critico(QStringLiteral("Não foi possível efetuar a exclusão.\rExiste(m) empresa(s) "
                                             "relacionada(s) ao equipamento ")
                + ui->TxICAO->text());
        LimpaTelaEquipamento();
        CarregaListaEquipamentos(Ordem::Padrao);
        defineBotoes(false, false, true);
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível efetuar a exclusão."));
    }
}

void Equipamento::novo()
{
    LimpaTelaEquipamento();
    // ordena reports its own failure, so a failed reload still leaves the fields cleared.
    ordena(Ordem::Padrao);
    defineBotoes(false, true, false);
}

void Equipamento::icaoMudou()
{
    // Typing an ICAO for a new equipment sets the same button states as novo; for a chosen one the
    // buttons stay as they are.
    if (equipamentoNovo())
        defineBotoes(false, true, false);
}
