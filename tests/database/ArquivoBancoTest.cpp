/*
 * Tests the database file operations: naming the dated backup copy and the compaction work file,
 * copying, compacting, and the pulse callback called while a statement runs. Each test uses the
 * fixture's database in its own folder, so copies and work files are checked by listing that
 * folder. Compaction reports failure by returning the name of the failed step. The tests check
 * that a refused compaction leaves the file's node, mode and bytes as they were, and that a
 * successful one keeps the data.
 */
#include "support/AmbienteTeste.h"

#include "database/ArquivoBanco.h"
#include "platform/Programa.h"

#include <QDir>
#include <QFile>
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using ArquivoBancoTest = TesteComBanco;

TEST_F(ArquivoBancoTest, FileNamesBesideTheDatabase)
{
    // The copy adds the day as ddMMyyyy after an underscore, and the work file adds a 1 after the
    // base name, both in the database's own folder.
    EXPECT_EQ(ArquivoBanco::nomeCopia("/p/Data/Tabulor.db", QDate(2007, 12, 13)), "/p/Data/Tabulor_13122007.db");
    EXPECT_EQ(ArquivoBanco::nomeTrabalho("/p/Data/Tabulor.db"), "/p/Data/Tabulor1.db");
}

TEST_F(ArquivoBancoTest, SameDayCopyIsReplacedNextDayAddsOne)
{
    const QString hoje = ArquivoBanco::nomeCopia(amb.arquivoBanco(), QDate(2007, 12, 13));
    ArquivoBanco::CopiaBanco(amb.arquivoBanco(), hoje);
    amb.executa("INSERT INTO Area (Descricao) VALUES ('EUROPA')");
    // A second copy on the same day overwrites the first. The copy then holds the row inserted
    // between the two calls, hence a count of 1.
    ArquivoBanco::CopiaBanco(amb.arquivoBanco(), hoje);
    {
        auto copia = Banco::abre(hoje);
        EXPECT_EQ(Banco::escalar(*copia, "SELECT COUNT(*) FROM Area").toInt(), 1);
    }
    // A copy for the next day is a new file, so two dated copies exist side by side.
    ArquivoBanco::CopiaBanco(amb.arquivoBanco(), ArquivoBanco::nomeCopia(amb.arquivoBanco(), QDate(2007, 12, 14)));
    EXPECT_EQ(QDir(amb.pasta() + "/Data").entryList({ "Tabulor_*.db" }, QDir::Files).size(), 2);
}

TEST_F(ArquivoBancoTest, CopyOfAMissingDatabaseIsAFatalStop)
{
    // A missing source stops the program by throwing Programa::Encerrado after showing a message
    // whose lines are joined by a carriage return.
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
    // Success is an empty string; a leftover work file of junk does not prevent it, and none
    // remains afterwards.
    EXPECT_EQ(ArquivoBanco::CompactaBanco(amb.arquivoBanco()), QString());
    EXPECT_FALSE(QFile::exists(trabalho));
    EXPECT_EQ(amb.escalar("SELECT Descricao FROM Area").toString(), QStringLiteral("EUROPA"));
}

TEST_F(ArquivoBancoTest, CompactionFailuresReturnTheStepAndLeaveTheDatabaseReadable)
{
    // Failures return the failed step's name instead of throwing, and a missing database fails
    // before any work file is created.
    EXPECT_EQ(ArquivoBanco::CompactaBanco(amb.pasta() + "/Data/Nada.db"),
        QStringLiteral("Banco de Dados Não Foi Localizado"));
    EXPECT_FALSE(QFile::exists(amb.pasta() + "/Data/Nada1.db"));

    // A work file that cannot be removed (a folder in its place).
    const QString trabalho = ArquivoBanco::nomeTrabalho(amb.arquivoBanco());
    // A non-empty folder at the work path cannot be deleted as a file, which stops compaction at
    // its delete step.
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
    // 4096 bytes of 'x' are not an SQLite database, so compaction fails and the file keeps its
    // size.
    EXPECT_EQ(ArquivoBanco::CompactaBanco(falso), QStringLiteral("Erro ao compactar o Banco de Dados"));
    EXPECT_EQ(QFileInfo(falso).size(), 4096);

    // None of the failures touched the fixture database, which still holds its 2 Rede rows.
    EXPECT_EQ(amb.escalar("SELECT COUNT(*) FROM Rede").toInt(), 2);
}

// The file as the file system sees it: its node, its mode and its bytes.
struct Arquivo {
    ino_t no = 0;
    mode_t modo = 0;
    QByteArray bytes;
    bool operator==(const Arquivo&) const = default;

    // The mask 07777 keeps permission and special bits and drops the file-type bits. If stat
    // fails, no and modo stay 0; if the file cannot be opened, bytes stays empty.
    static Arquivo de(const QString& caminho)
    {
        Arquivo a;
        struct stat st { };
        if (::stat(QFile::encodeName(caminho).constData(), &st) == 0) {
            a.no = st.st_ino;
            a.modo = st.st_mode & 07777;
        }
        QFile f(caminho);
        if (f.open(QIODevice::ReadOnly))
            a.bytes = f.readAll();
        return a;
    }
};

TEST_F(ArquivoBancoTest, CompactionIsInPlaceAndKeepsTheFilesMode)
{
    amb.executa("INSERT INTO Area (Descricao) VALUES ('EUROPA')");
    amb.executa("DELETE FROM Area");
    ASSERT_EQ(::chmod(QFile::encodeName(amb.arquivoBanco()).constData(), 0640), 0);
    const Arquivo antes = Arquivo::de(amb.arquivoBanco());
    EXPECT_EQ(ArquivoBanco::CompactaBanco(amb.arquivoBanco()), QString());
    const Arquivo depois = Arquivo::de(amb.arquivoBanco());
    // An unchanged inode shows the file was rewritten in place, not replaced by renaming the work
    // file over it, which is also how mode 0640 survives.
    EXPECT_EQ(depois.no, antes.no);
    EXPECT_EQ(depois.modo, 0640u);
    EXPECT_FALSE(QFile::exists(ArquivoBanco::nomeTrabalho(amb.arquivoBanco())));
    EXPECT_EQ(amb.escalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(amb.escalar("SELECT count(*) FROM Rede").toInt(), 2);
}

TEST_F(ArquivoBancoTest, CompactionWhileAnotherConnectionWritesIsRefusedAndLosesNothing)
{
    SQLite::Database outra(amb.arquivoBanco().toStdString(), SQLite::OPEN_READWRITE);
    outra.exec("INSERT INTO Area (Descricao) VALUES ('ANTES')");
    // BEGIN IMMEDIATE takes the write lock and holds it with an uncommitted insert, so compaction
    // must be refused while this transaction is open.
    outra.exec("BEGIN IMMEDIATE");
    outra.exec("INSERT INTO Area (Descricao) VALUES ('DURANTE')");
    const Arquivo antes = Arquivo::de(amb.arquivoBanco());

    EXPECT_EQ(ArquivoBanco::CompactaBanco(amb.arquivoBanco()), QStringLiteral("Erro ao compactar o Banco de Dados"));
    // Equality with the snapshot taken during the open transaction shows the refused compaction
    // wrote nothing.
    EXPECT_EQ(Arquivo::de(amb.arquivoBanco()), antes) << "the file exactly as it was";

    outra.exec("COMMIT");
    outra.exec("INSERT INTO Area (Descricao) VALUES ('DEPOIS')");
    // All three rows survive in insertion order, including the one still uncommitted during the
    // refusal.
    EXPECT_EQ(
        amb.escalar("SELECT group_concat(Descricao, ',') FROM (SELECT Descricao FROM Area ORDER BY codigo)").toString(),
        QStringLiteral("ANTES,DURANTE,DEPOIS"));
    EXPECT_EQ(amb.escalar("PRAGMA integrity_check").toString(), "ok");

    // Once the other connection is done, the compaction goes through.
    EXPECT_EQ(ArquivoBanco::CompactaBanco(amb.arquivoBanco()), QString());
    EXPECT_EQ(amb.escalar("SELECT count(*) FROM Area").toInt(), 3);
}

TEST_F(ArquivoBancoTest, PulseKeepsComingWhileAStatementRuns)
{
    int pulsos = 0;
    // Counts pulses during a 4,000,000-step recursive query; at least 2 shows the pulse fires
    // repeatedly within one statement, not once per call.
    Banco::definePulso([&pulsos] { ++pulsos; });
    {
        auto banco = Banco::abre(amb.arquivoBanco());
        Banco::escalar(*banco,
            "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 4000000) SELECT count(*) FROM c");
    }
    // An empty function clears the pulse, and the connection opened after this must never call the
    // counter.
    Banco::definePulso({});
    EXPECT_GE(pulsos, 2);

    const int antes = pulsos;
    auto banco = Banco::abre(amb.arquivoBanco());
    Banco::escalar(*banco,
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 400000) "
        "SELECT count(*) FROM c");
    EXPECT_EQ(pulsos, antes) << "no pulse set, none called";
}

} // namespace
