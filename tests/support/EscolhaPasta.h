#pragma once

#include "shell/SeletorPasta.h"

#include <QAbstractItemView>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

// The user opens the folder pai in the tree and clicks its subfolder nome, which becomes the
// chosen folder (the tree reads subfolders in the background).
inline void EscolheNaArvore(SeletorPasta* pastas, const QString& pai, const QString& nome)
{
    auto* arvore = pastas->arvore();
    ASSERT_TRUE(pastas->setPath(pai));
    QModelIndex indice;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto* m = arvore->model();
        for (int i = 0; i < m->rowCount(arvore->currentIndex()); ++i) {
            const auto filho = m->index(i, 0, arvore->currentIndex());
            if (filho.data().toString() == nome) {
                indice = filho;
                return true;
            }
        }
        return false;
    })) << nome.toStdString();
    arvore->scrollTo(indice);
    QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualRect(indice).center());
}
