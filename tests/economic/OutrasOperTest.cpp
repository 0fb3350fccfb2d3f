/*
 * Tests the screen that loads, saves and deletes a company's monthly receita and despesa. Choosing
 * a company fills the list of months it has headers for, and choosing a month loads the stored
 * row, if any, into the value boxes. The fixture seeds two companies and four headers. It drives
 * the widgets by object name through real clicks and keystrokes, and reads the database and the
 * recorded message boxes through amb. Estado snapshots the enabled controls, so each step can be
 * checked against a named screen state. Validated flags in ValidacaoEmpresa are emptied before and
 * after each test, so no test sees another's flags.
 */
#include "support/AmbienteTeste.h"
#include "support/EscolhaLista.h"

#include "economic/CaixaValor.h"
#include "economic/OutrasOper.h"
#include "registries/ApoioTelas.h"
#include "shell/ComboSelecao.h"
#include "shell/ValidacaoEmpresa.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

namespace {

using Mensagem::Icone;

// Alfa has entries in 03/2007 on both networks and in 04/2007; Beta has none.
constexpr int Alfa = 1;
// SetUp gives Beta no header rows, so choosing it leaves the month list empty.
constexpr int Beta = 2;

// Enabled state of the controls that change with the screen's state.
struct Estado {
    bool mesAno; // LstMesAno
    bool caixas; // TxReceita and TxDespesa
    bool excluir;
    bool salvar;
    bool novo;
    bool operator==(const Estado&) const = default;
};
// Google Test calls this to print an Estado in failure output.
void PrintTo(const Estado& e, std::ostream* os)
{
    *os << "{mesAno " << e.mesAno << ", caixas " << e.caixas << ", excluir " << e.excluir << ", salvar " << e.salvar
        << ", novo " << e.novo << '}';
}
constexpr Estado NadaEscolhido { false, false, false, false, true };
constexpr Estado EmpresaEscolhida { true, false, false, false, true };
constexpr Estado EmpresaSemMeses { false, false, false, false, true };
constexpr Estado MesComLinha { true, true, true, true, true };
// A month with no stored row can be saved but not deleted, and Novo is off.
constexpr Estado MesSemLinha { true, true, false, true, false };

class OutrasOperTest : public TesteComBanco {
public:
    using TesteComBanco::amb;

protected:
    // The headers give Alfa 03/2007 on networks 1 and 2 and on services 1 and 2, plus 04/2007, so
    // a duplicate month shows up in the list if it is not merged.
    void SetUp() override
    {
        ValidacaoEmpresa::esvazia();
        amb.executa("INSERT INTO Empresa (codigo, nomeEmpresa) VALUES (1, 'Alfa Linhas'), (2, 'Beta Aérea')");
        amb.executa("INSERT INTO dadoEconomico_Cabecalho (codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, "
                    "codServico) VALUES (1, '03/2007', 1, 0, 0, 1), (1, '03/2007', 2, 1, 1, 1), "
                    "(1, '04/2007', 1, 0, 0, 1), (1, '03/2007', 1, 0, 0, 2)");
    }
    void TearDown() override { ValidacaoEmpresa::esvazia(); }

public:
    // Each call replaces the previous screen. It waits for the window to become active because the
    // keystroke tests need real focus.
    OutrasOper& abre()
    {
        tela = std::make_unique<OutrasOper>();
        tela->show();
        tela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(tela.get()));
        return *tela;
    }

    // A missing widget fails the test through EXPECT_NE and returns nullptr.
    template <class T> T* w(const QString& nome)
    {
        auto* c = tela->findChild<T*>(nome);
        EXPECT_NE(c, nullptr) << nome.toStdString();
        return c;
    }
    ComboSelecao* lista(const QString& nome) { return w<ComboSelecao>(nome); }
    CaixaValor* caixa(const QString& nome) { return w<CaixaValor>(nome); }

    // The user opens the list and clicks the item with the text.
    void escolhe(const QString& nomeLista, const QString& texto) { EscolheNaLista(lista(nomeLista), texto); }
    // Always chooses Alfa first, because only a chosen company fills the month list.
    void escolheMes(const QString& mes)
    {
        escolhe("LstEmpresa", "Alfa Linhas");
        escolhe("LstMesAno", mes);
    }

    // Selecting all first makes the typed text replace the old value; empty text clears the box
    // with Delete instead.
    void digita(const QString& nome, const QString& texto)
    {
        auto* c = caixa(nome);
        c->setFocus();
        c->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(c, Qt::Key_Delete);
        else
            QTest::keyClicks(c, texto);
    }
    void clica(const QString& nome) { QTest::mouseClick(w<QPushButton>(nome), Qt::LeftButton); }

    // caixas is true only if both input boxes are enabled.
    Estado estado()
    {
        return { lista("LstMesAno")->isEnabled(), caixa("TxReceita")->isEnabled() && caixa("TxDespesa")->isEnabled(),
            w<QPushButton>("BtExcluir")->isEnabled(), w<QPushButton>("BtSalvar")->isEnabled(),
            w<QPushButton>("BtNovo")->isEnabled() };
    }
    // Raw box text, not the formatted text that textoExibido returns.
    QStringList textos()
    {
        return { caixa("TxReceita")->text(), caixa("TxDespesa")->text(), caixa("TxTotalOp")->text() };
    }
    QStringList meses()
    {
        QStringList r;
        for (int i = 0; i < lista("LstMesAno")->ListCount(); ++i)
            r << lista("LstMesAno")->List(i);
        return r;
    }

    int linhas() { return amb.escalar("SELECT COUNT(*) FROM outraOperacional").toInt(); }
    // Writes a row straight to the table with bound values, so a test can start from stored
    // amounts.
    void guarda(int empresa, const QString& mes, double receita, double despesa, double total)
    {
        amb.executa("INSERT INTO outraOperacional (codEmpresa, mesanoReferencia, receita, despesa, "
                    "totalOutraOperacional) VALUES (?, ?, ?, ?, ?)",
            { empresa, mes, receita, despesa, total });
    }
    // The one critical message shown, and the last message.
    void esperaCritico(const QString& texto)
    {
        const auto& m = amb.mensagens.mostradas();
        ASSERT_FALSE(m.isEmpty());
        EXPECT_EQ(std::count_if(m.begin(), m.end(), [](const auto& p) { return p.icone == Icone::Critico; }), 1)
            << amb.mensagens.textos().join('|').toStdString();
        EXPECT_EQ(m.last().texto, texto);
        EXPECT_EQ(m.last().icone, Icone::Critico);
        EXPECT_EQ(m.last().titulo, "KORVEL - Tabulor");
    }

    // Owned by the fixture, kept until the next abre or the end of the test.
    std::unique_ptr<OutrasOper> tela;
};

TEST_F(OutrasOperTest, OpensWithCompaniesByNameAndNothingChosen)
{
    abre();
    EXPECT_EQ(tela->windowTitle(), "Outras Operacionais");
    auto* empresas = lista("LstEmpresa");
    ASSERT_EQ(empresas->ListCount(), 2);
    EXPECT_EQ(empresas->List(0), "Alfa Linhas");
    EXPECT_EQ(empresas->ItemData(1), Beta);
    EXPECT_FALSE(empresas->temSelecao());
    EXPECT_TRUE(empresas->isEnabled());
    EXPECT_EQ(estado(), NadaEscolhido);
    EXPECT_EQ(meses(), QStringList());
    EXPECT_FALSE(caixa("TxTotalOp")->isEnabled());
    EXPECT_TRUE(w<QPushButton>("BtCancelar")->isEnabled());
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
}

// The month's item data packs month and year as one integer: 03/2007 gives 3 × 10000 + 2007 =
// 32007.
TEST_F(OutrasOperTest, StatesFollowTheChoices)
{
    guarda(Alfa, "04/2007", 10, 4, 6);
    abre();
    escolhe("LstEmpresa", "Alfa Linhas");
    EXPECT_EQ(estado(), EmpresaEscolhida);
    // A month of both networks and of two services comes once.
    EXPECT_EQ(meses(), QStringList({ "03/2007", "04/2007" }));
    EXPECT_EQ(lista("LstMesAno")->ItemData(0), 32007);

    escolhe("LstMesAno", "04/2007");
    EXPECT_EQ(estado(), MesComLinha);
    EXPECT_EQ(textos(), QStringList({ "10", "4", "6" }));

    escolhe("LstMesAno", "03/2007");
    EXPECT_EQ(estado(), MesSemLinha);
    EXPECT_EQ(textos(), QStringList({ "", "", "" }));
    // With no stored row, the row code label stays empty.
    EXPECT_TRUE(w<QLabel>("CodOutraOperacional")->text().isEmpty());

    // Another company goes back to the company state, its amounts emptied.
    escolhe("LstEmpresa", "Beta Aérea");
    EXPECT_EQ(estado(), EmpresaSemMeses);
    EXPECT_EQ(meses(), QStringList());
    EXPECT_EQ(textos(), QStringList({ "", "", "" }));

    escolhe("LstEmpresa", "Alfa Linhas");
    EXPECT_EQ(estado(), EmpresaEscolhida);
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
}

TEST_F(OutrasOperTest, NovoAndCancelarStartAfresh)
{
    guarda(Alfa, "04/2007", 10, 4, 6);
    // abre runs inside the loop, so each button starts from a fresh screen.
    for (const char* botao : { "BtNovo", "BtCancelar" }) {
        SCOPED_TRACE(botao);
        abre();
        escolheMes("04/2007");
        digita("TxReceita", "12");
        clica(botao);
        EXPECT_EQ(estado(), NadaEscolhido);
        EXPECT_FALSE(lista("LstEmpresa")->temSelecao());
        EXPECT_EQ(textos(), QStringList({ "", "", "" }));
        if (QString(botao) == "BtCancelar") {
            // Only Cancelar is checked for putting the focus back on the company list.
            EXPECT_EQ(QApplication::focusWidget(), lista("LstEmpresa"));
        }
    }
}

// Typed texts, the values that should be stored, and the total shown before the save.
struct CasoGravacao {
    QString receita, despesa;
    double receitaGravada, despesaGravada, totalGravado;
    QString totalExibido;
};
void PrintTo(const CasoGravacao& c, std::ostream* os)
{
    *os << c.receita.toStdString() << " - " << c.despesa.toStdString();
}

// Runs the save test once for each CasoGravacao.
class OutrasOperGravacao : public OutrasOperTest, public ::testing::WithParamInterface<CasoGravacao> { };

TEST_P(OutrasOperGravacao, StoresTheTypedNumbers)
{
    const auto& c = GetParam();
    // Both companies start validated, so the test can see that the save clears only Alfa's flag.
    ValidacaoEmpresa::registra(Alfa, "03/2007", true);
    ValidacaoEmpresa::registra(Beta, "03/2007", true);
    abre();
    escolheMes("03/2007");
    digita("TxReceita", c.receita);
    digita("TxDespesa", c.despesa);
    EXPECT_EQ(caixa("TxTotalOp")->textoExibido(), c.totalExibido);
    clica("BtSalvar");

    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty()) << amb.mensagens.textos().join('|').toStdString();
    ASSERT_EQ(linhas(), 1);
    const auto valor = [this](const char* coluna) {
        return amb.escalar(QStringLiteral("SELECT %1 FROM outraOperacional").arg(coluna));
    };
    EXPECT_EQ(valor("codEmpresa").toInt(), Alfa);
    EXPECT_EQ(valor("mesanoReferencia").toString(), "03/2007");
    EXPECT_DOUBLE_EQ(valor("receita").toDouble(), c.receitaGravada);
    EXPECT_DOUBLE_EQ(valor("despesa").toDouble(), c.despesaGravada);
    EXPECT_DOUBLE_EQ(valor("totalOutraOperacional").toDouble(), c.totalGravado);
    // typeof is SQLite's type function; the amounts must be stored as numbers, not as the typed
    // text.
    EXPECT_EQ(valor("typeof(receita)").toString(), "real");
    // The save clears the company's validated flag, no other.
    EXPECT_FALSE(ValidacaoEmpresa::situacao(Alfa)->validado);
    EXPECT_TRUE(ValidacaoEmpresa::situacao(Beta)->validado);
    EXPECT_EQ(estado(), NadaEscolhido);
    EXPECT_FALSE(lista("LstEmpresa")->temSelecao());
}

// A dot groups thousands and a comma marks decimals: 1.500,50 is 1500.5. The total is receita −
// despesa, so 100 − (−50) = 150. The last case compares with the double 0.3 − 0.1, not with 0.2.
INSTANTIATE_TEST_SUITE_P(Valores, OutrasOperGravacao,
    ::testing::Values(CasoGravacao { "1500,5", "200", 1500.5, 200, 1300.5, "1300,50" },
        CasoGravacao { "1.500", "0", 1500, 0, 1500, "1500,00" },
        CasoGravacao { "1.500,50", "0,5", 1500.5, 0.5, 1500, "1500,00" },
        CasoGravacao { "100", "-50", 100, -50, 150, "150,00" },
        CasoGravacao { "0,3", "0,1", 0.3, 0.1, 0.3 - 0.1, "0,20" }));

// While the box has focus it holds -50; after Return moves on, the display shows the negative as
// (50,00).
TEST_F(OutrasOperTest, NegativeExpenseShowsInParenthesesWhenNotFocused)
{
    abre();
    escolheMes("03/2007");
    digita("TxReceita", "100");
    digita("TxDespesa", "-50");
    auto* despesa = caixa("TxDespesa");
    ASSERT_TRUE(despesa->hasFocus());
    EXPECT_EQ(caixa("TxTotalOp")->text(), "150");
    EXPECT_EQ(caixa("TxTotalOp")->textoExibido(), "150,00");

    QTest::keyClick(despesa, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w<QPushButton>("BtSalvar"));
    EXPECT_EQ(despesa->text(), "-50");
    EXPECT_EQ(despesa->textoExibido(), "(50,00)");
    // Painted as the box paints that text itself.
    const QImage formatado = despesa->grab().toImage();
    despesa->setText("(50,00)");
    EXPECT_EQ(despesa->grab().toImage(), formatado);
}

// Return goes from receita to despesa to Salvar, and Return on Salvar saves: 7 − 2 = 5.
TEST_F(OutrasOperTest, EnterMovesOnAndSaves)
{
    abre();
    escolheMes("04/2007");
    digita("TxReceita", "7");
    QTest::keyClick(caixa("TxReceita"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), caixa("TxDespesa"));
    QTest::keyClicks(caixa("TxDespesa"), "2");
    QTest::keyClick(caixa("TxDespesa"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w<QPushButton>("BtSalvar"));
    QTest::keyClick(w<QPushButton>("BtSalvar"), Qt::Key_Return);
    EXPECT_EQ(
        amb.escalar("SELECT totalOutraOperacional FROM outraOperacional WHERE mesanoReferencia = '04/2007'").toDouble(),
        5.0);
}

// The save resets the screen, so 03/2007 is chosen again to load the new row. The second save
// updates that row: 1500,5 − 500 = 1000,5.
TEST_F(OutrasOperTest, SecondSaveUpdatesTheLoadedRow)
{
    abre();
    escolheMes("03/2007");
    digita("TxReceita", "1500,5");
    digita("TxDespesa", "200");
    clica("BtSalvar");
    escolheMes("03/2007");
    EXPECT_EQ(textos(), QStringList({ "1500,5", "200", "1300,5" }));
    EXPECT_EQ(caixa("TxTotalOp")->textoExibido(), "1300,50");
    EXPECT_EQ(estado(), MesComLinha);
    digita("TxDespesa", "500");
    clica("BtSalvar");
    ASSERT_EQ(linhas(), 1);
    EXPECT_DOUBLE_EQ(amb.escalar("SELECT totalOutraOperacional FROM outraOperacional").toDouble(), 1000.5);
}

// The stored total of 7 is shown even though 10 − 4 is 6, and typing 11 into receita still leaves
// 7.
TEST_F(OutrasOperTest, StoredTotalStandsUntilAnAmountChanges)
{
    guarda(Alfa, "03/2007", 10, 4, 7);
    abre();
    escolheMes("03/2007");
    EXPECT_EQ(caixa("TxTotalOp")->text(), "7");
    digita("TxReceita", "11");
    EXPECT_EQ(caixa("TxTotalOp")->text(), "7");
}

TEST_F(OutrasOperTest, RefusesAmountsThatAreNoNumbers)
{
    // The total follows each keystroke that leaves two numbers, and only those.
    const struct {
        const char *receita, *despesa, *total;
    } casos[] = { { "", "5", "15" }, { "1.5", "5", "-4" }, { "10", "abc", "5" } };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(c.receita, c.despesa).toStdString());
        amb.mensagens.limpa();
        abre();
        escolheMes("03/2007");
        digita("TxReceita", "20");
        digita("TxDespesa", "5");
        digita("TxReceita", c.receita);
        digita("TxDespesa", c.despesa);
        EXPECT_EQ(caixa("TxTotalOp")->text(), c.total);
        clica("BtSalvar");
        // The invalid values are refused with an information message, no row is written, and the
        // screen stays as it was.
        EXPECT_EQ(amb.mensagens.textos(), QStringList { "Preencha corretamente todos os campos do formulário." });
        EXPECT_EQ(amb.mensagens.mostradas().last().icone, Icone::Informacao);
        EXPECT_EQ(linhas(), 0);
        EXPECT_EQ(estado(), MesSemLinha);
    }
}

TEST_F(OutrasOperTest, DeleteAsksFirstAndClearsTheValidatedFlag)
{
    guarda(Alfa, "03/2007", 10, 4, 6);
    guarda(Alfa, "04/2007", 1, 1, 0);
    ValidacaoEmpresa::registra(Alfa, "03/2007", true);
    abre();
    escolheMes("03/2007");

    // Answering no leaves the row, the flag and the state as they were.
    amb.mensagens.respondeNao();
    clica("BtExcluir");
    ASSERT_EQ(amb.mensagens.textos(), QStringList { "Confirma exclusão da Receita Operacional?" });
    EXPECT_EQ(amb.mensagens.mostradas().last().icone, Icone::Pergunta);
    EXPECT_EQ(amb.mensagens.mostradas().last().botoes, Mensagem::Botoes::SimNao);
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(estado(), MesComLinha);
    EXPECT_TRUE(ValidacaoEmpresa::situacao(Alfa)->validado);

    amb.mensagens.respondeSim();
    clica("BtExcluir");
    // Two messages, both of them the confirmation question; a successful delete adds no message of
    // its own.
    EXPECT_EQ(amb.mensagens.mostradas().size(), 2);
    EXPECT_EQ(amb.escalar("SELECT mesanoReferencia FROM outraOperacional").toString(), "04/2007");
    EXPECT_EQ(linhas(), 1);
    EXPECT_FALSE(ValidacaoEmpresa::situacao(Alfa)->validado);
    EXPECT_EQ(estado(), NadaEscolhido);
}

// F1 starts the help once, passing the screen's context id as the first argument.
TEST_F(OutrasOperTest, F1OpensItsHelp)
{
    abre();
    QTest::keyClick(lista("LstEmpresa"), Qt::Key_F1);
    ASSERT_EQ(amb.ajudas.size(), 1);
    EXPECT_EQ(amb.ajudas[0].argumentos.first(), "--contextid=10012");
}

// Dropping Empresa makes the constructor fail; the screen reports it before being shown, and exec
// returns Rejected.
TEST_F(OutrasOperTest, LoadFailureClosesTheScreen)
{
    amb.executa("DROP TABLE Empresa");
    OutrasOper t;
    esperaCritico("Não foi possível carregar as Empresas.");
    EXPECT_EQ(t.exec(), QDialog::Rejected);
}

// A table dropped under the open screen, the user's steps, the message and what must stay.
struct CasoFalha {
    const char* nome;
    const char* tabela;
    std::function<void(OutrasOperTest&)> passos;
    QString mensagem;
};
void PrintTo(const CasoFalha& c, std::ostream* os)
{
    *os << c.nome;
}

class OutrasOperFalha : public OutrasOperTest, public ::testing::WithParamInterface<CasoFalha> { };

// After 04/2007 is loaded, one table is dropped and the steps run. The failure must report once,
// keep the screen, keep the company chosen and keep Alfa validated.
TEST_P(OutrasOperFalha, ReportsAndKeepsTheScreen)
{
    const auto& c = GetParam();
    guarda(Alfa, "04/2007", 10, 4, 6);
    ValidacaoEmpresa::registra(Alfa, "04/2007", true);
    abre();
    escolhe("LstEmpresa", "Alfa Linhas");
    escolhe("LstMesAno", "04/2007");
    amb.executa(QStringLiteral("DROP TABLE %1").arg(c.tabela));
    c.passos(*this);
    esperaCritico(c.mensagem);
    EXPECT_TRUE(tela->isVisible());
    EXPECT_TRUE(lista("LstEmpresa")->temSelecao());
    EXPECT_TRUE(ValidacaoEmpresa::situacao(Alfa)->validado);
}

INSTANTIATE_TEST_SUITE_P(Falhas, OutrasOperFalha,
    ::testing::Values(
        CasoFalha { "EscolhaEmpresa", "dadoEconomico_Cabecalho",
            [](OutrasOperTest& t) { t.escolhe("LstEmpresa", "Beta Aérea"); }, "Não foi possível carregar as Datas." },
        CasoFalha { "EscolhaMes", "outraOperacional", [](OutrasOperTest& t) { t.escolhe("LstMesAno", "03/2007"); },
            "Não foi possível carregar o formulário." },
        CasoFalha { "Gravacao", "outraOperacional",
            [](OutrasOperTest& t) {
                t.digita("TxReceita", "99");
                t.clica("BtSalvar");
                // A failed save keeps the typed values and the recomputed total: 99 − 4 = 95.
                EXPECT_EQ(t.textos(), QStringList({ "99", "4", "95" }));
            },
            "Não foi possível efetuar a atualização." },
        CasoFalha { "Exclusao", "outraOperacional",
            [](OutrasOperTest& t) {
                t.amb.mensagens.respondeSim();
                t.clica("BtExcluir");
                // A failed delete keeps the loaded values.
                EXPECT_EQ(t.textos(), QStringList({ "10", "4", "6" }));
            },
            "Não foi possível efetuar a exclusão." }),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
