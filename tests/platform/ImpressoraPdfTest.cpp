/*
 * Prints a two-page landscape document through ImpressoraQt into a PDF, then reads its text back
 * with the pdftotext tool to check that the pages and texts arrived. The case is skipped when that
 * tool is not on the path.
 */
#include "support/QtGtest.h"

#include "platform/ImpressoraQt.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString textoDoPdf(const QString& arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), arquivo, QStringLiteral("-") });
    // Waits up to 30 seconds. If the tool fails or times out, the output is empty and every text
    // check below fails.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ImpressoraPdf, PagesAndTextsReachTheFile)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext ausente";
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("saida.pdf"));
    {
        auto imp = ImpressoraQt::paraPdf(arquivo);
        imp->defineOrientacao(Impressora::Orientacao::Paisagem);
        imp->defineFonte(QStringLiteral("Courier New"), 10);
        EXPECT_GT(imp->larguraArea(), imp->alturaArea());
        const double linha = imp->alturaTexto(QStringLiteral("X"));
        EXPECT_GT(linha, 100);
        EXPECT_LT(linha, 400);
        imp->imprime(QStringLiteral("Dados Econômicos"));
        // The true argument keeps the position on the same line, so the next text follows it and
        // pdftotext shows "Passagens 150,00".
        imp->imprime(QStringLiteral("Passagens"), true);
        imp->imprime(QStringLiteral(" 150,00"));
        imp->novaPagina();
        imp->imprime(QStringLiteral("Página: 2"));
        imp->fimDocumento();
        EXPECT_FALSE(imp->falhou());
    }
    const QString texto = textoDoPdf(arquivo);
    EXPECT_TRUE(texto.contains(QStringLiteral("Dados Econômicos"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Passagens 150,00"))) << texto.toStdString();
    // pdftotext ends each page with a form feed, so two pages give two.
    EXPECT_EQ(texto.count(u'\f'), 2) << "two pages";
    EXPECT_TRUE(texto.contains(QStringLiteral("Página: 2")));
}

} // namespace
