/*
 * Drives the pending-check screen Pendencia as a user would, over the companies and months that
 * insereEmpresasPendencia writes. Each test opens the screen through abre with a rule registry; by
 * default that is regrasComUmaFalha, where only rule 41 on the statistical rows of 03/2007 fails.
 * The tests then pick from the company and month lists and press the buttons. They check the
 * enabled states, the result lines and their rule codes, the messages recorded by the environment,
 * the verdict kept by ValidacaoEmpresa and the printouts. Every control helper reads the screen
 * held in tela, so abre must run before them.
 */
#include "validation/Pendencia.h"
#include "PendenciaTeste.h"
#include "platform/ImpressoraQt.h"
#include "registries/ApoioTelas.h"
#include "shell/ComboSelecao.h"
#include "shell/ValidacaoEmpresa.h"
#include "validation/ErroValidacao.h"

#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <ostream>

namespace {

using Mensagem::Icone;

// The company executa picks by default; insereEmpresasPendencia gives it code 1.
const QString Alfa = QStringLiteral("Alfa Linhas");
// Verdict messages after a complete run: the informative one when every rule passed, the critical
// one otherwise.
const QString MsgPassou
    = QStringLiteral("A empresa passou com sucesso em todas as Regras de Validação para o Mês/Ano selecionado.");
const QString MsgNaoPassou
    = QStringLiteral("A empresa não passou em todas as Regras de Validação para o Mês/Ano selecionado.");
// The screen's one message for anything it cannot read: a failed load, a rule throwing during a
// run, or a detail whose names cannot be read.
const QString MsgCarregar = QStringLiteral("Não foi possível carregar o formulário.");

// Lines of a run of 03/2007: the economic rows (domestic, then international) 8 each, then the
// statistical ones 43 each; rule 41 is the 15th of a statistical row.
constexpr int LinhasMarco = 2 * 8 + 2 * 43;
// Index of the domestic rule-41 line: the 16 economic lines come first, and rule 41 is 15th in its
// statistical block, so 16 + 14 = 30.
constexpr int FalhaDomestica = 16 + 14;
// The international statistical block follows the domestic one, so its rule-41 line sits 43
// further on: 16 + 43 + 14 = 73.
constexpr int FalhaInternacional = 16 + 43 + 14;

// Enabled state of the controls of the state table.
struct Estado {
    // Fields follow the order of the state table, and the brace initialisers in the tests rely on
    // that order.
    bool LstEmpresa;
    bool LstMesAno;
    bool BtOK;
    bool BtCancelar;
    bool BtImprimir;
    bool LstValidacao;
    // The defaulted comparison is what lets EXPECT_EQ compare whole states at once.
    bool operator==(const Estado&) const = default;
};
// googletest calls this overload to print a mismatching Estado by its field names instead of as
// raw bytes.
void PrintTo(const Estado& e, std::ostream* os)
{
    *os << "{LstEmpresa " << e.LstEmpresa << ", LstMesAno " << e.LstMesAno << ", BtOK " << e.BtOK << ", BtCancelar "
        << e.BtCancelar << ", BtImprimir " << e.BtImprimir << ", LstValidacao " << e.LstValidacao << '}';
}

// Each test owns one open screen in tela plus the environment's database, messages, help calls and
// printers.
class PendenciaTest : public TesteValidacao {
protected:
    // The base sets up the layout and networks first, so the company inserts have tables to go
    // into.
    void SetUp() override
    {
        TesteValidacao::SetUp();
        insereEmpresasPendencia(amb);
    }

    // Replacing tela destroys any earlier screen, and the registry is moved into the new one. The
    // default argument is evaluated on each call, so every opening gets its own registry.
    Pendencia& abre(RegistroRegras regras = regrasComUmaFalha())
    {
        tela = std::make_unique<Pendencia>(nullptr, std::move(regras));
        mostra(*tela);
        return *tela;
    }

    // These look controls up by object name on the current screen, so they are only valid after
    // abre.
    ComboSelecao* lista(const char* nome) const { return controle<ComboSelecao>(*tela, nome); }
    QListView* resultados() const { return controle<QListView>(*tela, "LstValidacao"); }
    QPushButton* botao(const char* nome) const { return controle<QPushButton>(*tela, nome); }

    // The user opens the list and clicks the item with the text (which the click's handler may
    // take back).
    void escolhe(const char* nome, const QString& texto, bool fica = true)
    {
        EscolheNaLista(lista(nome), texto, false);
        // Pass false when the click's handler clears the choice again, as with a company without
        // equipment types.
        if (fica) {
            ASSERT_EQ(lista(nome)->Text(), texto);
        }
    }
    // Runs the month of the company, choosing the company first unless it is chosen already.
    void executa(const QString& mes, const QString& empresa = Alfa)
    {
        // The company is only clicked again when it differs, so repeated runs for the same company
        // change just the month.
        if (lista("LstEmpresa")->Text() != empresa)
            escolhe("LstEmpresa", empresa);
        escolhe("LstMesAno", mes);
        clica(*tela, "BtOK");
    }
    void duploClique(int linha)
    {
        auto* v = resultados();
        const QModelIndex i = v->model()->index(linha, 0);
        v->scrollTo(i);
        const QPoint ponto = v->visualRect(i).center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, ponto);
    }

    // Read in the same order as the fields of Estado.
    Estado estado() const
    {
        return { lista("LstEmpresa")->isEnabled(), lista("LstMesAno")->isEnabled(), botao("BtOK")->isEnabled(),
            botao("BtCancelar")->isEnabled(), botao("BtImprimir")->isEnabled(), resultados()->isEnabled() };
    }
    int numeroLinhas() const { return resultados()->model()->rowCount(); }
    QString linha(int i) const { return resultados()->model()->index(i, 0).data().toString(); }
    // The rule code travels in Qt::UserRole, apart from the displayed text.
    int codigo(int i) const { return resultados()->model()->index(i, 0).data(Qt::UserRole).toInt(); }
    // Each item becomes "text=data"; for instance the month 03/2007 gives "03/2007=32007".
    QStringList itens(const char* nome) const
    {
        QStringList r;
        for (int i = 0; i < lista(nome)->ListCount(); ++i)
            r << QStringLiteral("%1=%2").arg(lista(nome)->List(i)).arg(lista(nome)->ItemData(i));
        return r;
    }
    Mensagem::Pedido ultima() const
    {
        // With no message shown, this records the failure and returns an empty request, so the
        // callers' comparisons fail instead of reading past the list.
        EXPECT_FALSE(amb.mensagens.mostradas().isEmpty());
        return amb.mensagens.mostradas().isEmpty() ? Mensagem::Pedido {} : amb.mensagens.mostradas().last();
    }
    void esperaMensagem(const QString& texto, Icone icone)
    {
        const auto m = ultima();
        EXPECT_EQ(m.texto, texto);
        EXPECT_EQ(m.icone, icone);
        // Every message of the screen is expected to carry the same title.
        EXPECT_EQ(m.titulo, QStringLiteral("KORVEL - Tabulor"));
    }

    std::unique_ptr<Pendencia> tela;
};

TEST_F(PendenciaTest, WithoutCompaniesOnlyTheCloseBoxRemains)
{
    // With no company at all, opening shows one critical message and disables all six controls.
    amb.executa("DELETE FROM EmpresaEquipamentoTipo");
    amb.executa("DELETE FROM Empresa");
    abre();
    ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
    esperaMensagem(
        QStringLiteral("Não é possível gerar pendência.\rNenhuma empresa foi cadastrada no sistema."), Icone::Critico);
    EXPECT_EQ(estado(), (Estado { false, false, false, false, false, false }));
    // Activated again, it says nothing more.
    tela->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(amb.mensagens.mostradas().size(), 1);
}

TEST_F(PendenciaTest, F1OpensItsHelpAndTheToolTipsExplainTheControls)
{
    abre();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Verificar Pendências"));
    // Ctrl+F1 opens no help; only plain F1 does, with the screen's context 10013.
    QTest::keyClick(lista("LstEmpresa"), Qt::Key_F1, Qt::ControlModifier);
    EXPECT_TRUE(amb.ajudas.isEmpty());
    QTest::keyClick(lista("LstEmpresa"), Qt::Key_F1);
    ASSERT_EQ(amb.ajudas.size(), 1);
    EXPECT_EQ(amb.ajudas[0].argumentos.first(), QStringLiteral("--contextid=10013"));

    EXPECT_EQ(botao("BtOK")->toolTip(), QStringLiteral("Verificar Pendências"));
    EXPECT_EQ(botao("BtCancelar")->toolTip(), QStringLiteral("Cancelar"));
    EXPECT_EQ(botao("BtImprimir")->toolTip(), QStringLiteral("Imprime a relação de Erros ocorridos"));
    EXPECT_EQ(resultados()->toolTip(),
        QStringLiteral("Com um duplo clique você poderá visualizar as informações da origem do erro"));
    EXPECT_EQ(resultados()->font().family(), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(resultados()->font().pointSizeF(), 8.25);
    for (const char* nome : { "Picture2", "FrmPendencia", "Label1", "Label3", "Label4" })
        controle<QWidget>(*tela, nome);
}

TEST_F(PendenciaTest, CompaniesByNameAndTheirMonthsInDateOrder)
{
    abre();
    // Companies are listed by name, with their code as item data, and none is selected at first.
    EXPECT_EQ(itens("LstEmpresa"), (QStringList { "Alfa Linhas=1", "Beta Aérea=2", "Gama Táxi Aéreo=3" }));
    EXPECT_EQ(lista("LstEmpresa")->ListIndex(), -1);
    EXPECT_TRUE(itens("LstMesAno").isEmpty());
    escolhe("LstEmpresa", Alfa);
    // Months come in date order, so 12/2006 precedes the 2007 months. A month holding only one
    // kind of entry, such as 12/2006 or 05/2007, is still listed.
    EXPECT_EQ(
        itens("LstMesAno"), (QStringList { "12/2006=122006", "03/2007=32007", "04/2007=42007", "05/2007=52007" }));
    EXPECT_EQ(lista("LstMesAno")->ListIndex(), -1);
    EXPECT_EQ(focado(), QStringLiteral("LstMesAno"));
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
}

TEST_F(PendenciaTest, ControlStatesFollowTheStateTable)
{
    const Estado aberta { true, false, true, true, false, false };
    const Estado comMeses { true, true, true, true, false, false };
    const Estado aprovada { true, true, true, true, false, true };
    const Estado reprovada { true, true, true, true, true, true };
    const Estado semMeses { true, false, true, true, false, false };

    abre();
    EXPECT_EQ(estado(), aberta);
    escolhe("LstEmpresa", Alfa);
    EXPECT_EQ(estado(), comMeses);

    escolhe("LstMesAno", "04/2007");
    clica(*tela, "BtOK");
    esperaMensagem(MsgPassou, Icone::Informacao);
    EXPECT_EQ(estado(), aprovada);
    // 04/2007 holds one domestic pair, giving 8 economic plus 43 statistical lines.
    EXPECT_EQ(numeroLinhas(), 8 + 43);

    executa("03/2007");
    esperaMensagem(MsgNaoPassou, Icone::Critico);
    EXPECT_EQ(estado(), reprovada);
    EXPECT_EQ(numeroLinhas(), LinhasMarco);

    // Stopped by the correspondence check: the list empty and enabled, printing as it was.
    executa("05/2007");
    esperaMensagem(QStringLiteral("O lançamento referente ao Período: '05/2007' está inconsistente.\r"
                                  "Não existe lançamento similar em Econômico e Estatístico para este período.\r"
                                  "As pendências só poderão ser verificadas após acerto dos dados."),
        Icone::Critico);
    EXPECT_EQ(estado(), reprovada);
    EXPECT_EQ(numeroLinhas(), 0);

    // A company with equipment types and no month.
    executa("03/2007");
    // Beta Aérea has an equipment type but no entries, so its month list stays empty and disabled.
    escolhe("LstEmpresa", "Beta Aérea");
    esperaMensagem(QStringLiteral("Não será possível executar a pendência.\rOs lançamentos não estão "
                                  "correspondentes.\rVerifique se existem lançamentos econômicos e estatísticos no "
                                  "mesmo período."),
        Icone::Critico);
    EXPECT_EQ(estado(), semMeses);
    EXPECT_EQ(numeroLinhas(), 0);
    EXPECT_TRUE(itens("LstMesAno").isEmpty());

    // A company without equipment types: the lists start again, the results stay.
    executa("03/2007");
    const int mostradas = amb.mensagens.mostradas().size();
    // The handler takes this choice back, so fica is false, and exactly one more message is
    // expected.
    escolhe("LstEmpresa", "Gama Táxi Aéreo", false);
    ASSERT_EQ(amb.mensagens.mostradas().size(), mostradas + 1);
    esperaMensagem(QStringLiteral("Não existem equipamentos relacionados à Gama Táxi Aéreo.\r"
                                  "Entre na tela Empresa x Equipamento e informe os seus equipamentos."),
        Icone::Informacao);
    // Print and the result list stay enabled from the earlier 03/2007 run, whose lines remain.
    EXPECT_EQ(estado(), (Estado { true, false, true, true, true, true }));
    EXPECT_EQ(lista("LstEmpresa")->ListIndex(), -1);
    EXPECT_EQ(lista("LstEmpresa")->ListCount(), 3);
    EXPECT_TRUE(itens("LstMesAno").isEmpty());
    EXPECT_EQ(numeroLinhas(), LinhasMarco);
}

TEST_F(PendenciaTest, NoRunWithoutCompanyAndMonth)
{
    abre();
    clica(*tela, "BtOK");
    esperaMensagem(QStringLiteral("Selecione a Empresa."), Icone::Informacao);
    EXPECT_EQ(focado(), QStringLiteral("LstEmpresa"));
    escolhe("LstEmpresa", Alfa);
    clica(*tela, "BtOK");
    esperaMensagem(QStringLiteral("Selecione o Mês/Ano."), Icone::Informacao);
    EXPECT_EQ(focado(), QStringLiteral("LstMesAno"));
    EXPECT_EQ(amb.mensagens.mostradas().size(), 2);
    EXPECT_EQ(estado(), (Estado { true, true, true, true, false, false }));
    // A refused run leaves no verdict recorded for company 1.
    EXPECT_FALSE(ValidacaoEmpresa::situacao(1));
}

TEST_F(PendenciaTest, AFailingAndAPassingMonth)
{
    abre();
    executa("03/2007");
    ASSERT_EQ(numeroLinhas(), LinhasMarco);
    // Rule name and dots together fill 75 characters before the verdict: "Passagens" is 9 plus 66
    // dots.
    EXPECT_EQ(linha(0), QStringLiteral("Passagens") + QString(66, u'.') + "OK");
    EXPECT_EQ(codigo(0), 15);
    EXPECT_EQ(codigo(16), 25);
    EXPECT_EQ(codigo(LinhasMarco - 1), 71);
    // Only the two rule-41 lines fail; every other line ends in ".OK".
    for (int i = 0; i < LinhasMarco; ++i) {
        const bool falhou = i == FalhaDomestica || i == FalhaInternacional;
        EXPECT_EQ(linha(i).endsWith(QStringLiteral(".ERRO")), falhou) << i;
    }
    // 29 characters of name plus 46 dots again make 75 before "ERRO".
    EXPECT_EQ(linha(FalhaDomestica), QStringLiteral("Vôos Realizados - estatístico") + QString(46, u'.') + "ERRO");
    EXPECT_EQ(codigo(FalhaDomestica), 41);
    EXPECT_FALSE(ValidacaoEmpresa::situacao(1)->validado);
    // The busy cursor set during the run must be removed when it ends.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    executa("04/2007");
    esperaMensagem(MsgPassou, Icone::Informacao);
    // Ready for generation for that company and month only.
    const auto s = ValidacaoEmpresa::situacao(1);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->validado);
    EXPECT_EQ(s->codEmpresa, 1);
    EXPECT_EQ(s->mesAnoReferencia, QStringLiteral("04/2007"));
    EXPECT_FALSE(ValidacaoEmpresa::situacao(2));
    EXPECT_FALSE(ValidacaoEmpresa::situacao(3));

    // A failure afterwards clears the pass.
    executa("03/2007");
    EXPECT_FALSE(ValidacaoEmpresa::situacao(1)->validado);
    EXPECT_EQ(ValidacaoEmpresa::situacao(1)->mesAnoReferencia, QStringLiteral("03/2007"));
}

TEST_F(PendenciaTest, ARunErrorKeepsTheLinesSoFarAndTheEarlierVerdict)
{
    // Rule 39 fails to read the domestic statistical row of 03/2007; everything else passes.
    abre(registroDeTeste([](int codigo, const ContextoRegra& c) {
        // Throws only on the domestic statistical row of 03/2007; every other call returns the
        // row's plain result.
        if (codigo == 39 && c.chave.mesAno == QStringLiteral("03/2007") && !c.chave.internacional)
            throw ErroValidacao(QStringLiteral("horasVoada ausente"));
        return c.resultadoDaLinha();
    }));
    executa("04/2007");
    EXPECT_EQ(estado(), (Estado { true, true, true, true, false, true }));

    executa("03/2007");
    esperaMensagem(MsgCarregar, Icone::Critico);
    // The 16 economic lines and the 13 statistical lines before rule 39 are kept, the last of them
    // being rule 38.
    EXPECT_EQ(numeroLinhas(), 16 + 13);
    EXPECT_EQ(codigo(16 + 12), 38);
    // An interrupted run enables no printing and keeps the 04/2007 pass.
    EXPECT_EQ(estado(), (Estado { true, true, true, true, false, true }));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(ValidacaoEmpresa::situacao(1)->validado);
    EXPECT_EQ(ValidacaoEmpresa::situacao(1)->mesAnoReferencia, QStringLiteral("04/2007"));

    // Their detail can still be read.
    duploClique(0);
    esperaMensagem(QStringLiteral("E15\r\nNão ocorreu erro neste item."), Icone::Informacao);
}

TEST_F(PendenciaTest, DoubleClickShowsTheProblemWithHelp)
{
    abre();
    executa("03/2007");
    amb.mensagens.limpa();

    // Row 1 is the passing rule 16: its code and a no-error text, with OK and Help buttons whose
    // help opens context 10015.
    duploClique(1);
    ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
    esperaMensagem(QStringLiteral("E16\r\nNão ocorreu erro neste item."), Icone::Informacao);
    EXPECT_EQ(ultima().botoes, Mensagem::Botoes::OKAjuda);
    ASSERT_TRUE(ultima().ajuda);
    ultima().ajuda();
    ASSERT_EQ(amb.ajudas.size(), 1);
    EXPECT_EQ(amb.ajudas[0].argumentos.first(), QStringLiteral("--contextid=10015"));

    // A failed line shows its description, network, service, equipment code and type, then the
    // rule's own message.
    duploClique(FalhaDomestica);
    esperaMensagem(QStringLiteral("E41\r\nDescrição: Falha na regra de validação de Vôos Realizados.\r\n\r\n"
                                  "Rede: DOMÉSTICA\r\nServiço: Regular\r\nEquipamento: A320  PAX\r\n\r\n")
            + FalhaDeTeste + "\r\n",
        Icone::Informacao);

    duploClique(FalhaInternacional);
    // The international line also names its area and route.
    EXPECT_TRUE(
        ultima().texto.contains(QStringLiteral("\r\nÁrea: EUROPA\r\nLinha: LIS-FRA\r\nServiço: Fretamento\r\n")));

    // A name that cannot be read: the screen's message.
    amb.executa("ALTER TABLE Servico RENAME TO ServicoAntigo");
    duploClique(FalhaDomestica);
    esperaMensagem(MsgCarregar, Icone::Critico);
}

TEST_F(PendenciaTest, PrintsTheFailedLinesAndSaysHowManyPages)
{
    abre();
    executa("03/2007");
    clica(*tela, "BtImprimir");
    // One printed page, reported in the final message.
    esperaMensagem(QStringLiteral("Impressão finalizada com sucesso.\r\nTotal de 1 páginas."), Icone::Informacao);
    ASSERT_EQ(amb.impressas.size(), 1);
    const auto& impressa = amb.impressas[0];
    EXPECT_TRUE(impressa.terminado());
    const QStringList linhas = impressa.linhas(1);
    EXPECT_EQ(linhas.mid(0, 3),
        (QStringList { "ZEL - Tabulor 1.0.8 - 13/12/2007",
            "Relação de problemas encontrados na verificação de Pendências",
            "EMPRESA: Alfa Linhas     MÊS/ANO REFERÊNCIA: 03/2007" }));
    // Only failed lines are printed: the two E41 lines and none marked OK.
    EXPECT_EQ(linhas.filter(QStringLiteral("ERRO E41")).size(), 2);
    EXPECT_TRUE(linhas.filter(QStringLiteral("OK")).isEmpty());
    EXPECT_TRUE(linhas.contains(QStringLiteral("Equipamento: A320  PAX")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Linha: LIS-FRA")));
    EXPECT_EQ(linhas.last(), QStringLiteral("Página: 1"));
}

TEST_F(PendenciaTest, PrintingCancelledOrFailed)
{
    abre();
    executa("03/2007");

    // The environment's chooser cancels here, so nothing is recorded as printed.
    amb.cancelaImpressora = true;
    clica(*tela, "BtImprimir");
    esperaMensagem(QStringLiteral("Impressão cancelada."), Icone::Informacao);
    EXPECT_TRUE(amb.impressas.isEmpty());

    bool cancelada = false;
    bool terminada = false;
    // The recording printer fails at its next text. Its state is captured when it is destroyed,
    // showing that the screen cancels the job rather than finishing it.
    Impressora::defineEscolha([&](QWidget*) -> std::unique_ptr<Impressora> {
        auto i = std::make_unique<ImpressoraGravadora>();
        i->falhaNoProximoTexto();
        i->aoDestruir = [&](const ImpressoraGravadora& fim) {
            cancelada = fim.cancelado();
            terminada = fim.terminado();
        };
        return i;
    });
    clica(*tela, "BtImprimir");
    esperaMensagem(QStringLiteral("Não foi possível imprimir."), Icone::Critico);
    EXPECT_TRUE(cancelada);
    EXPECT_FALSE(terminada);
}

TEST_F(PendenciaTest, PrintsToARealPdf)
{
    // The check needs pdftotext to read the file back, so the test is skipped without it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext ausente";
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("pendencias.pdf"));
    Impressora::defineEscolha([&](QWidget*) -> std::unique_ptr<Impressora> { return ImpressoraQt::paraPdf(arquivo); });
    abre();
    executa("03/2007");
    clica(*tela, "BtImprimir");
    esperaMensagem(QStringLiteral("Impressão finalizada com sucesso.\r\nTotal de 1 páginas."), Icone::Informacao);

    QProcess p;
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), arquivo, QStringLiteral("-") });
    // Waits up to 30 seconds for the converter.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& esperado : { QStringLiteral("ZEL - Tabulor 1.0.8 - 13/12/2007"),
             QStringLiteral("Relação de problemas encontrados na verificação de Pendências"),
             QStringLiteral("EMPRESA: Alfa Linhas     MÊS/ANO REFERÊNCIA: 03/2007"),
             QStringLiteral("Vôos Realizados - estatístico") + QString(46, u'.') + "ERRO E41",
             QStringLiteral("Área: EUROPA"), QStringLiteral("Página: 1") })
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    // The layout's blanks are the reader's guess; the words are what was printed.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Equipamento: A320 +PAX"))));
    // Passing lines such as Passagens are left out of the printout.
    EXPECT_FALSE(texto.contains(QStringLiteral("Passagens")));
    // pdftotext ends each page with a form feed, so one feed means one page.
    EXPECT_EQ(texto.count(u'\f'), 1);
}

TEST_F(PendenciaTest, MoreLinesThanA16BitIndexHolds)
{
    // 800 statistical rows of one entry: 8 + 800 × 43 = 34,408 lines.
    inserePar(amb, { .codigo = 20, .mes = QStringLiteral("06/2007") }, { { 10, QStringLiteral("PAX") } });
    amb.executa("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 799) "
                "INSERT INTO dadosEstatisticoDetalhe (codDadoEstatistico, codIcal, Tipo) SELECT 20, 1000 + i, 'PAX' "
                "FROM n");
    abre(registroDeTeste([](int, const ContextoRegra& c) { return c.resultadoDaLinha(); }));
    executa("06/2007");
    esperaMensagem(MsgPassou, Icone::Informacao);
    ASSERT_EQ(numeroLinhas(), 8 + 800 * 43);
    // Index 32768 is one past the largest signed 16-bit value. It is statistical line (32768 − 8)
    // % 43 = 37 of its row.
    EXPECT_EQ(codigo(32768), RegistroRegras::Codigos(TipoLancamento::Estatistico)[(32768 - 8) % 43]);
    EXPECT_EQ(codigo(numeroLinhas() - 1), 71);
    EXPECT_TRUE(linha(numeroLinhas() - 1).endsWith(QStringLiteral(".OK")));
    duploClique(numeroLinhas() - 1);
    esperaMensagem(QStringLiteral("E71\r\nNão ocorreu erro neste item."), Icone::Informacao);
}

TEST_F(PendenciaTest, LoadFailureClosesTheWindow)
{
    // Renaming Empresa makes loading fail already in the constructor, which shows the message and
    // leaves the dialog to reject on exec.
    amb.executa("ALTER TABLE Empresa RENAME TO EmpresaAntiga");
    Pendencia t(nullptr, regrasComUmaFalha());
    esperaMensagem(MsgCarregar, Icone::Critico);
    EXPECT_EQ(t.exec(), QDialog::Rejected);
}

TEST_F(PendenciaTest, CancelClosesTheWindow)
{
    abre();
    // Cancel hides the screen.
    clica(*tela, "BtCancelar");
    EXPECT_FALSE(tela->isVisible());
}

} // namespace
