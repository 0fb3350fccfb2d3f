#include "support/AmbienteTeste.h"

#include "database/ArquivoBanco.h"
#include "platform/Programa.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using ArquivoBancoTest = TesteComBanco;

TEST_F(ArquivoBancoTest, FileNamesBesideTheDatabase)
{
    EXPECT_EQ(ArquivoBanco::nomeCopia("/p/Data/Tabulor.db", QDate(2007, 12, 13)), "/p/Data/Tabulor_13122007.db");
    EXPECT_EQ(ArquivoBanco::nomeTrabalho("/p/Data/Tabulor.db"), "/p/Data/Tabulor1.db");
}

TEST_F(ArquivoBancoTest, SameDayCopyIsReplacedNextDayAddsOne)
{
    const QString hoje = ArquivoBanco::nomeCopia(amb.arquivoBanco(), QDate(2007, 12, 13));
    ArquivoBanco::CopiaBanco(amb.arquivoBanco(), hoje);
    amb.executa("INSERT INTO Area (Descricao) VALUES ('EUROPA')");
    ArquivoBanco::CopiaBanco(amb.arquivoBanco(), hoje);
    {
        auto copia = Banco::abre(hoje);
        EXPECT_EQ(Banco::escalar(*copia, "SELECT COUNT(*) FROM Area").toInt(), 1);
    }
    ArquivoBanco::CopiaBanco(amb.arquivoBanco(), ArquivoBanco::nomeCopia(amb.arquivoBanco(), QDate(2007, 12, 14)));
    EXPECT_EQ(QDir(amb.pasta() + "/Data").entryList({ "Tabulor_*.db" }, QDir::Files).size(), 2);
}

TEST_F(ArquivoBancoTest, CopyOfAMissingDatabaseIsAFatalStop)
{
    EXPECT_THROW(
        ArquivoBanco::CopiaBanco(amb.pasta() + "/Data/Nada.db", amb.pasta() + "/Data/c.db"), Programa::Encerrado);
    EXPECT_TRUE(amb.mensagens.ultimoTexto().endsWith(QStringLiteral("\rBanco de Dados não foi Localizado!")));
}

TEST_F(ArquivoBancoTest, CompactionReplacesAStaleWorkFileAndKeepsTheData)
{
    amb.executa("INSERT INTO Area (Descricao) VALUES ('EUROPA')");
    const QString trabalho = ArquivoBanco::nomeTrabalho(amb.arquivoBanco());
    {
        QFile velho(trabalho);
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("lixo");
    }
    EXPECT_EQ(ArquivoBanco::CompactaBanco(amb.arquivoBanco()), QString());
    EXPECT_FALSE(QFile::exists(trabalho));
    EXPECT_EQ(amb.escalar("SELECT Descricao FROM Area").toString(), QStringLiteral("EUROPA"));
}

TEST_F(ArquivoBancoTest, CompactionFailuresReturnTheStepAndLeaveTheDatabaseReadable)
{
    EXPECT_EQ(ArquivoBanco::CompactaBanco(amb.pasta() + "/Data/Nada.db"),
        QStringLiteral("Banco de Dados Não Foi Localizado"));
    EXPECT_FALSE(QFile::exists(amb.pasta() + "/Data/Nada1.db"));

    // A work file that cannot be removed (a folder in its place).
    const QString trabalho = ArquivoBanco::nomeTrabalho(amb.arquivoBanco());
    ASSERT_TRUE(QDir().mkpath(trabalho + "/x"));
    EXPECT_EQ(ArquivoBanco::CompactaBanco(amb.arquivoBanco()), QStringLiteral("Erro ao Deletar Novo Banco de Dados"));
    QDir(trabalho).removeRecursively();

    // A file that is no database cannot be compacted; it stays as it was.
    const QString falso = amb.pasta() + "/Data/Falso.db";
    {
        QFile f(falso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    EXPECT_EQ(ArquivoBanco::CompactaBanco(falso), QStringLiteral("Erro ao compactar o Banco de Dados"));
    EXPECT_EQ(QFileInfo(falso).size(), 4096);

    EXPECT_EQ(amb.escalar("SELECT COUNT(*) FROM Rede").toInt(), 2);
}

} // namespace
