/*
 * Tests the database layer against the shipped SQLite file that the TesteComBanco fixture provides
 * through amb. They check the tables and columns, the SQL functions UCASE, YEAR and MONTH,
 * case-insensitive names, bound parameters, and how keys grow. They also cover the state that the
 * static Banco calls keep between calls: the open connection, the current recordset (Consulta) and
 * the pending error (ErroPendente). Because that state outlives each call, several tests close the
 * recordset and connection first and close the connection again at the end. A missing database
 * file ends the program through Programa::Encerrado.
 */
#include "support/AmbienteTeste.h"

#include "database/Banco.h"
#include "database/TabelasVersao.h"
#include "platform/Programa.h"

#include <QFile>
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

namespace {

using BancoTest = TesteComBanco;

QStringList colunas(AmbienteTeste& amb, const QString& tabela)
{
    auto banco = amb.conexao();
    Recordset r;
    r.abre(*banco, QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), { tabela });
    QStringList nomes;
    // Reads the recordset row by row until eof; moveNext must advance or the loop never ends.
    for (; !r.eof(); r.moveNext())
        nomes << r.texto("name");
    return nomes;
}

TEST_F(BancoTest, ShippedDatabaseHasTheCoreTablesColumnsAndNetworks)
{
    // Each list is compared whole and in order, so any added, removed, renamed or reordered column
    // fails the test for that table.
    const QList<std::pair<QString, QStringList>> esperado = {
        { "Empresa", { "codigo", "nomeEmpresa", "nomeSimplificado", "sigla", "nacionalidade", "tipo" } },
        { "Rede", { "codigo", "Descricao" } },
        { "Area", { "codigo", "Descricao" } },
        { "Linha", { "codlinha", "Descricao" } },
        { "Servico", { "codigo", "servico" } },
        { "Equipamento", { "codigo", "fabricante", "modelo", "icao" } },
        { "empresaEquipamento", { "codigoEmpresa", "codigoIcal" } },
        { "dadoEconomico_Cabecalho",
            { "codDadosEconomico", "codEmpresa", "mesAnoReferencia", "codRede", "codArea", "codLinha", "codServico" } },
        { "dadoEstatisticoCabecalho",
            { "codDadoEstatistico", "codEmpresa", "mesAnoReferencia", "codRede", "codArea", "codLinha",
                "codServico" } },
        { "outraOperacional",
            { "codOutraOperacional", "codEmpresa", "mesanoReferencia", "receita", "despesa",
                "totalOutraOperacional" } },
    };
    for (const auto& [tabela, cols] : esperado)
        EXPECT_EQ(colunas(amb, tabela), cols) << tabela.toStdString();

    const QStringList economico = colunas(amb, "dadoEconomicoDetalhe");
    // 3 key columns, 31 value columns and the final resultado make 35: index 3 is the first value
    // column, 33 the last one and 34 resultado.
    ASSERT_EQ(economico.size(), 3 + 31 + 1);
    EXPECT_EQ(economico.first(3), (QStringList { "codDadoEconomicoFK", "codIcal", "tipo" }));
    EXPECT_EQ(economico[3], "passagem");
    EXPECT_EQ(economico[33], "resultadoVoo");
    EXPECT_EQ(economico[34], "resultado");
    const QStringList estatistico = colunas(amb, "dadosEstatisticoDetalhe");
    // The statistic detail has 2 key columns plus 19 values, and no Tipo column, unlike the
    // economic detail.
    EXPECT_EQ(estatistico.size(), 2 + 19);
    EXPECT_FALSE(estatistico.contains("Tipo"));
    // An empty list here means the table is not in the shipped file.
    EXPECT_TRUE(colunas(amb, "EmpresaEquipamentoTipo").isEmpty());

    EXPECT_EQ(amb.escalar("SELECT group_concat(codigo || '=' || Descricao, ',') FROM Rede").toString(),
        QStringLiteral("1=DOMÉSTICA,2=INTERNACIONAL"));
}

// Keys are never reused after a delete, and a detail row inserted without resultado gets 0.
TEST_F(BancoTest, DetailInsertWithoutResultadoTakesZeroAndKeysOnlyGrow)
{
    amb.executa("INSERT INTO dadoEconomico_Cabecalho (codEmpresa) VALUES (1)");
    amb.executa("INSERT INTO dadoEconomico_Cabecalho (codEmpresa) VALUES (1)");
    amb.executa("DELETE FROM dadoEconomico_Cabecalho WHERE codDadosEconomico = 2");
    amb.executa("INSERT INTO dadoEconomico_Cabecalho (codEmpresa) VALUES (1)");
    // Keys 1 and 2 are made, 2 is deleted, and the next insert takes 3. Taking max+1 would have
    // given 2 again.
    EXPECT_EQ(amb.escalar("SELECT MAX(codDadosEconomico) FROM dadoEconomico_Cabecalho").toInt(), 3);
    amb.executa(
        "INSERT INTO dadoEconomicoDetalhe (codDadoEconomicoFK, codIcal, tipo, passagem) VALUES (3, 1, 'PAX', 1)");
    // resultado is left out of the insert, so its column default must supply 0.
    EXPECT_EQ(amb.escalar("SELECT resultado FROM dadoEconomicoDetalhe").toDouble(), 0.0);
}

TEST_F(BancoTest, SqlFunctionsAndNameCase)
{
    // The accented letter is uppercased too (é becomes É), so UCASE goes beyond ASCII.
    EXPECT_EQ(amb.escalar("SELECT UCASE(?)", { QStringLiteral("doméstica") }).toString(), QStringLiteral("DOMÉSTICA"));
    EXPECT_TRUE(amb.escalar("SELECT UCASE(NULL)").isNull());
    // YEAR and MONTH read the 'MM/YYYY' text: 2007 * 100 + 3 = 200703.
    EXPECT_EQ(amb.escalar("SELECT YEAR('03/2007') * 100 + MONTH('03/2007')").toInt(), 200703);

    // Inserted out of order, with the table name in a different case from the schema. As text the
    // order would be 01/2007, 02/2007, 12/2006.
    for (const char* mes : { "01/2007", "12/2006", "02/2007" })
        amb.executa("INSERT INTO DadoEconomico_Cabecalho (codEmpresa, mesAnoReferencia, codRede) VALUES (1, ?, 1)",
            { QString::fromLatin1(mes) });
    // Sorting by year and then month puts 12/2006 first, which text sorting would not.
    EXPECT_EQ(amb.escalar("SELECT group_concat(mesAnoReferencia, ' ') FROM (SELECT mesAnoReferencia FROM "
                          "dadoeconomico_cabecalho ORDER BY year(mesanoreferencia), month(mesAnoReferencia))")
                  .toString(),
        QStringLiteral("12/2006 01/2007 02/2007"));

    // Column names in upper case (CODICAL, TIPO) still reach codIcal and tipo.
    amb.executa("INSERT INTO dadoEconomicoDetalhe (codDadoEconomicoFK, CODICAL, TIPO) VALUES (1, 7, 'PAX')");
    EXPECT_EQ(amb.escalar("SELECT codIcal FROM DadoEconomicoDetalhe").toInt(), 7);
}

// NULL = NULL is not true in SQL, so without IFNULL mapping both sides to 0 the headers with no
// area and line would never join.
TEST_F(BancoTest, NullAreaAndLineMatchThroughIfnull)
{
    amb.executa("INSERT INTO dadoEconomico_Cabecalho (codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, "
                "codServico) VALUES (1, '03/2007', 1, NULL, NULL, 1)");
    // An empty QVariant binds as NULL, the same as the literal NULL in the other header.
    amb.executa("INSERT INTO dadoEstatisticoCabecalho (codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, "
                "codServico) VALUES (1, '03/2007', 1, ?, ?, 1)",
        { QVariant(), QVariant() });
    EXPECT_EQ(amb.escalar("SELECT COUNT(*) FROM dadoEconomico_Cabecalho C INNER JOIN dadoEstatisticoCabecalho E "
                          "ON C.codEmpresa = E.codEmpresa AND IFNULL(C.codArea,0) = IFNULL(E.codArea,0) "
                          "AND IFNULL(C.codLinha,0) = IFNULL(E.codLinha,0)")
                  .toInt(),
        1);
}

// A bound value keeps the apostrophe as data. UCASE on both sides makes the lookup ignore case,
// accents included.
TEST_F(BancoTest, ApostropheRoundTripsThroughBoundValues)
{
    amb.executa("INSERT INTO Servico (servico) VALUES (?)", { QStringLiteral("D'Ávila") });
    EXPECT_EQ(amb.escalar("SELECT servico FROM Servico WHERE UCASE(servico) = UCASE(?)", { QStringLiteral("d'ávila") })
                  .toString(),
        QStringLiteral("D'Ávila"));
}

TEST_F(BancoTest, OpeningTwiceAndClosingWhatIsNotOpen)
{
    // Closing a recordset and a connection that are not open must be harmless.
    Banco::FechaRecordset();
    Banco::FechaConexao();
    EXPECT_TRUE(Banco::AbreConexao());
    // A second open on an open connection still reports success.
    EXPECT_TRUE(Banco::AbreConexao());
    EXPECT_TRUE(Banco::AbreRecordset("SELECT codigo FROM Rede ORDER BY codigo"));
    // The field name is looked up regardless of case: CODIGO finds codigo, and the first row is
    // network 1.
    EXPECT_EQ(Banco::Consulta().inteiro("CODIGO"), 1);
    Banco::FechaRecordset();
    Banco::FechaConexao();
    // Closing twice is harmless, and afterwards no connection is reported open.
    Banco::FechaConexao();
    EXPECT_FALSE(Banco::conexaoAberta());
}

TEST_F(BancoTest, FailedQueryReturnsFalseKeepsTheErrorAndTheNextOneWorks)
{
    ASSERT_TRUE(Banco::AbreConexao());
    // A failing query returns false, leaves Consulta closed and keeps a pending error whose
    // description names the missing table.
    EXPECT_FALSE(Banco::AbreRecordset("SELECT * FROM TabelaQueNaoExiste"));
    EXPECT_FALSE(Banco::Consulta().aberto());
    EXPECT_TRUE(Banco::ErroPendente().pendente());
    EXPECT_TRUE(Banco::ErroPendente().descricao.contains("TabelaQueNaoExiste"));
    EXPECT_TRUE(Banco::AbreRecordset("SELECT * FROM Rede"));
    // Still open from the query before: refused and closed, then usable again.
    EXPECT_FALSE(Banco::AbreRecordset("SELECT * FROM Rede"));
    EXPECT_FALSE(Banco::Consulta().aberto());
    // Parameter 2 is bound to the placeholder; "descricao" finds the Descricao column whatever its
    // case.
    EXPECT_TRUE(Banco::AbreRecordset("SELECT * FROM Rede WHERE codigo = ?", { 2 }));
    EXPECT_EQ(Banco::Consulta().texto("descricao"), QStringLiteral("INTERNACIONAL"));
    Banco::FechaConexao();
}

TEST_F(BancoTest, QueryWithoutOpenConnectionFails)
{
    Banco::FechaConexao();
    // With no connection open, the query fails and leaves a pending error.
    EXPECT_FALSE(Banco::AbreRecordset("SELECT * FROM Rede"));
    EXPECT_TRUE(Banco::ErroPendente().pendente());
}

TEST_F(BancoTest, ConnectionThatCannotOpenIsAFatalStop)
{
    // The database file is removed, so the connection cannot open.
    QFile::remove(amb.arquivoBanco());
    // Opening shows exactly one message and then throws Programa::Encerrado to stop the program,
    // instead of returning false.
    EXPECT_THROW(Banco::AbreConexao(), Programa::Encerrado);
    ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
    EXPECT_TRUE(amb.mensagens.ultimoTexto().startsWith(
        QStringLiteral("Não foi possível carregar o sistema. Procure o administrador do Sistema!\r")));
    EXPECT_FALSE(QFile::exists(amb.arquivoBanco())) << "a missing database is never created";
}

// garante can be called again on a table that already exists. mesAno keeps "032007" as text with
// its leading zero, which an integer column would turn into 32007.
TEST_F(BancoTest, VersionTableIsCreatedOnFirstUseWithTextMonth)
{
    auto banco = amb.conexao();
    TabelasVersao::garante(*banco, TabelasVersao::Economico);
    TabelasVersao::garante(*banco, TabelasVersao::Economico);
    Banco::executa(*banco, "INSERT INTO dadoEconomico_Versao (verGera, codEmpresa, mesAno) VALUES ('1.0.8', 1, ?)",
        { QStringLiteral("032007") });
    EXPECT_EQ(Banco::escalar(*banco, "SELECT mesAno FROM dadoEconomico_Versao").toString(), QStringLiteral("032007"));
    TabelasVersao::garante(*banco, TabelasVersao::Estatistico);
    EXPECT_EQ(Banco::escalar(*banco, "SELECT COUNT(*) FROM dadoEstatistico_Versao").toInt(), 0);
}

} // namespace
