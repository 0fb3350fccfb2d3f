/*
 * Drives the Localizar_economico search dialog built on the economic screen and checks the mode
 * each of its five options puts the screen in. That mode is the search flag, the title, the
 * company and network lists, the month list instead of the month box, and save and delete, which
 * stay enabled only for the data options. Other tests cover refusals, cancelling, help on F1, and
 * opening the dialog through the screen's "Procurar" button. In that last path the dialog runs
 * modally, so a zero-delay timer reaches it from inside its event loop.
 */
#include "economic/Localizar_economico.h"
#include "GravacaoTelaTeste.h"

#include <QLabel>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString MsgSemValores = QStringLiteral("Não existem valores para a Rede selecionada.");

class LocalizarTeste : public GravacaoTelaTeste {
protected:
    // The dialog goes before the screen that owns it.
    void TearDown() override
    {
        dialogo.reset();
        GravacaoTelaTeste::TearDown();
    }
    void abreDialogo()
    {
        // The screen is opened only once, so a loop that calls this again reuses it. Form_Load
        // runs on every call.
        if (!tela)
            abre();
        tela->Form_Load();
        // Assigning here destroys any dialog from an earlier pass before the new one takes its
        // place.
        dialogo = std::make_unique<Localizar_economico>(*tela);
        dialogo->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialogo.get()));
    }
    static QRadioButton* opcao(QWidget* d, int i)
    {
        return d->findChild<QRadioButton*>(QStringLiteral("OpBusca_%1").arg(i));
    }
    static void busca(QWidget* d, int i)
    {
        // A negative index skips choosing an option and only presses "Buscar". The click lands 8
        // pixels from the left edge, halfway down the radio button.
        if (i >= 0)
            QTest::mouseClick(opcao(d, i), Qt::LeftButton, {}, QPoint(8, opcao(d, i)->height() / 2));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BtBuscar")), Qt::LeftButton);
    }
    QString titulo() const { return tela->findChild<QLabel*>(QStringLiteral("LblTitulo"))->text(); }
    QStringList empresas() const
    {
        QStringList nomes;
        for (int i = 0; i < lista("LstEmpresa")->ListCount(); ++i)
            nomes << lista("LstEmpresa")->List(i);
        return nomes;
    }
    QWidget* caixaMes() const { return tela->findChild<QLineEdit*>(QStringLiteral("TxMesAno")); }
    // Company 1's international entries (headers 3 and 5) removed.
    void semInternacionais()
    {
        // Detail rows go first, then every network-2 header, leaving no international data for any
        // company.
        amb.executa(QStringLiteral("DELETE FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK IN (3, 5)"));
        amb.executa(QStringLiteral("DELETE FROM dadoEconomico_Cabecalho WHERE codRede = 2"));
    }
    // The inclusion mode into which a cancel puts the screen.
    void esperaInclusao()
    {
        EXPECT_TRUE(tela->FL_INCLUSAO_FORM);
        EXPECT_EQ(tela->FL_OPCAO_BUSCA, 0);
        EXPECT_EQ(empresas().size(), 3);
        EXPECT_TRUE(lista("LstEmpresa")->isEnabled());
        EXPECT_EQ(lista("LstRede")->ListCount(), 2);
        EXPECT_TRUE(titulo().isEmpty());
        EXPECT_TRUE(lista("LstMesAno")->isHidden());
        EXPECT_FALSE(caixaMes()->isHidden());
        EXPECT_FALSE(caixaMes()->isEnabled());
        for (const char* nome : { "LstRede", "LstArea", "LstLinha", "LstServico", "LstEquipamento" })
            EXPECT_FALSE(lista(nome)->isEnabled()) << nome;
        EXPECT_FALSE(botao("BtSalvar")->isEnabled());
        EXPECT_FALSE(botao("BtExcluir")->isEnabled());
        EXPECT_TRUE(botao("BtNovo")->isEnabled());
        EXPECT_TRUE(botao("BtProcurar")->isEnabled());
    }

    std::unique_ptr<Localizar_economico> dialogo;
};

// ---- The five options

struct CasoBusca {
    int opcao;
    const char* legenda;
    // Also the value the network list must have selected after the search.
    int rede; // 0: the network list emptied
    QStringList empresas;
    // True for the total options, where save and delete must end disabled.
    bool total;
};

// Lets failure output name the case by its caption.
void PrintTo(const CasoBusca& c, std::ostream* os)
{
    *os << c.legenda;
}

class Localizar_economicoTest : public LocalizarTeste, public ::testing::WithParamInterface<CasoBusca> { };

TEST_P(Localizar_economicoTest, OptionSetsTheScreensMode)
{
    const auto& c = GetParam();
    abreDialogo();
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Localizar dados econômicos"));
    EXPECT_EQ(opcao(dialogo.get(), c.opcao)->text(), QString::fromUtf8(c.legenda));
    // Save and delete as a stored entry would leave them, to see what the search does.
    botao("BtSalvar")->setEnabled(true);
    botao("BtExcluir")->setEnabled(true);
    busca(dialogo.get(), c.opcao);

    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty()) << amb.mensagens.textos().join(u'/').toStdString();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_FALSE(tela->FL_INCLUSAO_FORM);
    // The flag is the option index plus one, so 0 stays free for inclusion mode.
    EXPECT_EQ(tela->FL_OPCAO_BUSCA, c.opcao + 1);
    EXPECT_EQ(titulo(), QStringLiteral("Busca: ") + QString::fromUtf8(c.legenda));
    EXPECT_EQ(empresas(), c.empresas);
    EXPECT_FALSE(lista("LstEmpresa")->temSelecao());
    if (c.rede)
        EXPECT_EQ(lista("LstRede")->dadoSelecionado(), c.rede);
    else
        EXPECT_EQ(lista("LstRede")->ListCount(), 0);
    EXPECT_FALSE(lista("LstArea")->isEnabled());
    EXPECT_FALSE(lista("LstLinha")->isEnabled());
    EXPECT_FALSE(lista("LstMesAno")->isHidden());
    EXPECT_FALSE(lista("LstMesAno")->isEnabled());
    EXPECT_TRUE(caixaMes()->isHidden());
    EXPECT_FALSE(caixaMes()->isEnabled());
    EXPECT_EQ(botao("BtSalvar")->isEnabled(), !c.total);
    EXPECT_EQ(botao("BtExcluir")->isEnabled(), !c.total);
}

const QStringList Ambas { QStringLiteral("Aerolinhas Sul"), QStringLiteral("Brisa") };
const QStringList SoSul { QStringLiteral("Aerolinhas Sul") };

// The international options list only the one company with network-2 entries, while the domestic
// and general ones list both.
INSTANTIATE_TEST_SUITE_P(Opcoes, Localizar_economicoTest,
    ::testing::Values(CasoBusca { 0, "Dados Domésticos", 1, Ambas, false },
        CasoBusca { 1, "Dados Internacionais", 2, SoSul, false }, CasoBusca { 2, "Total Doméstico", 1, Ambas, true },
        CasoBusca { 3, "Total Internacional", 2, SoSul, true }, CasoBusca { 4, "Total Geral", 0, Ambas, true }),
    [](const auto& info) { return "Opcao" + std::to_string(info.param.opcao); });

// ---- Refusals, cancel and help

class LocalizarTest : public LocalizarTeste { };

TEST_F(LocalizarTest, NoOptionChangesNothing)
{
    abreDialogo();
    // With no option chosen, the dialog stays open and the screen keeps its inclusion state.
    busca(dialogo.get(), -1);
    EXPECT_EQ(amb.mensagens.textos(), QStringList { QStringLiteral("Selecione uma opção.") });
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Informacao);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_TRUE(tela->FL_INCLUSAO_FORM);
    EXPECT_EQ(tela->FL_OPCAO_BUSCA, 0);
    EXPECT_TRUE(titulo().isEmpty());
}

// A search without companies stays open with the screen half set; "CANCELAR" and the close box
// both put the screen back into inclusion mode.
TEST_F(LocalizarTest, NetworkWithoutEntriesThenCancel)
{
    semInternacionais();
    const std::function<void(Localizar_economico&)> fechos[] = {
        [](Localizar_economico& d) {
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtCancelar")), Qt::LeftButton);
        },
        [](Localizar_economico& d) { d.close(); },
    };
    // Each pass builds a new dialog on the same screen and clears messages, so each pass checks
    // only its own refusal.
    for (const auto& fecha : fechos) {
        abreDialogo();
        amb.mensagens.limpa();
        busca(dialogo.get(), 1);
        EXPECT_EQ(amb.mensagens.textos(), QStringList { MsgSemValores });
        EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Informacao);
        EXPECT_TRUE(dialogo->isVisible());
        EXPECT_EQ(titulo(), QStringLiteral("Busca: Dados Internacionais"));
        EXPECT_TRUE(empresas().isEmpty());
        // The search mode is already set even though no company was found. Closing the dialog must
        // undo it back to inclusion mode.
        EXPECT_EQ(tela->FL_OPCAO_BUSCA, 2);

        fecha(*dialogo);
        EXPECT_FALSE(dialogo->isVisible());
        EXPECT_EQ(dialogo->result(), QDialog::Rejected);
        esperaInclusao();
    }
}

TEST_F(LocalizarTest, F1OpensTheScreensHelp)
{
    abreDialogo();
    // Shift+F1 must not open help; only plain F1 opens it, with the screen's context id as the
    // first argument.
    QTest::keyClick(opcao(dialogo.get(), 2), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(amb.ajudas.isEmpty());
    QTest::keyClick(opcao(dialogo.get(), 2), Qt::Key_F1);
    ASSERT_EQ(amb.ajudas.size(), 1);
    EXPECT_EQ(amb.ajudas[0].argumentos.first(), QStringLiteral("--contextid=10010"));
}

// ---- Through "Procurar"

class ProcurarTest : public LocalizarTeste {
protected:
    // Clicks "Procurar" and lets acao drive the dialog it shows.
    void procura(const std::function<void(Localizar_economico&)>& acao)
    {
        bool visto = false;
        // clicaBotao blocks inside the modal dialog's loop, and the zero-delay timer fires inside
        // that loop. If the active modal widget is not the dialog, visto stays false and the test
        // fails.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<Localizar_economico*>(QApplication::activeModalWidget());
            if (!d)
                return;
            visto = true;
            acao(*d);
            // Rejecting a dialog that is still open ends the modal loop; without it the click
            // would never return.
            if (d->isVisible())
                d->reject();
        });
        clicaBotao("BtProcurar");
        EXPECT_TRUE(visto);
    }
};

TEST_F(ProcurarTest, TotalsViewIsReadOnly)
{
    abre();
    // Option 2 ("Total Doméstico") gives mode 3, which is a read-only totals view.
    procura([](Localizar_economico& d) { busca(&d, 2); });
    ASSERT_EQ(tela->FL_OPCAO_BUSCA, 3);
    escolhe("LstEmpresa", 1);
    escolhe("LstMesAno", 32007);
    escolheEquipamento(0);
    ASSERT_FALSE(grade()->isHidden());
    EXPECT_EQ(celula(3, 3), QStringLiteral("1500,00")); // B737 PAX over "Regular" and "Charter"
    for (const char* nome : { "BtSalvar", "BtExcluir" })
        EXPECT_FALSE(botao(nome)->isEnabled()) << nome;
    EXPECT_FALSE(lista("LstServico")->isEnabled());
    // A key press and a double click on another cell must both leave the editor closed and the
    // value unchanged.
    vaiPara(3, 3);
    QTest::keyClick(grade(), '7');
    clicaDuas(4, 3);
    EXPECT_FALSE(editorAberto());
    EXPECT_EQ(celula(3, 3), QStringLiteral("1500,00"));
}

TEST_F(ProcurarTest, ClosedWithoutCompaniesTheScreenStaysUsable)
{
    semInternacionais();
    abre();
    procura([](Localizar_economico& d) {
        // The search shows the no-values refusal. Closing afterwards rejects the dialog, which
        // must return the screen to inclusion mode.
        busca(&d, 3);
        d.close();
    });
    EXPECT_EQ(amb.mensagens.textos(), QStringList { MsgSemValores });
    esperaInclusao();
}

} // namespace
