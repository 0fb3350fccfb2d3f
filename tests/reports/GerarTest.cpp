/*
 * Tests the generation screen as a user drives it: it is opened as the menu opens it, company,
 * month and folder are picked in its lists and tree, and its buttons are clicked, then the
 * messages, enabled controls, progress bar, files in the folder and version rows are checked.
 * GerarTest builds on GeracaoTeste's worked example and "Envio" folder; abre must run before any
 * accessor, since they all search the current screen, and TearDown drops the screen before the
 * base cleanup. BarraNaMensagem sits between the screen and the scripted answers to record the
 * bar's value at each message. The later tests also call GeracaoArquivos directly or hook
 * TrocaArquivos' observer, to leave the folder in states a user could not reach.
 */
#include "reports/Gerar.h"
#include "GeracaoTeste.h"
#include "platform/Programa.h"
#include "reports/MovimentoRelatorio.h"
#include "shell/ComboSelecao.h"
#include "shell/SeletorPasta.h"
#include "support/EscolhaLista.h"
#include "support/EscolhaPasta.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Mensagem::Icone;

using TextosGerar::Falha;
using TextosGerar::NaoPronta;
using TextosGerar::Ro1;
using TextosGerar::Ro2;
using TextosGerar::Sucesso;
// One version row as versoes renders it: columns joined by '|', nulls as "NULL"; the timestamp is
// the clock PastaEnvioTeste fixes, and "032007" is the run's month 03/2007 without its slash.
const QString VersaoEsperada = QStringLiteral("NULL|1.0.8|NULL|5|032007|2007-03-14 10:05:09");

// Keeps the progress bar's value at each message, then answers as the test's script does.
class BarraNaMensagem : public Mensagem::Apresentador {
public:
    BarraNaMensagem(MensagemRoteiro& roteiro, std::function<int()> barra)
        : m_roteiro(roteiro)
        , m_barra(std::move(barra))
    {
        // Installing itself here routes every message shown while this object lives through
        // apresenta, so the object must be created after the screen is ready and before the click.
        Mensagem::defineApresentador(this);
    }
    // Gives presentation back to the roteiro it wraps, so that roteiro must outlive this object.
    ~BarraNaMensagem() override { Mensagem::defineApresentador(&m_roteiro); }
    Mensagem::Resposta apresenta(const Mensagem::Pedido& pedido) override
    {
        // The bar is read before the roteiro answers, so each entry is the value on screen while
        // that message is up.
        valores << m_barra();
        return m_roteiro.apresenta(pedido);
    }
    // One entry per message, in the order shown.
    QList<int> valores;

private:
    MensagemRoteiro& m_roteiro;
    std::function<int()> m_barra;
};

class GerarTest : public GeracaoTeste {
protected:
    void TearDown() override
    {
        // The screen goes first so it is destroyed while the test environment and its database
        // still exist.
        tela.reset();
        GeracaoTeste::TearDown();
    }

    // The screen as the menu shows it, activated.
    void abre(GeracaoArquivos::Escritores escritores = GeracaoArquivos::EscritoresPadrao())
    {
        // Replacing tela destroys any screen an earlier abre made in the same test.
        tela = std::make_unique<Gerar>(nullptr, std::move(escritores));
        tela->show();
        tela->activateWindow();
        // Focus checks and simulated clicks need an active window; the pending events from show
        // are flushed after.
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
        QCoreApplication::processEvents();
    }

    template <class T> T* w(const char* nome) const
    {
        // Looks the control up by object name; a missing one is reported with its name and the
        // lookup yields nullptr.
        auto* c = tela->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    ComboSelecao* lista(const char* nome) const { return w<ComboSelecao>(nome); }
    SeletorPasta* pastas() const { return w<SeletorPasta>("TxDiretorio"); }
    QProgressBar* barra() const { return w<QProgressBar>("PBGerar"); }
    void clica(const char* nome) const { QTest::mouseClick(w<QPushButton>(nome), Qt::LeftButton); }

    // The user opens the list and clicks the item with the text.
    void escolhe(const char* nomeLista, const QString& texto) { EscolheNaLista(lista(nomeLista), texto); }
    // Company 5, 03/2007 and the folder "Envio", as the user picks them.
    void escolheTudo()
    {
        escolhe("LstEmpresa", QStringLiteral("Aero Teste Transportes Aéreos"));
        escolhe("LstMesAno", QStringLiteral("03/2007"));
        // The program's folder is open in the tree; the user clicks "Envio" in it.
        EscolheNaArvore(pastas(), amb.pasta(), QStringLiteral("Envio"));
        // A fatal assertion here only leaves escolheTudo, so the caller's later checks still run
        // and show what the wrong folder did.
        ASSERT_EQ(pastas()->Path(), envio());
    }

    // Snapshot of which controls are enabled; the defaulted == lets one EXPECT_EQ compare all five
    // at once.
    struct Estado {
        bool empresa, mesAno, pastas, ok, cancelar;
        bool operator==(const Estado&) const = default;
    };
    Estado estado() const
    {
        return { lista("LstEmpresa")->isEnabled(), lista("LstMesAno")->isEnabled(), pastas()->isEnabled(),
            w<QPushButton>("BtOK")->isEnabled(), w<QPushButton>("BtCancelar")->isEnabled() };
    }
    void esperaMensagem(const QString& texto, Icone icone)
    {
        // Guards the last() calls below, which need at least one message; only the latest message
        // is checked.
        ASSERT_FALSE(amb.mensagens.mostradas().isEmpty());
        EXPECT_EQ(amb.mensagens.ultimoTexto(), texto);
        EXPECT_EQ(amb.mensagens.mostradas().last().icone, icone);
        EXPECT_EQ(amb.mensagens.mostradas().last().titulo, QStringLiteral("KORVEL - Tabulor"));
    }

    std::unique_ptr<Gerar> tela;
};

TEST_F(GerarTest, OpensWithCompaniesAndNothingElseChosen)
{
    amb.executa(QStringLiteral("INSERT INTO Empresa (codigo, nomeEmpresa) VALUES (6, 'Beta Aérea')"));
    abre();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Gerar Arquivo Texto"));
    auto* empresas = lista("LstEmpresa");
    // The example's company and the inserted one, with none selected; month list and folder tree
    // stay disabled until a company is chosen.
    ASSERT_EQ(empresas->ListCount(), 2);
    EXPECT_EQ(empresas->List(0), QStringLiteral("Aero Teste Transportes Aéreos"));
    EXPECT_EQ(empresas->ItemData(0), 5);
    EXPECT_FALSE(empresas->temSelecao());
    EXPECT_EQ(lista("LstMesAno")->ListCount(), 0);
    EXPECT_EQ(estado(), (Estado { true, false, false, true, true }));
    // The tree starts at the program's folder, not at "Envio".
    EXPECT_EQ(pastas()->Path(), Programa::pasta());
    EXPECT_EQ(barra()->minimum(), 0);
    EXPECT_EQ(barra()->maximum(), 100);
    EXPECT_EQ(barra()->value(), 0);
    EXPECT_EQ(w<QPushButton>("BtOK")->toolTip(), QStringLiteral("Gerar Arquivo"));
    EXPECT_EQ(w<QPushButton>("BtCancelar")->toolTip(), QStringLiteral("Cancelar"));
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
}

TEST_F(GerarTest, WithoutCompaniesEveryControlIsDisabled)
{
    amb.executa(QStringLiteral("DELETE FROM EmpresaEquipamentoTipo"));
    amb.executa(QStringLiteral("DELETE FROM Empresa"));
    abre();
    esperaMensagem(
        QStringLiteral("Não é possível gerar pendência.\rNenhuma empresa foi cadastrada no sistema."), Icone::Critico);
    // With no company even Cancelar is disabled, so the message is all the screen offers.
    EXPECT_EQ(estado(), (Estado { false, false, false, false, false }));
}

TEST_F(GerarTest, FailedReadsShowTheLoadMessage)
{
    const QString carregar = QStringLiteral("Não foi possível carregar o formulário.");
    // The month list cannot be read: the message, and the screen stays.
    abre();
    // Renamed after the screen opened, so only the month read fails and the screen stays.
    amb.executa(QStringLiteral("ALTER TABLE dadoEstatisticoCabecalho RENAME TO outroNome"));
    escolhe("LstEmpresa", QStringLiteral("Aero Teste Transportes Aéreos"));
    esperaMensagem(carregar, Icone::Critico);
    EXPECT_TRUE(tela->isVisible());

    // The company list cannot be read: the message, and the screen does not open.
    tela.reset();
    amb.mensagens.limpa();
    // Renamed before construction, so the constructor's company read fails.
    amb.executa(QStringLiteral("ALTER TABLE Empresa RENAME TO outraEmpresa"));
    Gerar falha;
    esperaMensagem(carregar, Icone::Critico);
    // exec returns Rejected at once; the count below shows exec adds no second message.
    EXPECT_EQ(falha.exec(), QDialog::Rejected);
    EXPECT_EQ(amb.mensagens.mostradas().size(), 1);
}

TEST_F(GerarTest, ChoosingACompanyListsItsMonths)
{
    amb.executa(QStringLiteral("INSERT INTO Empresa (codigo, nomeEmpresa) VALUES (6, 'Beta Aérea')"));
    abre();
    escolhe("LstEmpresa", QStringLiteral("Aero Teste Transportes Aéreos"));
    auto* meses = lista("LstMesAno");
    ASSERT_EQ(meses->ListCount(), 1);
    EXPECT_EQ(meses->List(0), QStringLiteral("03/2007"));
    // The month's data is its month and year as one number: 03/2007 gives 3 × 10000 + 2007 =
    // 32007.
    EXPECT_EQ(meses->ItemData(0), 32007);
    EXPECT_FALSE(meses->temSelecao());
    EXPECT_EQ(estado(), (Estado { true, true, true, true, true }));
    // Choosing a company moves focus to the month list.
    EXPECT_EQ(QApplication::focusWidget(), meses);
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());

    // Company 6 has no movements, so the month list is emptied and month and folder go back to
    // disabled.
    escolhe("LstEmpresa", QStringLiteral("Beta Aérea"));
    esperaMensagem(QStringLiteral("Não será possível executar a pendência.\rOs lançamentos não estão correspondentes.\r"
                                  "Verifique se existem lançamentos econômicos e estatísticos no mesmo período."),
        Icone::Critico);
    EXPECT_EQ(meses->ListCount(), 0);
    EXPECT_EQ(estado(), (Estado { true, false, false, true, true }));
}

TEST_F(GerarTest, RunNeedsACompanyAndAMonth)
{
    valida();
    abre();
    clica("BtOK");
    esperaMensagem(QStringLiteral("Selecione a Empresa e Mês/Ano."), Icone::Informacao);
    escolhe("LstEmpresa", QStringLiteral("Aero Teste Transportes Aéreos"));
    clica("BtOK");
    esperaMensagem(QStringLiteral("Selecione a Empresa e Mês/Ano."), Icone::Informacao);
    EXPECT_EQ(amb.mensagens.mostradas().size(), 2);
    // A refused click keeps the validated state and writes nothing.
    EXPECT_TRUE(ValidacaoEmpresa::situacao(5)->validado);
    EXPECT_EQ(itens(), QStringList());
}

TEST_F(GerarTest, NotReadyWithoutAPassOfTheMonth)
{
    struct Caso {
        const char* nome;
        std::function<void()> estado;
    };
    // Each case leaves company 5, 03/2007 without a validated pass in a different way.
    const Caso casos[] = {
        { "never validated", [] {} },
        { "another month", [] { valida(5, QStringLiteral("04/2007")); } },
        { "code above every validated one", [] { valida(2); } },
        { "state emptied",
            [] {
                valida();
                ValidacaoEmpresa::esvazia();
            } },
    };
    abre();
    escolheTudo();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleared before every case so one case's validation cannot carry into the next.
        ValidacaoEmpresa::esvazia();
        amb.mensagens.limpa();
        c.estado();
        clica("BtOK");
        // Exactly one message per click, the not-ready one.
        ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
        esperaMensagem(NaoPronta, Icone::Informacao);
        EXPECT_TRUE(tela->isVisible());
        EXPECT_EQ(itens(), QStringList());
        EXPECT_EQ(todasVersoes(), QStringList());
    }
}

TEST_F(GerarTest, F1OpensTheScreensHelp)
{
    abre();
    // Shift+F1 opens no help; only plain F1, here on the folder tree, does.
    QTest::keyClick(lista("LstEmpresa"), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(amb.ajudas.isEmpty());
    QTest::keyClick(pastas()->arvore(), Qt::Key_F1);
    ASSERT_EQ(amb.ajudas.size(), 1);
    // The help call's arguments, joined by spaces, must contain 10014.
    EXPECT_TRUE(amb.ajudas[0].argumentos.join(u' ').contains(QStringLiteral("10014")));
}

TEST_F(GerarTest, CancelarClosesTheScreen)
{
    abre();
    clica("BtCancelar");
    EXPECT_FALSE(tela->isVisible());
}

// The worked example with the validated state set as a passing validation run leaves it.
TEST_F(GerarTest, ValidatedMonthIsGeneratedOnce)
{
    // An older RO1 sits in the folder so the run is seen to replace it.
    grava(Ro1, "anterior\r\n");
    valida();
    abre();
    escolheTudo();
    QList<int> progresso;
    // Records every value the bar takes during the run.
    QObject::connect(barra(), &QProgressBar::valueChanged, [&](int v) { progresso << v; });
    BarraNaMensagem mensagens(amb.mensagens, [this] { return barra()->value(); });
    clica("BtOK");

    ASSERT_EQ(amb.mensagens.mostradas().size(), 1) << amb.mensagens.textos().join('|').toStdString();
    esperaMensagem(Sucesso, Icone::Informacao);
    // Ten steps of 10 up to 100, then back to 0 once the run ends.
    EXPECT_EQ(progresso, QList<int>({ 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0 }));
    // The only message saw the bar at 0, so the reset happens before the success message.
    EXPECT_EQ(mensagens.valores, QList<int>({ 0 }));
    esperaArquivosDoExemplo();
    EXPECT_EQ(versoes(QStringLiteral("dadoEconomico_Versao")), QStringList({ VersaoEsperada }));
    EXPECT_EQ(versoes(QStringLiteral("dadoEstatistico_Versao")), QStringList({ VersaoEsperada }));

    // The screen stays with its choices; the same month is not ready again.
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(lista("LstMesAno")->Text(), QStringLiteral("03/2007"));
    EXPECT_EQ(pastas()->Path(), envio());
    // The run used up the validated pass: the same month is not ready again and no new version
    // rows appear.
    clica("BtOK");
    esperaMensagem(NaoPronta, Icone::Informacao);
    EXPECT_EQ(todasVersoes().size(), 2);
}

TEST_F(GerarTest, FailedRunClosesTheScreenAndLeavesTheOlderFiles)
{
    struct Caso {
        const char* nome;
        std::function<GeracaoArquivos::Escritores()> prepara;
        bool anteriorRo2;
    };
    const Caso casos[] = {
        { "statistical writer fails",
            [] {
                auto e = GeracaoArquivos::EscritoresPadrao();
                // Only the second statistical writer is replaced, so the economic file and the
                // first statistical writer run before the failure.
                e.estatisticos[1] = [](MovimentoRelatorio&, ArquivoRelatorio&, const QString&) {
                    throw std::runtime_error("falha do escritor");
                };
                return e;
            },
            true },
        { "service name outside the code page",
            [this] {
                // Puts a character that cannot be written in the files' code page into a service
                // name used by the example.
                amb.executa(QStringLiteral("UPDATE Servico SET servico = 'Regular Ł' WHERE codigo = 2"));
                return GeracaoArquivos::EscritoresPadrao();
            },
            true },
        { "folder where RO2 goes",
            [this] {
                QDir(envio()).mkdir(Ro2);
                return GeracaoArquivos::EscritoresPadrao();
            },
            false },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Folder and service name are reset each case, since the previous case may have changed
        // both.
        QDir(envio()).removeRecursively();
        QDir(amb.pasta()).mkdir(QStringLiteral("Envio"));
        amb.executa(QStringLiteral("UPDATE Servico SET servico = 'Regular' WHERE codigo = 2"));
        amb.mensagens.limpa();
        grava(Ro1, "RO1 anterior\r\n");
        // In the folder case RO2's name is taken by a directory, so no older RO2 is written.
        if (c.anteriorRo2)
            grava(Ro2, "RO2 anterior\r\n");
        valida();
        abre(c.prepara());
        escolheTudo();
        clica("BtOK");
        ASSERT_EQ(amb.mensagens.mostradas().size(), 1) << amb.mensagens.textos().join('|').toStdString();
        esperaMensagem(Falha, Icone::Critico);
        EXPECT_FALSE(tela->isVisible());
        EXPECT_EQ(conteudo(Ro1), QByteArray("RO1 anterior\r\n"));
        if (c.anteriorRo2) {
            EXPECT_EQ(conteudo(Ro2), QByteArray("RO2 anterior\r\n"));
        }
        // RO2 here is either the older file or the blocking directory; no temporary names are
        // left.
        EXPECT_EQ(itens(), QStringList({ Ro1, Ro2 }));
        EXPECT_EQ(todasVersoes(), QStringList());

        // Reopened: the pass went with the failed run.
        abre();
        escolheTudo();
        clica("BtOK");
        esperaMensagem(NaoPronta, Icone::Informacao);
    }
}

// The folder chosen in the tree goes before the button is pressed: the tree shows no other
// folder as the target, and the run fails with nothing written anywhere; the next one goes through.
TEST_F(GerarTest, ChosenFolderThatWentFailsAndWritesNothing)
{
    // A neighbour the tree could move to when "Envio" goes.
    QDir(amb.pasta()).mkdir(QStringLiteral("Outra"));
    valida();
    abre();
    escolheTudo();
    QDir(envio()).removeRecursively();
    // Taken after the folder is gone and before the click, so any entry written anywhere under the
    // program's folder shows in the comparison below.
    const QStringList antes = tudoNoPrograma();
    // The tree drops the folder; no neighbour takes its place.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !pastas()->arvore()->currentIndex().isValid(); }));
    // The screen still reports the removed folder as the target.
    EXPECT_EQ(pastas()->Path(), envio());
    clica("BtOK");
    ASSERT_EQ(amb.mensagens.textos(), QStringList({ Falha }));
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(tudoNoPrograma(), antes);
    EXPECT_EQ(todasVersoes(), QStringList());

    QDir(amb.pasta()).mkdir(QStringLiteral("Envio"));
    amb.mensagens.limpa();
    valida();
    abre();
    escolheTudo();
    clica("BtOK");
    EXPECT_EQ(amb.mensagens.textos(), QStringList({ Sucesso }));
    esperaArquivosDoExemplo();
    // The successful run left no record, so recovery at start adds no message.
    Gerar::RecuperaInterrompida();
    EXPECT_EQ(amb.mensagens.textos(), QStringList({ Sucesso }));
}

// A run whose undo could not put its folder right leaves its record; the next run ends it as the
// start does, says once what it could not put right, and goes on.
TEST_F(GerarTest, UnfinishedUndoDoesNotHoldTheNextRunBack)
{
    struct Caso {
        const char* nome;
        std::function<void()> depois; // between the two runs
        const char* pasta; // of the second run
        // Messages expected in this order from the second run: the recovery report, if any, then
        // success.
        QStringList mensagens;
    };
    const Caso casos[] = {
        { "older file still cannot go back", {}, "Outra", { TextosGerar::NaoDesfeita(envio()), Sucesso } },
        { "folder pulled since", [this] { QDir(envio()).removeRecursively(); }, "Outra",
            { TextosGerar::PastaAusente(envio()), Sucesso } },
        { "put right since", [this] { QDir(noEnvio(Ro1)).removeRecursively(); }, "Envio", { Sucesso } },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QDir programa(amb.pasta());
        for (const char* nome : { "Envio", "Outra" }) {
            QDir(programa.filePath(QLatin1String(nome))).removeRecursively();
            programa.mkdir(QLatin1String(nome));
        }
        grava(Ro1, "RO1 anterior\r\n");
        grava(Ro2, "RO2 anterior\r\n");
        amb.executa(QStringLiteral("DROP TABLE IF EXISTS dadoEconomico_Versao"));
        amb.executa(QStringLiteral("DROP TABLE IF EXISTS dadoEstatistico_Versao"));
        amb.mensagens.limpa();

        // A folder takes RO1's name once the new RO1 is in: the run fails and its undo cannot
        // put the older RO1 back.
        bool feito = false;
        // Hooked once at the "troca" step: the new RO1 is replaced by a non-empty directory of the
        // same name, then the throw fails the run while its undo cannot put the older RO1 back.
        TrocaArquivos::defineObservador([&](const char* passo) {
            if (!feito && QByteArray(passo) == "troca") {
                feito = true;
                QFile::remove(noEnvio(Ro1));
                QDir(envio()).mkpath(Ro1 + QStringLiteral("/dentro"));
                throw std::runtime_error("interrompida");
            }
        });
        valida();
        EXPECT_EQ(GeracaoArquivos().Gera(5, QStringLiteral("03/2007"), envio()), GeracaoArquivos::Resultado::Falha);
        // Cleared so the second run goes through unhooked.
        TrocaArquivos::defineObservador({});
        // The run's record is left because its undo did not finish.
        ASSERT_TRUE(QFileInfo::exists(GeracaoArquivos::Registro()));
        if (c.depois)
            c.depois();

        valida();
        abre();
        escolhe("LstEmpresa", QStringLiteral("Aero Teste Transportes Aéreos"));
        escolhe("LstMesAno", QStringLiteral("03/2007"));
        // The first two cases leave "Envio" unusable, so their second run goes to "Outra".
        EscolheNaArvore(pastas(), amb.pasta(), QLatin1String(c.pasta));
        clica("BtOK");
        EXPECT_EQ(amb.mensagens.textos(), c.mensagens);
        const QDir destino(programa.filePath(QLatin1String(c.pasta)));
        QFile ro1(destino.filePath(Ro1));
        ASSERT_TRUE(ro1.open(QIODevice::ReadOnly));
        EXPECT_EQ(ro1.readAll(), ExemploGeracao::Economico());
        EXPECT_EQ(destino.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({ Ro1, Ro2 }));
        EXPECT_EQ(todasVersoes().size(), 2);
        // The second run ended the earlier run's record and its own.
        EXPECT_FALSE(QFileInfo::exists(GeracaoArquivos::Registro()));

        amb.mensagens.limpa();
        // Recovery afterwards says nothing, so the unfinished undo is reported only once.
        Gerar::RecuperaInterrompida();
        EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
        tela.reset();
    }
}

TEST_F(GerarTest, SiglaThatWouldLeaveTheFolderEndsTheRun)
{
    // A slash in the sigla would put the file name outside the chosen folder.
    amb.executa(QStringLiteral("UPDATE Empresa SET sigla = 'a/b' WHERE codigo = 5"));
    valida();
    abre();
    escolheTudo();
    clica("BtOK");
    ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
    esperaMensagem(QStringLiteral("A sigla da empresa não pode ser usada no nome dos arquivos."), Icone::Critico);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(itens(), QStringList());
    // The refused run also clears the validated pass.
    EXPECT_FALSE(ValidacaoEmpresa::situacao(5)->validado);
}

} // namespace
