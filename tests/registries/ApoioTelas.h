#pragma once

// Driving the registry screens the way a user does.

#include "support/EscolhaLista.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <ostream>

template <class T> T* controle(const QWidget& tela, const QString& nome)
{
    auto* c = tela.findChild<T*>(nome);
    EXPECT_NE(c, nullptr) << "controle " << nome.toStdString();
    return c;
}

// Shown and active, so focus moves as on a desktop.
inline void mostra(QWidget& tela)
{
    tela.show();
    tela.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&tela));
}

inline void clica(const QWidget& tela, const QString& nome)
{
    QTest::mouseClick(controle<QWidget>(tela, nome), Qt::LeftButton);
}

inline void digita(const QWidget& tela, const QString& nome, const QString& texto)
{
    auto* campo = controle<QLineEdit>(tela, nome);
    campo->setFocus();
    campo->selectAll();
    // QTest knows keys for ASCII only; other letters go as typed text.
    for (const QChar letra : texto) {
        if (letra.unicode() < 128)
            QTest::keyClick(campo, letra.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(letra), Qt::NoModifier);
    }
}

// One key press that yields the whole text at the cursor, as a keyboard or an input method
// gives a character outside the basic plane (both halves of the pair at once).
inline void teclaTexto(const QWidget& tela, const QString& nome, const QString& texto)
{
    auto* campo = controle<QLineEdit>(tela, nome);
    campo->setFocus();
    QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, texto, Qt::NoModifier);
}

inline void enter(const QWidget& tela, const QString& nome)
{
    QTest::keyClick(controle<QWidget>(tela, nome), Qt::Key_Return);
}

inline QString texto(const QWidget& tela, const QString& nome)
{
    if (auto* campo = tela.findChild<QLineEdit*>(nome))
        return campo->text();
    return controle<QLabel>(tela, nome)->text();
}

// A click on the list's line.
inline void escolhe(const QWidget& tela, const QString& lista, int linha)
{
    auto* l = controle<QListWidget>(tela, lista);
    ASSERT_LT(linha, l->count());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(linha)).center());
}

// A click on the tick box of the list's line.
inline void clicaMarca(QListWidget* lista, QListWidgetItem* item)
{
    QStyleOptionViewItem opcao;
    opcao.initFrom(lista);
    opcao.rect = lista->visualItemRect(item);
    opcao.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect caixa = lista->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, lista);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, caixa.center());
}

inline QStringList linhas(const QWidget& tela, const QString& lista)
{
    QStringList r;
    auto* l = controle<QListWidget>(tela, lista);
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

inline QString focado()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Enabled state of BtExcluir, BtSalvar and BtNovo.
struct Botoes {
    bool excluir;
    bool salvar;
    bool novo;
    bool operator==(const Botoes&) const = default;
};
inline void PrintTo(const Botoes& b, std::ostream* os)
{
    *os << "{excluir " << b.excluir << ", salvar " << b.salvar << ", novo " << b.novo << '}';
}
inline Botoes botoes(const QWidget& tela)
{
    return { controle<QToolButton>(tela, "BtExcluir")->isEnabled(),
        controle<QToolButton>(tela, "BtSalvar")->isEnabled(), controle<QToolButton>(tela, "BtNovo")->isEnabled() };
}
constexpr Botoes aoCarregar { false, false, true };
constexpr Botoes aoEscolher { true, true, true };
constexpr Botoes aoDigitarNovo { false, true, false };
constexpr Botoes aposGravar { false, false, true };
