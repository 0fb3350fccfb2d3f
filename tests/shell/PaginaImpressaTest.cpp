/*
 * Checks the page helpers against ImpressoraGravadora, a printer that records each page's lines
 * and their y positions. It covers the header, the footer with its page number, and the limit at
 * which a line starts a new page.
 */
#include "shell/PaginaImpressa.h"
#include "platform/ImpressoraGravadora.h"
#include "support/QtGtest.h"

#include <gtest/gtest.h>

namespace {

// 10 dashes fit across; lines are 200 high.
ImpressoraGravadora impressora(double altura = 4000)
{
    return ImpressoraGravadora(1000, altura, 100, 200);
}

TEST(PaginaImpressa, HeaderLinesInOrder)
{
    auto imp = impressora();
    ImprimeCabecalho(imp, "Empresa: X\r\nMês: 03/2007", "Dados Econômicos");
    // The CRLF splits the first text into two lines; the second line sitting at y 400 shows a
    // blank line after the title.
    EXPECT_EQ(imp.linhas(1),
        (QStringList { "ZEL - Tabulor 1.0.8", "Empresa: X", "Mês: 03/2007", "Dados Econômicos", "----------" }));
    // Blank lines take their height: eight lines in all.
    EXPECT_DOUBLE_EQ(imp.currentY(), 8 * 200);
    EXPECT_DOUBLE_EQ(imp.paginas()[0][1].y, 2 * 200);
}

TEST(PaginaImpressa, FooterCarriesThePageNumber)
{
    auto imp = impressora();
    imp.novaPagina();
    imp.novaPagina();
    ImprimeRodape(imp);
    EXPECT_EQ(imp.linhas(3), (QStringList { "----------", "Página: 3" }));
}

TEST(PaginaImpressa, LineThatReachesTheLimitExactlyBreaksThePage)
{
    auto imp = impressora();
    imp.setCurrentY(1000);
    // Printing antes at y 1000 moves the pen to 1200. depois, limited to 1200, reaches the limit
    // exactly, so page 1 gets its footer and depois goes to page 2 under a new header.
    ImprimeLinha(imp, "antes", "C", "T", 1001);
    EXPECT_EQ(imp.pagina(), 1);
    ImprimeLinha(imp, "depois", "C", "T", 1200);
    EXPECT_EQ(imp.pagina(), 2);
    EXPECT_EQ(imp.linhas(1).mid(1), (QStringList { "----------", "Página: 1" }));
    EXPECT_EQ(imp.linhas(2), (QStringList { "ZEL - Tabulor 1.0.8", "C", "T", "----------", "depois" }));
}

TEST(PaginaImpressa, LimitLeavesRoomForTheFooterAndEachLineBreak)
{
    auto imp = impressora(4000);
    // 4000 less 400 for the two footer lines gives 3600; the CRLF adds a line and takes 200 more,
    // giving 3400.
    EXPECT_EQ(LimiteLinha(imp, 200, "uma"), 3600);
    EXPECT_EQ(LimiteLinha(imp, 200, "uma\r\nduas"), 3400);
}

} // namespace
