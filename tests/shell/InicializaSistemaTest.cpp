/*
 * Checks InicializaSistema against the Rede table of the fixture's database. Each case rewrites
 * the rows, and the start then does one of two things: it sets the domestic and international
 * network codes and the connection string without a message, or it shows one critical message and
 * throws Programa::Encerrado. A second test makes the database unreadable, first by dropping Rede
 * and then by deleting the file. It expects the same ending both times, with the file not
 * recreated.
 */
#include "support/AmbienteTeste.h"

#include "platform/Programa.h"
#include "shell/InicializaSistema.h"
#include "shell/Sistema.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using InicializaSistemaTest = TesteComBanco;

TEST_F(InicializaSistemaTest, NetworkCodesFromTheRedeRows)
{
    struct Caso {
        const char* nome;
        QList<QPair<int, QString>> redes;
        int domestica, internacional; // 0 and 0: the start ends
    };
    // Name matching ignores letter case but not the accent, and an unmatched network fails the
    // whole start. In the third case the doméstica row with code 3 is expected over code 1.
    const QList<Caso> casos {
        { "shipped rows", { { 1, "DOMÉSTICA" }, { 2, "INTERNACIONAL" } }, 1, 2 },
        { "any letter case", { { 4, "internacional" }, { 7, "Doméstica" } }, 7, 4 },
        { "the later of two wins", { { 1, "DOMÉSTICA" }, { 2, "INTERNACIONAL" }, { 3, "doméstica" } }, 3, 2 },
        { "no international network", { { 1, "DOMÉSTICA" } }, 0, 0 },
        { "unaccented name is another network", { { 1, "DOMESTICA" }, { 2, "INTERNACIONAL" } }, 0, 0 },
        { "no networks", {}, 0, 0 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        amb.executa("DELETE FROM Rede");
        for (const auto& [codigo, descricao] : c.redes)
            amb.executa("INSERT INTO Rede (codigo, Descricao) VALUES (?, ?)", { codigo, descricao });
        amb.mensagens.limpa();
        // Cleared so that the check against arquivoBanco below proves this run set the connection
        // string.
        Banco::StringConexao().clear();

        if (c.domestica == 0) {
            EXPECT_THROW(InicializaSistema(), Programa::Encerrado);
            ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
            EXPECT_EQ(amb.mensagens.ultimoTexto(), QStringLiteral("Não foi possível carregar o sistema."));
            EXPECT_EQ(amb.mensagens.mostradas().first().icone, Mensagem::Icone::Critico);
            EXPECT_EQ(amb.mensagens.mostradas().first().titulo, QStringLiteral("KORVEL - Tabulor"));
            continue;
        }
        InicializaSistema();
        EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
        EXPECT_EQ(Sistema::CodRedeDomestica(), c.domestica);
        EXPECT_EQ(Sistema::CodRedeInternacional(), c.internacional);
        EXPECT_EQ(Banco::StringConexao(), amb.arquivoBanco());
    }
}

TEST_F(InicializaSistemaTest, UnreadableDatabaseEndsTheStart)
{
    amb.executa("DROP TABLE Rede");
    EXPECT_THROW(InicializaSistema(), Programa::Encerrado);
    QFile::remove(amb.arquivoBanco());
    EXPECT_THROW(InicializaSistema(), Programa::Encerrado);
    // Nothing clears the messages between the two calls, so both failures' texts accumulate.
    EXPECT_EQ(amb.mensagens.textos(),
        QStringList({ "Não foi possível carregar o sistema.", "Não foi possível carregar o sistema." }));
    EXPECT_FALSE(QFile::exists(amb.arquivoBanco())) << "the program never creates the database";
}

} // namespace
