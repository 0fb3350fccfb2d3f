/*
 * Runs one one-field registry screen over a RegistroSimples. The hidden code field tells a new
 * record (empty) from a chosen one, and that state picks the Enter behaviour, the enabled buttons
 * and whether saving updates or inserts. After each save or delete the field is cleared and the
 * list reloaded from the table.
 */
#include "registries/TelaRegistroSimples.h"

#include "platform/Mensagem.h"
#include "ui_TelaRegistroSimples.h"

TelaRegistroSimples::TelaRegistroSimples(const MembroRegistro& membro, QWidget* pai)
    : TelaCadastro(pai, membro.contextoAjuda)
    , m_membro(membro)
    , m_registro(membro)
    , ui(std::make_unique<Ui::TelaRegistroSimples>())
{
    ui->setupUi(this);
    setWindowTitle(m_membro.titulo);
    // Renaming the controls after setupUi gives them the member's names; the ui pointers still
    // reach them.
    ui->TxDescricao->setObjectName(m_membro.campo);
    ui->LstDescricao->setObjectName(m_membro.lista);
    ui->CodDescricao->setObjectName(m_membro.codigo);
    // The frame comes after the title, since the banner draws the window title.
    montaMoldura(m_membro.larguraTwips, m_membro.alturaTwips);

    connect(ui->LstDescricao, &ListaRegistros::clique, this, &TelaRegistroSimples::escolhe);
    connect(ui->TxDescricao, &QLineEdit::textChanged, this, &TelaRegistroSimples::digitou);
    connect(ui->BtSalvar, &QToolButton::clicked, this, &TelaRegistroSimples::salva);
    connect(ui->BtExcluir, &QToolButton::clicked, this, &TelaRegistroSimples::exclui);
    connect(ui->BtNovo, &QToolButton::clicked, this, &TelaRegistroSimples::novo);
    // Enter in the field saves only a new record; on a chosen one it does nothing here.
    aoTeclarEnter(ui->TxDescricao, [this] {
        if (registroNovo())
            salva();
    });

    defineBotoes(false, false, true);
    try {
        CarregaLista();
    } catch (const std::exception&) {
        Mensagem::critico(m_membro.falhaCarga);
        falhaCarga();
    }
}

TelaRegistroSimples::~TelaRegistroSimples() = default;

void TelaRegistroSimples::CarregaLista()
{
    ui->LstDescricao->clear();
    for (const auto& item : m_registro.lista())
        ui->LstDescricao->adiciona(item.nome, item.codigo);
}

void TelaRegistroSimples::LimpaTela()
{
    ui->TxDescricao->clear();
    ui->CodDescricao->clear();
    ui->TxDescricao->setFocus();
}

bool TelaRegistroSimples::ValidaCampos() const
{
    return !ui->TxDescricao->text().isEmpty();
}

bool TelaRegistroSimples::registroNovo() const
{
    return ui->CodDescricao->text().isEmpty();
}

void TelaRegistroSimples::escolhe(int linha)
{
    // The code first: filling the field then counts as no new name.
    ui->CodDescricao->setText(QString::number(ui->LstDescricao->dado(linha)));
    ui->TxDescricao->setText(ui->LstDescricao->item(linha)->text());
    defineBotoes(true, true, true);
}

void TelaRegistroSimples::salva()
{
    if (!ValidaCampos()) {
        Mensagem::informacao(QStringLiteral("Preencha corretamente todos os campos do formulário."));
        ui->TxDescricao->setFocus();
        return;
    }
    if (!textosGravaveis({ { ui->TxDescricao, "Descrição" } }, Mensagem::Icone::Informacao))
        return;
    const QString nome = ui->TxDescricao->text();
    std::optional<qint64> codigo;
    // A chosen row's code comes back from the hidden field, so the save updates it; otherwise it
    // inserts.
    if (!registroNovo())
        codigo = ui->CodDescricao->text().toLongLong();
    try {
        if (m_registro.grava(codigo, nome) == RegistroSimples::Gravacao::Duplicado) {
            // For a new service named Tax this reads "Não é possível incluir este Servico.", a
            // carriage return, then "Já existe cadastrado na tabela o Servico Tax."
            Mensagem::informacao(QStringLiteral("Não é possível ") + QLatin1String(codigo ? "alterar" : "incluir")
                + m_membro.fimDuplicado + u'\r' + m_membro.tabelaDuplicado + nome + u'.');
            ui->TxDescricao->setFocus();
            return;
        }
        LimpaTela();
        CarregaLista();
        defineBotoes(false, false, true);
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível efetuar a alteração."));
    }
}

void TelaRegistroSimples::exclui()
{
    if (!Mensagem::pergunta(m_membro.perguntaExclusao))
        return;
    try {
        // A row in use only shows the message; the screen is still cleared and the list reloaded,
        // as after a deletion. With no chosen row nothing is deleted.
        if (!registroNovo()
            && m_registro.exclui(ui->CodDescricao->text().toLongLong()) == RegistroSimples::Exclusao::EmUso)
            Mensagem::critico(QStringLiteral("Não foi possível efetuar a exclusão.\r") + m_membro.lancamentos
                + ui->TxDescricao->text());
        LimpaTela();
        CarregaLista();
        defineBotoes(false, false, true);
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível efetuar a exclusão."));
    }
}

void TelaRegistroSimples::novo()
{
    LimpaTela();
    // A reload failure here only shows the message; the screen stays open.
    try {
        CarregaLista();
    } catch (const std::exception&) {
        Mensagem::critico(m_membro.falhaCarga);
    }
    // A new record can only be saved, so Salvar alone is enabled.
    defineBotoes(false, true, false);
}

void TelaRegistroSimples::digitou()
{
    // Typing on a chosen row leaves the buttons as they are, and filling the field from escolhe
    // never reaches this branch because the code is set first.
    if (registroNovo())
        defineBotoes(false, true, false);
}
