/*
 * Tests drive the company registration screen (Empresa) through its widgets, against a fresh
 * schema, and read back what it wrote to the Empresa table. Each test builds the screen, fills
 * fields with the typing helpers, saves with the button or with Enter, and then checks the stored
 * row, the screen's messages, the focus and the button states. The fixture captures the menu state
 * that the screen publishes through DefineAplicacaoMenus, so a test can tell whether a save
 * enabled the other menus. A last test calls RepositorioEmpresa directly.
 */
#include "registries/ApoioTelas.h"
#include "support/AmbienteTeste.h"

#include "registries/Empresa.h"
#include "registries/RepositorioEmpresa.h"
#include "shell/HabilitaMenus.h"

#include <QComboBox>
#include <optional>

namespace {

class EmpresaTela : public TesteComBanco {
protected:
    // The schema comes up first, so the Empresa table exists before any screen loads. The callback
    // keeps only the latest menu state, and menus stays empty until the screen reports one.
    void SetUp() override
    {
        amb.atualizaEsquema();
        DefineAplicacaoMenus([this](const EstadoMenus& estado) { menus = estado; });
    }
    // The callback captures this fixture, so it is cleared here and cannot outlive it.
    void TearDown() override { DefineAplicacaoMenus({}); }

    // The values go in column order: name, sigla, simplified name, nacionalidade, tipo. These are
    // raw texts, so a test can also store values the screen cannot read.
    void insere(const QVariantList& valores)
    {
        amb.executa("INSERT INTO Empresa (nomeEmpresa, sigla, nomeSimplificado, nacionalidade, tipo) "
                    "VALUES (?, ?, ?, ?, ?)",
            valores);
    }
    static QComboBox* lista(const QWidget& tela, const QString& nome) { return controle<QComboBox>(tela, nome); }
    // The two lists are set by index, not by typing. Index 0 is Nacional and Regular, and 1 is
    // Estrangeira and Não-Regular, as the empty-table test shows.
    static void preenche(const QWidget& tela, const QString& nome, const QString& sigla, const QString& simplificado,
        int nacionalidade, int tipo)
    {
        digita(tela, "TxNome", nome);
        digita(tela, "TxSigla", sigla);
        digita(tela, "TxNomeSimplificado", simplificado);
        lista(tela, "TxNacionalidade")->setCurrentIndex(nacionalidade);
        lista(tela, "TxTipo")->setCurrentIndex(tipo);
    }
    // The stored columns come back in insert order. If no row has that code, rs.eof() holds at
    // once and the list is empty.
    QVariantList gravada(qint64 codigo)
    {
        auto banco = amb.conexao();
        Recordset rs;
        rs.abre(*banco,
            "SELECT nomeEmpresa, sigla, nomeSimplificado, nacionalidade, tipo FROM Empresa WHERE codigo = ?",
            { codigo });
        QVariantList r;
        for (int i = 0; !rs.eof() && i < rs.colunas(); ++i)
            r << rs.valor(i);
        return r;
    }

    std::optional<EstadoMenus> menus;
};

// A free function, so tests outside the fixture's members can call it too.
bool salvar(const QWidget& tela)
{
    return controle<QToolButton>(tela, "BtSalvar")->isEnabled();
}

TEST_F(EmpresaTela, tabelaVaziaAbreCamposVaziosListasSemEscolhaESalvarDesligado)
{
    Empresa tela;
    mostra(tela);
    EXPECT_TRUE(tela.carregada());
    EXPECT_EQ(tela.windowTitle(), "Cadastro de Empresa");
    for (const char* campo : { "TxNome", "TxSigla", "TxNomeSimplificado", "CodEmpresa" })
        EXPECT_EQ(texto(tela, campo), "") << campo;
    EXPECT_EQ(controle<QLineEdit>(tela, "TxNome")->maxLength(), 50);
    EXPECT_EQ(controle<QLineEdit>(tela, "TxSigla")->maxLength(), 3);
    EXPECT_EQ(controle<QLineEdit>(tela, "TxNomeSimplificado")->maxLength(), 50);
    const std::pair<const char*, QStringList> listas[] = {
        { "TxNacionalidade", { "Nacional", "Estrangeira" } },
        { "TxTipo", { "Regular", "Não-Regular" } },
    };
    for (const auto& [nome, itens] : listas) {
        auto* l = lista(tela, nome);
        QStringList lidos;
        for (int i = 0; i < l->count(); ++i)
            lidos << l->itemText(i);
        EXPECT_EQ(lidos, itens);
        EXPECT_EQ(l->currentIndex(), -1);
        EXPECT_FALSE(l->isEditable());
    }
    EXPECT_FALSE(salvar(tela));
    EXPECT_FALSE(controle<QLabel>(tela, "CodEmpresa")->isVisible());
    EXPECT_EQ(controle<QToolButton>(tela, "BtSalvar")->toolTip(), "Salvar");

    // F1 on a field should launch help once. amb.ajudas records each launch with its arguments.
    QTest::keyClick(controle<QWidget>(tela, "TxSigla"), Qt::Key_F1);
    ASSERT_EQ(amb.ajudas.size(), 1);
    EXPECT_EQ(amb.ajudas[0].argumentos.first(), "--contextid=10004");
}

TEST_F(EmpresaTela, sairDoNomeLigaSalvarSoComTextoAlemDeBrancos)
{
    Empresa tela;
    mostra(tela);
    // The name holds only blanks and then focus leaves the field. Blanks alone must not count as
    // text.
    digita(tela, "TxNome", "   ");
    controle<QWidget>(tela, "TxSigla")->setFocus();
    EXPECT_FALSE(salvar(tela));

    digita(tela, "TxNome", "Aérea");
    // Enter in the name field moves focus to TxSigla. That move is the "leaving" that turns Salvar
    // on.
    EXPECT_FALSE(salvar(tela)); // only on leaving the field
    enter(tela, "TxNome");
    EXPECT_EQ(focado(), "TxSigla");
    EXPECT_TRUE(salvar(tela));
}

TEST_F(EmpresaTela, primeiraGravacaoInsereMostraOCodigoEHabilitaOMenuComATelaAberta)
{
    Empresa tela;
    mostra(tela);
    // Index 1 on both lists must be stored as the item texts Estrangeira and Não-Regular, not as
    // numbers. The apostrophes check that the quotes survive the round trip.
    preenche(tela, "Linhas Aéreas D'Ávila", "LAD", "D'Ávila", 1, 1);
    controle<QWidget>(tela, "TxSigla")->setFocus();
    clica(tela, "BtSalvar");

    EXPECT_TRUE(amb.mensagens.textos().isEmpty());
    ASSERT_EQ(amb.escalar("SELECT COUNT(*) FROM Empresa").toInt(), 1);
    const qint64 codigo = amb.escalar("SELECT codigo FROM Empresa").toLongLong();
    EXPECT_EQ(
        gravada(codigo), QVariantList({ "Linhas Aéreas D'Ávila", "LAD", "D'Ávila", "Estrangeira", "Não-Regular" }));
    EXPECT_EQ(texto(tela, "CodEmpresa"), QString::number(codigo));
    EXPECT_EQ(texto(tela, "TxNome"), "Linhas Aéreas D'Ávila");
    EXPECT_EQ(lista(tela, "TxTipo")->currentText(), "Não-Regular");
    EXPECT_FALSE(salvar(tela));
    // After the first save the code shows, Salvar turns off and focus returns to the name. Only
    // the company menu is enabled, and lancamento stays false.
    EXPECT_EQ(focado(), "TxNome");
    ASSERT_TRUE(menus.has_value());
    EXPECT_TRUE(menus->empresaEquipamento);
    EXPECT_FALSE(menus->lancamento);
}

TEST_F(EmpresaTela, enterPercorreOsCamposEEmTipoSoGravaAPrimeiraEmpresa)
{
    {
        Empresa tela;
        mostra(tela);
        preenche(tela, "Aérea Sul", "ASL", "Sul", 0, 0);
        controle<QWidget>(tela, "TxNome")->setFocus();
        const char* ordem[] = { "TxNome", "TxSigla", "TxNomeSimplificado", "TxNacionalidade", "TxTipo" };
        // Enter on each of the first four fields moves focus to the next one in ordem. The fifth,
        // TxTipo, is pressed on its own below, because there Enter saves.
        for (int i = 0; i + 1 < 5; ++i) {
            enter(tela, ordem[i]);
            EXPECT_EQ(focado(), ordem[i + 1]);
        }
        EXPECT_EQ(amb.escalar("SELECT COUNT(*) FROM Empresa").toInt(), 0);
        // Saves even with the button off.
        controle<QToolButton>(tela, "BtSalvar")->setEnabled(false);
        enter(tela, "TxTipo");
        EXPECT_EQ(amb.escalar("SELECT COUNT(*) FROM Empresa").toInt(), 1);
        EXPECT_TRUE(menus.has_value());
    }
    // The second screen loads the saved company. Enter in TxTipo must then neither update it nor
    // report menus, so the stored name stays Aérea Sul.
    menus.reset();
    Empresa tela;
    mostra(tela);
    digita(tela, "TxNome", "Outro nome");
    enter(tela, "TxTipo");
    EXPECT_EQ(amb.escalar("SELECT nomeEmpresa FROM Empresa").toString(), "Aérea Sul");
    EXPECT_FALSE(menus.has_value());
}

TEST_F(EmpresaTela, campoObrigatorioVazioDaSuaMensagemEFocoENadaGrava)
{
    const struct {
        const char* campo;
        const char* mensagem;
    } casos[] = {
        { "TxNome", "Informe o nome da empresa." },
        { "TxSigla", "Informe a sigla da empresa." },
        { "TxNomeSimplificado", "Informe o nome simplificado da empresa." },
        { "TxNacionalidade", "Selecione a nacionalidade da empresa." },
        { "TxTipo", "Selecione o tipo da empresa." },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.campo);
        amb.mensagens.limpa();
        Empresa tela;
        mostra(tela);
        preenche(tela, "Nome", "SIG", "Simples", 0, 0);
        // Text fields are cleared, and a combo box is reset to no selection with index -1. Salvar
        // is then forced on, so the click reaches the field checks.
        if (auto* campo = tela.findChild<QLineEdit*>(caso.campo))
            campo->clear();
        else
            lista(tela, caso.campo)->setCurrentIndex(-1);
        controle<QToolButton>(tela, "BtSalvar")->setEnabled(true);
        clica(tela, "BtSalvar");
        EXPECT_EQ(amb.mensagens.textos(), QStringList({ caso.mensagem }));
        EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
        EXPECT_EQ(focado(), caso.campo);
        EXPECT_EQ(amb.escalar("SELECT COUNT(*) FROM Empresa").toInt(), 0);
    }
}

TEST_F(EmpresaTela, textoQueOsArquivosNaoGuardamNomeiaOCampoENadaGrava)
{
    const struct {
        const char* campo;
        const char* nome;
    } casos[] = {
        { "TxNome", "Nome" },
        { "TxSigla", "Sigla" },
        { "TxNomeSimplificado", "Nome Simplificado" },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.campo);
        amb.mensagens.limpa();
        Empresa tela;
        mostra(tela);
        preenche(tela, "Aérea Ação", "AÇÃ", "Ação", 0, 0);
        // digita sends Ω as typed text because it is not ASCII. The message must name the field by
        // its label and quote the character.
        digita(tela, caso.campo, "ΩA");
        controle<QToolButton>(tela, "BtSalvar")->setEnabled(true);
        clica(tela, "BtSalvar");
        EXPECT_EQ(amb.mensagens.textos(),
            QStringList({ QStringLiteral("O campo %1 contém o caractere \"Ω\", que não pode ser gravado.")
                              .arg(QString::fromUtf8(caso.nome)) }));
        EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
        EXPECT_EQ(focado(), caso.campo);
        EXPECT_EQ(amb.escalar("SELECT COUNT(*) FROM Empresa").toInt(), 0);
    }
}

TEST_F(EmpresaTela, mostraEAlteraSoAPrimeiraEmpresaEmOrdemDeNome)
{
    // The rows get codes 1, 2 and 3 in insert order. By name, "Ágil" comes before "beta" and
    // "Zênite", whatever the accent or case, so the screen shows code 2.
    insere({ "Zênite", "ZEN", "Zênite", "Nacional", "Regular" });
    insere({ "Ágil", "AGL", "Ágil", "Nacional", "Regular" });
    insere({ "beta", "BET", "Beta", "Nacional", "Regular" });
    Empresa tela;
    mostra(tela);
    EXPECT_EQ(texto(tela, "TxNome"), "Ágil");
    EXPECT_EQ(texto(tela, "CodEmpresa"), "2");
    EXPECT_EQ(lista(tela, "TxNacionalidade")->currentText(), "Nacional");
    EXPECT_TRUE(salvar(tela));

    // The apostrophe in the new sigla must be stored as typed. Only row 2 may change, and rows 1
    // and 3 keep their values.
    digita(tela, "TxSigla", "AG'");
    lista(tela, "TxNacionalidade")->setCurrentIndex(1);
    clica(tela, "BtSalvar");
    EXPECT_EQ(gravada(2), QVariantList({ "Ágil", "AG'", "Ágil", "Estrangeira", "Regular" }));
    EXPECT_EQ(gravada(1), QVariantList({ "Zênite", "ZEN", "Zênite", "Nacional", "Regular" }));
    EXPECT_EQ(gravada(3), QVariantList({ "beta", "BET", "Beta", "Nacional", "Regular" }));
    EXPECT_EQ(texto(tela, "TxSigla"), "AG'");
    EXPECT_FALSE(salvar(tela));
    EXPECT_TRUE(menus.has_value());
}

TEST_F(EmpresaTela, empresaQueNaoPodeSerMostradaFechaATela)
{
    // Each row has one value outside the list items: a null tipo, an unknown nacionalidade, or a
    // tipo in lowercase. Any of these stops the load and shows one message. Then exec returns
    // Rejected without being shown.
    const QVariantList ilegiveis[] = {
        { "Sem tipo", "SEM", "Sem", "Nacional", QVariant() },
        { "Outra", "OUT", "Outra", "Internacional", "Regular" },
        { "Outra", "OUT", "Outra", "Nacional", "regular" },
    };
    for (const auto& valores : ilegiveis) {
        amb.executa("DELETE FROM Empresa");
        amb.mensagens.limpa();
        insere(valores);
        Empresa tela;
        EXPECT_FALSE(tela.carregada());
        EXPECT_EQ(amb.mensagens.textos(), QStringList({ "Não foi possível carregar as Empresas." }));
        EXPECT_EQ(tela.exec(), QDialog::Rejected);
    }
}

TEST_F(EmpresaTela, falhaAoGravarAvisaMantemOQueFoiDigitadoENaoTravaAProxima)
{
    // The trigger aborts every insert, so the save fails inside the database.
    amb.executa("CREATE TRIGGER trava BEFORE INSERT ON Empresa BEGIN SELECT RAISE(ABORT, 'x'); END");
    Empresa tela;
    mostra(tela);
    preenche(tela, "Nova", "NOV", "Nova", 0, 0);
    controle<QToolButton>(tela, "BtSalvar")->setEnabled(true);
    clica(tela, "BtSalvar");
    EXPECT_EQ(amb.mensagens.textos(), QStringList({ "Não foi possível efetuar a alteração." }));
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
    EXPECT_EQ(texto(tela, "TxNome"), "Nova");
    EXPECT_EQ(lista(tela, "TxTipo")->currentText(), "Regular");
    EXPECT_FALSE(menus.has_value());

    amb.executa("DROP TRIGGER trava");
    // No setEnabled here, so Salvar must still be enabled after the failed save. The retry with
    // the same fields then inserts one row and reports menus.
    clica(tela, "BtSalvar");
    EXPECT_EQ(amb.escalar("SELECT COUNT(*) FROM Empresa").toInt(), 1);
    EXPECT_TRUE(menus.has_value());
}

TEST_F(TesteComBanco, RepositorioEmpresaLeAPrimeiraEGravaPorCodigo)
{
    EXPECT_FALSE(RepositorioEmpresa::primeira().has_value());
    // A codigo of nullopt inserts a row. Saving the read-back company with its codigo updates that
    // row, so the count stays at 1.
    RepositorioEmpresa::grava({ std::nullopt, "Céu d'Água", "CDA", "Céu", "Nacional", "Regular" });
    auto empresa = RepositorioEmpresa::primeira();
    ASSERT_TRUE(empresa.has_value());
    ASSERT_TRUE(empresa->codigo.has_value());
    EXPECT_EQ(empresa->nome, "Céu d'Água");
    empresa->tipo = "Não-Regular";
    RepositorioEmpresa::grava(*empresa);
    EXPECT_EQ(amb.escalar("SELECT COUNT(*) FROM Empresa").toInt(), 1);
    EXPECT_EQ(RepositorioEmpresa::primeira()->tipo, "Não-Regular");
}

} // namespace
