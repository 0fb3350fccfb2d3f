#include "shell/ComboSelecao.h"
#include "shell/ListaSelecao.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Both selection lists behave alike; each test runs on the combo and on the list box.
template <class Lista> class SelecaoTest : public ::testing::Test {
protected:
    SelecaoTest()
    {
        QObject::connect(&lista, &Lista::Click, [this] { cliques.append(lista.ListIndex()); });
        lista.AddItem(QStringLiteral("Alfa"), 10);
        lista.AddItem(QStringLiteral("Beta"), 20);
        lista.AddItem(QStringLiteral("Gama"), 20);
    }
    Lista lista;
    // The selection seen by each Click, in order.
    QList<int> cliques;
};

using Listas = ::testing::Types<ComboSelecao, ListaSelecao>;
TYPED_TEST_SUITE(SelecaoTest, Listas);

TYPED_TEST(SelecaoTest, FillingAndEmptyingSelectNothingAndRaiseNoClick)
{
    EXPECT_EQ(this->lista.ListIndex(), -1);
    EXPECT_EQ(this->lista.ListCount(), 3);
    EXPECT_EQ(this->lista.ItemData(0), 10);
    EXPECT_EQ(this->lista.List(1), QStringLiteral("Beta"));
    EXPECT_TRUE(this->lista.Text().isEmpty());

    this->lista.setListIndex(1);
    this->lista.Clear();
    EXPECT_EQ(this->lista.ListIndex(), -1);
    EXPECT_EQ(this->lista.ListCount(), 0);
    this->lista.AddItem(QStringLiteral("Delta"), 5);
    EXPECT_EQ(this->lista.ListIndex(), -1);
    EXPECT_EQ(this->cliques, QList<int>({ 1 }));
}

TYPED_TEST(SelecaoTest, CodeSelectionRunsClickBeforeReturning)
{
    QStringList ordem;
    QObject::connect(&this->lista, &TypeParam::Click,
        [&] { ordem << QStringLiteral("clique %1 %2").arg(this->lista.ListIndex()).arg(this->lista.Text()); });
    this->lista.setListIndex(2);
    ordem << QStringLiteral("depois");
    EXPECT_EQ(ordem, QStringList({ QStringLiteral("clique 2 Gama"), QStringLiteral("depois") }));
    EXPECT_EQ(this->lista.dadoSelecionado(), 20);
}

TYPED_TEST(SelecaoTest, ClickOnlyWhenTheSelectionChanges)
{
    this->lista.setListIndex(-1); // none to none
    this->lista.setListIndex(0);
    this->lista.setListIndex(0); // same item
    this->lista.setListIndex(-1); // item to none
    this->lista.setListIndex(7); // outside the list: none, unchanged
    EXPECT_EQ(this->cliques, QList<int>({ 0, -1 }));
}

TYPED_TEST(SelecaoTest, SelectByDatumTakesTheFirstMatch)
{
    EXPECT_TRUE(this->lista.selecionaDado(20));
    EXPECT_EQ(this->lista.ListIndex(), 1);
    EXPECT_FALSE(this->lista.selecionaDado(99));
    EXPECT_EQ(this->lista.ListIndex(), 1);
    EXPECT_EQ(this->cliques, QList<int>({ 1 }));
}

TYPED_TEST(SelecaoTest, UserChoiceRaisesClick)
{
    this->lista.show();
    this->lista.setFocus();
    QTest::keyClick(&this->lista, Qt::Key_Down);
    EXPECT_EQ(this->lista.ListIndex(), 0);
    EXPECT_EQ(this->cliques, QList<int>({ 0 }));
}

// Tabbing into the list selects nothing; the first key press then picks the first item.
TYPED_TEST(SelecaoTest, FocusAloneSelectsNothing)
{
    QWidget janela;
    auto* antes = new QLineEdit(&janela);
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(antes);
    layout->addWidget(&this->lista);
    // The list belongs to the fixture: it leaves the window before the window goes.
    struct Devolve {
        QWidget& lista;
        ~Devolve() { lista.setParent(nullptr); }
    } devolve { this->lista };
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    antes->setFocus();
    QTest::keyClick(antes, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &this->lista);
    EXPECT_FALSE(this->lista.temSelecao());
    EXPECT_TRUE(this->cliques.isEmpty());

    QTest::keyClick(&this->lista, Qt::Key_Down);
    EXPECT_EQ(this->lista.ListIndex(), 0);
    EXPECT_EQ(this->cliques, QList<int>({ 0 }));
}

// A handler that refuses the change just made puts the list back, by code or by the user,
// without a Click of its own.
TEST(ComboSelecao, RefusedChangeGoesBackWithoutClick)
{
    ComboSelecao lista;
    for (const char* t : { "Alfa", "Beta", "Gama" })
        lista.AddItem(QString::fromLatin1(t));
    QList<int> cliques;
    bool recusa = false;
    QObject::connect(&lista, &ComboSelecao::Click, [&] {
        cliques << lista.ListIndex();
        if (recusa)
            lista.voltaEscolhaAnterior();
    });
    lista.setListIndex(1);
    recusa = true;
    lista.setListIndex(2);
    EXPECT_EQ(lista.ListIndex(), 1);

    lista.show();
    lista.setFocus();
    QTest::keyClick(&lista, Qt::Key_Up);
    EXPECT_EQ(lista.ListIndex(), 1);
    recusa = false;
    QTest::keyClick(&lista, Qt::Key_Up);
    EXPECT_EQ(lista.ListIndex(), 0);
    EXPECT_EQ(cliques, QList<int>({ 1, 2, 0, 0 }));

    // Refilled, the list has no earlier choice to go back to.
    lista.Clear();
    lista.AddItem(QStringLiteral("Delta"));
    lista.voltaEscolhaAnterior();
    EXPECT_EQ(lista.ListIndex(), -1);
}

} // namespace
