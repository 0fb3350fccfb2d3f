/*
 * Drives Inicio::carrega, the program start, with a lock file and the fixture's database, and pins
 * the order of its work. The single-instance check comes first. The network codes are read before
 * the splash appears and before the database copy is made. The schema upgrade and the
 * defineAntesDaJanela hook run while the splash is up. The main window appears only when the
 * splash lets it, through its Entrar button or its close timer. Each failure shown here ends in
 * Programa::Encerrado after a single message.
 */
#include "support/AmbienteTeste.h"

#include "database/EsquemaBanco.h"
#include "platform/InstanciaUnica.h"
#include "platform/Programa.h"
#include "shell/AcertaBD.h"
#include "shell/Inicio.h"
#include "shell/MDITabulor.h"
#include "shell/Sistema.h"
#include "shell/SplashKorvel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

namespace {

class InicioTest : public TesteComBanco {
protected:
    // trava is the lock path shared by the first instance and each Inicio under test. copia is
    // where the start leaves its copy of the database, checked to tell whether the start got that
    // far.
    QString trava() const { return amb.pasta() + "/tabulor.lock"; }
    QString copia() const { return amb.pasta() + "/Data/Tabulor_13122007.db"; }
    // True if any top-level widget inheriting the named class is still visible.
    bool telaAberta(const char* classe)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits(classe) && w->isVisible())
                return true;
        return false;
    }
};

TEST_F(InicioTest, SecondInstanceIsRefusedAndTheFirstUntouched)
{
    InstanciaUnica primeira(trava());
    ASSERT_TRUE(primeira.adquire());
    {
        Inicio inicio(trava());
        EXPECT_THROW(inicio.carrega(), Programa::Encerrado);
        EXPECT_EQ(inicio.splash(), nullptr);
    }
    ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
    const auto& caixa = amb.mensagens.mostradas().first();
    EXPECT_EQ(caixa.texto, QStringLiteral("Já existe uma outra aplicação sendo executada.\t"));
    EXPECT_EQ(caixa.icone, Mensagem::Icone::Critico);
    EXPECT_EQ(caixa.botoes, Mensagem::Botoes::OK);
    EXPECT_EQ(caixa.titulo, "KORVEL - Tabulor");
    EXPECT_FALSE(QFile::exists(copia())) << "nothing else of the start ran";
    // The refused start left the first instance's lock usable: acquiring it again still succeeds.
    EXPECT_TRUE(primeira.adquire());
}

TEST_F(InicioTest, StartUpgradesBeforeTheSplashCanCloseThenShowsTheMainWindow)
{
    Inicio inicio(trava());
    // Later subsystems' start-up work runs on the upgraded file, before the main window.
    int tarefas = 0;
    // Counted to show the hook runs exactly once per carrega.
    inicio.defineAntesDaJanela([&] {
        ++tarefas;
        EXPECT_TRUE(EsquemaBanco::existeTabela(*amb.conexao(), "EmpresaEquipamentoTipo"));
        EXPECT_TRUE(inicio.splash()->isVisible());
        EXPECT_FALSE(inicio.janela().isVisible());
    });
    inicio.carrega();
    EXPECT_EQ(tarefas, 1);
    // The load is over: backup, upgrade and network codes done, the splash still up.
    EXPECT_TRUE(QFile::exists(copia()));
    EXPECT_TRUE(EsquemaBanco::existeTabela(*amb.conexao(), "EmpresaEquipamentoTipo"));
    EXPECT_EQ(Sistema::CodRedeDomestica(), 1);
    EXPECT_EQ(Sistema::CodRedeInternacional(), 2);
    ASSERT_NE(inicio.splash(), nullptr);
    EXPECT_TRUE(inicio.splash()->isVisible());
    EXPECT_FALSE(inicio.janela().isVisible());

    // Flushes pending events and deferred deletions, so any widget awaiting deletion is destroyed
    // before telaAberta looks.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(telaAberta("AcertaBD")) << "the upgrade screen leaves no window";
    EXPECT_TRUE(inicio.splash()->isVisible());

    // With no timer firing, only the splash's Entrar button shows the main window, and the two
    // guarded menus checked come up disabled.
    QTest::mouseClick(inicio.splash()->findChild<QPushButton*>("CMDEntrar"), Qt::LeftButton);
    EXPECT_TRUE(inicio.janela().isVisible());
    EXPECT_FALSE(inicio.janela().findChild<QAction*>("mnuEmpresaEquipamento")->isEnabled());
    EXPECT_FALSE(inicio.janela().findChild<QAction*>("mnuGerar")->isEnabled());
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
}

// Watches the start while its work runs: the upgrade screen's bar as each pass of the event
// loop finds it, and the splash's timer made due at every pass.
struct Observador {
    Inicio& inicio;
    // Bar values in the order the passes saw them, repeats included.
    QList<int> barras;
    // Stays true only if the splash was visible at every pass where it existed.
    bool splashSempreVisivel = true;
    // Set if the main window was visible at any pass.
    bool janelaVista = false;
    // Interval 0 makes it fire on every pass of the event loop, including the passes made while
    // carrega works.
    QTimer relogio;

    explicit Observador(Inicio& i)
        : inicio(i)
    {
        QObject::connect(&relogio, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("AcertaBD") && w->isVisible())
                    barras << w->findChild<QProgressBar*>("barAtualizaBD")->value();
            if (SplashKorvel* s = inicio.splash()) {
                // Emits the close timer's timeout as if it had fired, so the splash is asked to
                // close at every pass; the start must still hold it open until its work is over.
                QMetaObject::invokeMethod(s->findChild<QTimer*>("TimeClose"), "timeout");
                splashSempreVisivel = splashSempreVisivel && s->isVisible();
            }
            janelaVista = janelaVista || inicio.janela().isVisible();
        });
        relogio.start(0);
    }
};

TEST_F(InicioTest, UpgradeScreenShowsItsBarWhileTheSplashWaitsForIt)
{
    Inicio inicio(trava());
    Observador observador(inicio);
    inicio.carrega();
    // Stopped before the checks so no later pass alters the recorded state.
    observador.relogio.stop();

    // The shipped file is of the older layout: every step of the bar is shown (each as often as
    // the loop passed while it stood there).
    QList<int> passos;
    // Collapses runs of equal values, e.g. 0,0,10,10,50,90 gives 0,10,50,90.
    for (int valor : std::as_const(observador.barras))
        if (passos.isEmpty() || passos.last() != valor)
            passos << valor;
    EXPECT_EQ(passos, QList<int>({ 0, 10, 50, 90 }));
    EXPECT_TRUE(observador.splashSempreVisivel);
    EXPECT_FALSE(observador.janelaVista);
    // The timer came during the work: the splash closes as soon as the work is over.
    EXPECT_TRUE(inicio.janela().isVisible());
    EXPECT_TRUE(inicio.splash() == nullptr || !inicio.splash()->isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(telaAberta("AcertaBD"));
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
}

TEST_F(InicioTest, FailedUpgradeShowsItsMessageWhileTheSplashStaysAndEnds)
{
    // Types of a company that does not exist: the relation cannot be made.
    amb.executa("CREATE TABLE EmpresaEquipamentoTipo (CodEmpresa INTEGER, CodEquipamento INTEGER, Tipo TEXT)");
    amb.executa("INSERT INTO EmpresaEquipamentoTipo VALUES (5, 1, 'PAX')");
    Inicio inicio(trava());
    Observador observador(inicio);
    EXPECT_THROW(inicio.carrega(), Programa::Encerrado);
    observador.relogio.stop();

    EXPECT_EQ(amb.mensagens.textos(), QStringList({ QStringLiteral("Não foi possível carregar o sistema.") }));
    // The upgrade screen was shown before it failed, and the single message came while the splash
    // stayed visible.
    EXPECT_FALSE(observador.barras.isEmpty());
    EXPECT_TRUE(observador.splashSempreVisivel);
    EXPECT_FALSE(observador.janelaVista);
    ASSERT_NE(inicio.splash(), nullptr);
    EXPECT_TRUE(inicio.splash()->isVisible());
    EXPECT_FALSE(inicio.janela().isVisible());
}

TEST_F(InicioTest, MissingNetworkEndsBeforeTheSplash)
{
    // Only the international row is removed; the domestic row alone does not let the start go on.
    amb.executa("DELETE FROM Rede WHERE codigo = 2");
    Inicio inicio(trava());
    EXPECT_THROW(inicio.carrega(), Programa::Encerrado);
    EXPECT_EQ(amb.mensagens.textos(), QStringList({ QStringLiteral("Não foi possível carregar o sistema.") }));
    EXPECT_EQ(inicio.splash(), nullptr);
    // No copy exists, so the network codes are read before the database is copied.
    EXPECT_FALSE(QFile::exists(copia()));
}

} // namespace
