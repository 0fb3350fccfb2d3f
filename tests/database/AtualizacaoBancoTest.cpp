/*
 * Tests the start-up upgrade of an older database file: a dated backup, the company equipment type
 * table with its keys and relations, a type column on statistical detail rows filled by a rule,
 * missing lookup indexes, and compaction. The fixture's helpers insert economic and statistical
 * headers and details in the older layout. They also run the upgrade while recording its progress
 * values and take a text snapshot of the schema and statistical rows. A run that changes the
 * schema reports 0, 10, 50, 90, 90, 100, and a run on a current file reports 0, 10, 90, 100.
 * Failure cases check that the file, its node and its mode stay as they were.
 */
#include "support/AmbienteTeste.h"

#include "GeradorBanco.h"
#include "database/ArquivoBanco.h"
#include "database/AtualizacaoBanco.h"
#include "database/EsquemaBanco.h"
#include "database/IndicesConsulta.h"
#include "database/TabelasQEV.h"
#include "platform/Programa.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <tuple>

namespace {

// Older-layout files are the shipped database: core tables only, statistical detail rows
// without a type.
class AtualizacaoBancoTest : public TesteComBanco {
protected:
    bool atualiza()
    {
        progresso.clear();
        // Clears the recorded progress first, so each call's list stands alone; the callback
        // appends every reported value in order.
        return AtualizacaoBanco(amb.arquivoBanco(), [this](int v) { progresso << v; }).executa();
    }

    int cabecalho(const QString& tabela, int empresa, const QString& mes, int rede, const QVariant& area = {},
        const QVariant& linha = {}, int servico = 1)
    {
        // Area and line default to an empty QVariant, which the tests use as a missing area or
        // line; the service is 1 unless given.
        amb.executa(QStringLiteral("INSERT INTO %1 (codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, "
                                   "codServico) VALUES (?, ?, ?, ?, ?, ?)")
                        .arg(tabela),
            { empresa, mes, rede, area, linha, servico });
        // Returns the new header's key as the largest rowid, which is the row just inserted
        // because SQLite gives a new row one more than the current largest.
        return amb.escalar(QStringLiteral("SELECT max(rowid) FROM %1").arg(tabela)).toInt();
    }
    int economico(int empresa, const QString& mes, int rede = 1, const QVariant& area = {}, const QVariant& linha = {})
    {
        return cabecalho("dadoEconomico_Cabecalho", empresa, mes, rede, area, linha);
    }
    int estatistico(
        int empresa, const QString& mes, int rede = 1, const QVariant& area = {}, const QVariant& linha = {})
    {
        return cabecalho("dadoEstatisticoCabecalho", empresa, mes, rede, area, linha);
    }
    void detalheEconomico(int cabecalho, int equipamento, const QString& tipo)
    {
        amb.executa("INSERT INTO dadoEconomicoDetalhe (codDadoEconomicoFK, codIcal, tipo) VALUES (?, ?, ?)",
            { cabecalho, equipamento, tipo });
    }
    // Inserts a statistical row without a type, since the older layout has no such column and the
    // upgrade is what fills it.
    void detalheEstatistico(int cabecalho, int equipamento)
    {
        amb.executa("INSERT INTO dadosEstatisticoDetalhe (codDadoEstatistico, codIcal) VALUES (?, ?)",
            { cabecalho, equipamento });
    }
    QVariant tipoEstatistico(int cabecalho, int equipamento)
    {
        return amb.escalar("SELECT Tipo FROM dadosEstatisticoDetalhe WHERE codDadoEstatistico = ? AND codIcal = ?",
            { cabecalho, equipamento });
    }
    // Probes a constraint: it returns true when the statement runs and false when SQLite rejects
    // it with an exception.
    bool aceita(const QString& sql, const QVariantList& parametros = {})
    {
        try {
            amb.executa(sql, parametros);
            return true;
        } catch (const SQLite::Exception&) {
            return false;
        }
    }
    // Every table's definition and the statistical rows, to see that nothing changed.
    QString retrato()
    {
        auto banco = amb.conexao();
        // Before the upgrade there is no Tipo column, so the literal '-' is used in its place and
        // the same snapshot works on both layouts.
        const QString tipo = EsquemaBanco::existeCampo(*banco, "dadosEstatisticoDetalhe", "Tipo") ? "Tipo" : "'-'";
        // Joins the SQL of every sqlite_master object, ordered by name, followed by the
        // statistical rows, so any schema or data change alters the string.
        return amb.escalar("SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_master ORDER BY name)")
                   .toString()
            + amb.escalar(QStringLiteral("SELECT group_concat(codDadoEstatistico || codIcal || %1) "
                                         "FROM dadosEstatisticoDetalhe")
                              .arg(tipo))
                  .toString();
    }

    QList<int> progresso;
};

TEST_F(AtualizacaoBancoTest, OlderFileGetsTheCompanyEquipmentTypes)
{
    ASSERT_TRUE(atualiza());
    // A run that changes the schema reports all six values, including 50 and a second 90.
    EXPECT_EQ(progresso, QList<int>({ 0, 10, 50, 90, 90, 100 }));

    auto banco = amb.conexao();
    EXPECT_TRUE(TabelasQEV::esquemaAtual(*banco));
    EXPECT_EQ(EsquemaBanco::chavePrimaria(*banco, "EmpresaEquipamentoTipo"),
        QStringList({ "CodEmpresa", "CodEquipamento", "Tipo" }));
    // Each name must appear in some stored SQL, whether an index or a relation, to show it was
    // created.
    for (const char* nome : { "EmpresaEquipamentoTipoIndex", "codigo4Relation", "codigo5Relation" })
        EXPECT_TRUE(amb.escalar("SELECT 1 FROM sqlite_master WHERE sql LIKE '%' || ? || '%'", { nome }).isValid())
            << nome;
    EXPECT_TRUE(EsquemaBanco::existeCampo(*banco, "dadosEstatisticoDetalhe", "Tipo"));

    // Company 1 and equipment 1 exist from here on, so the accepted rows below satisfy both
    // relations.
    amb.executa("INSERT INTO Empresa (nomeEmpresa) VALUES ('A')");
    amb.executa("INSERT INTO Equipamento (icao) VALUES ('B737')");
    EXPECT_TRUE(aceita("INSERT INTO EmpresaEquipamentoTipo VALUES (1, 1, 'PAX')"));
    EXPECT_TRUE(aceita("INSERT INTO EmpresaEquipamentoTipo VALUES (1, 1, 'Carga')"));
    EXPECT_FALSE(aceita("INSERT INTO EmpresaEquipamentoTipo VALUES (1, 1, 'PAX')")) << "primary key";
    // The empty string is refused as well as NULL, so a type needs at least one character.
    EXPECT_FALSE(aceita("INSERT INTO EmpresaEquipamentoTipo VALUES (1, 1, '')")) << "zero-length type";
    EXPECT_FALSE(aceita("INSERT INTO EmpresaEquipamentoTipo VALUES (1, NULL, 'PAX')")) << "required";
    EXPECT_FALSE(aceita("INSERT INTO EmpresaEquipamentoTipo VALUES (2, 1, 'PAX')")) << "no such company";
    // Deleting a company or equipment that still has types is refused rather than cascaded.
    EXPECT_FALSE(aceita("DELETE FROM Empresa")) << "company in use";
    EXPECT_FALSE(aceita("DELETE FROM Equipamento")) << "equipment in use";
    // Changing the equipment code carries over to both type rows, so the relation updates on
    // cascade.
    amb.executa("UPDATE Equipamento SET codigo = 8");
    EXPECT_EQ(amb.escalar("SELECT count(*) FROM EmpresaEquipamentoTipo WHERE CodEquipamento = 8").toInt(), 2);
}

TEST_F(AtualizacaoBancoTest, BackupIsTheFileAsTheDayFoundItAndTheWorkFileIsGone)
{
    const QString copia = amb.pasta() + "/Data/Tabulor_13122007.db";
    ASSERT_TRUE(atualiza());
    {
        auto banco = Banco::abre(copia);
        EXPECT_FALSE(EsquemaBanco::existeTabela(*banco, "EmpresaEquipamentoTipo")) << "taken before the upgrade";
    }
    amb.executa("INSERT INTO Area (Descricao) VALUES ('EUROPA')");
    ASSERT_TRUE(atualiza());
    auto banco = Banco::abre(copia);
    // A second start on the same day retakes the copy, replacing the first, so the copy now holds
    // the added Area row.
    EXPECT_EQ(Banco::escalar(*banco, "SELECT count(*) FROM Area").toInt(), 1) << "the second start's copy";
    // Only the database and one dated copy remain; no work file with a trailing 1 is left behind.
    EXPECT_EQ(QDir(amb.pasta() + "/Data").entryList({ "Tabulor*.db" }, QDir::Files),
        QStringList({ "Tabulor.db", "Tabulor_13122007.db" }));
}

TEST_F(AtualizacaoBancoTest, SecondStartChangesNothing)
{
    // A statistical row gives the type fill something to write on the first run.
    const int e = estatistico(1, "03/2007");
    detalheEstatistico(e, 1);
    ASSERT_TRUE(atualiza());
    const QString depoisDoPrimeiro = retrato();
    ASSERT_TRUE(atualiza());
    // A current file gets the short sequence and an identical snapshot, so nothing is rewritten.
    EXPECT_EQ(progresso, QList<int>({ 0, 10, 90, 100 }));
    EXPECT_EQ(retrato(), depoisDoPrimeiro);
}

TEST_F(AtualizacaoBancoTest, TypeBackFillPrefersTheSameEquipment)
{
    // One scenario per company, so entries from different cases never share a key.
    struct Caso {
        const char* nome;
        QList<QPair<int, QString>> economicos; // equipment and type of the economic entry's rows
        bool mesmaChave; // the economic entry has the statistical entry's key
        int equipamento;
        const char* esperado;
    };
    // Traces: in "same equipment before key order", equipment 2 takes Carga from its own row even
    // though (1, PAX) sorts first. In "first in key order", equipment 5 has no row, so the
    // smallest (equipment, type) pair (2, Carga) wins, because Carga sorts before PAX. With no
    // economic entry under the same key, the type is PAX.
    const QList<Caso> casos {
        { "same equipment", { { 1, "Carga" } }, true, 1, "Carga" },
        { "same equipment before key order", { { 1, "PAX" }, { 2, "Carga" } }, true, 2, "Carga" },
        { "first in key order", { { 3, "PAX" }, { 2, "Carga" }, { 2, "PAX" } }, true, 5, "Carga" },
        { "no economic entry", {}, true, 1, "PAX" },
        { "economic entry of another month", { { 1, "Carga" } }, false, 1, "PAX" },
    };
    QList<int> cabecalhos;
    for (int i = 0; i < casos.size(); ++i) {
        // Company i + 1 keeps the cases apart. When mesmaChave is false, the economic entry goes
        // into 04/2007, so its key cannot match the statistical entry's.
        const int empresa = i + 1;
        const int econ = economico(empresa, casos[i].mesmaChave ? "03/2007" : "04/2007");
        for (const auto& [equipamento, tipo] : casos[i].economicos)
            detalheEconomico(econ, equipamento, tipo);
        cabecalhos << estatistico(empresa, "03/2007");
        detalheEstatistico(cabecalhos.last(), casos[i].equipamento);
    }
    ASSERT_TRUE(atualiza());
    for (int i = 0; i < casos.size(); ++i)
        EXPECT_EQ(tipoEstatistico(cabecalhos[i], casos[i].equipamento).toString(), casos[i].esperado) << casos[i].nome;
}

TEST_F(AtualizacaoBancoTest, TypeBackFillMatchesAreaAndLineWithNullsAlike)
{
    const int domestico = economico(1, "03/2007", 1);
    detalheEconomico(domestico, 1, "Carga");
    const int internacional = economico(1, "03/2007", 2, 4, 6);
    detalheEconomico(internacional, 1, "Carga");

    const int eDomestico = estatistico(1, "03/2007", 1);
    const int eMesmaLinha = estatistico(1, "03/2007", 2, 4, 6);
    const int eOutraLinha = estatistico(1, "03/2007", 2, 4, 7);
    const int eSemLinha = estatistico(1, "03/2007", 2, 4);
    for (int e : { eDomestico, eMesmaLinha, eOutraLinha, eSemLinha })
        detalheEstatistico(e, 1);
    ASSERT_TRUE(atualiza());
    EXPECT_EQ(tipoEstatistico(eDomestico, 1).toString(), "Carga");
    EXPECT_EQ(tipoEstatistico(eMesmaLinha, 1).toString(), "Carga");
    EXPECT_EQ(tipoEstatistico(eOutraLinha, 1).toString(), "PAX");
    EXPECT_EQ(tipoEstatistico(eSemLinha, 1).toString(), "PAX");
}

TEST_F(AtualizacaoBancoTest, TypedRowsKeepTheirType)
{
    ASSERT_TRUE(atualiza());
    const int econ = economico(1, "03/2007");
    detalheEconomico(econ, 1, "PAX");
    const int e = estatistico(1, "03/2007");
    // After the upgrade the Tipo column exists, so this row is given Carga on purpose, against the
    // economic row's PAX.
    amb.executa(
        "INSERT INTO dadosEstatisticoDetalhe (codDadoEstatistico, codIcal, Tipo) VALUES (?, 1, 'Carga')", { e });
    detalheEstatistico(e, 2);
    ASSERT_TRUE(atualiza());
    // Even with an untyped row added, the run reports the short sequence; the typed row keeps
    // Carga and the untyped one reads PAX.
    EXPECT_EQ(progresso, QList<int>({ 0, 10, 90, 100 }));
    EXPECT_EQ(tipoEstatistico(e, 1).toString(), "Carga");
    EXPECT_EQ(tipoEstatistico(e, 2).toString(), "PAX");
}

TEST_F(AtualizacaoBancoTest, HalfUpgradedFileIsCompleted)
{
    // A type table with no keys or relations, holding one row, is what the upgrade must complete.
    amb.executa("CREATE TABLE EmpresaEquipamentoTipo (CodEmpresa INTEGER, CodEquipamento INTEGER, Tipo TEXT)");
    amb.executa("INSERT INTO Empresa (nomeEmpresa) VALUES ('A')");
    amb.executa("INSERT INTO Equipamento (icao) VALUES ('B737')");
    amb.executa("INSERT INTO EmpresaEquipamentoTipo VALUES (1, 1, 'PAX')");
    ASSERT_TRUE(atualiza());
    // The full sequence runs, the existing row is kept, and the new relation now blocks deleting
    // its company.
    EXPECT_EQ(progresso, QList<int>({ 0, 10, 50, 90, 90, 100 }));
    auto banco = amb.conexao();
    EXPECT_TRUE(TabelasQEV::esquemaAtual(*banco));
    EXPECT_EQ(amb.escalar("SELECT count(*) FROM EmpresaEquipamentoTipo").toInt(), 1);
    EXPECT_FALSE(aceita("DELETE FROM Empresa"));
}

TEST_F(AtualizacaoBancoTest, FailedSchemaChangeLeavesTheFileAsItWas)
{
    // Types of a company that does not exist: the relation cannot be made.
    amb.executa("CREATE TABLE EmpresaEquipamentoTipo (CodEmpresa INTEGER, CodEquipamento INTEGER, Tipo TEXT)");
    // Company 5 does not exist, so the relation to Empresa cannot be created and the upgrade
    // fails.
    amb.executa("INSERT INTO EmpresaEquipamentoTipo VALUES (5, 1, 'PAX')");
    const QString antes = retrato();
    // The upgrade returns false, leaves an error pending and closes its connection, and the
    // snapshot shows no partial change.
    EXPECT_FALSE(atualiza());
    EXPECT_TRUE(Banco::ErroPendente().pendente());
    EXPECT_EQ(retrato(), antes);
    EXPECT_FALSE(Banco::conexaoAberta());
}

TEST_F(AtualizacaoBancoTest, FailedSchemaChangeLeavesTheFileItsNodeAndModeUntouched)
{
    amb.executa("CREATE TABLE EmpresaEquipamentoTipo (CodEmpresa INTEGER, CodEquipamento INTEGER, Tipo TEXT)");
    amb.executa("INSERT INTO EmpresaEquipamentoTipo VALUES (5, 1, 'PAX')");
    const QByteArray arquivo = QFile::encodeName(amb.arquivoBanco());
    // Mode 0444 is set so the check covers the mode too: the failed upgrade must not change it,
    // nor replace the file, which would give it a new inode.
    ASSERT_EQ(::chmod(arquivo.constData(), 0444), 0);
    struct stat antes { };
    ASSERT_EQ(::stat(arquivo.constData(), &antes), 0);
    const QByteArray bytes = [&] {
        QFile f(amb.arquivoBanco());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    EXPECT_FALSE(atualiza());
    struct stat depois { };
    ASSERT_EQ(::stat(arquivo.constData(), &depois), 0);
    EXPECT_EQ(depois.st_ino, antes.st_ino) << "not replaced by a compacted copy";
    EXPECT_EQ(depois.st_mode & 07777, 0444u);
    QFile f(amb.arquivoBanco());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
}

TEST_F(AtualizacaoBancoTest, RefusedCompactionLetsTheStartGoOn)
{
    // A stale work file that cannot be removed (a folder in its place) stops the compaction.
    ASSERT_TRUE(QDir().mkpath(ArquivoBanco::nomeTrabalho(amb.arquivoBanco()) + "/x"));
    // A refused compaction does not fail the start: the run succeeds with the full progress and
    // the schema is current.
    ASSERT_TRUE(atualiza());
    EXPECT_EQ(progresso, QList<int>({ 0, 10, 50, 90, 90, 100 }));
    EXPECT_TRUE(TabelasQEV::esquemaAtual(*amb.conexao()));
}

TEST_F(AtualizacaoBancoTest, StartCreatesTheMissingLookupIndexesOnce)
{
    // Lists the indexes whose names end in Chave, comma-joined in name order.
    const auto indices = [this] {
        return amb
            .escalar("SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master WHERE type = 'index' "
                     "AND name LIKE '%Chave' ORDER BY name)")
            .toString();
    };
    EXPECT_EQ(indices(), "dadoEconomicoDetalheChave,dadoEconomico_CabecalhoChave,dadoEstatisticoCabecalhoChave")
        << "the shipped file comes with those its tables can hold";
    amb.executa("DROP INDEX dadoEstatisticoCabecalhoChave");
    ASSERT_TRUE(atualiza());
    // Only the dropped index and the one on the statistical detail rows are added.
    EXPECT_EQ(indices(),
        "dadoEconomicoDetalheChave,dadoEconomico_CabecalhoChave,dadoEstatisticoCabecalhoChave,"
        "dadosEstatisticoDetalheChave");

    // The lookups of the program search; none reads a whole table.
    const QStringList consultas {
        "SELECT * FROM dadoEconomico_Cabecalho WHERE codEmpresa = 1 AND mesAnoReferencia = '03/2007' "
        "AND codRede = 1 AND codServico = 1",
        "SELECT * FROM dadoEstatisticoCabecalho WHERE codEmpresa = 1 AND mesAnoReferencia = '03/2007' "
        "AND codRede = 2 AND codArea = 1 AND codLinha = 1 AND codServico = 1",
        "SELECT * FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK = 1 AND codIcal = 1 AND tipo = 'PAX'",
        "SELECT * FROM dadosEstatisticoDetalhe WHERE codDadoEstatistico = 1 AND codIcal = 1 AND Tipo = 'PAX'",
        "SELECT * FROM EmpresaEquipamentoTipo WHERE CodEmpresa = 1",
        "SELECT DISTINCT mesAnoReferencia FROM dadoEconomico_Cabecalho WHERE codRede = 1 AND codEmpresa = 1",
    };
    // An EXPLAIN QUERY PLAN step says SCAN when it reads a whole table and SEARCH when it uses an
    // index, so no SCAN means every lookup goes through an index.
    for (const QString& consulta : consultas) {
        auto banco = amb.conexao();
        Recordset plano;
        plano.abre(*banco, "EXPLAIN QUERY PLAN " + consulta);
        QStringList passos;
        for (; !plano.eof(); plano.moveNext())
            passos << plano.texto("detail");
        EXPECT_FALSE(passos.join(u';').contains("SCAN"))
            << consulta.toStdString() << ": " << passos.join(u';').toStdString();
    }

    // Snapshot after the indexes exist, to show a further start creates none again.
    const QString antes = retrato();
    ASSERT_TRUE(atualiza());
    EXPECT_EQ(retrato(), antes) << "a second start adds nothing";
}

// A company's years of history in the older layout: every statistical row gets the type the
// rule gives, computed here on its own from the rows as they were.
TEST_F(AtualizacaoBancoTest, GeneratedHistoryGetsEveryRowsTypeByTheRule)
{
    QFile::remove(amb.arquivoBanco());
    // The fixture's file is replaced by one built from scratch by GeradorBanco.
    GeradorBanco::gera(amb.arquivoBanco(), { 4, 75 });

    // Entry key (nulls as 0) of each header.
    using Chave = std::tuple<qint64, QString, qint64, qint64, qint64, qint64>;
    // Maps each header's code to its key, reading a missing area or line as 0 through IFNULL, as
    // the rule compares them.
    const auto chaves = [this](const QString& tabela, const QString& codigo) {
        QHash<qint64, Chave> r;
        auto banco = amb.conexao();
        Recordset rs;
        rs.abre(*banco,
            QStringLiteral("SELECT %1 AS cod, codEmpresa, mesAnoReferencia, codRede, IFNULL(codArea, 0) AS a, "
                           "IFNULL(codLinha, 0) AS l, codServico FROM %2")
                .arg(codigo, tabela));
        for (; !rs.eof(); rs.moveNext())
            r.insert(rs.inteiro("cod"),
                { rs.inteiro("codEmpresa"), rs.texto("mesAnoReferencia"), rs.inteiro("codRede"), rs.inteiro("a"),
                    rs.inteiro("l"), rs.inteiro("codServico") });
        return r;
    };
    const QHash<qint64, Chave> economicos = chaves("dadoEconomico_Cabecalho", "codDadosEconomico");
    const QHash<qint64, Chave> estatisticos = chaves("dadoEstatisticoCabecalho", "codDadoEstatistico");

    // Per entry key: the economic rows as (equipment, type, header).
    std::map<Chave, QList<std::tuple<qint64, QString, qint64>>> linhasDaChave;
    {
        auto banco = amb.conexao();
        Recordset rs;
        rs.abre(*banco, "SELECT codDadoEconomicoFK, codIcal, tipo FROM dadoEconomicoDetalhe");
        // Pools every economic detail row under its header's key, so rows from different headers
        // with one key are considered together.
        for (; !rs.eof(); rs.moveNext())
            linhasDaChave[economicos.value(rs.inteiro("codDadoEconomicoFK"))].append(
                { rs.inteiro("codIcal"), rs.texto("tipo"), rs.inteiro("codDadoEconomicoFK") });
    }
    // Restates the rule independently. No rows for the key gives PAX. Otherwise, the smallest
    // (type, header) among rows of the same equipment wins, and failing that, the smallest
    // (equipment, type, header) overall. Example: rows (3, PAX, 7) and (2, Carga, 9) with
    // equipment 5 give Carga.
    const auto regra = [&](qint64 cabecalho, qint64 equipamento) -> QString {
        const auto linhas = linhasDaChave.find(estatisticos.value(cabecalho));
        if (linhas == linhasDaChave.end())
            return "PAX";
        std::optional<std::tuple<QString, qint64>> mesmo;
        std::optional<std::tuple<qint64, QString, qint64>> primeiro;
        for (const auto& [e, tipo, econ] : linhas->second) {
            if (e == equipamento && (!mesmo || std::tuple(tipo, econ) < *mesmo))
                mesmo = std::tuple(tipo, econ);
            if (!primeiro || std::tuple(e, tipo, econ) < *primeiro)
                primeiro = std::tuple(e, tipo, econ);
        }
        return mesmo ? std::get<0>(*mesmo) : std::get<1>(*primeiro);
    };
    QHash<qint64, QString> esperado;
    QHash<QString, int> porTipo;
    {
        auto banco = amb.conexao();
        Recordset rs;
        rs.abre(*banco, "SELECT rowid AS r, codDadoEstatistico, codIcal FROM dadosEstatisticoDetalhe");
        for (; !rs.eof(); rs.moveNext()) {
            esperado.insert(rs.inteiro("r"), regra(rs.inteiro("codDadoEstatistico"), rs.inteiro("codIcal")));
            ++porTipo[esperado.value(rs.inteiro("r"))];
        }
    }
    // The generated file holds 3000 statistical rows, so the comparison below covers each of them.
    ASSERT_EQ(esperado.size(), 3000);
    // The file tries every branch of the rule.
    EXPECT_GT(porTipo.value("Carga"), 0);
    EXPECT_GT(porTipo.value("PAX"), 0);

    ASSERT_TRUE(atualiza());
    {
        auto banco = amb.conexao();
        Recordset rs;
        rs.abre(*banco, "SELECT rowid AS r, Tipo FROM dadosEstatisticoDetalhe");
        int conferidas = 0;
        for (; !rs.eof(); rs.moveNext(), ++conferidas)
            ASSERT_EQ(rs.texto("Tipo"), esperado.value(rs.inteiro("r"))) << "row " << rs.inteiro("r");
        EXPECT_EQ(conferidas, 3000);
    }
    EXPECT_EQ(amb.escalar("PRAGMA integrity_check").toString(), "ok");
    // After the type fill and new relations, no row violates a foreign key.
    EXPECT_EQ(amb.escalar("SELECT count(*) FROM pragma_foreign_key_check").toInt(), 0);

    const QString antes = retrato();
    ASSERT_TRUE(atualiza());
    // A second start on the generated file takes the short path and changes nothing.
    EXPECT_EQ(progresso, QList<int>({ 0, 10, 90, 100 }));
    EXPECT_EQ(retrato(), antes) << "a second start adds nothing";
}

TEST_F(AtualizacaoBancoTest, MissingDatabaseIsAFatalStop)
{
    QFile::remove(amb.arquivoBanco());
    // Without a database file, the upgrade stops the program through Programa::Encerrado with the
    // same not-found message the copy gives.
    EXPECT_THROW(atualiza(), Programa::Encerrado);
    EXPECT_TRUE(amb.mensagens.ultimoTexto().endsWith(QStringLiteral("\rBanco de Dados não foi Localizado!")));
}

} // namespace
