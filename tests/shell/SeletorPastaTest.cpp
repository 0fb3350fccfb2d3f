#include "shell/SeletorPasta.h"
#include "support/QtGtest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// The names the tree shows under its current folder, once they have come in.
QStringList filhos(QTreeView* arvore, int esperados)
{
    QStringList nomes;
    EXPECT_TRUE(QTest::qWaitFor([&] { return arvore->model()->rowCount(arvore->currentIndex()) >= esperados; }));
    for (int i = 0; i < arvore->model()->rowCount(arvore->currentIndex()); ++i)
        nomes << arvore->model()->index(i, 0, arvore->currentIndex()).data().toString();
    nomes.sort();
    return nomes;
}

TEST(SeletorPastaTest, FoldersOnlyAndTheChosenOneIsTheCurrentPath)
{
    QTemporaryDir pasta;
    QDir(pasta.path()).mkdir(QStringLiteral("Envio"));
    QDir(pasta.path()).mkdir(QStringLiteral("Outra"));
    QFile(QDir(pasta.path()).filePath(QStringLiteral("arquivo.txt"))).open(QIODevice::WriteOnly);

    SeletorPasta seletor;
    seletor.resize(400, 300);
    seletor.show();
    ASSERT_TRUE(seletor.setPath(pasta.path()));
    EXPECT_EQ(seletor.Path(), pasta.path());
    auto* arvore = seletor.arvore();
    EXPECT_EQ(filhos(arvore, 2), QStringList({ QStringLiteral("Envio"), QStringLiteral("Outra") }));

    // A file or a missing folder is no path; the current one stays.
    EXPECT_FALSE(seletor.setPath(QDir(pasta.path()).filePath(QStringLiteral("arquivo.txt"))));
    EXPECT_FALSE(seletor.setPath(QDir(pasta.path()).filePath(QStringLiteral("falta"))));
    EXPECT_EQ(seletor.Path(), pasta.path());

    // The user clicks a folder.
    QModelIndex outra;
    for (int i = 0; i < arvore->model()->rowCount(arvore->currentIndex()); ++i)
        if (arvore->model()->index(i, 0, arvore->currentIndex()).data().toString() == QStringLiteral("Outra"))
            outra = arvore->model()->index(i, 0, arvore->currentIndex());
    ASSERT_TRUE(outra.isValid());
    arvore->scrollTo(outra);
    QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualRect(outra).center());
    EXPECT_EQ(seletor.Path(), QDir(pasta.path()).filePath(QStringLiteral("Outra")));
}

// The model sorts each folder's rows after they came in, moving the current folder out of view;
// the tree brings it back until the user moves the tree himself.
TEST(SeletorPastaTest, CurrentFolderStaysInViewUntilTheUserScrolls)
{
    QTemporaryDir pasta;
    QDir raiz(pasta.path());
    for (int i = 0; i < 60; ++i)
        raiz.mkdir(QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0')));
    const QString escolhida = raiz.filePath(QStringLiteral("p59"));

    SeletorPasta seletor;
    seletor.resize(300, 150);
    seletor.show();
    ASSERT_TRUE(seletor.setPath(escolhida));
    auto* arvore = seletor.arvore();
    const auto visivel
        = [arvore] { return arvore->viewport()->rect().intersects(arvore->visualRect(arvore->currentIndex())); };
    // Every folder in and sorted, and the tree taller than its window.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QModelIndex pai = arvore->currentIndex().parent();
        return arvore->model()->rowCount(pai) == 60
            && arvore->model()->index(0, 0, pai).data().toString() == QStringLiteral("p00")
            && arvore->verticalScrollBar()->maximum() > 0 && visivel();
    }));

    // A re-sort that leaves the tree elsewhere.
    arvore->scrollToTop();
    ASSERT_FALSE(visivel());
    Q_EMIT arvore->model()->layoutChanged();
    EXPECT_TRUE(visivel());

    // Once the user has scrolled, the tree stays where he put it.
    arvore->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    ASSERT_FALSE(visivel());
    Q_EMIT arvore->model()->layoutChanged();
    EXPECT_FALSE(visivel());
}

// The chosen folder disappears from the tree (removed, a medium pulled): it stays the target and
// the tree shows no other folder as chosen, until the user chooses one.
TEST(SeletorPastaTest, ChosenFolderThatDisappearsStaysTheTarget)
{
    for (bool irmas : { true, false }) {
        SCOPED_TRACE(irmas ? "with sisters" : "only child");
        QTemporaryDir pasta;
        QDir raiz(pasta.path());
        raiz.mkdir(QStringLiteral("Envio"));
        if (irmas) {
            raiz.mkdir(QStringLiteral("Antes"));
            raiz.mkdir(QStringLiteral("Depois"));
        }
        const QString escolhida = raiz.filePath(QStringLiteral("Envio"));

        SeletorPasta seletor;
        seletor.resize(400, 300);
        seletor.show();
        ASSERT_TRUE(seletor.setPath(escolhida));
        auto* arvore = seletor.arvore();
        // Other folders come and go in the temporary folder's parent meanwhile.
        const QPersistentModelIndex pai = arvore->currentIndex().parent();
        ASSERT_TRUE(QTest::qWaitFor([&] { return arvore->model()->rowCount(pai) == (irmas ? 3 : 1); }));

        ASSERT_TRUE(raiz.rmdir(QStringLiteral("Envio")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return arvore->model()->rowCount(pai) == (irmas ? 2 : 0); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(seletor.Path(), escolhida);
        EXPECT_FALSE(arvore->currentIndex().isValid());
        EXPECT_TRUE(arvore->selectionModel()->selectedIndexes().isEmpty());

        // The user's next choice is the target.
        const QModelIndex outra = irmas ? arvore->model()->index(0, 0, pai) : QModelIndex(pai);
        arvore->scrollTo(outra);
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualRect(outra).center());
        EXPECT_EQ(seletor.Path(), irmas ? raiz.filePath(QStringLiteral("Antes")) : pasta.path());
    }
}

} // namespace
