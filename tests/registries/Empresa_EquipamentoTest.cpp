/*
 * Drives the Empresa_Equipamento dialog through its widgets: a first panel with a company combo
 * and a checkable equipment list, then a grid that marks Carga and PAX per ticked equipment, where
 * saving writes company, equipment and type pairs. Each test seeds rows through the base fixture's
 * helpers first, then calls abre, because the screen reads the database when it is built. Helpers
 * find controls by object name and map ICAO codes to list rows and grid rows. Results are checked
 * against the shown messages, the widget state and pares read back from the database.
 */
#include "registries/ApoioTelas.h"
#include "registries/Empresa_EquipamentoApoio.h"
#include "support/QtGtest.h"

#include "platform/Programa.h"
#include "registries/EmpresaEquipamentoDados.h"
#include "registries/Empresa_Equipamento.h"
#include "shell/ComboSelecao.h"
#include "shell/GradeFlex.h"
#include "shell/HabilitaMenus.h"

#include <QGroupBox>

namespace {

// These texts name the two types in the seeding helpers, and alterna uses them to pick grid column
// 1 for Carga or column 2 for anything else.
const QString Carga = QStringLiteral("Carga");
const QString Pax = QStringLiteral("PAX");

// Every helper reads the dialog held in tela, so abre must run before any of them.
class Empresa_EquipamentoTest : public EmpresaEquipamentoBase {
protected:
    // Tests that loop over cases reseed the tables and call this again, so each case gets a screen
    // built from that case's data.
    void abre()
    {
        tela.reset(); // the one before closes the shared connection as it goes
        tela = std::make_unique<Empresa_Equipamento>();
        mostra(*tela);
    }
    ComboSelecao* empresas() { return controle<ComboSelecao>(*tela, "LstEmpresa"); }
    QListWidget* lista() { return controle<QListWidget>(*tela, "LstEquipamento"); }
    GradeFlex* grade() { return controle<GradeFlex>(*tela, "GridDados"); }
    // The type grid sits in frmTipoEquipamento, so the group box being visible means the second
    // panel is showing.
    bool naGrade() { return controle<QGroupBox>(*tela, "frmTipoEquipamento")->isVisible(); }
    bool habilitado(const char* nome) { return controle<QWidget>(*tela, nome)->isEnabled(); }

    void escolhe(const QString& nome)
    {
        const int i = empresas()->findText(nome);
        // A fatal assertion in a helper leaves only this helper, so on a miss the caller carries
        // on with the old selection.
        ASSERT_GE(i, 0) << nome.toStdString();
        empresas()->setListIndex(i);
    }
    // The ICAO is parsed out of the row text, so the lookup does not depend on the current sort
    // order.
    QListWidgetItem* linha(const QString& icao)
    {
        for (int i = 0; i < lista()->count(); ++i)
            if (EmpresaEquipamentoDados::icaoDaLinha(lista()->item(i)->text()) == icao)
                return lista()->item(i);
        // The failure is recorded and null is returned.
        ADD_FAILURE() << "linha " << icao.toStdString();
        return nullptr;
    }
    void marca(const QString& icao, bool marcado = true)
    {
        linha(icao)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
    // The codes come in display order, so expected lists must follow the current sort.
    QStringList marcados()
    {
        QStringList r;
        for (int i = 0; i < lista()->count(); ++i)
            if (lista()->item(i)->checkState() == Qt::Checked)
                r << EmpresaEquipamentoDados::icaoDaLinha(lista()->item(i)->text());
        return r;
    }
    QStringList icaosDaLista()
    {
        QStringList r;
        for (int i = 0; i < lista()->count(); ++i)
            r << EmpresaEquipamentoDados::icaoDaLinha(lista()->item(i)->text());
        return r;
    }
    void relaciona() { clica(*tela, "cmdRelacionar"); }
    void clicaCelula(int l, int c)
    {
        QTest::mouseClick(grade()->viewport(), Qt::LeftButton, {}, grade()->retanguloCelula(l, c).center());
    }
    // Row 0 holds the headings, so the scan starts at 1.
    int linhaDe(const QString& icao)
    {
        for (int l = 1; l < grade()->Rows(); ++l)
            if (grade()->TextMatrix(l, 0) == icao)
                return l;
        ADD_FAILURE() << "linha da grade " << icao.toStdString();
        // On a miss, row 1 is returned so the caller still gets a data row to click.
        return 1;
    }
    // For example, alterna("B737", Pax) clicks column 2 of the row whose first cell reads B737.
    void alterna(const QString& icao, const QString& tipo) { clicaCelula(linhaDe(icao), tipo == Carga ? 1 : 2); }
    // One text per row: ICAO, then the Carga and PAX cells.
    QStringList estadoGrade()
    {
        QStringList r;
        for (int l = 1; l < grade()->Rows(); ++l)
            r << grade()->TextMatrix(l, 0) + u'|' + grade()->TextMatrix(l, 1) + u'|' + grade()->TextMatrix(l, 2);
        return r;
    }
    // Back on the first panel, fresh: no company chosen, nothing ticked, Salvar off.
    void esperaPrimeiroPainel()
    {
        EXPECT_FALSE(naGrade());
        EXPECT_TRUE(controle<QGroupBox>(*tela, "frmEquipamento")->isVisible());
        EXPECT_FALSE(empresas()->temSelecao());
        EXPECT_TRUE(marcados().isEmpty());
        // The same default order shown right after opening, so returning here also resets any
        // column-head sort.
        EXPECT_EQ(icaosDaLista(), (QStringList { "AT43", "A319", "AT72", "B737", "E190" }));
        EXPECT_FALSE(habilitado("BtSalvar"));
        EXPECT_TRUE(habilitado("cmdRelacionar"));
    }

    std::unique_ptr<Empresa_Equipamento> tela;
};

TEST_F(Empresa_EquipamentoTest, OpensOnTheFirstPanelWithEveryCompanyAndEquipment)
{
    abre();
    EXPECT_EQ(tela->windowTitle(), "Empresa x Equipamento");
    // The dialog keeps a fixed size of 611 by 353.
    EXPECT_EQ(tela->size(), QSize(611, 353));
    EXPECT_FALSE(naGrade());
    EXPECT_EQ(empresas()->count(), 2);
    EXPECT_EQ(empresas()->itemText(0), "Alfa Linhas");
    EXPECT_FALSE(empresas()->temSelecao());
    EXPECT_EQ(icaosDaLista(), (QStringList { "AT43", "A319", "AT72", "B737", "E190" }));
    EXPECT_EQ(linha("B737")->text(), EmpresaEquipamentoDados::linhaLista("Boeing", "737-700", "B737"));
    // Each list row carries the equipment code under Qt::UserRole.
    EXPECT_EQ(linha("B737")->data(Qt::UserRole).toLongLong(), b737);
    EXPECT_TRUE(marcados().isEmpty());
    EXPECT_FALSE(habilitado("cmdRelacionar"));
    EXPECT_FALSE(habilitado("BtSalvar"));
    EXPECT_EQ(controle<QWidget>(*tela, "cmdRelacionar")->toolTip(), "Selecionar Tipo de Equipamento");
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());

    // F1 starts help with the screen's context id, and amb.ajudas records each launch.
    QTest::keyClick(lista(), Qt::Key_F1);
    ASSERT_EQ(amb.ajudas.size(), 1);
    EXPECT_EQ(amb.ajudas[0].argumentos.first(), "--contextid=10009");
}

// With the Empresa table emptied before opening, the activation shows a critical message and
// disables both the combo and the relate button.
TEST_F(Empresa_EquipamentoTest, WithoutCompaniesTheActivationSaysSoAndDisablesTheList)
{
    amb.executa("DELETE FROM Empresa");
    abre();
    ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
    EXPECT_EQ(amb.mensagens.mostradas()[0].texto,
        "Não é possível relacionar Empresa x Equipamento.\rNenhuma empresa foi cadastrada no sistema.");
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
    EXPECT_FALSE(habilitado("LstEmpresa"));
    EXPECT_FALSE(habilitado("cmdRelacionar"));
}

TEST_F(Empresa_EquipamentoTest, AFailedLoadClosesTheScreen)
{
    amb.executa("DROP TABLE Equipamento");
    // The dialog is built directly here: the load failure shows its message during construction,
    // and exec then returns Rejected.
    Empresa_Equipamento falha;
    EXPECT_EQ(amb.mensagens.textos(), QStringList { "Não foi possível carregar o formulário." });
    EXPECT_EQ(falha.exec(), QDialog::Rejected);
}

// Stored pairs win over the older list: Alfa ticks B737 and E190 from its pairs, Beta falls back
// to its older list, and Gama has neither, so nothing is ticked.
TEST_F(Empresa_EquipamentoTest, ChoosingACompanyTicksItsStoredOrOlderEquipment)
{
    par(alfa, b737, Carga);
    par(alfa, b737, Pax);
    par(alfa, e190, Pax);
    listaAntiga(alfa, at72); // the company has pairs: ignored
    listaAntiga(beta, a319);
    listaAntiga(beta, at43);
    // Gama only needs to exist as a third company in the combo.
    const qint64 gama = empresa("Gama");
    Q_UNUSED(gama);
    abre();
    // The cases run in order on one screen, so each choice must also clear the ticks left by the
    // one before.
    const std::pair<QString, QStringList> casos[] = {
        { "Alfa Linhas", { "B737", "E190" } },
        { "Beta Aérea", { "AT43", "A319" } },
        { "Gama", {} },
    };
    marca("AT72"); // the next choice unticks it
    for (const auto& [nome, esperado] : casos) {
        escolhe(nome);
        EXPECT_EQ(marcados(), esperado) << nome.toStdString();
    }
    EXPECT_TRUE(habilitado("cmdRelacionar"));
    EXPECT_TRUE(habilitado("BtSalvar"));
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
}

TEST_F(Empresa_EquipamentoTest, WithoutTheOlderListAChoiceOfACompanyWithoutPairsFails)
{
    // With the older list's table gone, choosing Beta, which has no pairs, hits the failed read:
    // the message shows, every tick is cleared and relating stays on.
    amb.executa("DROP TABLE empresaEquipamento");
    abre();
    marca("B737");
    escolhe("Beta Aérea");
    EXPECT_EQ(amb.mensagens.textos(), QStringList { "Não foi possível carregar os equipamentos." });
    EXPECT_TRUE(marcados().isEmpty());
    EXPECT_TRUE(habilitado("cmdRelacionar"));
}

// After a resort, the ticks are rebuilt from the stored pairs, so a tick added by hand is dropped
// and a stored one comes back.
TEST_F(Empresa_EquipamentoTest, ColumnHeadsResortTheListAndRestoreTheStoredTicks)
{
    par(alfa, b737, Pax);
    abre();
    // Each case clicks one heading and gives the ICAO order expected afterward.
    const std::pair<const char*, QStringList> casos[] = {
        { "lblModelo", { "E190", "AT72", "B737", "A319", "AT43" } },
        { "lblIcao", { "A319", "AT43", "AT72", "B737", "E190" } },
        { "lblFabricante", { "AT43", "A319", "AT72", "B737", "E190" } },
    };
    // No company chosen: nothing is ticked again.
    marca("E190");
    // With no company chosen there is nothing to restore, so the hand-made E190 tick is lost.
    clica(*tela, "lblIcao");
    EXPECT_TRUE(marcados().isEmpty());

    escolhe("Alfa Linhas");
    for (const auto& [cabeca, ordem] : casos) {
        // A319 has no pair for Alfa, so each resort drops this tick and only B737 stays.
        marca("A319"); // not related: lost
        clica(*tela, cabeca);
        EXPECT_EQ(icaosDaLista(), ordem) << cabeca;
        EXPECT_EQ(marcados(), QStringList { "B737" }) << cabeca;
    }
}

TEST_F(Empresa_EquipamentoTest, RelatingNeedsACompany)
{
    abre();
    escolhe("Alfa Linhas");
    // The selection is cleared after a choice, so the relate button stays on and the company check
    // inside the handler is reached.
    tela->findChild<ComboSelecao*>("LstEmpresa")->setListIndex(-1);
    relaciona();
    EXPECT_EQ(amb.mensagens.textos(), QStringList { "Selecione a empresa." });
    EXPECT_FALSE(naGrade());
}

// Unticking an equipment that the company's entries use is refused before the grid opens.
TEST_F(Empresa_EquipamentoTest, UntickingAnEquipmentInUseIsRefused)
{
    // estadoGrade picks a statistical or an economic entry, and daEmpresa picks whether that entry
    // belongs to Alfa or to Beta.
    struct Caso {
        const char* nome;
        bool estatistico;
        bool daEmpresa;
    };
    const Caso casos[] = {
        { "economic entry", false, true },
        { "statistical entry", true, true },
        { "another company's entry", false, false },
    };
    par(alfa, b737, Carga);
    par(alfa, a319, Pax);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both detail tables are emptied on each round, so only this case's entry exists when B737
        // is unticked.
        amb.executa("DELETE FROM dadoEconomicoDetalhe");
        amb.executa("DELETE FROM dadosEstatisticoDetalhe");
        if (c.estatistico)
            lancaEstatistico(alfa, b737, Pax);
        else
            lancaEconomico(c.daEmpresa ? alfa : beta, b737, Pax);
        // Messages from earlier rounds are cleared so that each round checks only its own.
        amb.mensagens.limpa();
        abre();
        escolhe("Alfa Linhas");
        marca("B737", false);
        relaciona();
        // Only an entry of the chosen company blocks unticking; an entry of Beta lets the grid
        // open with A319 alone.
        if (c.daEmpresa) {
            EXPECT_EQ(amb.mensagens.textos(),
                QStringList { "O equipamento B737 não poderá ser desvinculado da empresa Alfa Linhas.\r"
                              "Existem lançamentos para este equipamento." });
            EXPECT_EQ(marcados(), (QStringList { "A319", "B737" }));
            EXPECT_FALSE(naGrade());
        } else {
            EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
            EXPECT_TRUE(naGrade());
            EXPECT_EQ(estadoGrade(), QStringList { "A319||X" });
        }
    }
}

TEST_F(Empresa_EquipamentoTest, NothingTickedOffersToUnlinkEverything)
{
    // One round answers No and one answers Yes; the pairs are reseeded at the start of each round
    // because Yes deletes Alfa's pairs.
    for (const bool sim : { false, true }) {
        SCOPED_TRACE(sim ? "Sim" : "Não");
        amb.executa("DELETE FROM EmpresaEquipamentoTipo");
        par(alfa, b737, Carga);
        par(alfa, a319, Pax);
        par(beta, a319, Pax);
        amb.mensagens.limpa();
        abre();
        escolhe("Alfa Linhas");
        marca("B737", false);
        marca("A319", false);
        if (sim)
            amb.mensagens.respondeSim();
        else
            amb.mensagens.respondeNao();
        relaciona();
        ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
        EXPECT_EQ(amb.mensagens.mostradas()[0].texto,
            "Nenhum equipamento foi selecionado para a empresa Alfa Linhas.\r"
            "Deseja desvincular todos os equipamentos desta empresa?");
        EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Pergunta);
        EXPECT_FALSE(naGrade());
        // Whatever the answer, focus goes back to the equipment list and the grid does not open.
        EXPECT_EQ(focado(), "LstEquipamento");
        EXPECT_EQ(pares(alfa), sim ? QStringList() : (QStringList { "A319/PAX", "B737/Carga" }));
        EXPECT_EQ(marcados(), sim ? QStringList() : (QStringList { "A319", "B737" }));
        // Unlinking touches only the chosen company, so Beta keeps its A319/PAX pair.
        EXPECT_EQ(pares(beta), QStringList { "A319/PAX" });
    }
}

TEST_F(Empresa_EquipamentoTest, TheGridShowsOneRowPerTickedEquipmentWithItsStoredTypes)
{
    par(alfa, b737, Carga);
    par(alfa, b737, Pax);
    par(alfa, a319, Pax);
    abre();
    escolhe("Alfa Linhas");
    marca("E190");
    relaciona();
    ASSERT_TRUE(naGrade());
    EXPECT_EQ(controle<QGroupBox>(*tela, "frmTipoEquipamento")->pos(), QPoint(5, 95));
    auto* g = grade();
    // Four rows are one heading row plus the three ticked equipments: A319 and B737 from the
    // stored pairs and E190 ticked by hand.
    EXPECT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->Cols(), 4);
    EXPECT_EQ(g->TextMatrix(0, 0), "Equipamento");
    EXPECT_EQ(g->TextMatrix(0, 1), "Carga");
    EXPECT_EQ(g->TextMatrix(0, 2), "PAX");
    EXPECT_EQ(estadoGrade(), (QStringList { "A319||X", "B737|X|X", "E190||" }));
    // Column 3 holds each row's equipment code and is hidden.
    EXPECT_EQ(g->TextMatrix(1, 3), QString::number(a319));
    EXPECT_EQ(g->TextMatrix(3, 3), QString::number(e190));
    EXPECT_TRUE(g->isColumnHidden(3));
    // Widths are given in twips and divided by 15: 3000 gives 200 pixels and 1000 gives 66.
    EXPECT_EQ(g->columnWidth(0), 3000 / 15);
    EXPECT_EQ(g->columnWidth(1), 1000 / 15);
    EXPECT_EQ(g->columnWidth(2), 1000 / 15);
    for (int c = 0; c < 3; ++c) {
        EXPECT_TRUE(g->cellFontBold(0, c));
        EXPECT_EQ(g->cellAlignment(0, c), Qt::AlignCenter);
    }
    // Row 2, the B737 row, is checked for bold italic on white in its ICAO cell and bold without
    // italic in its Carga cell.
    EXPECT_TRUE(g->cellFontBold(2, 0));
    EXPECT_TRUE(g->cellFontItalic(2, 0));
    EXPECT_EQ(g->cellBackColor(2, 0), QColor(Qt::white));
    EXPECT_TRUE(g->cellFontBold(2, 1));
    EXPECT_FALSE(g->cellFontItalic(2, 1));
}

// A click on a mark cell flips between X and empty and keeps the cell bold and centred, while a
// click on a heading or an ICAO cell changes nothing.
TEST_F(Empresa_EquipamentoTest, AClickOnATypeCellTogglesItsMarkAndHeadsToggleNothing)
{
    par(alfa, b737, Pax);
    abre();
    escolhe("Alfa Linhas");
    relaciona();
    ASSERT_TRUE(naGrade());
    alterna("B737", Carga);
    EXPECT_EQ(estadoGrade(), QStringList { "B737|X|X" });
    EXPECT_TRUE(grade()->cellFontBold(1, 1));
    EXPECT_EQ(grade()->cellAlignment(1, 1), Qt::AlignCenter);
    clicaCelula(0, 2); // head "PAX"
    clicaCelula(1, 0); // the ICAO code
    EXPECT_EQ(estadoGrade(), QStringList { "B737|X|X" });
    alterna("B737", Pax);
    alterna("B737", Carga);
    // Clearing both marks still leaves BtSalvar on; a row with no mark is only refused when
    // saving.
    EXPECT_EQ(estadoGrade(), QStringList { "B737||" });
    EXPECT_TRUE(habilitado("BtSalvar"));
}

// Saving adds and removes pairs by the grid, except that a type with entries is kept, which shows
// an informative message.
TEST_F(Empresa_EquipamentoTest, SavingStoresTheMarksAndKeepsATypeInUse)
{
    par(alfa, b737, Carga);
    par(alfa, b737, Pax);
    par(alfa, a319, Pax);
    par(alfa, at72, Carga);
    par(beta, at72, Pax);
    lancaEstatistico(alfa, b737, Pax);
    lancaEconomico(alfa, a319, Pax);
    abre();
    escolhe("Alfa Linhas");
    marca("AT72", false); // unused: loses all its pairs
    marca("E190");
    relaciona();
    // AT72 is missing because it was unticked, and E190 starts with no mark because it has no
    // stored pair.
    ASSERT_EQ(estadoGrade(), (QStringList { "A319||X", "B737|X|X", "E190||" }));
    alterna("B737", Pax); // in use: refused
    alterna("A319", Carga);
    alterna("E190", Carga);
    alterna("E190", Pax);
    clica(*tela, "BtSalvar");

    // Only the B737/PAX removal is refused; the message names the equipment and the type.
    EXPECT_EQ(amb.mensagens.textos(),
        QStringList { "O equipamento B737 não pode ser desassociado do tipo de equipamento PAX.\r"
                      "Existem lançamentos para este tipo de equipamento." });
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Informacao);
    // A319 gains Carga, E190 gains both types, B737 keeps both, and AT72 loses its Alfa pair while
    // Beta's AT72/PAX stays.
    EXPECT_EQ(
        pares(alfa), (QStringList { "A319/Carga", "A319/PAX", "B737/Carga", "B737/PAX", "E190/Carga", "E190/PAX" }));
    EXPECT_EQ(pares(beta), QStringList { "AT72/PAX" });
    esperaPrimeiroPainel();
}

// B737's entry is under PAX, so clearing the unused Carga type saves with no message.
TEST_F(Empresa_EquipamentoTest, ClearingATypeUsedOnlyWithTheOtherTypeDropsItSilently)
{
    par(alfa, b737, Carga);
    par(alfa, b737, Pax);
    lancaEconomico(alfa, b737, Pax);
    abre();
    escolhe("Alfa Linhas");
    relaciona();
    alterna("B737", Carga);
    clica(*tela, "BtSalvar");
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    // Only the PAX pair, which the entry uses, remains.
    EXPECT_EQ(pares(alfa), QStringList { "B737/PAX" });
}

TEST_F(Empresa_EquipamentoTest, SavingWithoutAChangeWritesTheSamePairsBack)
{
    par(alfa, b737, Carga);
    par(alfa, a319, Pax);
    abre();
    escolhe("Alfa Linhas");
    relaciona();
    clica(*tela, "BtSalvar");
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    EXPECT_EQ(pares(alfa), (QStringList { "A319/PAX", "B737/Carga" }));
    esperaPrimeiroPainel();
}

// Rows that come from the older list start with no marks, so A319 stays empty while B737 gets PAX.
TEST_F(Empresa_EquipamentoTest, ARowWithoutAMarkStopsTheSaveBeforeAnyWrite)
{
    listaAntiga(alfa, b737);
    listaAntiga(alfa, a319);
    abre();
    escolhe("Alfa Linhas");
    EXPECT_EQ(marcados(), (QStringList { "A319", "B737" }));
    relaciona();
    // Both rows start empty because Alfa has no stored pairs.
    ASSERT_EQ(estadoGrade(), (QStringList { "A319||", "B737||" }));
    alterna("B737", Pax);
    clica(*tela, "BtSalvar");
    EXPECT_EQ(amb.mensagens.textos(), QStringList { "Selecione um tipo de equipamento." });
    EXPECT_TRUE(naGrade());
    EXPECT_EQ(focado(), "GridDados");
    // Nothing was written, so the empty-row check runs before the first database change.
    EXPECT_TRUE(pares(alfa).isEmpty());
}

// B737/Carga is removed before A319/Carga is inserted; when the insertion fails, the removal must
// be undone as well.
TEST_F(Empresa_EquipamentoTest, AFailureInTheMiddleOfTheSaveLeavesEveryPairAndTheGrid)
{
    par(alfa, b737, Carga);
    par(alfa, b737, Pax);
    par(alfa, a319, Pax);
    abre();
    escolhe("Alfa Linhas");
    relaciona();
    alterna("B737", Carga); // removed by the first pass
    alterna("A319", Carga); // its insertion fails
    const QStringList grade = estadoGrade();
    const QStringList antes = pares(alfa);
    // falhaAoGravarPar sets up the failing insertion; the falhaPar trigger is dropped below to let
    // the save through.
    falhaAoGravarPar();
    clica(*tela, "BtSalvar");

    EXPECT_EQ(amb.mensagens.textos(), QStringList { "Não foi possível efetuar a alteração." });
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
    // The pairs match the snapshot taken before the save, so the earlier removal was rolled back
    // as well.
    EXPECT_EQ(pares(alfa), antes);
    EXPECT_TRUE(naGrade());
    EXPECT_EQ(estadoGrade(), grade);

    // Once the cause is gone the same grid saves.
    amb.executa("DROP TRIGGER falhaPar");
    // The grid was kept unchanged, so a second click on BtSalvar saves the same marks once the
    // trigger is gone.
    amb.mensagens.limpa();
    clica(*tela, "BtSalvar");
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    EXPECT_EQ(pares(alfa), (QStringList { "A319/Carga", "A319/PAX", "B737/PAX" }));
}

// Three rounds: cancel with no click, cancel after a click that leaves an X, and cancel after a
// click that only clears one.
TEST_F(Empresa_EquipamentoTest, CancelAsksOnlyAfterAClickThatLeftAMark)
{
    par(alfa, b737, Pax);
    abre();

    escolhe("Alfa Linhas");
    relaciona();
    clica(*tela, "BtCancelar"); // no click on the grid
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    esperaPrimeiroPainel();

    // After No, the grid and its marks stay; after Yes, the screen goes back to the first panel.
    escolhe("Alfa Linhas");
    relaciona();
    alterna("B737", Carga);
    amb.mensagens.respondeNao();
    clica(*tela, "BtCancelar");
    ASSERT_EQ(amb.mensagens.textos(),
        QStringList { "Você fez lançamentos nesta tela. Se cancelar, perderá estas alterações.\rDeseja continuar?" });
    EXPECT_TRUE(naGrade());
    EXPECT_EQ(estadoGrade(), QStringList { "B737|X|X" });
    amb.mensagens.respondeSim();
    clica(*tela, "BtCancelar");
    // The messages are not cleared between the two cancels, so the log holds both questions.
    EXPECT_EQ(amb.mensagens.mostradas().size(), 2);
    esperaPrimeiroPainel();

    amb.mensagens.limpa();
    escolhe("Alfa Linhas");
    relaciona();
    alterna("B737", Pax); // no mark left
    // Clicking the only X away leaves no mark, so cancel returns without asking and the stored
    // pair is not touched.
    clica(*tela, "BtCancelar");
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    esperaPrimeiroPainel();
    EXPECT_EQ(pares(alfa), QStringList { "B737/PAX" });
}

// Keys on the company list, a click on a tick box, the buttons and the cells: what a user does.
TEST_F(Empresa_EquipamentoTest, AUserChoosesTicksRelatesMarksAndSavesThroughTheControls)
{
    par(alfa, b737, Pax);
    abre();
    // With no company selected, Key_Down on the focused combo selects the first one, which also
    // loads its ticks.
    empresas()->setFocus();
    QTest::keyClick(empresas(), Qt::Key_Down);
    EXPECT_EQ(empresas()->Text(), "Alfa Linhas");
    EXPECT_EQ(marcados(), QStringList { "B737" });
    EXPECT_TRUE(habilitado("cmdRelacionar"));

    // clicaMarca clicks the row's check box as a user would, instead of setting its state.
    clicaMarca(lista(), linha("E190"));
    EXPECT_EQ(marcados(), (QStringList { "B737", "E190" }));

    relaciona();
    ASSERT_TRUE(naGrade());
    EXPECT_EQ(estadoGrade(), (QStringList { "B737||X", "E190||" }));
    alterna("E190", Carga);
    clica(*tela, "BtSalvar");
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    EXPECT_EQ(pares(alfa), (QStringList { "B737/PAX", "E190/Carga" }));
    esperaPrimeiroPainel();
}

// Beta has no pairs here, and the entry menus switch on after its first saved pair.
TEST_F(Empresa_EquipamentoTest, TheFirstSavedPairEnablesTheEntryMenus)
{
    EXPECT_FALSE(ConsultaMenus().lancamento);
    abre();
    escolhe("Beta Aérea");
    marca("E190");
    relaciona();
    alterna("E190", Carga);
    clica(*tela, "BtSalvar");
    // The screen is closed and destroyed before the menus are queried again.
    tela->close();
    tela.reset();
    EXPECT_TRUE(ConsultaMenus().lancamento);
}

// Pointing the connection string at ausente.db under the test folder makes construction throw
// Programa::Encerrado instead of returning a screen.
TEST_F(Empresa_EquipamentoTest, AConnectionThatCannotOpenEndsTheProgram)
{
    Banco::StringConexao() = amb.pasta() + "/Data/ausente.db";
    EXPECT_THROW(Empresa_Equipamento {}, Programa::Encerrado);
}

} // namespace
