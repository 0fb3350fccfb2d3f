/*
 * Exercises the main MDI window. It covers the menu bar and submenus by object name and caption,
 * and the four guarded entries whose enabled state follows the database. It also covers the Sair
 * question, the close box, the About dialog and the help launch. defineAbertura replaces what a
 * menu entry opens with a test function that receives the parent widget. Each test can thus change
 * the database while a screen would be open, then see the menus re-checked after it.
 */
#include "support/AmbienteTeste.h"

#include "platform/Programa.h"
#include "shell/MDITabulor.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class MDITabulorTest : public TesteComBanco {
protected:
    // A fresh window per test; the guarded entries are only re-checked once a test calls show.
    MDITabulor janela;

    QAction* entrada(const char* nome) { return janela.findChild<QAction*>(nome); }
    // Names and captions of the entries of a menu, in order ("-" for a separator).
    QStringList entradas(const QList<QAction*>& acoes)
    {
        QStringList r;
        for (QAction* a : acoes)
            r << a->objectName() + '=' + (a->isSeparator() ? QStringLiteral("-") : a->text());
        return r;
    }
    QStringList submenu(const char* nome) { return entradas(janela.findChild<QMenu*>(nome)->actions()); }
    // Enabled state of the four guarded entries, in menu bar order.
    QList<bool> guardadas()
    {
        QList<bool> r;
        for (const char* nome : { "mnuEmpresaEquipamento", "mnuMovimentacao", "mnuPendencia", "mnuGerar" })
            r << entrada(nome)->isEnabled();
        return r;
    }
};

TEST_F(MDITabulorTest, MenusInDisplayOrder)
{
    EXPECT_EQ(janela.windowTitle(), "Tabulor - QEV");
    EXPECT_FALSE(janela.windowIcon().isNull());
    EXPECT_EQ(entradas(janela.menuBar()->actions()),
        QStringList({ "mnArquivo=&Arquivo", "mnuEmpresaEquipamento=&Empresa X Equipamento",
            QStringLiteral("mnuMovimentacao=&Lançamento"), QStringLiteral("mnuPendencia=&Pendências"),
            "mnuGerar=&Gerar", "mnuAcao=A&juda" }));
    EXPECT_EQ(submenu("mnArquivo"),
        QStringList({ QStringLiteral("mnuArea=Área"), "mnuEquipamento=Equipamentos", "mnuEmpresa=Empresa",
            QStringLiteral("mnuServico=Serviço"), "mnuLinha=Linha", "mnuSeparador=-", "mnuSar=Sair" }));
    EXPECT_EQ(submenu("mnuMovimentacao"),
        QStringList({ QStringLiteral("mnuEntrada=Dados Econômicos"),
            QStringLiteral("mnuDadosEstatisticos=Dados Estatísticos"), "mnuOperacional=Outras Operacionais" }));
    EXPECT_EQ(submenu("mnuAcao"), QStringList({ "mnuSobre=Sobre", "mnuAjuda=Manual do Sistema" }));
    EXPECT_EQ(guardadas(), QList<bool>({ true, true, true, true })) << "all enabled before the first show";
}

TEST_F(MDITabulorTest, MenusFollowTheDatabaseEachTimeAScreenCloses)
{
    // Brings the database to the upgraded layout, so EmpresaEquipamentoTipo exists for the probe.
    amb.atualizaEsquema();
    QList<QWidget*> pais;
    janela.defineAbertura("mnuEmpresa", [&](QWidget* pai) {
        pais << pai;
        amb.executa("INSERT INTO Empresa (nomeEmpresa) VALUES ('A')");
    });
    janela.defineAbertura("mnuEmpresaEquipamento", [&](QWidget* pai) {
        pais << pai;
        amb.executa("INSERT INTO Equipamento (icao) VALUES ('B737')");
        amb.executa("INSERT INTO EmpresaEquipamentoTipo VALUES (1, 1, 'PAX')");
    });
    janela.defineAbertura("mnuGerar", [&](QWidget*) { amb.executa("DELETE FROM EmpresaEquipamentoTipo"); });

    janela.show();
    // No company and no type rows: every guarded entry starts disabled.
    EXPECT_EQ(guardadas(), QList<bool>({ false, false, false, false }));
    entrada("mnuEntrada")->trigger(); // nothing wired: opens nothing
    EXPECT_EQ(guardadas(), QList<bool>({ false, false, false, false }));
    // A company row alone enables only Empresa X Equipamento. Once equipment and a type row exist,
    // all four are on. Deleting the type rows turns the last three off again, while the company
    // keeps the first on.
    entrada("mnuEmpresa")->trigger();
    EXPECT_EQ(guardadas(), QList<bool>({ true, false, false, false }));
    entrada("mnuEmpresaEquipamento")->trigger();
    EXPECT_EQ(guardadas(), QList<bool>({ true, true, true, true }));
    entrada("mnuGerar")->trigger();
    EXPECT_EQ(guardadas(), QList<bool>({ true, false, false, false }));
    // Both hooks that record their parent got the main window; mnuGerar's hook ignores its
    // argument.
    EXPECT_EQ(pais, QList<QWidget*>({ &janela, &janela }));
    for (const char* nome : { "mnArquivo", "mnuArea", "mnuSar", "mnuAcao", "mnuSobre", "mnuAjuda" })
        EXPECT_TRUE(entrada(nome)->isEnabled()) << nome;
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
}

TEST_F(MDITabulorTest, FailingProbeLeavesTheMenusUsable)
{
    // The shipped layout has no company equipment types to probe.
    janela.show();
    // Without the upgrade the probe fails. The first entry is off with no company, the other three
    // are left enabled, and no message is shown.
    EXPECT_EQ(guardadas(), QList<bool>({ false, true, true, true }));
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
}

TEST_F(MDITabulorTest, SairAsksAndEndsOnlyOnYes)
{
    janela.show();
    // The recorded message box answers No to the next question, so the window stays open.
    amb.mensagens.respondeNao();
    entrada("mnuSar")->trigger();
    ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
    const auto& pergunta = amb.mensagens.mostradas().first();
    EXPECT_EQ(pergunta.texto, QStringLiteral("Confirma a finalização do sistema?"));
    EXPECT_EQ(pergunta.icone, Mensagem::Icone::Pergunta);
    EXPECT_EQ(pergunta.botoes, Mensagem::Botoes::SimNao);
    EXPECT_EQ(pergunta.padrao, Mensagem::Resposta::Sim);
    EXPECT_TRUE(janela.isVisible());

    amb.mensagens.respondeSim();
    // Called directly after a Yes; ending the program shows up as a thrown Encerrado.
    EXPECT_THROW(janela.Sair(), Programa::Encerrado);
}

TEST_F(MDITabulorTest, CloseBoxEndsWithoutAQuestion)
{
    janela.show();
    EXPECT_TRUE(janela.close());
    EXPECT_FALSE(janela.isVisible());
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
}

TEST_F(MDITabulorTest, AboutAndTheManual)
{
    janela.show();
    QString titulo;
    // The About box is modal, so trigger below returns only once it closes. This timer runs inside
    // its loop, reads the title and presses OK.
    QTimer::singleShot(0, [&] {
        QWidget* sobre = QApplication::activeModalWidget();
        ASSERT_NE(sobre, nullptr);
        titulo = sobre->windowTitle();
        sobre->findChild<QPushButton*>("BtOK")->click();
    });
    entrada("mnuSobre")->trigger();
    EXPECT_EQ(titulo, "Sobre o Aplicativo");

    QTest::keyClick(&janela, Qt::Key_F1);
    EXPECT_TRUE(amb.ajudas.isEmpty()) << "F1 does nothing in the main window";

    entrada("mnuAjuda")->trigger();
    ASSERT_EQ(amb.ajudas.size(), 1);
    // The help is launched with a context id and the help file in the fixture's folder; amb.ajudas
    // records the launch in place of running it.
    EXPECT_EQ(amb.ajudas.first().argumentos, QStringList({ "--contextid=10001", amb.pasta() + "/TabulorHelp.chm" }));

    // Without the help file nothing opens and nothing is reported.
    ASSERT_TRUE(QFile::remove(amb.pasta() + "/TabulorHelp.chm"));
    entrada("mnuAjuda")->trigger();
    EXPECT_EQ(amb.ajudas.size(), 1);
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
}

} // namespace
