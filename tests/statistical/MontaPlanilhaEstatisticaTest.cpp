#include "EstatisticosTeste.h"
#include "support/CabecasVisiveis.h"

#include <QScrollBar>

namespace {

const Qt::Alignment Direita = Qt::AlignRight | Qt::AlignVCenter;

// What rows 1 and 2 (hours and kilometres) of a sheet show, column by column after the labels.
struct Esperado {
    QStringList horas;
    QStringList km;
};

class MontaPlanilhaEstatisticaTest : public EstatisticosTeste {
protected:
    QStringList linha(int l) const
    {
        QStringList t;
        for (int c = 1; c < grade()->Cols(); ++c)
            t << celula(l, c);
        return t;
    }
    void confere(const Esperado& e) const
    {
        EXPECT_EQ(linha(1), e.horas);
        EXPECT_EQ(linha(2), e.km);
    }
    // No key typed and no double click opens the editor anywhere.
    void nadaSeEdita()
    {
        for (int c = 1; c < grade()->Cols(); ++c) {
            vaiPara(1, c);
            digita(QStringLiteral("5"));
            QTest::mouseDClick(grade()->viewport(), Qt::LeftButton, {}, grade()->retanguloCelula(2, c).center());
            EXPECT_FALSE(editando()) << c;
        }
        EXPECT_FALSE(tela->FL_PLANILHA_ALTERADA);
    }
};

// "Todos" of a new entry: the labels, the heads in ICAO and type order, the widths, the zero
// totals; every item cell empty and open to the editor.
TEST_F(MontaPlanilhaEstatisticaTest, NewEntrySheetOfEveryType)
{
    abre();
    inclusao();
    equipamento(0);
    auto* g = grade();
    ASSERT_FALSE(g->isHidden());
    ASSERT_EQ(g->Rows(), 20);
    ASSERT_EQ(g->Cols(), 5);
    EXPECT_EQ(linha(0),
        QStringList({ QStringLiteral("A320  PAX"), QStringLiteral("B737  Carga"), QStringLiteral("B737  PAX"),
            QStringLiteral("Total") }));
    EXPECT_EQ(g->colWidth(0), 3000);
    EXPECT_EQ(g->colWidth(1), 2400);
    EXPECT_EQ(g->colWidth(3), 2400);
    EXPECT_EQ(g->colWidth(4), 3000);
    EXPECT_EQ(g->cellAlignment(0, 2), Qt::AlignCenter);
    EXPECT_TRUE(celula(0, 0).isEmpty());
    for (int l = 1; l < 20; ++l) {
        EXPECT_EQ(celula(l, 0), PlanilhaEstatistica::rotulo(l)) << l;
        EXPECT_TRUE(g->cellFontBold(l, 0)) << l;
        EXPECT_EQ(g->cellBackColor(l, 0), QColor(Qt::white)) << l;
        EXPECT_EQ(g->cellAlignment(l, 0), Qt::AlignLeft | Qt::AlignVCenter) << l;
        EXPECT_EQ(celula(l, 4), l == 1 ? QStringLiteral("0,00") : QStringLiteral("0")) << l;
        for (int c = 1; c <= 3; ++c)
            EXPECT_TRUE(celula(l, c).isEmpty()) << l << "," << c;
    }
    EXPECT_EQ(celula(19, 0), QStringLiteral("Ton.-Km Exces. Bagagem"));
    const QVector<ColunaEquipamento> colunas { { 11, 1, QStringLiteral("PAX") }, { 10, 2, QStringLiteral("Carga") },
        { 10, 3, QStringLiteral("PAX") } };
    EXPECT_EQ(tela->ColunasPlanilha, colunas);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_FALSE(editando()); // the sheet waits for the user
    EXPECT_TRUE(controle("cmdImprimir")->isEnabled());
    EXPECT_TRUE(controle("BtMaximizar")->isEnabled());

    // One type: one column and Total.
    equipamento(lista("LstEquipamento")->findText(QStringLiteral("B737  Carga")));
    EXPECT_EQ(linha(0), QStringList({ QStringLiteral("B737  Carga"), QStringLiteral("Total") }));
    EXPECT_EQ(tela->ColunasPlanilha, QVector<ColunaEquipamento>({ { 10, 1, QStringLiteral("Carga") } }));
}

// Browsing loads the stored detail rows of the one entry; a type without a row stays empty.
TEST_F(MontaPlanilhaEstatisticaTest, BrowsedEntryShowsItsStoredValues)
{
    abre();
    busca(1, 32007);
    escolhe("LstServico", 1);
    equipamento(0);
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    confere({ { "10,25", "", "100,50", "110,75" }, { "800", "", "5000", "5800" } });
    EXPECT_EQ(celula(3, 3), QStringLiteral("0"));
    EXPECT_EQ(grade()->cellAlignment(2, 3), Direita);
    EXPECT_EQ(grade()->cellAlignment(2, 2), Qt::Alignment());
    EXPECT_EQ(grade()->cellAlignment(2, 4), Qt::Alignment());

    // The other service of the month.
    escolhe("LstServico", 2);
    equipamento(0);
    confere({ { "", "", "50,00", "50,00" }, { "", "", "2000", "2000" } });
}

// The totals views add up the month's entries by equipment type: the domestic ones of every
// service, the international ones of the area and line chosen; neither opens the editor.
TEST_F(MontaPlanilhaEstatisticaTest, TotalsOfEachNetworkAreReadOnlySums)
{
    abre();
    busca(3, 32007);
    equipamento(0);
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    confere({ { "10,25", "", "150,50", "160,75" }, { "800", "", "7000", "7800" } });
    nadaSeEdita();

    busca(4, 32007);
    escolhe("LstArea", 1);
    escolhe("LstLinha", 1);
    equipamento(0);
    confere({ { "", "30,00", "", "30,00" }, { "", "9000", "", "9000" } });
    nadaSeEdita();

    // A month whose only international entry is another area's.
    busca(4, 12007);
    escolhe("LstArea", 2);
    escolhe("LstLinha", 2);
    equipamento(lista("LstEquipamento")->findText(QStringLiteral("A320  PAX")));
    confere({ { "7,00", "7,00" }, { "100", "100" } });
}

// "Total Geral": the month alone builds it, on both networks, with every equipment type of the
// company whatever the equipment list shows; a type without rows keeps empty cells.
TEST_F(MontaPlanilhaEstatisticaTest, TotalGeralAddsUpBothNetworks)
{
    abre();
    busca(5, 32007);
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    ASSERT_FALSE(grade()->isHidden());
    EXPECT_EQ(grade()->Rows(), 20);
    EXPECT_EQ(linha(0),
        QStringList({ QStringLiteral("A320  PAX"), QStringLiteral("B737  Carga"), QStringLiteral("B737  PAX"),
            QStringLiteral("Total") }));
    confere({ { "10,25", "30,00", "150,50", "190,75" }, { "800", "9000", "7000", "16800" } });
    EXPECT_EQ(celula(7, 1), QStringLiteral("0"));
    EXPECT_FALSE(lista("LstEquipamento")->isEnabled());
    EXPECT_TRUE(controle("cmdImprimir")->isEnabled());
    EXPECT_EQ(grade()->Row(), 1);
    nadaSeEdita();

    escolhe("LstMesAno", 12007);
    confere({ { "7,00", "", "", "7,00" }, { "100", "", "", "100" } });
    for (int l = 1; l < 20; ++l)
        EXPECT_TRUE(celula(l, 2).isEmpty() && celula(l, 3).isEmpty()) << l;
}

// The grid keeps each label beside its row and each head above its column at both sheet sizes,
// scrolled to either end, and "Maximizar Planilha" shows all 19 items.
TEST_F(MontaPlanilhaEstatisticaTest, LabelsAndHeadsFollowTheScrolledSheet)
{
    abre();
    busca(5, 32007);
    for (const char* botao : { "", "BtMaximizar", "BtMinimizar" }) {
        if (*botao)
            controle<QPushButton>(botao)->click();
        QSet<int> linhas;
        for (auto extremo : { QAbstractSlider::SliderToMaximum, QAbstractSlider::SliderToMinimum }) {
            SCOPED_TRACE(std::string(botao) + (extremo == QAbstractSlider::SliderToMaximum ? " end" : " start"));
            grade()->verticalScrollBar()->triggerAction(extremo);
            grade()->horizontalScrollBar()->triggerAction(extremo);
            QCoreApplication::processEvents();
            const auto vistas = confereCabecas(*grade());
            linhas.unite(QSet<int>(vistas.linhas.begin(), vistas.linhas.end()));
        }
        EXPECT_TRUE(linhas.contains(1) && linhas.contains(19)) << botao;
        if (qstrcmp(botao, "BtMaximizar") == 0) {
            EXPECT_EQ(linhas.size(), 19);
        }
    }
}

// Stored whole-number items that hold a fraction are shown rounded; what rounds to zero has no
// sign.
TEST_F(MontaPlanilhaEstatisticaTest, StoredFractionsAreShownInTheRowsFormat)
{
    amb.executa(QStringLiteral("UPDATE dadosEstatisticoDetalhe SET horasVoada = -0.001, quilometrosVoado = 2.5, "
                               "vooExtra = -0.4 WHERE codDadoEstatistico = 2"));
    abre();
    busca(1, 32007);
    escolhe("LstServico", 2);
    equipamento(lista("LstEquipamento")->findText(QStringLiteral("B737  PAX")));
    confere({ { "0,00", "0,00" }, { "3", "3" } });
    EXPECT_EQ(celula(5, 1), QStringLiteral("0"));
}

// A null among a stored row's items stops the build with the message; the columns built before
// stay, without Total.
TEST_F(MontaPlanilhaEstatisticaTest, NullAmongStoredItemsStopsTheBuild)
{
    amb.executa(QStringLiteral("UPDATE dadosEstatisticoDetalhe SET tonKmCorreio = NULL "
                               "WHERE codDadoEstatistico = 1 AND codIcal = 10"));
    abre();
    busca(1, 32007);
    escolhe("LstServico", 1);
    equipamento(0);
    EXPECT_EQ(amb.mensagens.textos(), QStringList { QStringLiteral("Não foi possível carregar o formulário.") });
    EXPECT_EQ(linha(0),
        QStringList({ QStringLiteral("A320  PAX"), QStringLiteral("B737  Carga"), QStringLiteral("B737  PAX") }));
}

} // namespace
