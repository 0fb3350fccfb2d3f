/*
 * Checks the text printout of an economic sheet on two levels: ImpressaoPlanilha's static
 * formatters and its imprime run against a recording printer, then the screen's print button,
 * whose printer comes from the factory given to Impressora::defineEscolha. The formatters build
 * the header block and one padded line per sheet row. imprime sets 8-point Courier in landscape,
 * frames each page, and returns the page count; when a text fails it cancels the document and
 * throws. The screen tests read the records that ImpressoraCopiada leaves when the screen drops
 * it, the message shown and, in one case, a real PDF read back as text.
 */
#include "entry/ImpressaoPlanilha.h"
#include "GravacaoTelaTeste.h"
#include "economic/GradeEconomica.h"
#include "platform/ImpressoraQt.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

const QString Traco = QStringLiteral("-");

// A sheet of three rows (heads, the hidden row, one value row), labels and two value columns.
TabelaPlanilha folhaPequena()
{
    // Column 0 holds labels and columns 1 and 2 hold values. Cell (0, 0) stays empty, yet the
    // printed head line still opens with a fixed caption in that field.
    TabelaPlanilha f(3, 3);
    f.setTextMatrix(0, 1, QStringLiteral("B737  PAX"));
    f.setTextMatrix(0, 2, QStringLiteral("Total"));
    f.setTextMatrix(1, 0, QStringLiteral("Tipo de Equipamento"));
    f.setTextMatrix(2, 0, QStringLiteral("Passagens"));
    f.setTextMatrix(2, 1, QStringLiteral("150,00"));
    f.setTextMatrix(2, 2, QStringLiteral("150,00"));
    return f;
}

// The fourth and fifth fields are empty on purpose, so the next test shows how empty fields print.
const CabecalhoImpressao Cabecalho { QStringLiteral("Aerolinhas Sul"), QStringLiteral("03/2007"),
    QStringLiteral("DOMÉSTICA"), QString(), QString(), QStringLiteral("Regular"), QStringLiteral("Todos") };

TEST(ImpressaoPlanilha, HeaderBlockAndBodyLines)
{
    // Lines are joined by CR LF with no break after the last one, and each label is padded to 11
    // characters before its colon. The empty area still prints five spaces, while the empty line
    // prints nothing.
    EXPECT_EQ(ImpressaoPlanilha::BlocoCabecalho(Cabecalho),
        QStringLiteral("EMPRESA    :Aerolinhas Sul     MÊS/ANO REFERÊNCIA: 03/2007\r\n"
                       "REDE       :DOMÉSTICA\r\n"
                       "ÁREA       :     \r\n"
                       "LINHA      :\r\n"
                       "SERVIÇO    :Regular\r\n"
                       "EQUIPAMENTO:Todos"));
    const auto f = folhaPequena();
    // The label field is 40 wide ("DISCRIMINAÇÃO" is 13 characters, plus 27 spaces). Each value
    // field is 20 wide and right-aligned: "B737  PAX" is 9 characters with 11 spaces before it,
    // and "Total" is 5 with 15.
    EXPECT_EQ(ImpressaoPlanilha::LinhaCorpo(f, 0),
        QStringLiteral("DISCRIMINAÇÃO") + QString(27, u' ') + QString(11, u' ') + QStringLiteral("B737  PAX")
            + QString(15, u' ') + QStringLiteral("Total"));
    // A value row fills the same way: "Passagens" (9) gets 31 spaces to reach 40, then each
    // "150,00" (6) gets 14 spaces to reach 20.
    EXPECT_EQ(ImpressaoPlanilha::LinhaCorpo(f, 2),
        QStringLiteral("Passagens") + QString(31 + 14, u' ') + QStringLiteral("150,00") + QString(14, u' ')
            + QStringLiteral("150,00"));
    // A text longer than its field is printed whole.
    TabelaPlanilha longa(1, 2);
    longa.setTextMatrix(0, 1, QString(25, u'9'));
    // The 25 nines exceed the 20-wide field, so no spaces come before them.
    EXPECT_EQ(ImpressaoPlanilha::LinhaCorpo(longa, 0),
        QStringLiteral("DISCRIMINAÇÃO") + QString(27, u' ') + QString(25, u'9'));
}

TEST(ImpressaoPlanilha, OnePageInCourierLandscape)
{
    ImpressoraGravadora imp;
    const auto f = folhaPequena();
    // The returned value is the number of pages printed, so this sheet fits on one.
    EXPECT_EQ(ImpressaoPlanilha(QStringLiteral("Dados Econômicos"), { 1 }).imprime(imp, f, Cabecalho), 1);
    EXPECT_EQ(imp.fonteNome(), QStringLiteral("Courier"));
    EXPECT_EQ(imp.fonteTamanho(), 8);
    EXPECT_EQ(imp.orientacao(), Impressora::Orientacao::Paisagem);
    EXPECT_TRUE(imp.terminado());
    ASSERT_EQ(imp.paginas().size(), 1);

    const QStringList linhas = imp.linhas(1);
    const QString tracos = QString(150, u'-'); // landscape: 15000 twips of 100-twip characters
    // The expected page order is a title line, the six header lines, the caption given to the
    // constructor, a rule, the body rows (row 1 left out), a second rule and the page number.
    const QStringList esperadas { QStringLiteral("ZEL - Tabulor 1.0.8"),
        QStringLiteral("EMPRESA    :Aerolinhas Sul     MÊS/ANO REFERÊNCIA: 03/2007"),
        QStringLiteral("REDE       :DOMÉSTICA"), QStringLiteral("ÁREA       :     "), QStringLiteral("LINHA      :"),
        QStringLiteral("SERVIÇO    :Regular"), QStringLiteral("EQUIPAMENTO:Todos"), QStringLiteral("Dados Econômicos"),
        tracos, ImpressaoPlanilha::LinhaCorpo(f, 0), ImpressaoPlanilha::LinhaCorpo(f, 2), tracos,
        QStringLiteral("Página: 1") };
    EXPECT_EQ(linhas, esperadas);
}

// Measured after the landscape turn: every line stays inside the page, and each page carries
// the frame.
TEST(ImpressaoPlanilha, PagesBreakWithinTheLandscapePage)
{
    // Portrait 5000 x 9000 twips: landscape leaves 5000 twips of height, 25 lines of 200.
    ImpressoraGravadora imp(5000, 9000, 100, 200);
    // Every labelled row of the real sheet, with empty value columns, is enough to overflow 25
    // lines and force a page break.
    TabelaPlanilha f(PlanilhaEconomica::Linhas, 3);
    for (int l = 1; l < PlanilhaEconomica::Linhas; ++l)
        f.setTextMatrix(l, 0, PlanilhaEconomica::rotulo(l));
    const int paginas = ImpressaoPlanilha(QStringLiteral("Dados Econômicos"), { 1 }).imprime(imp, f, Cabecalho);
    ASSERT_GT(paginas, 1);
    ASSERT_EQ(imp.paginas().size(), paginas);
    int corpo = 0;
    for (int p = 1; p <= paginas; ++p) {
        for (const auto& t : imp.paginas()[p - 1])
            EXPECT_LE(t.y + 200, 5000) << "página " << p << ": " << t.texto.toStdString();
        const QStringList linhas = imp.linhas(p);
        EXPECT_EQ(linhas.first(), QStringLiteral("ZEL - Tabulor 1.0.8"));
        EXPECT_EQ(linhas.last(), QStringLiteral("Página: %1").arg(p));
        for (const auto& l : linhas)
            if (l.startsWith(QStringLiteral("DISCRIMINAÇÃO")) || l.startsWith(QStringLiteral("Passagens"))
                || l.startsWith(QStringLiteral("Resultado de Vôo")) || l.startsWith(QStringLiteral("Tipo de")))
                ++corpo;
    }
    // Counting the "Tipo de" prefix too means a printed row 1 would raise the total above three.
    EXPECT_EQ(corpo, 3); // row 1 is never printed
}

TEST(ImpressaoPlanilha, FailureCancelsTheDocument)
{
    ImpressoraGravadora imp;
    // The first text written throws, so the failure happens before anything reaches a page.
    imp.falhaNoProximoTexto();
    const auto f = folhaPequena();
    EXPECT_THROW(ImpressaoPlanilha(QStringLiteral("Dados Econômicos")).imprime(imp, f, Cabecalho), std::runtime_error);
    EXPECT_TRUE(imp.cancelado());
    EXPECT_FALSE(imp.terminado());
}

// ---- From the screen

class ImpressaoTelaTest : public GravacaoTelaTeste { };

TEST_F(ImpressaoTelaTest, BrowsedSheetIsPrintedAndCounted)
{
    // Printers built from here on are recorded into impressoes when the screen destroys them, so
    // one record means one printer was made and released.
    gravaImpressoes();
    abreLancamento();
    clicaBotao("cmdImprimir");
    ASSERT_EQ(impressoes.size(), 1);
    EXPECT_TRUE(impressoes[0].terminado);
    EXPECT_EQ(amb.mensagens.textos(),
        QStringList { QStringLiteral("Impressão finalizada com sucesso.\r\nTotal de 1 página(s).") });
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Informacao);
    ASSERT_EQ(impressoes[0].paginas.size(), 1);
    const QStringList linhas = impressoes[0].paginas[0];
    EXPECT_TRUE(linhas.contains(QStringLiteral("EMPRESA    :Aerolinhas Sul     MÊS/ANO REFERÊNCIA: 03/2007")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("REDE       :DOMÉSTICA")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("SERVIÇO    :Regular")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("EQUIPAMENTO:Todos")));
    // Wrapping the screen's grid lets LinhaCorpo format the same rows the screen printed. Rows 0,
    // 3 and 36 must appear and row 1 must not.
    GradeEconomica folha(*grade());
    EXPECT_TRUE(linhas.contains(ImpressaoPlanilha::LinhaCorpo(folha, 0)));
    EXPECT_TRUE(linhas.contains(ImpressaoPlanilha::LinhaCorpo(folha, 3)));
    EXPECT_TRUE(linhas.contains(ImpressaoPlanilha::LinhaCorpo(folha, 36)));
    EXPECT_FALSE(linhas.contains(ImpressaoPlanilha::LinhaCorpo(folha, 1)));
    // The screen is not changed.
    EXPECT_FALSE(grade()->isHidden());
    // Printing leaves the browse mode and the visible grid as they were.
    EXPECT_EQ(tela->FL_OPCAO_BUSCA, 1);
}

TEST_F(ImpressaoTelaTest, InclusionPrintsTheTypedMonth)
{
    gravaImpressoes();
    inclusaoTodos();
    tecla(Qt::Key_Escape);
    clicaBotao("cmdImprimir");
    ASSERT_EQ(impressoes.size(), 1);
    // The header takes the month typed for the inclusion (05/2007), not the stored 03/2007.
    EXPECT_TRUE(impressoes[0].paginas[0].contains(
        QStringLiteral("EMPRESA    :Aerolinhas Sul     MÊS/ANO REFERÊNCIA: 05/2007")));
}

TEST_F(ImpressaoTelaTest, CancelAndFailureAreReported)
{
    abreLancamento();
    // With the printer choice cancelled, no printer is created and a critical message is shown.
    amb.cancelaImpressora = true;
    clicaBotao("cmdImprimir");
    EXPECT_EQ(amb.mensagens.textos(), QStringList { QStringLiteral("Impressão cancelada.") });
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
    EXPECT_TRUE(amb.impressoras.isEmpty());

    // With the recording factory installed, the second click gets a printer whose first text
    // fails. The failure is reported critically, and the record shows the document cancelled, not
    // finished.
    gravaImpressoes(true);
    amb.mensagens.limpa();
    clicaBotao("cmdImprimir");
    EXPECT_EQ(amb.mensagens.textos(), QStringList { QStringLiteral("impressora indisponível") });
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
    ASSERT_EQ(impressoes.size(), 1);
    EXPECT_TRUE(impressoes[0].cancelado);
    EXPECT_FALSE(impressoes[0].terminado);
}

QString textoDoPdf(const QString& arquivo)
{
    QProcess p;
    // "-layout" keeps columns in place and "-" sends the text to standard output. After 30 seconds
    // whatever was read is returned, which is empty if the program failed.
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), arquivo, QStringLiteral("-") });
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(ImpressaoTelaTest, SheetPrintedToARealPdf)
{
    // Skipped when the pdftotext program is not on the path.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext ausente";
    const QString arquivo = QDir(amb.pasta()).filePath(QStringLiteral("planilha.pdf"));
    Impressora::defineEscolha([&](QWidget*) -> std::unique_ptr<Impressora> { return ImpressoraQt::paraPdf(arquivo); });
    abreLancamento();
    clicaBotao("cmdImprimir");
    ASSERT_EQ(amb.mensagens.textos().size(), 1);
    EXPECT_TRUE(amb.mensagens.ultimoTexto().startsWith(QStringLiteral("Impressão finalizada com sucesso.")));

    const QString texto = textoDoPdf(arquivo);
    for (const char* trecho : { "ZEL - Tabulor 1.0.8", "Aerolinhas Sul", "MÊS/ANO REFERÊNCIA: 03/2007",
             "Dados Econômicos", "DISCRIMINAÇÃO", "B737", "Passagens", "1000,00", "Resultado de Vôo", "Página: 1" })
        EXPECT_TRUE(texto.contains(QString::fromUtf8(trecho))) << trecho << "\n" << texto.toStdString();
    // Row 1 holds this label, so its absence shows the hidden row stayed out of the PDF.
    EXPECT_FALSE(texto.contains(QStringLiteral("Tipo de Equipamento")));
    // pdftotext ends each page with a form feed, so the count of form feeds must match the page
    // count in the message.
    const int paginas = texto.count(u'\f');
    EXPECT_EQ(amb.mensagens.ultimoTexto(),
        QStringLiteral("Impressão finalizada com sucesso.\r\nTotal de %1 página(s).").arg(paginas));
}

} // namespace
