/*
 * Screen for the single company record: the constructor fills both combos, chains Enter from field
 * to field and loads the first company from RepositorioEmpresa. salva validates, writes through
 * the repository, reloads the screen from what is stored and refreshes the menus. The save button
 * is on while a stored company is shown, or once the name field loses focus with non-blank text.
 */
#include "registries/Empresa.h"

#include "platform/Mensagem.h"
#include "registries/RepositorioEmpresa.h"
#include "shell/HabilitaMenus.h"
#include "ui_Empresa.h"

#include <stdexcept>

namespace {
// Throws when the stored text is not one of the combo's items, which makes the constructor report
// a failed load.
void selecionaItem(QComboBox* lista, const QString& texto)
{
    const int indice = lista->findText(texto);
    if (indice < 0)
        throw std::runtime_error("valor fora da lista");
    lista->setCurrentIndex(indice);
}
} // namespace

Empresa::Empresa(QWidget* pai)
    : TelaCadastro(pai, 10004)
    , ui(std::make_unique<Ui::Empresa>())
{
    ui->setupUi(this);
    montaMoldura(9270, 4710);
    CarregaComboNacionalidades();
    CarregaTiposEmpresa();

    connect(ui->BtSalvar, &QToolButton::clicked, this, &Empresa::salva);
    aoTeclarEnter(ui->TxNome, [this] { ui->TxSigla->setFocus(); });
    aoTeclarEnter(ui->TxSigla, [this] { ui->TxNomeSimplificado->setFocus(); });
    aoTeclarEnter(ui->TxNomeSimplificado, [this] { ui->TxNacionalidade->setFocus(); });
    aoTeclarEnter(ui->TxNacionalidade, [this] { ui->TxTipo->setFocus(); });
    // Only the first company is saved by Enter; an existing one needs the button.
    aoTeclarEnter(ui->TxTipo, [this] {
        if (ui->CodEmpresa->text().isEmpty())
            salva();
    });
    aoPerderFoco(ui->TxNome, [this] { ui->BtSalvar->setEnabled(!ui->TxNome->text().trimmed().isEmpty()); });

    // A read or display failure shows a message and hands the screen to falhaCarga.
    try {
        CarregaEmpresa();
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível carregar as Empresas."));
        falhaCarga();
    }
}

Empresa::~Empresa() = default;

void Empresa::CarregaEmpresa()
{
    const auto empresa = RepositorioEmpresa::primeira();
    // With no company yet, the form stays empty and the button stays off until a name is typed.
    if (!empresa) {
        ui->BtSalvar->setEnabled(false);
        return;
    }
    ui->CodEmpresa->setText(QString::number(*empresa->codigo));
    ui->TxNome->setText(empresa->nome);
    ui->TxSigla->setText(empresa->sigla);
    ui->TxNomeSimplificado->setText(empresa->nomeSimplificado);
    selecionaItem(ui->TxNacionalidade, empresa->nacionalidade);
    selecionaItem(ui->TxTipo, empresa->tipo);
    ui->BtSalvar->setEnabled(true);
}

void Empresa::CarregaComboNacionalidades()
{
    ui->TxNacionalidade->clear();
    ui->TxNacionalidade->addItems({ QStringLiteral("Nacional"), QStringLiteral("Estrangeira") });
    // Index -1 leaves the combo unselected, so ValidaCamposEmpresa demands an explicit choice.
    ui->TxNacionalidade->setCurrentIndex(-1);
}

void Empresa::CarregaTiposEmpresa()
{
    ui->TxTipo->clear();
    ui->TxTipo->addItems({ QStringLiteral("Regular"), QStringLiteral("Não-Regular") });
    ui->TxTipo->setCurrentIndex(-1);
}

void Empresa::LimpaTelaEmpresa()
{
    ui->CodEmpresa->clear();
    ui->TxNome->clear();
    ui->TxSigla->clear();
    ui->TxNomeSimplificado->clear();
    CarregaComboNacionalidades();
    CarregaTiposEmpresa();
    ui->TxNome->setFocus();
}

// Checks the fields in screen order and stops at the first empty one, reporting it and moving
// focus there; text fields are tested with isEmpty, so a name of spaces counts as filled.
bool Empresa::ValidaCamposEmpresa()
{
    const struct {
        bool vazio;
        QWidget* campo;
        const char16_t* mensagem;
    } campos[] = {
        { ui->TxNome->text().isEmpty(), ui->TxNome, u"Informe o nome da empresa." },
        { ui->TxSigla->text().isEmpty(), ui->TxSigla, u"Informe a sigla da empresa." },
        { ui->TxNomeSimplificado->text().isEmpty(), ui->TxNomeSimplificado,
            u"Informe o nome simplificado da empresa." },
        { ui->TxNacionalidade->currentIndex() < 0, ui->TxNacionalidade, u"Selecione a nacionalidade da empresa." },
        { ui->TxTipo->currentIndex() < 0, ui->TxTipo, u"Selecione o tipo da empresa." },
    };
    for (const auto& c : campos)
        if (c.vazio) {
            Mensagem::critico(QString::fromUtf16(c.mensagem));
            c.campo->setFocus();
            return false;
        }
    return true;
}

void Empresa::salva()
{
    if (!ValidaCamposEmpresa()
        || !textosGravaveis(
            { { ui->TxNome, "Nome" }, { ui->TxSigla, "Sigla" }, { ui->TxNomeSimplificado, "Nome Simplificado" } },
            Mensagem::Icone::Critico))
        return;
    // The code is set only when the screen shows a stored company; otherwise the record goes to
    // the repository without one.
    DadosEmpresa empresa { std::nullopt, ui->TxNome->text(), ui->TxSigla->text(), ui->TxNomeSimplificado->text(),
        ui->TxNacionalidade->currentText(), ui->TxTipo->currentText() };
    if (!ui->CodEmpresa->text().isEmpty())
        empresa.codigo = ui->CodEmpresa->text().toLongLong();
    try {
        RepositorioEmpresa::grava(empresa);
        // Clearing and reloading shows what RepositorioEmpresa::primeira now returns, including
        // its code, which also stops Enter on TxTipo from saving again.
        LimpaTelaEmpresa();
        CarregaEmpresa();
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível efetuar a alteração."));
        return;
    }
    // Saving stays off until the name field next loses focus with text.
    ui->BtSalvar->setEnabled(false);
    // At once: the first company makes "Empresa X Equipamento" available while this screen is open.
    HabilitaMenus();
}
