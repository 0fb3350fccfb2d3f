/*
 * Drives the start-up windows through Qt Test on top of the database fixture. It covers the splash
 * screen's look, its four ways of closing and the hold that delays closing. It checks a screen's
 * F1 help, which launches only for plain F1 inside that screen, and the about box. It also covers
 * the database upgrade window, whose load builds the schema and whose failures appear as recorded
 * message boxes. Widgets that delete themselves are watched through QPointer and checked after
 * deferred deletion.
 */
#include "support/AmbienteTeste.h"

#include "database/EsquemaBanco.h"
#include "platform/Programa.h"
#include "shell/AcertaBD.h"
#include "shell/Sobre.h"
#include "shell/SplashKorvel.h"
#include "shell/Tela.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <SQLiteCpp/Database.h>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Reads the text of the label with this object name among the widget's descendants.
QString textoDe(QWidget* tela, const char* nome)
{
    return tela->findChild<QLabel*>(nome)->text();
}

// Delivers pending DeferredDelete events, so objects queued with deleteLater are destroyed now and
// their QPointers read null.
void descartaFechadas()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class SplashKorvelTest : public TesteComBanco {
protected:
    QWidget janela; // stands for the main window
    // The QPointer turns null once the splash deletes itself, so TearDown then deletes nullptr,
    // which does nothing.
    QPointer<SplashKorvel> splash = new SplashKorvel(&janela);

    void SetUp() override { splash->show(); }
    void TearDown() override { delete splash.data(); }
    // The closing timer is looked up by its object name.
    QTimer* temporizador() { return splash->findChild<QTimer*>("TimeClose"); }
};

TEST_F(SplashKorvelTest, LooksAndWaits)
{
    EXPECT_EQ(splash->size(), QSize(503, 312));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::SplashScreen));
    EXPECT_EQ(textoDe(splash, "lblVersion"), QStringLiteral("Versão 1.0.8"));
    EXPECT_EQ(textoDe(splash, "lblProductName"), "KORVEL");
    EXPECT_EQ(textoDe(splash, "lblCompanyProduct"), "OVELT");
    EXPECT_DOUBLE_EQ(splash->findChild<QLabel*>("lblProductName")->font().pointSizeF(), 32.25);
    EXPECT_EQ(splash->findChild<QPushButton*>("CMDEntrar")->text(), "Entrar");
    ASSERT_NE(temporizador(), nullptr);
    EXPECT_EQ(temporizador()->interval(), 2000);
    EXPECT_TRUE(temporizador()->isActive());
    // While the splash is up the main window stays hidden; only a closing event shows it.
    EXPECT_FALSE(janela.isVisible());

    // Keys that yield no character do not close it.
    QTest::keyClick(splash, Qt::Key_Shift);
    // Shift and F5 produce no character.
    QTest::keyClick(splash, Qt::Key_F5);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(SplashKorvelTest, EachClosingEventShowsTheMainWindowOnce)
{
    const QList<QPair<const char*, std::function<void(SplashKorvel*)>>> fechamentos {
        { "timer", [](SplashKorvel* s) { QMetaObject::invokeMethod(s->findChild<QTimer*>("TimeClose"), "timeout"); } },
        { "Entrar",
            [](SplashKorvel* s) { QTest::mouseClick(s->findChild<QPushButton*>("CMDEntrar"), Qt::LeftButton); } },
        { "character key", [](SplashKorvel* s) { QTest::keyClick(s, Qt::Key_A); } },
        { "click on the frame",
            [](SplashKorvel* s) { QTest::mouseClick(s->findChild<QFrame*>("Frame1"), Qt::LeftButton); } },
    };
    for (const auto& [nome, fecha] : fechamentos) {
        SCOPED_TRACE(nome);
        janela.hide();
        // Each case starts from a newly built and shown splash, so one path's closing does not
        // carry into the next.
        delete splash.data();
        splash = new SplashKorvel(&janela);
        splash->show();
        // Guarded because the timer is a child of the splash and goes with it; it is kept so it
        // can be fired again after the close.
        QPointer<QTimer> timer = temporizador();
        fecha(splash);
        EXPECT_TRUE(janela.isVisible());
        EXPECT_FALSE(splash->isVisible());
        EXPECT_FALSE(timer->isActive());
        janela.hide();
        // A late timeout after the close must not show the main window a second time.
        QMetaObject::invokeMethod(timer, "timeout");
        EXPECT_FALSE(janela.isVisible()) << "closes once";
        descartaFechadas();
        // The splash removes itself by deferred deletion, so it is gone only after the posted
        // events are delivered.
        EXPECT_TRUE(splash.isNull());
    }
}

TEST_F(SplashKorvelTest, HeldItWaitsAndTheEventThatCameClosesItWhenLetGo)
{
    // Holding and releasing with no closing event in between leaves the splash open.
    splash->retemFechamento(true);
    splash->retemFechamento(false);
    EXPECT_TRUE(splash->isVisible()) << "no closing event came";

    // While held, the timeout, a character key, the button and an outside close() are all
    // absorbed; close() returns false.
    splash->retemFechamento(true);
    QMetaObject::invokeMethod(temporizador(), "timeout");
    QTest::keyClick(splash, Qt::Key_A);
    QTest::mouseClick(splash->findChild<QPushButton*>("CMDEntrar"), Qt::LeftButton);
    EXPECT_FALSE(splash->close()) << "nor from outside";
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(janela.isVisible());

    // Releasing applies the closing that came while held: main window shown, splash hidden and
    // later deleted.
    splash->retemFechamento(false);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_FALSE(splash->isVisible());
    descartaFechadas();
    EXPECT_TRUE(splash.isNull());
}

using TelaTest = TesteComBanco;

TEST_F(TelaTest, F1OpensTheScreensContextOnlyWithoutShiftCtrlOrAlt)
{
    // 10009 is the context id that F1 passes to the help viewer, as checked below.
    Tela tela(nullptr, 10009);
    auto* campo = new QLineEdit(&tela);
    QWidget outra;
    auto* campoOutra = new QLineEdit(&outra);
    tela.show();

    const QList<QPair<QWidget*, Qt::KeyboardModifiers>> nada { { campo, Qt::ShiftModifier },
        { campo, Qt::ControlModifier }, { campo, Qt::AltModifier }, { campo, Qt::ShiftModifier | Qt::AltModifier },
        { campoOutra, Qt::NoModifier } };
    // Shift, Ctrl, Alt, or a field in another window: none of these may launch help.
    for (const auto& [onde, modificadores] : nada)
        QTest::keyClick(onde, Qt::Key_F1, modificadores);
    EXPECT_TRUE(amb.ajudas.isEmpty());

    QTest::keyClick(campo, Qt::Key_F1);
    QTest::keyClick(&tela, Qt::Key_F1);
    // Plain F1 from a child field and from the screen itself each launch the viewer once, two
    // launches in all.
    ASSERT_EQ(amb.ajudas.size(), 2);
    for (const auto& ajuda : amb.ajudas) {
        EXPECT_EQ(ajuda.programa, "xchm");
        EXPECT_EQ(ajuda.argumentos, QStringList({ "--contextid=10009", amb.pasta() + "/TabulorHelp.chm" }));
    }
    // F1 is taken by the screen and types nothing into the field.
    EXPECT_TRUE(campo->text().isEmpty());

    QTest::keyClick(campo, Qt::Key_Escape);
    EXPECT_TRUE(tela.isVisible()) << "Esc does not close a screen";
}

using SobreTest = TesteComBanco;

// The about box has no help context, so F1 records no launch; OK hides the dialog.
TEST_F(SobreTest, ShowsTheProgramAndCloses)
{
    Sobre sobre;
    EXPECT_EQ(sobre.windowTitle(), "Sobre o Aplicativo");
    EXPECT_EQ(sobre.size(), QSize(400, 197));
    EXPECT_EQ(textoDe(&sobre, "lblTitle"), "KORVEL - Tabulor");
    EXPECT_EQ(textoDe(&sobre, "lblVersion"), QStringLiteral("Versão 1.0.8"));
    EXPECT_EQ(textoDe(&sobre, "lblDescription"),
        QStringLiteral("Esse software terá como objetivo carregar na base de dados da OVELT as informações mensais "
                       "de aeronaves."));
    auto* ok = sobre.findChild<QPushButton*>("BtOK");
    EXPECT_EQ(ok->toolTip(), "Fechar janela");
    EXPECT_FALSE(ok->icon().isNull());

    sobre.show();
    QTest::keyClick(&sobre, Qt::Key_F1);
    EXPECT_TRUE(amb.ajudas.isEmpty()) << "no help here";
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(sobre.isVisible());
}

class AcertaBDTest : public TesteComBanco {
protected:
    // Guarded so that TearDown copes with the window deleting itself on close.
    QPointer<AcertaBD> acerta = new AcertaBD;
    void TearDown() override { delete acerta.data(); }
    QProgressBar* barra() { return acerta->findChild<QProgressBar*>("barAtualizaBD"); }
};

TEST_F(AcertaBDTest, LoadUpgradesAndTheScreenClosesWhenShown)
{
    EXPECT_EQ(acerta->size(), QSize(503, 312));
    EXPECT_EQ(textoDe(acerta, "lblAviso"), QStringLiteral("Aguarde enquanto o banco de dados está sedo atualizado!"));
    EXPECT_EQ(textoDe(acerta, "lblVersion"), QStringLiteral("Versão 1.0.8"));
    EXPECT_EQ(barra()->maximum(), 100);
    EXPECT_EQ(barra()->size(), QSize(456, 22));

    // The full upgrade leaves the bar at its maximum, the last schema table present, the database
    // file in the Data folder and no message shown.
    acerta->carrega();
    EXPECT_EQ(barra()->value(), 100);
    EXPECT_TRUE(EsquemaBanco::existeTabela(*amb.conexao(), "EmpresaEquipamentoTipo"));
    EXPECT_TRUE(QFile::exists(amb.pasta() + "/Data/Tabulor_13122007.db"));
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());

    // Showing the loaded window closes it once events run; with WA_DeleteOnClose that close
    // becomes a deferred delete.
    acerta->setAttribute(Qt::WA_DeleteOnClose);
    acerta->show();
    QCoreApplication::processEvents();
    descartaFechadas();
    EXPECT_TRUE(acerta.isNull());
}

TEST_F(AcertaBDTest, SchemaThatCannotBeCompletedEndsTheStart)
{
    // A table made beforehand with other columns and a row keeps the upgrade from completing, so
    // carrega shows one critical message and throws Programa::Encerrado.
    amb.executa("CREATE TABLE EmpresaEquipamentoTipo (CodEmpresa INTEGER, CodEquipamento INTEGER, Tipo TEXT)");
    amb.executa("INSERT INTO EmpresaEquipamentoTipo VALUES (5, 1, 'PAX')");
    EXPECT_THROW(acerta->carrega(), Programa::Encerrado);
    EXPECT_EQ(amb.mensagens.textos(), QStringList({ QStringLiteral("Não foi possível carregar o sistema.") }));
    EXPECT_EQ(amb.mensagens.mostradas().first().icone, Mensagem::Icone::Critico);
}

TEST_F(AcertaBDTest, FailedTableFamilyShowsTheErrorWithoutTitle)
{
    acerta->CriarTabelas(1); // the account map needs the cost-sheet tables
    ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
    const auto& caixa = amb.mensagens.mostradas().first();
    // The error text is a number, then " - ", then a description, and the box has an empty title.
    EXPECT_TRUE(caixa.texto.contains(QRegularExpression("^\\d+ - .+")));
    EXPECT_TRUE(caixa.titulo.isEmpty());
    // The failing family leaves the bar at 90, short of the maximum of 100.
    EXPECT_EQ(barra()->value(), 90);

    amb.mensagens.limpa();
    // Once family 0 has run, Linha_Planilha holds 18 rows and no message is shown.
    acerta->CriarTabelas(0);
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    EXPECT_EQ(amb.escalar("SELECT count(*) FROM Linha_Planilha").toInt(), 18);
}

} // namespace
