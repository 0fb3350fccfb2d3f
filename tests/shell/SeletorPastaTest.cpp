#include "shell/SeletorPasta.h"
#include "support/QtGtest.h"

#include <QDir>
#include <QFile>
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

} // namespace
