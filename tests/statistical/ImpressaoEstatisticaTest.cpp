/*
 * Tests the printing of the statistical sheet: a stored entry that fits on one page, and a new
 * entry spread over two short pages. Each test drives the screen to a sheet and clicks
 * "cmdImprimir". It then compares the recorded printer's font, orientation and page lines with a
 * frame built here around the body lines the on-screen grid yields. It also checks the success
 * message, whose number is the page count.
 */
#include "GravacaoEstatisticaTeste.h"
#include "entry/GradePlanilha.h"
#include "entry/ImpressaoPlanilha.h"

namespace {

// %1 is the number of pages printed, so one page gives "Total de 1 página(s)."
const QString Sucesso = QStringLiteral("Impressão finalizada com sucesso.\r\nTotal de %1 página(s).");

class ImpressaoEstatisticaTest : public GravacaoEstatisticaTeste {
protected:
    // The body lines the sheet on the screen makes, rows 0 to 19.
    QStringList corpo()
    {
        // The body lines come from the grid through the same LinhaCorpo the printout uses, so the
        // expected page follows whatever the sheet shows.
        GradePlanilha folha(*grade());
        QStringList linhas;
        for (int l = 0; l < PlanilhaEstatistica::Linhas; ++l)
            linhas << ImpressaoPlanilha::LinhaCorpo(folha, l);
        return linhas;
    }
};

// A stored entry of one equipment type: the page frame with the statistical title, the heads
// and the 19 items, on one page.
TEST_F(ImpressaoEstatisticaTest, StoredEntryOnOnePage)
{
    abre();
    busca(1, 32007);
    escolhe("LstServico", 1);
    // Choosing only "B737  PAX" leaves one item column beside Total, which the two body lines
    // checked below rely on.
    equipamento(lista("LstEquipamento")->findText(QStringLiteral("B737  PAX")));
    amb.mensagens.limpa();
    clicaBotao("cmdImprimir");

    ASSERT_EQ(amb.impressas.size(), 1);
    const auto& imp = amb.impressas[0];
    EXPECT_EQ(imp.fonteNome(), QStringLiteral("Courier"));
    EXPECT_EQ(imp.fonteTamanho(), 8);
    EXPECT_EQ(imp.orientacao(), Impressora::Orientacao::Paisagem);
    EXPECT_TRUE(imp.terminado());
    ASSERT_EQ(imp.paginas().size(), 1);
    const QString tracos(150, u'-');
    QStringList esperadas { QStringLiteral("ZEL - Tabulor 1.0.8"),
        QStringLiteral("EMPRESA    :Aerolinhas Sul     MÊS/ANO REFERÊNCIA: 03/2007"),
        QStringLiteral("REDE       :DOMÉSTICA"), QStringLiteral("ÁREA       :     "), QStringLiteral("LINHA      :"),
        QStringLiteral("SERVIÇO    :Regular"), QStringLiteral("EQUIPAMENTO:B737  PAX"),
        QStringLiteral("Dados Estatísticos"), tracos };
    // A page is the nine head lines, the 20 body lines, a closing dash rule and the page number.
    esperadas << corpo() << tracos << QStringLiteral("Página: 1");
    EXPECT_EQ(imp.linhas(1), esperadas);
    EXPECT_EQ(corpo()[0],
        QStringLiteral("DISCRIMINAÇÃO") + QString(27 + 11, u' ') + QStringLiteral("B737  PAX") + QString(15, u' ')
            + QStringLiteral("Total"));
    EXPECT_EQ(corpo()[1],
        QStringLiteral("Horas Voadas") + QString(28 + 14, u' ') + QStringLiteral("100,50") + QString(14, u' ')
            + QStringLiteral("100,50"));
    EXPECT_EQ(amb.mensagens.textos(), QStringList { Sucesso.arg(1) });
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Informacao);
}

// A new entry prints its typed month; on a short page every page carries the title.
TEST_F(ImpressaoEstatisticaTest, TypedMonthAndTheTitleOnEveryPage)
{
    QList<ImpressoraGravadora> feitas;
    Impressora::defineEscolha([&feitas](QWidget*) -> std::unique_ptr<Impressora> {
        // Portrait 5000 x 9000 twips: landscape leaves 25 lines of 200 twips.
        auto i = std::make_unique<ImpressoraGravadora>(5000, 9000, 100, 200);
        i->aoDestruir = [&feitas](const ImpressoraGravadora& fim) {
            // The copy is taken because the printer is destroyed once printing ends; clearing
            // aoDestruir stops the copy's own destruction from adding it to feitas a second time.
            ImpressoraGravadora copia(fim);
            copia.aoDestruir = nullptr;
            feitas << copia;
        };
        return i;
    });
    abre();
    inclusao();
    equipamento();
    clicaBotao("cmdImprimir");

    ASSERT_EQ(feitas.size(), 1);
    const auto& imp = feitas[0];
    // The nine head lines, 20 body lines, rule and page number exceed the 25 lines, so the body
    // must break onto a second page.
    ASSERT_EQ(imp.paginas().size(), 2);
    QStringList impressas;
    for (int p = 1; p <= 2; ++p) {
        const QStringList linhas = imp.linhas(p);
        EXPECT_TRUE(linhas.contains(QStringLiteral("Dados Estatísticos"))) << p;
        EXPECT_EQ(linhas.last(), QStringLiteral("Página: %1").arg(p));
        EXPECT_EQ(linhas[1], QStringLiteral("EMPRESA    :Aerolinhas Sul     MÊS/ANO REFERÊNCIA: 05/2007"));
        impressas << linhas;
    }
    // Each body line must appear exactly once across both pages, so no row is lost or repeated at
    // the page break.
    for (const QString& l : corpo())
        EXPECT_EQ(impressas.count(l), 1) << l.toStdString();
    EXPECT_EQ(amb.mensagens.textos(), QStringList { Sucesso.arg(2) });
}

} // namespace
