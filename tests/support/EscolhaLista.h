#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

// The user opens the drop-down list and clicks the item with the text; unless the click's
// handler may take the choice back, the item is then the current one.
inline void EscolheNaLista(QComboBox* lista, const QString& texto, bool fica = true)
{
    const int i = lista->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    lista->showPopup();
    auto* vista = lista->view();
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(vista->model()->index(i, 0)).center());
    if (fica) {
        ASSERT_EQ(lista->currentIndex(), i);
    }
}
