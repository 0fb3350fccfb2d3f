#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

// The user opens the drop-down list and clicks the item with the text.
inline void EscolheNaLista(QComboBox* lista, const QString& texto)
{
    const int i = lista->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    lista->showPopup();
    auto* vista = lista->view();
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(vista->model()->index(i, 0)).center());
    ASSERT_EQ(lista->currentIndex(), i);
}
