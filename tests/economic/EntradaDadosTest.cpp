/*
 * Drives the EntradaDados screen against the seeded test database, reaching its widgets by object
 * name the way a user would. Messages and help calls the screen makes are recorded in amb, and
 * answers queued there with respondeSim or respondeNao reply to the screen's questions in order.
 * Helpers give focus before a choice, and they move the focus away after typing the month so the
 * check on leaving runs. Tests follow a header through its fields to the sheet, switch between
 * inclusion and the browse or totals modes through FL_INCLUSAO_FORM and FL_OPCAO_BUSCA, and check
 * the sheet's layout and the enabled state of each control.
 */
#include "economic/EntradaDados.h"
#include "CadastroTeste.h"
#include "shell/ComboSelecao.h"
#include "shell/GradeFlex.h"
#include "shell/Sistema.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// This background is expected on heading rows and on italic label cells of the sheet, and is
// compared through cellBackColor.
const QColor Destaque(0, 192, 192);

class EntradaDadosTest : public TesteComBanco {
protected:
    // Network codes 1 and 2 match the LstRede data values the tests pick: 1 takes the domestic
    // path with no area or line, and 2 takes the international one.
    void SetUp() override
    {
        insereCadastro(amb);
        Sistema::CodRedeDomestica() = 1;
        Sistema::CodRedeInternacional() = 2;
    }
    // The screen is destroyed first, while the codes are still set, and then the codes return to 0
    // so they do not carry into the next test.
    void TearDown() override
    {
        tela.reset();
        Sistema::CodRedeDomestica() = 0;
        Sistema::CodRedeInternacional() = 0;
    }

    // The screen shown and active, as the menu leaves it.
    void abre()
    {
        tela = std::make_unique<EntradaDados>();
        tela->show();
        tela->activateWindow();
        // Focus checks through foco() need the window to be active. A failed wait ends only this
        // helper, and processEvents then lets work queued by show run before the test looks at the
        // widgets.
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
        QCoreApplication::processEvents();
    }

    // Each lookup uses the screen's object names, and titulo reads the label that names the browse
    // mode.
    ComboSelecao* lista(const char* nome) const { return tela->findChild<ComboSelecao*>(QString::fromUtf8(nome)); }
    QPushButton* botao(const char* nome) const { return tela->findChild<QPushButton*>(QString::fromUtf8(nome)); }
    QLineEdit* mes() const { return tela->findChild<QLineEdit*>(QStringLiteral("TxMesAno")); }
    GradeFlex* grade() const { return tela->findChild<GradeFlex*>(QStringLiteral("GridDados")); }
    QString titulo() const { return tela->findChild<QLabel*>(QStringLiteral("LblTitulo"))->text(); }
    QWidget* foco() const { return QApplication::focusWidget(); }

    // The user picks an item: the list takes the focus, then the item.
    void escolhe(const char* nome, int dado)
    {
        auto* l = lista(nome);
        l->setFocus();
        // selecionaDado finds the item by its data value, not its row, and a value no item carries
        // fails the assertion.
        ASSERT_TRUE(l->selecionaDado(dado)) << nome << " " << dado;
    }
    void escolheEmpresa(int codigo) { escolhe("LstEmpresa", codigo); }
    // Types the month and leaves the box.
    void digitaMes(const QString& digitos)
    {
        mes()->setFocus();
        // With the cursor at the start, the digits fill the input mask from its first slot. For
        // example, "052007" gives 05/2007.
        mes()->setCursorPosition(0);
        QTest::keyClicks(mes(), digitos);
        // Moving the focus away is what makes the screen check the month box.
        lista("LstRede")->setFocus();
    }
    // Chooses the equipment item afresh (its Click builds the sheet).
    void escolheEquipamento(int indice = 0)
    {
        // Going through -1 first means the chosen index is always a change from the current one,
        // even when the same index is picked twice.
        lista("LstEquipamento")->setListIndex(-1);
        lista("LstEquipamento")->setListIndex(indice);
    }
    // A new domestic header of company 1, month 05/2007, service "Regular".
    void cabecalhoDomestico()
    {
        escolheEmpresa(1);
        digitaMes(QStringLiteral("052007"));
        // Network 1 is the domestic one, so the header is complete once the service is chosen.
        escolhe("LstRede", 1);
        escolhe("LstServico", 1);
    }
    bool habilitado(const char* nome) const { return tela->findChild<QWidget*>(QString::fromUtf8(nome))->isEnabled(); }
    // isHidden reports the widget's own shown or hidden state, so visivel answers the same way
    // whether or not a parent is shown.
    bool visivel(const char* nome) const { return !tela->findChild<QWidget*>(QString::fromUtf8(nome))->isHidden(); }

    // The screen is null until abre() runs, and FailedLoadClosesTheScreenWithItsOwnMessage builds
    // its own screen instead.
    std::unique_ptr<EntradaDados> tela;
};

TEST_F(EntradaDadosTest, OpensInAFreshInclusionMode)
{
    abre();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Dados Econômicos"));
    EXPECT_EQ(tela->size(), QSize(714, 576));
    EXPECT_TRUE(tela->FL_INCLUSAO_FORM);
    EXPECT_EQ(tela->FL_OPCAO_BUSCA, 0);
    EXPECT_EQ(lista("LstEmpresa")->ListCount(), 3);
    EXPECT_EQ(lista("LstEmpresa")->ListIndex(), -1);
    EXPECT_EQ(lista("LstRede")->ListCount(), 2);
    // With no text, the masked month box shows only its placeholders.
    EXPECT_EQ(mes()->displayText(), QStringLiteral("__/____"));
    EXPECT_TRUE(visivel("TxMesAno") && !habilitado("TxMesAno"));
    EXPECT_FALSE(visivel("LstMesAno"));
    // In a fresh inclusion, only the company list and the New, Cancel and Search buttons work;
    // every other control waits for a company.
    for (const char* n : { "LstRede", "LstArea", "LstLinha", "LstServico", "LstEquipamento", "BtExcluir", "BtSalvar",
             "cmdImprimir", "BtMaximizar" })
        EXPECT_FALSE(habilitado(n)) << n;
    for (const char* n : { "LstEmpresa", "BtNovo", "BtCancelar", "BtProcurar" })
        EXPECT_TRUE(habilitado(n)) << n;
    EXPECT_FALSE(visivel("GridDados"));
    // Maximize is shown but disabled until a sheet exists.
    EXPECT_TRUE(visivel("BtMaximizar"));
    EXPECT_FALSE(visivel("BtMinimizar"));
    EXPECT_EQ(botao("BtProcurar")->toolTip(), QStringLiteral("Procurar"));
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());

    // Shift+F1 must not open help. A plain F1 on the company list makes exactly one help call,
    // whose arguments contain 10010.
    QTest::keyClick(lista("LstEmpresa"), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(amb.ajudas.isEmpty());
    QTest::keyClick(lista("LstEmpresa"), Qt::Key_F1);
    ASSERT_EQ(amb.ajudas.size(), 1);
    EXPECT_TRUE(amb.ajudas[0].argumentos.join(u' ').contains(QStringLiteral("10010")));
}

TEST_F(EntradaDadosTest, WithoutAnyCompanyTheScreenOffersNothing)
{
    amb.executa(QStringLiteral("DELETE FROM dadoEconomico_Cabecalho"));
    amb.executa(QStringLiteral("DELETE FROM EmpresaEquipamentoTipo"));
    amb.executa(QStringLiteral("DELETE FROM Empresa"));
    abre();
    // With no company rows, one critical message is shown, and even the controls that are normally
    // on at opening stay off.
    ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
    EXPECT_EQ(amb.mensagens.ultimoTexto(),
        QStringLiteral("Não é possível lançar dados Econômicos.\rNenhuma empresa foi cadastrada no sistema."));
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
    for (const char* n : { "LstEmpresa", "BtNovo", "BtCancelar", "BtProcurar", "BtSalvar", "BtExcluir" })
        EXPECT_FALSE(habilitado(n)) << n;
}

// A load that fails closes the screen with its own message, and nothing else of the screen runs.
TEST_F(EntradaDadosTest, FailedLoadClosesTheScreenWithItsOwnMessage)
{
    // Renaming Empresa away makes the form's loading fail.
    amb.executa(QStringLiteral("ALTER TABLE Empresa RENAME TO EmpresaAntiga"));
    EntradaDados t;
    // Only a safeguard against a screen that would stay open.
    QTimer::singleShot(10000, &t, &QDialog::accept);
    // exec returns Rejected only when the screen closes itself. The safeguard timer would give
    // Accepted, so a screen that stayed open fails here instead of hanging.
    EXPECT_EQ(t.exec(), QDialog::Rejected);
    // Exactly one text is expected, so no other message of the screen may follow the failure.
    EXPECT_EQ(amb.mensagens.textos(), QStringList({ QStringLiteral("Não foi possível carregar o formulário.") }));
    ASSERT_FALSE(amb.mensagens.mostradas().isEmpty());
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
}

TEST_F(EntradaDadosTest, CompanyChoiceGivesTheInclusionLook)
{
    abre();
    escolheEmpresa(1);
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    EXPECT_EQ(tela->findChild<QLabel*>(QStringLiteral("LblSiglaMoeda"))->text(), QStringLiteral("ASU"));
    EXPECT_TRUE(visivel("TxMesAno") && habilitado("TxMesAno"));
    EXPECT_FALSE(visivel("LstMesAno"));
    EXPECT_EQ(lista("LstMesAno")->ListCount(), 3); // filled although hidden
    for (const char* n : { "LstRede", "LstArea", "LstLinha", "LstServico", "LstEquipamento", "BtSalvar", "BtProcurar" })
        EXPECT_TRUE(habilitado(n)) << n;
    for (const char* n : { "BtExcluir", "BtNovo" })
        EXPECT_FALSE(habilitado(n)) << n;
    // After a company is chosen, the cursor lands on the month box, the next header field.
    EXPECT_EQ(foco(), mes());
    EXPECT_EQ(lista("LstRede")->ListIndex(), -1);

    auto* equipamentos = lista("LstEquipamento");
    ASSERT_EQ(equipamentos->ListCount(), 4);
    EXPECT_EQ(equipamentos->List(0), QStringLiteral("Todos"));
    EXPECT_EQ(equipamentos->ItemData(0), 0);
    EXPECT_EQ(equipamentos->List(2), QStringLiteral("B737  Carga"));
    EXPECT_EQ(equipamentos->List(3), QStringLiteral("B737  PAX"));
    EXPECT_EQ(equipamentos->ItemData(3), 10);
    EXPECT_EQ(equipamentos->ListIndex(), -1);
}

TEST_F(EntradaDadosTest, CompanyWithoutEquipmentTypesIsRefused)
{
    abre();
    // In the seeded data, company 2 has no equipment types. The choice is undone (the index goes
    // back to -1), one information message names the company, and the header stays closed.
    escolheEmpresa(2);
    ASSERT_FALSE(amb.mensagens.mostradas().isEmpty());
    EXPECT_EQ(amb.mensagens.mostradas()[0].texto,
        QStringLiteral("Não existem equipamentos relacionados à Zeta Aérea.\rEntre na tela Empresa x Equipamento e "
                       "informe os seus equipamentos."));
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Informacao);
    EXPECT_EQ(amb.mensagens.mostradas().size(), 1);
    EXPECT_EQ(lista("LstEmpresa")->ListIndex(), -1);
    EXPECT_FALSE(habilitado("LstRede"));
    EXPECT_FALSE(habilitado("TxMesAno"));
    EXPECT_TRUE(habilitado("BtNovo"));
}

TEST_F(EntradaDadosTest, MonthBoxIsCompletedOrRefusedOnLeaving)
{
    abre();
    escolheEmpresa(1);
    // Four digits are completed to a four-digit year: 0307 becomes 03/2007 with no message.
    digitaMes(QStringLiteral("0307"));
    EXPECT_EQ(mes()->displayText(), QStringLiteral("03/2007"));
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());

    mes()->clear();
    // Month 13 is refused when the focus leaves, and the focus is sent back to the month box.
    digitaMes(QStringLiteral("132007"));
    EXPECT_EQ(amb.mensagens.textos(), QStringList({ QStringLiteral("Data inválida") }));
    EXPECT_EQ(foco(), mes());

    amb.mensagens.limpa();
    mes()->clear();
    lista("LstRede")->setFocus(); // an empty box is left alone
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
}

TEST_F(EntradaDadosTest, EnterMovesOnInTheHeader)
{
    abre();
    escolheEmpresa(1);
    lista("LstEmpresa")->setFocus();
    // Enter on the company list moves the focus to the month box, and keypad Enter in the month
    // box moves it on.
    QTest::keyClick(lista("LstEmpresa"), Qt::Key_Return);
    EXPECT_EQ(foco(), mes());
    QTest::keyClick(mes(), Qt::Key_Enter);
    EXPECT_NE(foco(), mes());
}

// Choosing the equipment checks the header first: the first gap, its message and the focus.
TEST_F(EntradaDadosTest, SheetNeedsAFullHeaderInItsOrder)
{
    abre();
    // Each attempt clears the recorded messages and chooses the equipment. A null mensagem means
    // the sheet must be built. Otherwise exactly one information message must appear, the focus
    // must be on the first unfilled field, and the grid must stay hidden.
    const auto tenta = [this](const char* mensagem, QWidget* focado) {
        amb.mensagens.limpa();
        escolheEquipamento();
        if (!mensagem) {
            EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
            return;
        }
        ASSERT_EQ(amb.mensagens.mostradas().size(), 1) << mensagem;
        EXPECT_EQ(amb.mensagens.ultimoTexto(), QString::fromUtf8(mensagem));
        EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Informacao);
        EXPECT_EQ(foco(), focado) << mensagem;
        EXPECT_FALSE(visivel("GridDados"));
    };
    escolheEmpresa(1);
    tenta("Preencha o Mês/Ano corretamente.", mes());
    // A half-filled mask and month 00 count as unfilled, the same as an empty box.
    mes()->setText(QStringLiteral("1_/2007"));
    tenta("Preencha o Mês/Ano corretamente.", mes());
    mes()->setText(QStringLiteral("00/2007"));
    tenta("Preencha o Mês/Ano corretamente.", mes());
    mes()->setText(QStringLiteral("03/2007"));
    tenta("Selecione a Rede.", lista("LstRede"));
    // Network 2 is international, so the service is asked for first, then the area, then the line.
    escolhe("LstRede", 2);
    tenta("Selecione o Serviço.", lista("LstServico"));
    escolhe("LstServico", 1);
    tenta("Selecione a Área.", lista("LstArea"));
    escolhe("LstArea", 1);
    tenta("Selecione a Linha.", lista("LstLinha"));
    escolhe("LstLinha", 2);
    tenta(nullptr, nullptr);
    EXPECT_TRUE(visivel("GridDados"));
}

TEST_F(EntradaDadosTest, DomesticNetworkNeedsNoAreaOrLine)
{
    abre();
    escolheEmpresa(1);
    digitaMes(QStringLiteral("052007"));
    escolhe("LstArea", 1);
    // Picking the domestic network clears an area chosen earlier (its index returns to -1) and
    // disables both the area and line lists.
    escolhe("LstRede", 1);
    EXPECT_FALSE(habilitado("LstArea"));
    EXPECT_FALSE(habilitado("LstLinha"));
    EXPECT_EQ(lista("LstArea")->ListIndex(), -1);
    escolhe("LstServico", 2);
    amb.mensagens.limpa();
    escolheEquipamento();
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    EXPECT_TRUE(visivel("GridDados"));

    // Switching to the international network enables the area list again and hides the sheet that
    // was built for the domestic header.
    escolhe("LstRede", 2);
    EXPECT_TRUE(habilitado("LstArea"));
    EXPECT_FALSE(visivel("GridDados"));
}

TEST_F(EntradaDadosTest, SheetOfAllTypesWithHeadsLooksAndZeros)
{
    abre();
    cabecalhoDomestico();
    escolheEquipamento(0);
    auto* g = grade();
    ASSERT_TRUE(visivel("GridDados"));
    // Column 0 holds the row labels, columns 1 to 3 the company's three equipment types, and
    // column 4 the Total, as the headings in row 0 show.
    ASSERT_EQ(g->Rows(), 37);
    ASSERT_EQ(g->Cols(), 5);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("A320  PAX"));
    EXPECT_EQ(g->TextMatrix(0, 2), QStringLiteral("B737  Carga"));
    EXPECT_EQ(g->TextMatrix(0, 3), QStringLiteral("B737  PAX"));
    EXPECT_EQ(g->TextMatrix(0, 4), QStringLiteral("Total"));
    EXPECT_EQ(g->colWidth(0), 3000);
    EXPECT_EQ(g->colWidth(1), 2400);
    EXPECT_EQ(g->colWidth(4), 3000);
    EXPECT_EQ(g->rowHeight(1), 1);
    EXPECT_EQ(g->TextMatrix(3, 0), QStringLiteral("Passagens"));
    EXPECT_EQ(g->TextMatrix(29, 0), QStringLiteral("Despesas Operacionais"));

    // In every column, row 36 shows a computed 0,00 and row 13 stays blank. Rows 2 and 12 are bold
    // on the highlight colour, while input row 3 is plain.
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(g->TextMatrix(36, c), QStringLiteral("0,00")) << c;
        EXPECT_TRUE(g->TextMatrix(13, c).isEmpty()) << c;
        EXPECT_TRUE(g->cellFontBold(12, c) && g->cellBackColor(12, c) == Destaque) << c;
        EXPECT_TRUE(g->cellFontBold(2, c) && g->cellBackColor(2, c) == Destaque) << c;
        EXPECT_FALSE(g->cellFontBold(3, c)) << c;
    }
    // An input cell of a new sheet starts empty, while the Total column shows 0,00 in the same
    // row.
    EXPECT_TRUE(g->TextMatrix(3, 1).isEmpty());
    EXPECT_EQ(g->TextMatrix(3, 4), QStringLiteral("0,00"));
    EXPECT_TRUE(g->cellFontItalic(24, 0) && g->cellBackColor(24, 0) == Destaque);
    EXPECT_TRUE(g->cellFontBold(35, 0) && !g->cellFontItalic(35, 0));
    EXPECT_EQ(g->cellBackColor(3, 0), QColor(Qt::white));
    EXPECT_EQ(g->Row(), 3); // inclusion: the editor opens on the first input cell
    EXPECT_EQ(g->Col(), 1);
    EXPECT_TRUE(habilitado("cmdImprimir"));
    EXPECT_TRUE(habilitado("BtMaximizar"));

    // Picking one type (index 3) rebuilds the sheet with three columns, with that type's heading
    // in column 1.
    escolheEquipamento(3);
    ASSERT_EQ(g->Cols(), 3);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("B737  PAX"));
}

TEST_F(EntradaDadosTest, ChangedSheetIsDroppedOnlyAfterTheQuestion)
{
    abre();
    escolheEmpresa(1);
    digitaMes(QStringLiteral("052007"));
    escolhe("LstRede", 2);
    escolhe("LstArea", 1);
    escolhe("LstLinha", 1);
    escolhe("LstServico", 1);
    escolheEquipamento();
    ASSERT_TRUE(visivel("GridDados"));
    // The changed flag is set by hand, as an edit in the grid would set it.
    tela->FL_PLANILHA_ALTERADA = true;

    // Answers are queued before the action that asks. Here, No keeps the sheet and the changed
    // flag.
    amb.mensagens.respondeNao();
    escolhe("LstArea", 2);
    EXPECT_EQ(amb.mensagens.ultimoTexto(),
        QStringLiteral("Você alterou informações na Planilha e essas serão perdidas, deseja realmente prosseguir?"));
    EXPECT_TRUE(visivel("GridDados"));
    EXPECT_EQ(lista("LstArea")->ListIndex(), 0); // back to the choice the sheet was built for
    EXPECT_TRUE(tela->FL_PLANILHA_ALTERADA);

    // Yes on the next header change drops the sheet, clears the flag and unselects the equipment.
    // respostasPendentes then shows that every queued answer was used.
    amb.mensagens.respondeSim();
    escolhe("LstLinha", 2);
    EXPECT_FALSE(visivel("GridDados"));
    EXPECT_FALSE(tela->FL_PLANILHA_ALTERADA);
    EXPECT_EQ(lista("LstEquipamento")->ListIndex(), -1);
    EXPECT_FALSE(amb.mensagens.respostasPendentes());
}

TEST_F(EntradaDadosTest, NewClearsTheChangedFlagAndLeavesItselfDisabled)
{
    abre();
    cabecalhoDomestico();
    escolheEquipamento();
    tela->FL_PLANILHA_ALTERADA = true;
    // New is disabled once a company is chosen, so it is enabled by hand to let the click through.
    botao("BtNovo")->setEnabled(true);
    QTest::mouseClick(botao("BtNovo"), Qt::LeftButton);
    // New brings back the fresh inclusion look, with the button disabling itself again and the
    // focus on the company list.
    EXPECT_FALSE(tela->FL_PLANILHA_ALTERADA);
    EXPECT_TRUE(tela->FL_INCLUSAO_FORM);
    EXPECT_EQ(lista("LstEmpresa")->ListIndex(), -1);
    EXPECT_FALSE(visivel("GridDados"));
    for (const char* n : { "BtNovo", "BtSalvar", "BtExcluir", "cmdImprimir", "LstRede", "TxMesAno" })
        EXPECT_FALSE(habilitado(n)) << n;
    EXPECT_TRUE(habilitado("BtProcurar"));
    EXPECT_EQ(foco(), lista("LstEmpresa"));
}

TEST_F(EntradaDadosTest, CancelDiscardsWithoutAsking)
{
    abre();
    cabecalhoDomestico();
    escolheEquipamento();
    tela->FL_PLANILHA_ALTERADA = true;
    amb.mensagens.limpa();
    // Unlike a header change, Cancel drops a changed sheet with no question, so no message is
    // recorded.
    QTest::mouseClick(botao("BtCancelar"), Qt::LeftButton);
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    EXPECT_FALSE(tela->FL_PLANILHA_ALTERADA);
    EXPECT_FALSE(visivel("GridDados"));
    EXPECT_TRUE(habilitado("BtNovo"));
    EXPECT_EQ(foco(), lista("LstEmpresa"));
}

TEST_F(EntradaDadosTest, MaximiseAndMinimiseMoveTheSheet)
{
    abre();
    cabecalhoDomestico();
    escolheEquipamento();
    // Maximize moves the grid to the larger placement and swaps the two buttons. Minimize restores
    // the smaller placement and shows Maximize enabled again.
    QTest::mouseClick(botao("BtMaximizar"), Qt::LeftButton);
    EXPECT_EQ(grade()->geometry(), QRect(8, 112, 625, 401));
    EXPECT_TRUE(visivel("BtMinimizar") && !visivel("BtMaximizar"));
    QTest::mouseClick(botao("BtMinimizar"), Qt::LeftButton);
    EXPECT_EQ(grade()->geometry(), QRect(8, 408, 697, 153));
    EXPECT_TRUE(visivel("BtMaximizar") && habilitado("BtMaximizar"));
}

TEST_F(EntradaDadosTest, StoredDomesticHeaderAnsweredYesOpensIt)
{
    abre();
    escolheEmpresa(1);
    digitaMes(QStringLiteral("032007"));
    escolhe("LstRede", 1);
    // Yes is queued before the service choice that completes a header already stored in the seeded
    // data, which is the choice that asks the question.
    amb.mensagens.respondeSim();
    escolhe("LstServico", 2);

    EXPECT_EQ(amb.mensagens.textos(),
        QStringList({ QStringLiteral("Já existe um lançamento com estes dados no banco, deseja continuar?") }));
    // Yes switches to browse mode 1. The month becomes the LstMesAno list, the header lists are
    // locked, and the equipment list waits unselected with no sheet built.
    EXPECT_EQ(tela->FL_OPCAO_BUSCA, 1);
    EXPECT_FALSE(tela->FL_INCLUSAO_FORM);
    EXPECT_EQ(titulo(), QStringLiteral("Busca: Dados Domésticos"));
    EXPECT_EQ(lista("LstEmpresa")->dadoSelecionado(), 1);
    EXPECT_EQ(lista("LstRede")->dadoSelecionado(), 1);
    EXPECT_EQ(lista("LstMesAno")->Text(), QStringLiteral("03/2007"));
    EXPECT_EQ(lista("LstMesAno")->ListCount(), 2); // the domestic months
    EXPECT_EQ(lista("LstServico")->Text(), QStringLiteral("Charter"));
    EXPECT_EQ(lista("LstServico")->ListCount(), 2); // the services of the stored headers
    EXPECT_TRUE(visivel("LstMesAno"));
    EXPECT_FALSE(visivel("TxMesAno"));
    for (const char* n : { "LstMesAno", "LstRede", "LstServico", "LstArea", "LstLinha" })
        EXPECT_FALSE(habilitado(n)) << n;
    for (const char* n : { "LstEmpresa", "LstEquipamento", "BtExcluir", "BtSalvar" })
        EXPECT_TRUE(habilitado(n)) << n;
    EXPECT_FALSE(visivel("GridDados"));
    EXPECT_EQ(lista("LstEquipamento")->ListIndex(), -1);

    // The browse mode then builds the sheet from the chosen equipment.
    amb.mensagens.limpa();
    escolheEquipamento();
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    EXPECT_TRUE(visivel("GridDados"));
}

TEST_F(EntradaDadosTest, StoredInternationalHeaderAnsweredYesOpensItsAreaAndLine)
{
    abre();
    escolheEmpresa(1);
    digitaMes(QStringLiteral("032007"));
    escolhe("LstRede", 2);
    escolhe("LstServico", 3); // area and line still missing: no probe
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    escolhe("LstArea", 1);
    escolhe("LstLinha", 1); // nor when they come afterwards
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());

    // Choosing the service again after the area and line are set probes for a stored header.
    // Across the choices 2 and then 3, only one question is shown.
    amb.mensagens.respondeSim();
    escolhe("LstServico", 2);
    escolhe("LstServico", 3);
    EXPECT_EQ(amb.mensagens.mostradas().size(), 1);
    // Mode 2 is the international browse. The area list is refilled from the stored header, holds
    // one item, and is locked.
    EXPECT_EQ(tela->FL_OPCAO_BUSCA, 2);
    EXPECT_EQ(titulo(), QStringLiteral("Busca: Dados Internacionais"));
    EXPECT_EQ(lista("LstArea")->Text(), QStringLiteral("Europa"));
    EXPECT_EQ(lista("LstLinha")->Text(), QStringLiteral("GRU-LIS"));
    EXPECT_EQ(lista("LstServico")->Text(), QStringLiteral("Cargueiro"));
    EXPECT_EQ(lista("LstMesAno")->Text(), QStringLiteral("03/2007"));
    EXPECT_EQ(lista("LstArea")->ListCount(), 1);
    EXPECT_FALSE(habilitado("LstArea"));
}

TEST_F(EntradaDadosTest, StoredHeaderAnsweredNoKeepsTheInclusion)
{
    abre();
    escolheEmpresa(1);
    digitaMes(QStringLiteral("032007"));
    escolhe("LstRede", 1);
    // No keeps the inclusion: there is no title, the month box stays editable with 03/2007, and
    // the chosen service stays.
    amb.mensagens.respondeNao();
    escolhe("LstServico", 1);
    EXPECT_EQ(amb.mensagens.mostradas().size(), 1);
    EXPECT_EQ(tela->FL_OPCAO_BUSCA, 0);
    EXPECT_TRUE(tela->FL_INCLUSAO_FORM);
    EXPECT_TRUE(titulo().isEmpty());
    EXPECT_EQ(mes()->displayText(), QStringLiteral("03/2007"));
    EXPECT_EQ(lista("LstServico")->Text(), QStringLiteral("Regular"));
    EXPECT_TRUE(habilitado("LstRede") && habilitado("TxMesAno"));

    escolheEquipamento(); // the typed header still builds a sheet
    EXPECT_TRUE(visivel("GridDados"));
}

TEST_F(EntradaDadosTest, NewHeaderRunsNoQuestion)
{
    abre();
    cabecalhoDomestico();
    // A header with no stored match completes quietly and leaves the search mode at 0.
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    EXPECT_EQ(tela->FL_OPCAO_BUSCA, 0);
}

TEST_F(EntradaDadosTest, TotalsViewsAreReadOnly)
{
    const struct {
        int modo;
        bool total;
    } modos[] = { { 0, false }, { 1, false }, { 2, false }, { 3, true }, { 4, true }, { 5, true } };
    abre();
    for (const auto& m : modos) {
        tela->FL_OPCAO_BUSCA = m.modo;
        EXPECT_EQ(tela->IsBuscaTotal(), m.total) << m.modo;
    }

    // As the search dialog leaves the screen for "Total Doméstico".
    tela->Form_Load();
    tela->FL_INCLUSAO_FORM = false;
    tela->FL_OPCAO_BUSCA = 3;
    tela->RetornaLstEmpresa(1);
    lista("LstRede")->selecionaDado(1);
    escolheEmpresa(1);
    EXPECT_TRUE(visivel("LstMesAno") && habilitado("LstMesAno"));
    EXPECT_FALSE(visivel("TxMesAno"));
    // In this totals view, only the month list and the equipment list are open; the rest of the
    // header and Save and Delete stay disabled.
    for (const char* n : { "LstRede", "LstServico", "LstArea", "BtSalvar", "BtExcluir" })
        EXPECT_FALSE(habilitado(n)) << n;
    EXPECT_TRUE(habilitado("LstEquipamento"));
    escolhe("LstMesAno", 32007);
    amb.mensagens.limpa();
    escolheEquipamento();
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty()); // neither network nor service asked
    EXPECT_TRUE(visivel("GridDados"));
}

TEST_F(EntradaDadosTest, TotalGeralNeedsOnlyTheMonth)
{
    abre();
    tela->Form_Load();
    tela->FL_INCLUSAO_FORM = false;
    tela->FL_OPCAO_BUSCA = 5;
    // With the network list cleared and RetornaLstEmpresa(0), the company list holds 2 entries.
    lista("LstRede")->Clear();
    tela->RetornaLstEmpresa(0);
    EXPECT_EQ(lista("LstEmpresa")->ListCount(), 2);
    escolheEmpresa(1);
    EXPECT_TRUE(visivel("LstMesAno") && habilitado("LstMesAno"));
    EXPECT_EQ(lista("LstMesAno")->ListCount(), 3); // every network
    // In mode 5 only the month is open: every other header list, the equipment list, and Save and
    // Delete stay disabled.
    for (const char* n : { "LstRede", "LstArea", "LstLinha", "LstServico", "LstEquipamento", "BtSalvar", "BtExcluir" })
        EXPECT_FALSE(habilitado(n)) << n;
}

TEST_F(EntradaDadosTest, InternationalTotalStillAsksForAreaAndLine)
{
    abre();
    tela->Form_Load();
    tela->FL_INCLUSAO_FORM = false;
    tela->FL_OPCAO_BUSCA = 4;
    tela->RetornaLstEmpresa(2);
    lista("LstRede")->selecionaDado(2);
    escolheEmpresa(1);
    // Unlike the domestic total, mode 4 enables the area list, and the sheet is refused until an
    // area is chosen.
    EXPECT_TRUE(habilitado("LstArea"));
    escolhe("LstMesAno", 32007);
    amb.mensagens.limpa();
    escolheEquipamento();
    EXPECT_EQ(amb.mensagens.textos(), QStringList({ QStringLiteral("Selecione a Área.") }));
}

} // namespace
