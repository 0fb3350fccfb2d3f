#include "EstatisticosTeste.h"
#include "economic/EntradaDados.h"
#include "shell/Numeros.h"
#include "support/CabecasVisiveis.h"

#include <QScrollBar>

// On both entry screens: the sheet at both sizes from the end of its "Total" column, its first
// and last cells from the keyboard, and the screen worked from the keyboard alone.

namespace {

namespace L = LancamentosTeste;

struct TelaEmUso {
    const char* nome;
    std::function<std::unique_ptr<TelaLancamento>()> cria;
    int primeiraEntrada; // the first and the last input row
    int ultimaEntrada;
    const char* antesDaPlanilha; // the header list before the sheet in the tab order
};

void PrintTo(const TelaEmUso& t, std::ostream* os)
{
    *os << t.nome;
}

class PlanilhaEmUsoTest : public TesteComBanco, public ::testing::WithParamInterface<TelaEmUso> {
protected:
    // The statistical tests' entries; company 1 also flies an E295XX, whose six-letter code makes
    // its column wider than the others (the widths then leave the "Total" column cut at the
    // maximised size); the stored domestic entry of 03/2007 "Regular" (header 1) holds values
    // of many digits for it, and is an economic entry too.
    void SetUp() override
    {
        insereEstatisticos(amb);
        L::equipamento(amb, 12, QStringLiteral("E295XX"));
        L::tipo(amb, 1, 12, QStringLiteral("PAX"));
        L::detalheEstatistico(amb, 1, 12, QStringLiteral("PAX"),
            { { QStringLiteral("horasVoada"), 345.75 }, { QStringLiteral("quilometrosVoado"), 72345678.0 },
                { QStringLiteral("tonKmExcessBagagem"), 25123456.0 } });
        const qint64 economico = L::cabecalhoEconomico(amb, 1, QStringLiteral("03/2007"), 1, 1);
        for (int codIcal : { 10, 11, 12 })
            L::detalheEconomico(amb, economico, codIcal, QStringLiteral("PAX"),
                { { QStringLiteral("passagem"), 25123456.78 }, { QStringLiteral("outraDespesa"), 19123456.5 } });
    }
    void TearDown() override { tela.reset(); }

    template <typename T = QWidget> T* controle(const char* nome) const
    {
        return tela->findChild<T*>(QString::fromLatin1(nome));
    }
    GradeFlex* grade() const { return controle<GradeFlex>("GridDados"); }
    QLineEdit* editor() const { return controle<QLineEdit>("TxCelula"); }
    QPoint atual() const { return { grade()->Row(), grade()->Col() }; }
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(QApplication::focusWidget(), k, m); }

    // The screen shown, then as the search dialog leaves it: stored domestic entries (mode 1),
    // or "Total Geral" (mode 5); company 1 and 03/2007 chosen, and in mode 1 "Regular" and every
    // equipment type.
    void abre(int modo)
    {
        tela = GetParam().cria();
        tela->show();
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
        tela->Form_Load();
        tela->FL_INCLUSAO_FORM = false;
        tela->FL_OPCAO_BUSCA = modo;
        auto* rede = controle<ComboSelecao>("LstRede");
        if (modo == 5)
            rede->Clear();
        tela->RetornaLstEmpresa(modo == 5 ? 0 : 1);
        if (modo != 5)
            rede->selecionaDado(1);
        for (const auto& [lista, dado] : { std::pair { "LstEmpresa", 1 }, std::pair { "LstMesAno", 32007 } })
            ASSERT_TRUE(controle<ComboSelecao>(lista)->selecionaDado(dado)) << lista;
        if (modo != 5) {
            ASSERT_TRUE(controle<ComboSelecao>("LstServico")->selecionaDado(1));
            controle<ComboSelecao>("LstEquipamento")->setListIndex(0);
        }
        ASSERT_FALSE(grade()->isHidden());
        ASSERT_EQ(grade()->Cols(), 6) << "label, four equipment types, Total";
        grade()->setFocus();
    }

    std::unique_ptr<TelaLancamento> tela;
    RedesDoSistema redes;
};

// From the last cell of the "Total" column, "Maximizar Planilha" and "Minimizar Planilha" keep that
// cell whole in view, with no empty strip where more could be shown, no number shown in part, and
// labels and heads in place. Scrolled along by the bar, the maximised sheet's columns that its edge
// cuts show their numbers whole where they fit; the first column of data can still be scrolled to.
TEST_P(PlanilhaEmUsoTest, TotalColumnAtBothSizes)
{
    for (const int modo : { 1, 5 }) {
        SCOPED_TRACE(modo == 1 ? "stored entry" : "Total Geral");
        abre(modo);
        auto* g = grade();
        const int total = g->Cols() - 1;
        g->setCelulaAtual(g->Rows() - 1, total);
        EXPECT_TRUE(confereRecorte(*g).isEmpty()) << "the current cell in view";
        for (const char* botao : { "BtMaximizar", "BtMinimizar" }) {
            SCOPED_TRACE(botao);
            QTest::mouseClick(controle<QPushButton>(botao), Qt::LeftButton);
            QCoreApplication::processEvents();
            EXPECT_TRUE(areaDasCelulas(*g).contains(g->retanguloCelula(g->Rows() - 1, total)));
            confereRecorte(*g);
            confereCabecas(*g);
        }
        // Along the maximised sheet by the bar: wherever the right edge cuts a column, its numbers
        // show whole where they fit, as confereRecorte checks; some of them do here.
        tecla(Qt::Key_Home, Qt::ControlModifier);
        QTest::mouseClick(controle<QPushButton>("BtMaximizar"), Qt::LeftButton);
        auto* barra = g->horizontalScrollBar();
        int inteiros = 0;
        for (;;) {
            for (int c : confereRecorte(*g))
                for (int l = g->TopRow(); l < g->Rows(); ++l)
                    inteiros += LeNumero(g->TextMatrix(l, c)) && g->textoMostrado(l, c) == g->TextMatrix(l, c);
            if (barra->value() == barra->maximum())
                break;
            barra->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        }
        EXPECT_GT(inteiros, 0) << "no number shown in a cut column";
        barra->triggerAction(QAbstractSlider::SliderToMinimum);
        EXPECT_EQ(g->LeftCol(), 1);
        EXPECT_EQ(g->textoMostrado(g->Row(), 1), g->TextMatrix(g->Row(), 1));
        confereRecorte(*g);
    }
}

// From the last input cell, after "Maximizar Planilha", "Minimizar Planilha", a smaller sheet, or
// with the cell scrolled out of view: a typed key opens the editor over that cell, whole inside the
// view, and Enter writes there and leaves the next current cell in view.
TEST_P(PlanilhaEmUsoTest, EditingStartsInView)
{
    const TelaEmUso& t = GetParam();
    abre(1);
    auto* g = grade();
    const auto clica = [&](const char* botao) { QTest::mouseClick(controle<QPushButton>(botao), Qt::LeftButton); };
    const struct {
        const char* passo;
        std::function<void()> faz;
        bool mudaTamanho; // a change of size brings the cell into view by itself
    } passos[] = {
        { "Maximizar", [&] { clica("BtMaximizar"); }, true },
        { "Minimizar", [&] { clica("BtMinimizar"); }, true },
        { "a smaller sheet", [&] { g->resize(g->width() - 150, g->height() - 40); }, true },
        { "scrolled away",
            [&] {
                g->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
                g->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
            },
            false },
    };
    const QPoint ultima(t.ultimaEntrada, g->Cols() - 2);
    const auto emVista = [&](const QRect& r) { return areaDasCelulas(*g).contains(r); };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.passo);
        g->setFocus();
        tecla(Qt::Key_End, Qt::ControlModifier);
        ASSERT_EQ(atual(), ultima);
        p.faz();
        QCoreApplication::processEvents();
        EXPECT_EQ(atual(), ultima);
        EXPECT_EQ(emVista(g->retanguloCelula(ultima.x(), ultima.y())), p.mudaTamanho);
        tecla(Qt::Key_8);
        ASSERT_EQ(QApplication::focusWidget(), editor());
        const QRect caixa(g->viewport()->mapFromGlobal(editor()->mapToGlobal(QPoint())), editor()->size());
        EXPECT_EQ(caixa, g->retanguloCelula(ultima.x(), ultima.y()));
        EXPECT_TRUE(emVista(caixa));
        tecla(Qt::Key_Return);
        EXPECT_EQ(LeNumero(g->TextMatrix(ultima.x(), ultima.y())), 8.0);
        EXPECT_EQ(atual(), QPoint(std::min(ultima.x() + 1, g->Rows() - 1), ultima.y()));
        EXPECT_TRUE(emVista(g->retanguloCelula(g->Row(), g->Col())));
        confereRecorte(*g);
    }
}

// Ctrl+Home and Ctrl+End: the first and the last input cell of an entry, the first and the last
// cell of data in the read-only "Total Geral"; each brought into view, Ctrl+Home from the start.
TEST_P(PlanilhaEmUsoTest, CtrlHomeAndCtrlEnd)
{
    const TelaEmUso& t = GetParam();
    for (const int modo : { 1, 5 }) {
        SCOPED_TRACE(modo);
        abre(modo);
        auto* g = grade();
        const QPoint primeira = modo == 1 ? QPoint(t.primeiraEntrada, 1) : QPoint(1, 1);
        const QPoint ultima = modo == 1 ? QPoint(t.ultimaEntrada, g->Cols() - 2) : QPoint(g->Rows() - 1, g->Cols() - 1);
        tecla(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(atual(), ultima);
        EXPECT_TRUE(g->viewport()->rect().contains(g->retanguloCelula(ultima.x(), ultima.y())));
        tecla(Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(atual(), primeira);
        EXPECT_EQ(g->TopRow(), 1);
        EXPECT_EQ(g->LeftCol(), 1);
    }
}

// From the keyboard alone: Tab leaves the sheet for the button column and Shift+Tab for the
// header lists, from the cell editor too (which stays open); Enter in the editor still writes
// the value and moves down. The maximised sheet hides the header lists from Tab.
TEST_P(PlanilhaEmUsoTest, KeyboardOnly)
{
    const TelaEmUso& t = GetParam();
    abre(1);
    auto* g = grade();
    auto* botoes = controle("BtExcluir");
    auto* cabecalho = controle(t.antesDaPlanilha);
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), botoes);
    tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), g) << "the sheet is one stop";
    tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), cabecalho);
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), g);

    g->setCelulaAtual(t.primeiraEntrada, 2);
    tecla(Qt::Key_7);
    ASSERT_EQ(QApplication::focusWidget(), editor());
    tecla(Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(t.primeiraEntrada, 2), QStringLiteral("7,00"));
    EXPECT_EQ(atual(), QPoint(t.primeiraEntrada + 1, 2));
    EXPECT_EQ(QApplication::focusWidget(), g);

    tecla(Qt::Key_8);
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), botoes);
    EXPECT_FALSE(editor()->isHidden());
    EXPECT_EQ(editor()->text(), QStringLiteral("8"));
    editor()->setFocus();
    tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), cabecalho);
    EXPECT_FALSE(editor()->isHidden());

    // Maximised, the sheet covers the header, whose lists Tab then passes by.
    QTest::mouseClick(controle<QPushButton>("BtMaximizar"), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), g);
    tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), controle("cmdImprimir"));
    QTest::mouseClick(controle<QPushButton>("BtMinimizar"), Qt::LeftButton);
    tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), cabecalho);
}

const TelaEmUso Telas[] = {
    { "Economico", [] { return std::unique_ptr<TelaLancamento>(std::make_unique<EntradaDados>()); }, 3, 33,
        "LstEquipamentos" },
    { "Estatistico", [] { return std::unique_ptr<TelaLancamento>(std::make_unique<Estatisticos>()); }, 1, 19,
        "LstEquipamento" },
};

INSTANTIATE_TEST_SUITE_P(Telas, PlanilhaEmUsoTest, ::testing::ValuesIn(Telas),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
