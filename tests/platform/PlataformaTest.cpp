/*
 * Tests platform pieces: the message boxes from Mensagem, the position ImpressoraGravadora keeps
 * as it records printed lines, and the lock InstanciaUnica holds. Mensagem's calls block until
 * their box closes, so each message-box case answers from a zero-delay timer. That timer fires
 * only once the box's own event loop runs.
 */
#include "platform/ImpressoraGravadora.h"
#include "platform/InstanciaUnica.h"
#include "platform/Mensagem.h"
#include "support/QtGtest.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(Mensagem, ProductionBoxCarriesTheProgramTitleAndPortugueseButtons)
{
    QTranslator traducao;
    ASSERT_TRUE(traducao.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QApplication::installTranslator(&traducao);

    QString titulo, texto;
    QStringList botoes;
    // Runs inside the modal loop of the box that pergunta opens; clicking No ends that loop and
    // makes pergunta return false.
    QTimer::singleShot(0, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caixa, nullptr);
        titulo = caixa->windowTitle();
        texto = caixa->text();
        for (auto* b : caixa->buttons())
            botoes << b->text().remove(u'&');
        caixa->button(QMessageBox::No)->click();
    });
    const bool sim = Mensagem::pergunta(QStringLiteral("Confirma?\rDeseja continuar?"));
    // Removed right away so later cases see Qt's untranslated button texts.
    QApplication::removeTranslator(&traducao);

    EXPECT_FALSE(sim);
    EXPECT_EQ(titulo, QStringLiteral("KORVEL - Tabulor"));
    // The CR in the message is expected to reach the box as a line feed.
    EXPECT_EQ(texto, QStringLiteral("Confirma?\nDeseja continuar?"));
    EXPECT_TRUE(botoes.contains(QStringLiteral("Sim")));
    EXPECT_TRUE(botoes.contains(QStringLiteral("Não")));
}

TEST(Mensagem, BoxOutlivesTheActiveWindowThatDeletesItselfUnderIt)
{
    // A splash whose timer closes it while the box is open.
    QPointer<QWidget> janela = new QWidget;
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));

    // Starts non-null, so the check at the end proves the box really had no parent widget.
    QWidget* paiDaCaixa = janela;
    bool respondida = false;
    QTimer::singleShot(0, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caixa, nullptr);
        paiDaCaixa = caixa->parentWidget();
        // Closing deletes the window because of WA_DeleteOnClose. The second timer checks 20 ms
        // later that the box was not deleted along with it.
        janela->close();
        QTimer::singleShot(20, [&] {
            auto* ainda = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(ainda, nullptr) << "the box went with the window";
            respondida = true;
            ainda->button(QMessageBox::Ok)->click();
        });
    });
    Mensagem::critico(QStringLiteral("Não foi possível carregar o sistema."));
    EXPECT_TRUE(respondida);
    EXPECT_EQ(paiDaCaixa, nullptr);
    // The QPointer has gone null, so the window was really deleted while the box stayed open.
    EXPECT_TRUE(janela.isNull());
}

TEST(ImpressoraGravadora, PrintMovesThePositionAsThePrinterObjectDid)
{
    // The expected numbers fit 100 per character across and 200 per line down. "ab" kept on its
    // line gives X 200; "c" then ends the line, giving Y 200; "d\r\ne" adds two lines, giving Y
    // 600.
    ImpressoraGravadora imp(1000, 2000, 100, 200);
    imp.imprime(QStringLiteral("ab"), true);
    EXPECT_DOUBLE_EQ(imp.currentX(), 200);
    EXPECT_DOUBLE_EQ(imp.currentY(), 0);
    imp.imprime(QStringLiteral("c"));
    EXPECT_DOUBLE_EQ(imp.currentX(), 0);
    EXPECT_DOUBLE_EQ(imp.currentY(), 200);
    imp.imprime(QStringLiteral("d\r\ne"));
    EXPECT_DOUBLE_EQ(imp.currentY(), 600);
    EXPECT_DOUBLE_EQ(imp.alturaTexto(QStringLiteral("x\r\ny")), 400);
    imp.novaPagina();
    EXPECT_EQ(imp.pagina(), 2);
    EXPECT_DOUBLE_EQ(imp.currentY(), 0);
    // Page 1's lines: "ab" and "c" join into "abc" because the first print kept the line open.
    EXPECT_EQ(imp.linhas(1), (QStringList { "abc", "d", "e" }));
}

TEST(InstanciaUnica, SecondHolderOfTheLockIsRefused)
{
    QTemporaryDir pasta;
    const QString trava = pasta.filePath(QStringLiteral("t.lock"));
    InstanciaUnica primeira(trava);
    ASSERT_TRUE(primeira.adquire());
    InstanciaUnica segunda(trava);
    EXPECT_FALSE(segunda.adquire());
    // The holder that already has the lock still succeeds when it acquires again.
    EXPECT_TRUE(primeira.adquire());
}

} // namespace
