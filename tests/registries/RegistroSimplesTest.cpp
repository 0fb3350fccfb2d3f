/*
 * Runs the same screen tests against four registry screens (Servico, Rede, Area, Linha) from one
 * table of expected texts, and ends with one direct test of RegistroSimples. Each Caso row pairs a
 * screen factory with its table, column and widget names and exact messages. For each row the
 * fixture clears that table in SetUp, seeds rows with insere, reads them back in code order with
 * gravados, and links rows to header tables with usaEm. Each test opens the screen with abre, acts
 * through the shared helpers, and compares the list, field text, button state, focus, recorded
 * messages and help launches with the row.
 */
#include "registries/ApoioTelas.h"
#include "support/AmbienteTeste.h"

#include "registries/Area.h"
#include "registries/Linha.h"
#include "registries/Rede.h"
#include "registries/RegistroSimples.h"
#include "registries/Servico.h"

#include <functional>
#include <memory>

namespace {

// What a test expects of one member of the family, written out here on purpose.
struct Caso {
    // Labels the instance, both in the test name and in GoogleTest's printed output.
    const char* nome;
    // Builds a new screen on each call, so every test and every loop pass gets its own.
    std::function<std::unique_ptr<TelaCadastro>()> cria;
    const MembroRegistro& (*membro)();
    // titulo is the expected window title; campo, lista and codigo are the object names of the
    // name field, the list and the code label that the helpers look up.
    QString titulo, campo, lista, codigo;
    // When nonzero, F1 on the list must launch help with exactly "--contextid=" plus this value,
    // e.g. 10008 for Servico.
    int ajuda; // 0: none
    // These names are spliced into the fixture's SQL: colunaCodigo orders gravados, colunaNome is
    // written and read, and colunaUso is the header-table column that points at a row.
    QString tabela, colunaCodigo, colunaNome, colunaUso;
    QString duplicado; // first line after "Não é possível incluir"/"alterar"
    // Comes right before the typed name, so the full text is "Não é possível incluir" + duplicado
    // + "\r" + tabelaDuplicado + name + ".".
    QString tabelaDuplicado;
    // pergunta is the delete confirmation, lancamentos prefixes the name in a refused delete, and
    // falhaCarga is shown when the table cannot be read.
    QString pergunta, lancamentos, falhaCarga;
};

// Makes GoogleTest print just the case name, not the raw struct, when it reports a parameter.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

// Lets each Caso build its concrete screen through the common TelaCadastro pointer; the lambda
// captures nothing.
template <class T> std::function<std::unique_ptr<TelaCadastro>()> fabrica()
{
    return [] { return std::make_unique<T>(); };
}

// Rede has ajuda 0, so its F1 check expects no help launch at all; Linha's code column is
// "codlinha" rather than "codigo".
const Caso casos[] = {
    { "Servico", fabrica<Servico>(), &MembroRegistro::servicos, "Cadastro de Serviço", "TxServico", "LstServico",
        "CodServico", 10008, "Servico", "codigo", "servico", "codServico", " este Servico.",
        "Já existe cadastrado na tabela o Servico ", "Confirma exclusão do Serviço selecionada?",
        "Existem lançamentos para o serviço ", "Não foi possível carregar os Serviços." },
    { "Rede", fabrica<Rede>(), &MembroRegistro::redes, "Cadastro de Rede", "TxRede", "LstRede", "CodRede", 0, "Rede",
        "codigo", "Descricao", "codRede", " esta Rede.", "Já existe cadastrado na tabela a Rede ",
        "Confirma exclusão da Rede selecionada?", "Existem lançamentos para a rede ",
        "Não foi possível carregar as Redes." },
    { "Area", fabrica<Area>(), &MembroRegistro::areas, "Cadastro de Área", "TxArea", "LstAreas", "CodArea", 10006,
        "Area", "codigo", "Descricao", "codArea", " esta área.", "Já existe cadastrado na tabela a área ",
        "Confirma exclusão da Área selecionada?", "Existem lançamentos para a área ",
        "Não foi possível carregar as Áreas." },
    { "Linha", fabrica<Linha>(), &MembroRegistro::linhas, "Cadastro de Linha", "TxLinha", "LstLinha", "CodLinha", 10007,
        "Linha", "codlinha", "Descricao", "codLinha", " esta linha.", "Já existe cadastrado na tabela a linha ",
        "Confirma exclusão da Linha selecionada?", "Existem lançamentos para a linha ",
        "Não foi possível carregar as Linhas." },
};

// TesteComBanco supplies the database environment amb; the parameter picks the registry under
// test.
class RegistroSimplesTela : public TesteComBanco, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        // The networks come with the database; the other tables start empty.
        amb.executa("DELETE FROM " + c().tabela);
    }
    // Shorthand for the current parameter row, used in every SQL string and expectation.
    const Caso& c() const { return GetParam(); }

    // The name is bound as a parameter, so names with apostrophes need no quoting; the row id is
    // read back on the same connection that did the insert.
    qint64 insere(const QString& nome)
    {
        auto banco = amb.conexao();
        Banco::executa(
            *banco, QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(c().tabela, c().colunaNome), { nome });
        return banco->getLastInsertRowid();
    }
    // Ordering by the code column shows rows in insertion order, and an update keeps its place:
    // after editing Norte, the result is {Centro-Oeste, Sul}.
    QStringList gravados()
    {
        auto banco = amb.conexao();
        Recordset rs;
        rs.abre(
            *banco, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(c().colunaNome, c().tabela, c().colunaCodigo));
        QStringList r;
        for (; !rs.eof(); rs.moveNext())
            r << rs.texto(c().colunaNome);
        return r;
    }
    // A header of each kind; only the column under test names the row.
    void usaEm(const QString& cabecalho, qint64 codigo)
    {
        // Every header row gets company 1 and month 03/2007; only the usage column varies.
        amb.executa(QStringLiteral("INSERT INTO %1 (codEmpresa, mesAnoReferencia, %2) VALUES (1, '03/2007', ?)")
                        .arg(cabecalho, c().colunaUso),
            { codigo });
    }
    // Shows the screen before returning, so visibility and focus checks work.
    std::unique_ptr<TelaCadastro> abre()
    {
        auto tela = c().cria();
        mostra(*tela);
        return tela;
    }
};

// Rows are inserted out of order; the list must come back sorted with case and accents ignored.
TEST_P(RegistroSimplesTela, abreComSeusControlesListaEmOrdemDeNomeEBotoesIniciais)
{
    insere("beta");
    insere("Ásia");
    insere("alfa");
    insere("Alfa Centro");
    auto tela = abre();
    EXPECT_EQ(tela->windowTitle(), c().titulo);
    EXPECT_TRUE(tela->carregada());
    // Inserted as beta, Ásia, alfa, Alfa Centro; listed as alfa, Alfa Centro, Ásia, beta.
    EXPECT_EQ(linhas(*tela, c().lista), QStringList({ "alfa", "Alfa Centro", "Ásia", "beta" }));
    EXPECT_EQ(texto(*tela, c().codigo), "");
    EXPECT_FALSE(controle<QLabel>(*tela, c().codigo)->isVisible());
    EXPECT_EQ(controle<QLineEdit>(*tela, c().campo)->maxLength(), 50);
    EXPECT_EQ(botoes(*tela), aoCarregar);
    EXPECT_EQ(controle<QToolButton>(*tela, "BtExcluir")->toolTip(), "Excluir");
    EXPECT_EQ(controle<QToolButton>(*tela, "BtSalvar")->toolTip(), "Salvar");
    EXPECT_EQ(controle<QToolButton>(*tela, "BtNovo")->toolTip(), "Novo");

    QTest::keyClick(controle<QWidget>(*tela, c().lista), Qt::Key_F1);
    // Rede (ajuda 0) must launch nothing; every other member launches help exactly once.
    if (c().ajuda == 0) {
        EXPECT_TRUE(amb.ajudas.isEmpty());
    } else {
        ASSERT_EQ(amb.ajudas.size(), 1);
        EXPECT_EQ(amb.ajudas[0].argumentos.first(), QStringLiteral("--contextid=%1").arg(c().ajuda));
    }
}

// Enter in the name field saves a new row, including one with an apostrophe and an accent, and
// then resets the screen.
TEST_P(RegistroSimplesTela, novoNomeDigitadoGravaComEnterEVoltaAoEstadoInicial)
{
    insere("Zeta");
    auto tela = abre();
    digita(*tela, c().campo, "D'Ávila");
    EXPECT_EQ(botoes(*tela), aoDigitarNovo);
    enter(*tela, c().campo);

    EXPECT_EQ(gravados(), QStringList({ "Zeta", "D'Ávila" }));
    // The list is sorted again after the save, so D'Ávila now comes before Zeta.
    EXPECT_EQ(linhas(*tela, c().lista), QStringList({ "D'Ávila", "Zeta" }));
    EXPECT_EQ(texto(*tela, c().campo), "");
    EXPECT_EQ(botoes(*tela), aposGravar);
    EXPECT_EQ(focado(), c().campo);
    EXPECT_TRUE(amb.mensagens.textos().isEmpty());
}

// The duplicate check ignores case, including for accented letters: "SÃO PAULO" matches the stored
// "São Paulo".
TEST_P(RegistroSimplesTela, nomeJaGravadoEmOutraCaixaERecusadoAoIncluir)
{
    insere("São Paulo");
    auto tela = abre();
    digita(*tela, c().campo, "SÃO PAULO");
    clica(*tela, "BtSalvar");

    ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
    EXPECT_EQ(amb.mensagens.ultimoTexto(),
        "Não é possível incluir" + c().duplicado + "\r" + c().tabelaDuplicado + "SÃO PAULO.");
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Informacao);
    EXPECT_EQ(gravados(), QStringList({ "São Paulo" }));
    // After the refusal the typed text stays, so the user can correct it.
    EXPECT_EQ(texto(*tela, c().campo), "SÃO PAULO");
    EXPECT_EQ(botoes(*tela), aoDigitarNovo);
}

TEST_P(RegistroSimplesTela, linhaEscolhidaSoGravaComNomeQueNenhumaLinhaTem)
{
    insere("Norte");
    insere("Sul");
    auto tela = abre();
    escolhe(*tela, c().lista, 0);
    EXPECT_EQ(texto(*tela, c().campo), "Norte");
    EXPECT_FALSE(texto(*tela, c().codigo).isEmpty());
    EXPECT_EQ(botoes(*tela), aoEscolher);

    // Unchanged, or changed in letter case only: the row itself answers the probe.
    for (const QString nome : { "Norte", "NORTE" }) {
        amb.mensagens.limpa();
        digita(*tela, c().campo, nome);
        EXPECT_EQ(botoes(*tela), aoEscolher);
        clica(*tela, "BtSalvar");
        // A chosen row uses the "alterar" form of the message, and it echoes the name exactly as
        // typed.
        EXPECT_EQ(amb.mensagens.ultimoTexto(),
            "Não é possível alterar" + c().duplicado + "\r" + c().tabelaDuplicado + nome + ".");
        EXPECT_EQ(gravados(), QStringList({ "Norte", "Sul" }));
    }

    // Enter on a chosen row saves nothing.
    digita(*tela, c().campo, "Centro-Oeste");
    amb.mensagens.limpa();
    enter(*tela, c().campo);
    EXPECT_EQ(gravados(), QStringList({ "Norte", "Sul" }));

    // Save updates the chosen row in place rather than adding a row; the code label then clears.
    clica(*tela, "BtSalvar");
    EXPECT_TRUE(amb.mensagens.textos().isEmpty());
    EXPECT_EQ(gravados(), QStringList({ "Centro-Oeste", "Sul" }));
    EXPECT_EQ(linhas(*tela, c().lista), QStringList({ "Centro-Oeste", "Sul" }));
    EXPECT_EQ(texto(*tela, c().codigo), "");
    EXPECT_EQ(botoes(*tela), aposGravar);
}

TEST_P(RegistroSimplesTela, exclusaoRecusadaQuandoCabecalhoEconomicoOuEstatisticoUsaALinha)
{
    // Each pass starts from an empty table and one linked header, and deletes that header at the
    // end so the next pass starts clean.
    for (const char* cabecalho : { "dadoEconomico_Cabecalho", "dadoEstatisticoCabecalho" }) {
        SCOPED_TRACE(cabecalho);
        amb.executa("DELETE FROM " + c().tabela);
        amb.mensagens.limpa();
        const qint64 usado = insere("Usado");
        usaEm(cabecalho, usado);
        auto tela = abre();
        escolhe(*tela, c().lista, 0);
        // The refusal names the text then in the field.
        digita(*tela, c().campo, "Usado editado");
        // Answers yes to the confirmation in advance, so the second message must be the refusal.
        amb.mensagens.respondeSim();
        clica(*tela, "BtExcluir");

        // Lists every message text on failure, to show what was asked or refused.
        ASSERT_EQ(amb.mensagens.mostradas().size(), 2) << amb.mensagens.textos().join("|").toStdString();
        EXPECT_EQ(amb.mensagens.mostradas()[0].texto, c().pergunta);
        EXPECT_EQ(amb.mensagens.mostradas()[0].botoes, Mensagem::Botoes::SimNao);
        // The refusal quotes the edited field text, "Usado editado", not the stored name "Usado".
        EXPECT_EQ(amb.mensagens.mostradas()[1].texto,
            "Não foi possível efetuar a exclusão.\r" + c().lancamentos + "Usado editado");
        EXPECT_EQ(amb.mensagens.mostradas()[1].icone, Mensagem::Icone::Critico);
        EXPECT_EQ(gravados(), QStringList({ "Usado" }));
        // Even a refused delete clears the field and code and puts the buttons back in the
        // after-save state.
        EXPECT_EQ(texto(*tela, c().campo), "");
        EXPECT_EQ(texto(*tela, c().codigo), "");
        EXPECT_EQ(linhas(*tela, c().lista), QStringList({ "Usado" }));
        EXPECT_EQ(botoes(*tela), aposGravar);
        amb.executa("DELETE FROM " + QString(cabecalho));
    }
}

TEST_P(RegistroSimplesTela, exclusaoPerguntaEApagaLinhaQueNenhumCabecalhoUsa)
{
    const qint64 usado = insere("Usado");
    insere("Livre");
    // The header points at a code that no row has, so neither row counts as used.
    usaEm("dadoEconomico_Cabecalho", usado + 100);
    auto tela = abre();
    // Sorted by name, "Livre" comes before "Usado", so index 0 is the free row.
    escolhe(*tela, c().lista, 0);
    EXPECT_EQ(texto(*tela, c().campo), "Livre");

    // Answering no keeps the row, the field and the chosen-row button state.
    amb.mensagens.respondeNao();
    clica(*tela, "BtExcluir");
    EXPECT_EQ(gravados(), QStringList({ "Usado", "Livre" }));
    EXPECT_EQ(botoes(*tela), aoEscolher);
    EXPECT_EQ(texto(*tela, c().campo), "Livre");

    amb.mensagens.respondeSim();
    clica(*tela, "BtExcluir");
    // Both clicks asked the question: once answered no, once yes.
    EXPECT_EQ(amb.mensagens.textos(), QStringList({ c().pergunta, c().pergunta }));
    EXPECT_EQ(gravados(), QStringList({ "Usado" }));
    EXPECT_EQ(linhas(*tela, c().lista), QStringList({ "Usado" }));
    EXPECT_EQ(texto(*tela, c().campo), "");
    EXPECT_EQ(botoes(*tela), aposGravar);
}

// Novo drops the chosen row; saving an empty field then only asks for it to be filled.
TEST_P(RegistroSimplesTela, novoComCampoVazioPedeOPreenchimentoENadaGrava)
{
    insere("Leste");
    auto tela = abre();
    escolhe(*tela, c().lista, 0);
    clica(*tela, "BtNovo");
    EXPECT_EQ(texto(*tela, c().campo), "");
    EXPECT_EQ(texto(*tela, c().codigo), "");
    EXPECT_EQ(botoes(*tela), aoDigitarNovo);
    EXPECT_EQ(focado(), c().campo);

    clica(*tela, "BtSalvar");
    EXPECT_EQ(amb.mensagens.textos(), QStringList({ "Preencha corretamente todos os campos do formulário." }));
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Informacao);
    EXPECT_EQ(gravados(), QStringList({ "Leste" }));
    EXPECT_EQ(botoes(*tela), aoDigitarNovo);
    EXPECT_EQ(focado(), c().campo);
}

// With the table dropped, loading fails while the screen is built, so it is never shown.
TEST_P(RegistroSimplesTela, tabelaIlegivelFechaATelaComSuaMensagem)
{
    amb.executa("DROP TABLE " + c().tabela);
    auto tela = c().cria();
    EXPECT_FALSE(tela->carregada());
    EXPECT_EQ(amb.mensagens.textos(), QStringList({ c().falhaCarga }));
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
    // A screen that did not load returns Rejected from exec.
    EXPECT_EQ(tela->exec(), QDialog::Rejected);
}

// A trigger that aborts every insert makes the save fail; the message says "alteração" even for a
// new row.
TEST_P(RegistroSimplesTela, falhaAoGravarOuExcluirAvisaMantemATelaENaoTravaAProxima)
{
    insere("Oeste");
    auto tela = abre();
    amb.executa(
        QStringLiteral("CREATE TRIGGER trava BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'x'); END").arg(c().tabela));
    digita(*tela, c().campo, "Novo nome");
    clica(*tela, "BtSalvar");
    EXPECT_EQ(amb.mensagens.textos(), QStringList({ "Não foi possível efetuar a alteração." }));
    EXPECT_EQ(texto(*tela, c().campo), "Novo nome");
    EXPECT_EQ(botoes(*tela), aoDigitarNovo);

    amb.executa("DROP TRIGGER trava");
    // Same field, same click: once the trigger is gone, the pending text is saved.
    clica(*tela, "BtSalvar");
    EXPECT_EQ(gravados(), QStringList({ "Oeste", "Novo nome" }));

    amb.executa(
        QStringLiteral("CREATE TRIGGER trava BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'x'); END").arg(c().tabela));
    // "Novo nome" sorts before "Oeste", so index 0 is the row just saved.
    escolhe(*tela, c().lista, 0);
    amb.mensagens.limpa();
    amb.mensagens.respondeSim();
    clica(*tela, "BtExcluir");
    // The delete is refused by the database after the user confirms, so the screen keeps the row
    // chosen.
    EXPECT_EQ(amb.mensagens.textos(), QStringList({ c().pergunta, "Não foi possível efetuar a exclusão." }));
    EXPECT_EQ(texto(*tela, c().campo), "Novo nome");
    EXPECT_EQ(botoes(*tela), aoEscolher);

    amb.executa("DROP TRIGGER trava");
    amb.mensagens.respondeSim();
    clica(*tela, "BtExcluir");
    EXPECT_EQ(gravados(), QStringList({ "Oeste" }));
}

TEST_P(RegistroSimplesTela, nomeQueOsArquivosNaoGuardamRecusadoEmCaracteresInteiros)
{
    // This character takes two UTF-16 units, and the field holds at most 50.
    const QString emoji = QString::fromUtf16(u"\U0001F600");
    auto tela = abre();
    clica(*tela, "BtNovo");
    // With 49 units used, only one is left, so the whole pair is dropped rather than half of it.
    digita(*tela, c().campo, QString(49, u'A'));
    teclaTexto(*tela, c().campo, emoji);
    EXPECT_EQ(texto(*tela, c().campo), QString(49, u'A')) << "no half of the pair is kept";

    // With 48 units the pair fits in the field, but Save then refuses it because it cannot be
    // written out.
    digita(*tela, c().campo, QString(48, u'A'));
    teclaTexto(*tela, c().campo, emoji);
    EXPECT_EQ(texto(*tela, c().campo), QString(48, u'A') + emoji);
    clica(*tela, "BtSalvar");
    EXPECT_EQ(amb.mensagens.textos(),
        QStringList({ "O campo Descrição contém o caractere \"" + emoji + "\", que não pode ser gravado." }));
    EXPECT_EQ(amb.mensagens.mostradas().value(0).icone, Mensagem::Icone::Informacao);
    EXPECT_EQ(focado(), c().campo);
    EXPECT_TRUE(gravados().isEmpty());

    amb.mensagens.limpa();
    // Accented letters, an en dash and curly quotes are accepted and saved as typed.
    digita(*tela, c().campo, "Ásia – “Leste”");
    clica(*tela, "BtSalvar");
    EXPECT_TRUE(amb.mensagens.textos().isEmpty());
    EXPECT_EQ(gravados(), QStringList({ "Ásia – “Leste”" }));
}

// Names each instance after Caso::nome, e.g. Membros/RegistroSimplesTela.x/Servico.
INSTANTIATE_TEST_SUITE_P(Membros, RegistroSimplesTela, ::testing::ValuesIn(casos),
    [](const auto& info) { return std::string(info.param.nome); });

// The data class on its own: the statements bind every value and the probes ignore case.
TEST_F(TesteComBanco, RegistroSimplesGravaApostrofoEReconheceNomeEmOutraCaixa)
{
    // Built directly from the service member. grava with nullopt inserts, grava with a code
    // updates that row, and a name that differs only in case gives Duplicado.
    const RegistroSimples servicos(MembroRegistro::servicos());
    EXPECT_EQ(servicos.grava(std::nullopt, "Passageiros d'Ouro"), RegistroSimples::Gravacao::Gravado);
    EXPECT_EQ(servicos.grava(std::nullopt, "PASSAGEIROS D'OURO"), RegistroSimples::Gravacao::Duplicado);
    const auto itens = servicos.lista();
    ASSERT_EQ(itens.size(), 1);
    EXPECT_EQ(itens[0].nome, "Passageiros d'Ouro");
    EXPECT_EQ(servicos.grava(itens[0].codigo, "Carga"), RegistroSimples::Gravacao::Gravado);
    // Reads the service column straight from the table, to confirm the update hit the listed code.
    EXPECT_EQ(amb.escalar("SELECT servico FROM Servico WHERE codigo = ?", { itens[0].codigo }), QVariant("Carga"));
}

} // namespace
