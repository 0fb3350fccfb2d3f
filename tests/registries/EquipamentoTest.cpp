/*
 * Tests the Equipamento registry screen, where a manufacturer, a model and an ICAO code are added,
 * edited or deleted from a list with fixed-width columns. The fixture seeds rows with SQL, opens a
 * screen each test owns, and reads the table back in insertion order to see what was saved. The
 * button states are compared with the named sets aoCarregar, aoEscolher, aoDigitarNovo and
 * aposGravar. A final test checks RepositorioEquipamento::textoLinha, which builds those list
 * rows.
 */
#include "registries/ApoioTelas.h"
#include "support/AmbienteTeste.h"

#include "registries/Equipamento.h"
#include "registries/RepositorioEquipamento.h"

namespace {

class EquipamentoTela : public TesteComBanco {
protected:
    // The schema is brought up to date before each test so the tables that are seeded and read
    // exist.
    void SetUp() override { amb.atualizaEsquema(); }

    qint64 insere(const QString& fabricante, const QString& modelo, const QString& icao)
    {
        auto banco = amb.conexao();
        Banco::executa(*banco, "INSERT INTO Equipamento (fabricante, modelo, icao) VALUES (?, ?, ?)",
            { fabricante, modelo, icao });
        // The new rowid is the equipment code, which usage rows reference through ?1.
        return banco->getLastInsertRowid();
    }
    QStringList gravados()
    {
        auto banco = amb.conexao();
        Recordset rs;
        // Ordering by codigo gives insertion order, so the checks do not depend on the list's
        // sort.
        rs.abre(*banco, "SELECT fabricante, modelo, icao FROM Equipamento ORDER BY codigo");
        QStringList r;
        for (; !rs.eof(); rs.moveNext())
            r << rs.texto("fabricante") + '|' + rs.texto("modelo") + '|' + rs.texto("icao");
        return r;
    }
    QStringList icaos(const QWidget& tela)
    {
        QStringList r;
        for (const QString& l : linhas(tela, "LstICAO"))
            r << l.mid(52).trimmed();
        return r;
    }
    void preenche(const QWidget& tela, const QString& fabricante, const QString& modelo, const QString& icao)
    {
        digita(tela, "TxFabricante", fabricante);
        digita(tela, "TxModelo", modelo);
        digita(tela, "TxICAO", icao);
    }
    // Each call builds a new screen that has already loaded the rows present at that moment.
    std::unique_ptr<Equipamento> abre()
    {
        auto tela = std::make_unique<Equipamento>();
        mostra(*tela);
        return tela;
    }
};

// The list is sorted by manufacturer, then model, then ICAO, with the manufacturer compared
// without case.
TEST_F(EquipamentoTela, abreComListaDeColunasFixasEmOrdemDeFabricanteModeloEIcao)
{
    insere("Embraer", "ERJ-145", "E145");
    insere("Airbus Industrie Consortium", "A320-200 Family Neo Variant", "A320NEOXYZ1");
    insere("airbus", "A319", "A319");
    insere("Embraer", "ERJ-145", "E135");
    auto tela = abre();
    EXPECT_EQ(tela->windowTitle(), "Cadastro de Equipamento");
    EXPECT_TRUE(tela->carregada());
    // Case is ignored in the sort, so "airbus" comes before "Airbus Industrie", and the two
    // Embraer ERJ-145 rows fall back to ICAO, E135 before E145; long values are cut, so
    // A320NEOXYZ1 shows as A320NEOXYZ.
    const QStringList esperadas = {
        "airbus                  A319                        A319      ",
        "Airbus Industrie Conso  A320-200 Family Neo Varian  A320NEOXYZ",
        "Embraer                 ERJ-145                     E135      ",
        "Embraer                 ERJ-145                     E145      ",
    };
    EXPECT_EQ(linhas(*tela, "LstICAO"), esperadas);
    // The columns line up only in a fixed-pitch font.
    EXPECT_TRUE(QFontInfo(controle<QWidget>(*tela, "LstICAO")->font()).fixedPitch());
    EXPECT_EQ(botoes(*tela), aoCarregar);
    EXPECT_EQ(texto(*tela, "CodICAO"), "");
    // The maximum lengths match the widths cut in the list: 50, 50 and 10.
    const std::pair<const char*, int> limites[] = { { "TxFabricante", 50 }, { "TxModelo", 50 }, { "TxICAO", 10 } };
    for (const auto& [campo, limite] : limites)
        EXPECT_EQ(controle<QLineEdit>(*tela, campo)->maxLength(), limite) << campo;
    for (const auto& [rotulo, texto] :
        { std::pair { "lblFabricante", "Fabricante" }, { "lblModelo", "Modelo" }, { "lblIcao", "ICAO" } })
        EXPECT_EQ(controle<QLabel>(*tela, rotulo)->text(), texto);

    QTest::keyClick(controle<QWidget>(*tela, "TxModelo"), Qt::Key_F1);
    ASSERT_EQ(amb.ajudas.size(), 1);
    EXPECT_EQ(amb.ajudas[0].argumentos.first(), "--contextid=10005");
}

// A heading click only resorts: the chosen row and its fields stay, and after the next save the
// list returns to manufacturer order.
TEST_F(EquipamentoTela, rotulosReordenamSemTocarNaEscolhaEAProximaAcaoVoltaAOrdemPadrao)
{
    insere("Cessna", "Caravan", "C208");
    insere("Boeing", "737-800", "B738");
    insere("ATR", "ATR 72", "AT72");
    auto tela = abre();
    EXPECT_EQ(icaos(*tela), QStringList({ "AT72", "B738", "C208" }));
    escolhe(*tela, "LstICAO", 1);
    EXPECT_EQ(texto(*tela, "TxICAO"), "B738");

    // By model, "737-800" sorts before "ATR 72" and "Caravan", so B738 comes first.
    const std::pair<const char*, QStringList> ordens[] = {
        { "lblModelo", { "B738", "AT72", "C208" } },
        { "lblIcao", { "AT72", "B738", "C208" } },
        { "lblFabricante", { "AT72", "B738", "C208" } },
    };
    for (const auto& [rotulo, ordem] : ordens) {
        clica(*tela, rotulo);
        EXPECT_EQ(icaos(*tela), ordem) << rotulo;
    }
    clica(*tela, "lblModelo");
    EXPECT_EQ(texto(*tela, "TxICAO"), "B738");
    EXPECT_EQ(botoes(*tela), aoEscolher);

    // The chosen row is still the one saved, though no line is selected now.
    digita(*tela, "TxModelo", "737-8 MAX");
    // The save goes to the chosen row's code, so B738 is updated in place and not inserted again.
    clica(*tela, "BtSalvar");
    EXPECT_EQ(gravados(), QStringList({ "Cessna|Caravan|C208", "Boeing|737-8 MAX|B738", "ATR|ATR 72|AT72" }));
    EXPECT_EQ(icaos(*tela), QStringList({ "AT72", "B738", "C208" }));
    EXPECT_EQ(botoes(*tela), aposGravar);
}

// Enter moves from manufacturer to model to ICAO, and Enter on the ICAO saves a new row; the ICAO
// duplicate check then ignores case.
TEST_F(EquipamentoTela, novoEquipamentoPeloEnterEIcaoRepetidoRecusado)
{
    insere("Boeing", "737-800", "B738");
    auto tela = abre();
    preenche(*tela, "Boeing", "737-800", "b7");
    EXPECT_EQ(botoes(*tela), aoDigitarNovo);
    controle<QWidget>(*tela, "TxFabricante")->setFocus();
    enter(*tela, "TxFabricante");
    EXPECT_EQ(focado(), "TxModelo");
    enter(*tela, "TxModelo");
    EXPECT_EQ(focado(), "TxICAO");
    // The ICAO already holds "b7", so typing "39" makes "b739".
    QTest::keyClicks(controle<QWidget>(*tela, "TxICAO"), "39");
    enter(*tela, "TxICAO");
    EXPECT_TRUE(amb.mensagens.textos().isEmpty());
    EXPECT_EQ(gravados(), QStringList({ "Boeing|737-800|B738", "Boeing|737-800|b739" }));
    EXPECT_EQ(botoes(*tela), aposGravar);
    EXPECT_EQ(focado(), "TxFabricante");

    // "b738" differs from the stored B738 only in case and is still refused; the fields keep what
    // was typed and focus goes to the ICAO.
    preenche(*tela, "Outro", "Modelo d'Ouro", "b738");
    clica(*tela, "BtSalvar");
    EXPECT_EQ(amb.mensagens.textos(),
        QStringList(
            { "Não é possível incluir este equipamento.\rJá existe cadastrado na tabela o equipamento b738." }));
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Informacao);
    EXPECT_EQ(focado(), "TxICAO");
    EXPECT_EQ(texto(*tela, "TxModelo"), "Modelo d'Ouro");
    EXPECT_EQ(gravados().size(), 2);
}

// An edited row may keep its own ICAO, but an ICAO that matches another row, even in a different
// case, is refused.
TEST_F(EquipamentoTela, escolhidoMudaSemSondaSeOIcaoFicouMasRecusaIcaoDeOutroOuSoEmOutraCaixa)
{
    insere("Boeing", "737-800", "B738");
    insere("Airbus", "A320", "A320");
    auto tela = abre();
    escolhe(*tela, "LstICAO", 1);
    EXPECT_EQ(texto(*tela, "TxFabricante"), "Boeing");
    EXPECT_EQ(botoes(*tela), aoEscolher);

    // Enter on a chosen row saves nothing.
    digita(*tela, "TxModelo", "737-800 Winglets");
    // Enter does not save a chosen row; the model typed above stays only in the field.
    enter(*tela, "TxICAO");
    EXPECT_EQ(gravados()[0], "Boeing|737-800|B738");

    // "A320" belongs to the other row, and "b738" matches B738 only when case is ignored.
    for (const QString icao : { "A320", "b738" }) {
        amb.mensagens.limpa();
        digita(*tela, "TxICAO", icao);
        EXPECT_EQ(botoes(*tela), aoEscolher);
        clica(*tela, "BtSalvar");
        EXPECT_EQ(amb.mensagens.textos(),
            QStringList({ "Não é possível alterar este equipamento.\rJá existe cadastrado na tabela o equipamento "
                + icao + "." }));
        EXPECT_EQ(gravados(), QStringList({ "Boeing|737-800|B738", "Airbus|A320|A320" }));
    }

    amb.mensagens.limpa();
    // With the ICAO back to its own value the save goes through, including the model typed
    // earlier, and the code field is cleared.
    digita(*tela, "TxICAO", "B738");
    digita(*tela, "TxFabricante", "Boeing D'Ávila");
    clica(*tela, "BtSalvar");
    EXPECT_TRUE(amb.mensagens.textos().isEmpty());
    EXPECT_EQ(gravados(), QStringList({ "Boeing D'Ávila|737-800 Winglets|B738", "Airbus|A320|A320" }));
    EXPECT_EQ(texto(*tela, "CodICAO"), "");
}

// Each round makes one table use the equipment; deletion is refused with a critical message, the
// row stays and the screen resets to aposGravar.
TEST_F(EquipamentoTela, exclusaoRecusadaSeTipoDaEmpresaOuLancamentoUsaOEquipamento)
{
    struct Uso {
        const char* nome;
        const char* sql; // ?1: the equipment
    };
    const Uso usos[] = {
        { "company type",
            "INSERT INTO EmpresaEquipamentoTipo (CodEmpresa, CodEquipamento, Tipo) VALUES (1, ?1, 'PAX')" },
        { "economic rows",
            "INSERT INTO dadoEconomicoDetalhe (codDadoEconomicoFK, codIcal, tipo) VALUES (1, ?1, 'PAX')" },
        { "statistical rows",
            "INSERT INTO dadosEstatisticoDetalhe (codDadoEstatistico, codIcal, Tipo) VALUES (1, ?1, 'Carga')" },
    };
    // One company with code 1 is inserted once, so each usage row can reference company 1.
    amb.executa("INSERT INTO Empresa (codigo, nomeEmpresa, sigla, nomeSimplificado, nacionalidade, tipo) "
                "VALUES (1, 'Aérea', 'AER', 'Aérea', 'Nacional', 'Regular')");
    for (const auto& uso : usos) {
        SCOPED_TRACE(uso.nome);
        amb.mensagens.limpa();
        const qint64 codigo = insere("Boeing", "737-800", "B738");
        // The new equipment code is bound to ?1 in that round's SQL.
        amb.executa(uso.sql, { codigo });
        auto tela = abre();
        escolhe(*tela, "LstICAO", 0);
        digita(*tela, "TxICAO", "B738-X");
        amb.mensagens.respondeSim();
        clica(*tela, "BtExcluir");
        EXPECT_EQ(amb.mensagens.textos(),
            QStringList({ "Confirma exclusão do Equipamento selecionado?",
                "Não foi possível efetuar a exclusão.\rExiste(m) empresa(s) relacionada(s) ao equipamento B738-X" }));
        EXPECT_EQ(amb.mensagens.mostradas().value(1).icone, Mensagem::Icone::Critico);
        EXPECT_EQ(gravados(), QStringList({ "Boeing|737-800|B738" }));
        EXPECT_EQ(texto(*tela, "TxICAO"), "");
        EXPECT_EQ(texto(*tela, "CodICAO"), "");
        EXPECT_EQ(botoes(*tela), aposGravar);
        // Usage rows are deleted before Equipamento, so the next round's insert starts from an
        // empty table.
        for (const char* tabela :
            { "EmpresaEquipamentoTipo", "dadoEconomicoDetalhe", "dadosEstatisticoDetalhe", "Equipamento" })
            amb.executa(QStringLiteral("DELETE FROM %1").arg(tabela));
    }
}

TEST_F(EquipamentoTela, exclusaoApagaEquipamentoSemUsoSoComSim)
{
    insere("Boeing", "737-800", "B738");
    insere("Airbus", "A320", "A320");
    auto tela = abre();
    escolhe(*tela, "LstICAO", 0);
    // With No, the row, the fields and the aoEscolher buttons stay; only Yes deletes, and the list
    // then shows the one row left.
    amb.mensagens.respondeNao();
    clica(*tela, "BtExcluir");
    EXPECT_EQ(gravados().size(), 2);
    EXPECT_EQ(texto(*tela, "TxICAO"), "A320");
    EXPECT_EQ(botoes(*tela), aoEscolher);

    amb.mensagens.respondeSim();
    clica(*tela, "BtExcluir");
    EXPECT_EQ(gravados(), QStringList({ "Boeing|737-800|B738" }));
    EXPECT_EQ(icaos(*tela), QStringList({ "B738" }));
    EXPECT_EQ(botoes(*tela), aposGravar);
}

// Typing manufacturer and model alone does not turn saving on; BtNovo clears the fields, and the
// checks run in field order, putting focus on the first failing one.
TEST_F(EquipamentoTela, salvarSoLigaComIcaoOuNovoEValidaNaOrdemDosCampos)
{
    auto tela = abre();
    digita(*tela, "TxFabricante", "Boeing");
    digita(*tela, "TxModelo", "777");
    EXPECT_EQ(botoes(*tela), aoCarregar);

    clica(*tela, "BtNovo");
    EXPECT_EQ(botoes(*tela), aoDigitarNovo);
    EXPECT_EQ(texto(*tela, "TxFabricante"), "");
    // The third case shows that a single space passes the manufacturer and model checks, so only
    // the empty ICAO is reported.
    const struct {
        QString fabricante, modelo, icao;
        const char* mensagem;
        const char* foco;
    } casos[] = {
        { "", "", "", "Informe o fabricante do equipamento.", "TxFabricante" },
        { "Boeing", "", "B777", "Informe o modelo do equipamento.", "TxModelo" },
        { " ", " ", "", "Informe o ICAO do equipamento.", "TxICAO" },
    };
    for (const auto& caso : casos) {
        amb.mensagens.limpa();
        controle<QLineEdit>(*tela, "TxFabricante")->setText(caso.fabricante);
        controle<QLineEdit>(*tela, "TxModelo")->setText(caso.modelo);
        controle<QLineEdit>(*tela, "TxICAO")->setText(caso.icao);
        clica(*tela, "BtSalvar");
        EXPECT_EQ(amb.mensagens.textos(), QStringList({ caso.mensagem }));
        EXPECT_EQ(amb.mensagens.mostradas().value(0).icone, Mensagem::Icone::Critico);
        EXPECT_EQ(focado(), caso.foco);
    }
    EXPECT_TRUE(gravados().isEmpty());
}

// Failures in choosing, loading and saving each show a message and leave the screen usable.
TEST_F(EquipamentoTela, falhasDeCargaEscolhaEGravacaoAvisamSemTravarATela)
{
    insere("Boeing", "737-800", "B738");
    auto tela = abre();
    escolhe(*tela, "LstICAO", 0);
    clica(*tela, "BtNovo");
    controle<QLineEdit>(*tela, "TxFabricante")->setText("antes");

    // The chosen row cannot be read: the code is taken, the fields and buttons stay.
    amb.executa("ALTER TABLE Equipamento RENAME TO EquipamentoFora");
    // With the table renamed, the choice fails after the code field is filled, while the other
    // fields and the buttons keep the BtNovo state.
    escolhe(*tela, "LstICAO", 0);
    EXPECT_EQ(amb.mensagens.textos(), QStringList({ "Não foi possível carregar o formulário." }));
    EXPECT_FALSE(texto(*tela, "CodICAO").isEmpty());
    EXPECT_EQ(texto(*tela, "TxFabricante"), "antes");
    EXPECT_EQ(botoes(*tela), aoDigitarNovo);
    {
        // A second screen built now fails its load in the constructor, and exec returns Rejected.
        Equipamento outra;
        EXPECT_FALSE(outra.carregada());
        EXPECT_EQ(amb.mensagens.ultimoTexto(), "Não foi possível carregar os Equipamentos.");
        EXPECT_EQ(outra.exec(), QDialog::Rejected);
    }
    amb.executa("ALTER TABLE EquipamentoFora RENAME TO Equipamento");

    // BtNovo is off in the state that the failed choice left.
    escolhe(*tela, "LstICAO", 0);
    // Choosing again gets the button states back so that BtNovo can be clicked.
    clica(*tela, "BtNovo");
    // The trigger aborts every insert, so the save fails while keeping the typed fields and the
    // aoDigitarNovo buttons.
    amb.executa("CREATE TRIGGER trava BEFORE INSERT ON Equipamento BEGIN SELECT RAISE(ABORT, 'x'); END");
    amb.mensagens.limpa();
    preenche(*tela, "Airbus", "A320", "A320");
    clica(*tela, "BtSalvar");
    EXPECT_EQ(amb.mensagens.textos(), QStringList({ "Não foi possível efetuar a alteração." }));
    EXPECT_EQ(texto(*tela, "TxICAO"), "A320");
    EXPECT_EQ(botoes(*tela), aoDigitarNovo);

    // Once the trigger is dropped, the same fields save without being typed again.
    amb.executa("DROP TRIGGER trava");
    clica(*tela, "BtSalvar");
    EXPECT_EQ(gravados(), QStringList({ "Boeing|737-800|B738", "Airbus|A320|A320" }));
}

// The ICAO is trimmed before it is stored; a semicolon anywhere in it is refused, an ICAO of only
// spaces gets the empty-field message, and " B738" trims to a duplicate.
TEST_F(EquipamentoTela, icaoGravadoSemBrancosNasPontasEComPontoEVirgulaRecusado)
{
    auto tela = abre();
    clica(*tela, "BtNovo");
    preenche(*tela, "Boeing", "737-800", "  B738 ");
    clica(*tela, "BtSalvar");
    EXPECT_TRUE(amb.mensagens.textos().isEmpty());
    EXPECT_EQ(gravados(), QStringList({ "Boeing|737-800|B738" }));

    const struct {
        const char* icao;
        const char* mensagem;
        Mensagem::Icone icone;
    } recusas[] = {
        { "B7;38", "Não é possível incluir este equipamento.\rO ICAO não pode conter o caractere \";\".",
            Mensagem::Icone::Informacao },
        { ";", "Não é possível incluir este equipamento.\rO ICAO não pode conter o caractere \";\".",
            Mensagem::Icone::Informacao },
        { "   ", "Informe o ICAO do equipamento.", Mensagem::Icone::Critico },
        { " B738", "Não é possível incluir este equipamento.\rJá existe cadastrado na tabela o equipamento B738.",
            Mensagem::Icone::Informacao },
    };
    // Each refusal keeps focus on the ICAO and stores nothing.
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.icao);
        amb.mensagens.limpa();
        preenche(*tela, "Airbus", "A320", r.icao);
        clica(*tela, "BtSalvar");
        EXPECT_EQ(amb.mensagens.textos(), QStringList({ r.mensagem }));
        EXPECT_EQ(amb.mensagens.mostradas().value(0).icone, r.icone);
        EXPECT_EQ(focado(), "TxICAO");
        EXPECT_EQ(gravados().size(), 1);
    }

    // A chosen equipment keeps the rule.
    escolhe(*tela, "LstICAO", 0);
    // Editing a chosen row applies the same semicolon rule, using the wording for a change.
    amb.mensagens.limpa();
    digita(*tela, "TxICAO", "B7;8");
    clica(*tela, "BtSalvar");
    EXPECT_EQ(amb.mensagens.textos(),
        QStringList({ "Não é possível alterar este equipamento.\rO ICAO não pode conter o caractere \";\"." }));
    EXPECT_EQ(gravados(), QStringList({ "Boeing|737-800|B738" }));
}

TEST_F(EquipamentoTela, textoQueOsArquivosNaoGuardamRecusadoEmCaracteresInteiros)
{
    // The emoji takes two UTF-16 units.
    const QString emoji = QString::fromUtf16(u"\U0001F600");
    auto tela = abre();
    clica(*tela, "BtNovo");
    preenche(*tela, "Embraer", "E195-E2 ç €", "ABCDEFGHI");
    // The field has room for one unit more: the pair does not fit and is refused whole.
    teclaTexto(*tela, "TxICAO", emoji);
    // "ABCDEFGHI" uses 9 of the 10 units, so the two-unit emoji does not fit and is refused whole,
    // not cut in half.
    EXPECT_EQ(texto(*tela, "TxICAO"), "ABCDEFGHI");
    // With room for it, it is kept whole, and the save names the field and stores nothing.
    digita(*tela, "TxICAO", "ABC");
    // "ABC" plus the emoji takes 5 units and fits, so the emoji is only refused when saving,
    // naming the ICAO field.
    teclaTexto(*tela, "TxICAO", emoji);
    EXPECT_EQ(texto(*tela, "TxICAO"), "ABC" + emoji);
    clica(*tela, "BtSalvar");
    EXPECT_EQ(amb.mensagens.textos(),
        QStringList({ "O campo ICAO contém o caractere \"" + emoji + "\", que não pode ser gravado." }));
    EXPECT_EQ(amb.mensagens.mostradas().value(0).icone, Mensagem::Icone::Critico);
    EXPECT_EQ(focado(), "TxICAO");
    EXPECT_TRUE(gravados().isEmpty());

    amb.mensagens.limpa();
    // Once the ICAO is fixed, "✓" in the model is refused, while "ç" and "€" are accepted and
    // saved.
    digita(*tela, "TxICAO", "E295");
    digita(*tela, "TxModelo", "E195 ✓");
    clica(*tela, "BtSalvar");
    EXPECT_EQ(
        amb.mensagens.textos(), QStringList({ "O campo Modelo contém o caractere \"✓\", que não pode ser gravado." }));
    EXPECT_EQ(focado(), "TxModelo");
    EXPECT_TRUE(gravados().isEmpty());

    amb.mensagens.limpa();
    digita(*tela, "TxModelo", "E195-E2 ç €");
    clica(*tela, "BtSalvar");
    EXPECT_TRUE(amb.mensagens.textos().isEmpty());
    EXPECT_EQ(gravados(), QStringList({ "Embraer|E195-E2 ç €|E295" }));
}

// textoLinha pads or cuts each column to 22, 26 and 10 characters with two spaces after the first
// two columns.
TEST_F(TesteComBanco, RepositorioEquipamentoCortaEPreencheAsColunasDaLinha)
{
    // Three empty fields still give 62 characters: 22 + 2 + 26 + 2 + 10.
    EXPECT_EQ(RepositorioEquipamento::textoLinha({ "", "", "" }).size(), 62);
    // The manufacturer is cut to its first 22 characters, "Fabricante de vinte e ", and
    // "ICAO-LONGO-1" to "ICAO-LONGO".
    EXPECT_EQ(RepositorioEquipamento::textoLinha({ "Fabricante de vinte e tres", "M", "ICAO-LONGO-1" }),
        "Fabricante de vinte e   M                           ICAO-LONGO");
}

} // namespace
