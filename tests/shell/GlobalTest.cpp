/*
 * Checks the shell's global helpers: padding text to a width, counting substring occurrences, the
 * fatal-error path, INI reading and writing, and the version text. The fatal-error and INI tests
 * use the TesteComBanco fixture, whose `amb` records every message shown instead of displaying it.
 * A fatal error is seen as the Programa::Encerrado exception, so the test keeps running after the
 * program would end.
 */
#include "support/AmbienteTeste.h"

#include "database/Banco.h"
#include "platform/Programa.h"
#include "shell/Global.h"

#include <gtest/gtest.h>

namespace {

TEST(TextoTest, FillingNeverCuts)
{
    struct Caso {
        QString texto;
        int largura;
        QString direita, esquerda;
    };
    // A width at or below the text's length returns the text unchanged, zero and negative widths
    // included; empty text becomes fill only.
    const QList<Caso> casos = {
        { "abc", 5, "abc  ", "  abc" },
        { "abcdef", 5, "abcdef", "abcdef" },
        { "abc", 0, "abc", "abc" },
        { "abc", -3, "abc", "abc" },
        { "", 2, "  ", "  " },
    };
    for (const auto& c : casos) {
        EXPECT_EQ(CompletaDireita(c.texto, c.largura, " "), c.direita) << c.texto.toStdString();
        EXPECT_EQ(CompletaEsquerda(c.texto, c.largura, " "), c.esquerda) << c.texto.toStdString();
    }
    EXPECT_EQ(CompletaDireita("Passagens", 12, "."), "Passagens...");
}

TEST(TextoTest, OccurrencesOverlapAndFollowTheCaseMode)
{
    EXPECT_EQ(ContaOcorrencias("a\r\nb\r\nc", "\r\n", false), 2);
    // The third argument false ignores case, so both "A" and "a" count; true, on the next line,
    // matches case.
    EXPECT_EQ(ContaOcorrencias("Aa", "a", false), 2);
    EXPECT_EQ(ContaOcorrencias("Aa", "a", true), 1);
    // Matches overlap: "aa" is found at positions 0 and 1 of "aaa", giving 2.
    EXPECT_EQ(ContaOcorrencias("aaa", "aa", true), 2);
    EXPECT_EQ(ContaOcorrencias("", "a", true), 0);
    EXPECT_EQ(ContaOcorrencias("ab", "abc", true), 0);
    // An empty pattern is expected to match at each of the three positions of "ab".
    EXPECT_EQ(ContaOcorrencias("ab", "", true), 3);
}

using ErroFatalTest = TesteComBanco;

TEST_F(ErroFatalTest, WithoutTextOrPendingErrorItReturns)
{
    ErroFatal();
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
}

TEST_F(ErroFatalTest, ShowsTheCallersTextOrThePendingErrorAndEnds)
{
    ASSERT_TRUE(Banco::AbreConexao());
    EXPECT_THROW(ErroFatal("Erro na conexão do Banco de Dados!"), Programa::Encerrado);
    ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
    const auto& m = amb.mensagens.mostradas().first();
    EXPECT_EQ(m.texto,
        QStringLiteral("Não foi possível carregar o sistema. Procure o administrador do Sistema!\rErro na conexão do "
                       "Banco de Dados!"));
    EXPECT_EQ(m.icone, Mensagem::Icone::Critico);
    EXPECT_EQ(m.titulo, QStringLiteral("KORVEL - Tabulor"));
    // Ending on a fatal error closes the database connection.
    EXPECT_FALSE(Banco::conexaoAberta());

    ASSERT_TRUE(Banco::AbreConexao());
    // The failed query leaves a pending error, which ErroFatal shows when called without text.
    EXPECT_FALSE(Banco::AbreRecordset("SELECT * FROM Nada"));
    EXPECT_THROW(ErroFatal(), Programa::Encerrado);
    EXPECT_TRUE(amb.mensagens.ultimoTexto().contains("Nada"));
}

TEST_F(ErroFatalTest, IniProceduresUseTheFileBesideTheProgram)
{
    EXPECT_EQ(ArquivoIniPrograma(), amb.arquivoIni());
    ASSERT_TRUE(GravaIni("503/200712", "EQUIPAMENTOS", QStringLiteral("B737 PAX;A320 Carga"), ArquivoIniPrograma()));
    EXPECT_EQ(LeIni("503/200712", "EQUIPAMENTOS", ArquivoIniPrograma()), QStringLiteral("B737 PAX;A320 Carga"));
    // Writing std::nullopt removes the key, so reading it back gives an empty string.
    ASSERT_TRUE(GravaIni("503/200712", "EQUIPAMENTOS", std::nullopt, ArquivoIniPrograma()));
    EXPECT_EQ(LeIni("503/200712", "EQUIPAMENTOS", ArquivoIniPrograma()), QString());
}

TEST(VersaoTest, VersionTextFromTheBuild)
{
    EXPECT_EQ(VersaoTexto(), QStringLiteral("1.0.8"));
}

} // namespace
