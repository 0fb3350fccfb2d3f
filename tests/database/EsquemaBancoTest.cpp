/*
 * Tests the routines that change a database's schema: EsquemaBanco adds fields, primary keys and
 * relations, and DefinicaoTabela parses and rebuilds CREATE TABLE text. The EsquemaBanco routines
 * take the file path, not an open connection; the tests check the result through the SQL stored in
 * sqlite_master and by trying inserts. A failure returns false and leaves Banco::ErroPendente set.
 * A refused change leaves the table's SQL and rows as they were. When the key or relation already
 * exists, false comes back with no pending error, and tests call Banco::LimpaErro before the next
 * check.
 */
#include "support/AmbienteTeste.h"

#include "database/DefinicaoTabela.h"
#include "database/EsquemaBanco.h"

#include <QFile>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <gtest/gtest.h>

namespace {

class EsquemaBancoTest : public TesteComBanco {
protected:
    // Returns the CREATE statement stored for the named object, or an empty string when none
    // exists.
    QString sqlDe(const QString& nome)
    {
        return amb.escalar("SELECT sql FROM sqlite_master WHERE name = ?", { nome }).toString();
    }
    // Turns an SQLite exception into false, so constraint refusals can be asserted; other
    // exception types still propagate.
    bool aceita(const QString& sql, const QVariantList& parametros = {})
    {
        try {
            amb.executa(sql, parametros);
            return true;
        } catch (const SQLite::Exception&) {
            return false;
        }
    }
    // A table T with its numbered key, as the table families make them.
    void criaTabelaComChave(const QString& tabela, const QString& chave)
    {
        // With novaTabela the table is created around this single field, as an autoincrement
        // primary key with its own unique index; the constraint comes out named <chave>Index.
        EsquemaBanco::CriaCampo(amb.arquivoBanco(),
            { .novaTabela = true,
                .tabela = tabela,
                .nome = chave,
                .autoIncremento = true,
                .primario = true,
                .indiceProprio = true,
                .unico = true });
    }
};

// le splits the table body only at top-level commas. Commas and parentheses inside quoted text (''
// escaped), double-quoted or bracketed names, and -- comments do not split it. Column definitions
// are kept apart from table constraints.
TEST(DefinicaoTabelaTest, SplitsColumnsFromConstraintsWhateverTheyHoldInside)
{
    const DefinicaoTabela d = DefinicaoTabela::le(
        "CREATE TABLE t (a TEXT DEFAULT 'x,(y''', \"b, c\" INTEGER -- fim, (\n , [d)] REAL CHECK (d > 0),"
        " CHECK (a <> ''), CONSTRAINT k PRIMARY KEY (a, \"b, c\")) WITHOUT ROWID");
    // The -- comment after "b, c" is dropped from the second column, while the CHECK stays with
    // column [d)].
    EXPECT_EQ(d.colunas, QStringList({ "a TEXT DEFAULT 'x,(y'''", "\"b, c\" INTEGER", "[d)] REAL CHECK (d > 0)" }));
    EXPECT_EQ(d.restricoes, QStringList({ "CHECK (a <> '')", "CONSTRAINT k PRIMARY KEY (a, \"b, c\")" }));
    // texto rebuilds the statement under a new quoted name, one item per line indented four
    // spaces, columns before constraints, and keeps the trailing WITHOUT ROWID.
    EXPECT_EQ(d.texto("u"),
        "CREATE TABLE \"u\" (\n    a TEXT DEFAULT 'x,(y''',\n    \"b, c\" INTEGER,\n    [d)] REAL CHECK (d > 0),\n"
        "    CHECK (a <> ''),\n    CONSTRAINT k PRIMARY KEY (a, \"b, c\")\n) WITHOUT ROWID");
    // SQL that is not a CREATE TABLE yields no columns.
    EXPECT_TRUE(DefinicaoTabela::le("CREATE VIEW v AS SELECT 1").colunas.isEmpty());
}

TEST_F(EsquemaBancoTest, NewTableWithANumberedKeyAndCheckedFields)
{
    const QString caminho = amb.arquivoBanco();
    criaTabelaComChave("Nova", "CodNova");
    EsquemaBanco::CriaCampo(
        caminho, { .tabela = "Nova", .nome = "Sigla", .tipo = TipoCampo::Texto, .tamanho = 5, .obrigatorio = true });
    EsquemaBanco::CriaCampo(
        caminho, { .tabela = "Nova", .nome = "Nota", .tipo = TipoCampo::Texto, .permiteVazio = true });
    EsquemaBanco::CriaCampo(caminho, { .tabela = "Nova", .nome = "Valor", .tipo = TipoCampo::Duplo, .padrao = 0 });

    EXPECT_TRUE(sqlDe("Nova").contains("CONSTRAINT \"CodNovaIndex\" PRIMARY KEY AUTOINCREMENT"));
    EXPECT_TRUE(aceita("INSERT INTO Nova (Sigla) VALUES ('PAX')"));
    EXPECT_TRUE(aceita("INSERT INTO Nova (Sigla, Nota) VALUES ('Carga', '')"));
    EXPECT_FALSE(aceita("INSERT INTO Nova (Sigla) VALUES ('')")) << "no zero-length text";
    EXPECT_FALSE(aceita("INSERT INTO Nova (Sigla) VALUES ('Cargas')")) << "size 5";
    EXPECT_FALSE(aceita("INSERT INTO Nova (Nota) VALUES ('x')")) << "required";
    // Both accepted rows are numbered 1 and 2, and Valor takes its default 0, read back as 0.0
    // because the field is a double.
    EXPECT_EQ(amb.escalar("SELECT group_concat(CodNova || ':' || Valor) FROM Nova").toString(), "1:0.0,2:0.0");
}

TEST_F(EsquemaBancoTest, AFieldThatExistsIsLeftAsItIs)
{
    // The stored SQL is kept to prove that no rebuild happens.
    const QString antes = sqlDe("Area");
    amb.executa("INSERT INTO Area (Descricao) VALUES ('EUROPA')");
    // "descricao" matches the existing Descricao regardless of case, so the new type, default and
    // obrigatorio are all ignored and the data stays.
    EsquemaBanco::CriaCampo(amb.arquivoBanco(),
        { .tabela = "Area", .nome = "descricao", .tipo = TipoCampo::Longo, .padrao = 7, .obrigatorio = true });
    EXPECT_EQ(sqlDe("Area"), antes);
    EXPECT_EQ(amb.escalar("SELECT Descricao FROM Area").toString(), "EUROPA");
}

TEST_F(EsquemaBancoTest, AFieldAddedToRowsPresent)
{
    amb.executa("INSERT INTO Area (Descricao) VALUES ('EUROPA')");
    const QString caminho = amb.arquivoBanco();
    EsquemaBanco::CriaCampo(caminho, { .tabela = "Area", .nome = "Peso", .padrao = 0, .obrigatorio = true });
    EsquemaBanco::CriaCampo(caminho, { .tabela = "Area", .nome = "Ordem", .obrigatorio = true });
    // The default fills the rows present; without one, those rows hold no value.
    EXPECT_EQ(amb.escalar("SELECT Peso FROM Area").toInt(), 0);
    EXPECT_TRUE(amb.escalar("SELECT Ordem IS NULL FROM Area").toBool());
    // New rows must still give Peso a value, since the field is required.
    EXPECT_FALSE(aceita("INSERT INTO Area (Descricao, Peso) VALUES ('X', NULL)"));
}

// Once the rows are deleted the table is empty, and a required field without a default is added by
// rebuilding the table with NOT NULL.
TEST_F(EsquemaBancoTest, RequiredFieldAddedToAnEmptyTableRebuildsIt)
{
    const QString caminho = amb.arquivoBanco();
    criaTabelaComChave("Nova", "CodNova");
    amb.executa("INSERT INTO Nova DEFAULT VALUES");
    amb.executa("DELETE FROM Nova");
    EsquemaBanco::CriaCampo(caminho, { .tabela = "Nova", .nome = "Codigo", .obrigatorio = true });
    EXPECT_FALSE(aceita("INSERT INTO Nova (Codigo) VALUES (NULL)"));
    amb.executa("INSERT INTO Nova (Codigo) VALUES (5)");
    // One row was inserted and deleted before the rebuild, so the key counter survives it and the
    // next key is 2, not 1.
    EXPECT_EQ(amb.escalar("SELECT CodNova FROM Nova").toInt(), 2) << "the numbering goes on after the rebuild";
}

TEST_F(EsquemaBancoTest, SchemaRoutinesOnAMissingFileDoNothing)
{
    // A path under the test folder where no database file exists.
    const QString nada = amb.pasta() + "/Data/Nada.db";
    EsquemaBanco::CriaCampo(nada, { .novaTabela = true, .tabela = "T", .nome = "C" });
    EXPECT_FALSE(EsquemaBanco::CriaChavePrimaria(nada, "T", { "C" }));
    EXPECT_FALSE(EsquemaBanco::CriaRelacionamento(nada, "Empresa", "codigo", "T", "C", 256));
    // None of the routines creates the file.
    EXPECT_FALSE(QFile::exists(nada));
}

TEST_F(EsquemaBancoTest, PrimaryKeyOverItsFieldsOnlyOnce)
{
    const QString caminho = amb.arquivoBanco();
    EsquemaBanco::CriaCampo(caminho, { .novaTabela = true, .tabela = "Par", .nome = "A", .obrigatorio = true });
    EsquemaBanco::CriaCampo(caminho, { .tabela = "Par", .nome = "B", .obrigatorio = true });
    amb.executa("INSERT INTO Par VALUES (1, 1), (1, 2)");

    // The empty name is skipped. The key over A and B is named ParIndex and keeps both existing
    // rows, and the repeated pair (1, 2) is then refused.
    EXPECT_TRUE(EsquemaBanco::CriaChavePrimaria(caminho, "Par", { "A", "", "B" }));
    EXPECT_TRUE(sqlDe("Par").contains("CONSTRAINT \"ParIndex\" PRIMARY KEY (\"A\", \"B\")"));
    EXPECT_EQ(amb.escalar("SELECT count(*) FROM Par").toInt(), 2);
    EXPECT_FALSE(aceita("INSERT INTO Par VALUES (1, 2)"));

    const QString chave = sqlDe("Par");
    // A second key on a table that has one returns false without a pending error and leaves the
    // SQL as it was.
    EXPECT_FALSE(EsquemaBanco::CriaChavePrimaria(caminho, "Par", { "B" })) << "a table has one key";
    EXPECT_FALSE(Banco::ErroPendente().pendente());
    EXPECT_EQ(sqlDe("Par"), chave);
}

TEST_F(EsquemaBancoTest, PrimaryKeyFailuresArePendingAndChangeNothing)
{
    const QString caminho = amb.arquivoBanco();
    EsquemaBanco::CriaCampo(caminho, { .novaTabela = true, .tabela = "Par", .nome = "A" });
    // A field Z that is not in the table fails the key and leaves an error pending, which is
    // cleared before the next check.
    EXPECT_FALSE(EsquemaBanco::CriaChavePrimaria(caminho, "Par", { "A", "Z" }));
    EXPECT_TRUE(Banco::ErroPendente().pendente());
    Banco::LimpaErro();

    amb.executa("INSERT INTO Par VALUES (1), (1)");
    const QString antes = sqlDe("Par");
    // Two rows with A = 1 cannot take a unique key, so the change is refused with the schema and
    // both rows as they were.
    EXPECT_FALSE(EsquemaBanco::CriaChavePrimaria(caminho, "Par", { "A" })) << "duplicate rows";
    EXPECT_TRUE(Banco::ErroPendente().pendente());
    EXPECT_EQ(sqlDe("Par"), antes);
    EXPECT_EQ(amb.escalar("SELECT count(*) FROM Par").toInt(), 2);
}

TEST_F(EsquemaBancoTest, EnforcedRelationRefusesDeletesAndCascadesKeyChanges)
{
    const QString caminho = amb.arquivoBanco();
    EsquemaBanco::CriaCampo(caminho, { .novaTabela = true, .tabela = "Uso", .nome = "CodEmpresa" });
    // An extra index, to check that the rebuild for the relation keeps it.
    amb.executa("CREATE INDEX UsoOutro ON Uso (CodEmpresa)");
    amb.executa("INSERT INTO Empresa (nomeEmpresa) VALUES ('A')");
    amb.executa("INSERT INTO Uso VALUES (1)");

    // With the number 4 the relation's index is named codigo4Relation (primary field, number,
    // "Relation"). Afterwards a delete of a referenced company is refused, a key change cascades
    // to Uso (1 becomes 9), and an unmatched code is refused.
    EXPECT_TRUE(EsquemaBanco::CriaRelacionamento(
        caminho, "Empresa", "codigo", "Uso", "CodEmpresa", AtributoRelacao::AtualizaCascata, 4));
    EXPECT_TRUE(amb.escalar("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'codigo4Relation'").isValid());
    EXPECT_TRUE(amb.escalar("SELECT 1 FROM sqlite_master WHERE name = 'UsoOutro'").isValid()) << "indexes kept";
    EXPECT_FALSE(aceita("DELETE FROM Empresa WHERE codigo = 1"));
    amb.executa("UPDATE Empresa SET codigo = 9");
    EXPECT_EQ(amb.escalar("SELECT CodEmpresa FROM Uso").toInt(), 9);
    EXPECT_FALSE(aceita("INSERT INTO Uso VALUES (3)"));

    // The same relation name again returns false without a pending error.
    EXPECT_FALSE(EsquemaBanco::CriaRelacionamento(caminho, "Empresa", "codigo", "Uso", "CodEmpresa", 256, 4))
        << "the name exists";
    EXPECT_FALSE(Banco::ErroPendente().pendente());
}

TEST_F(EsquemaBancoTest, RelationNamesAndTheUnenforcedKind)
{
    const QString caminho = amb.arquivoBanco();
    EsquemaBanco::CriaCampo(caminho, { .novaTabela = true, .tabela = "Uso", .nome = "codigo" });
    amb.executa("INSERT INTO Uso VALUES (5)");
    // NaoImpoe records no foreign key, so unmatched values such as 6 are still accepted; with no
    // number given the index is named codigoRelation.
    EXPECT_TRUE(
        EsquemaBanco::CriaRelacionamento(caminho, "Equipamento", "codigo", "Uso", "codigo", AtributoRelacao::NaoImpoe));
    EXPECT_TRUE(amb.escalar("SELECT 1 FROM sqlite_master WHERE name = 'codigoRelation'").isValid());
    EXPECT_TRUE(amb.escalar("SELECT 1 FROM pragma_foreign_key_list('Uso')").isNull());
    EXPECT_TRUE(aceita("INSERT INTO Uso VALUES (6)"));
}

TEST_F(EsquemaBancoTest, RelationThatRowsBreakIsRefusedAndRolledBack)
{
    const QString caminho = amb.arquivoBanco();
    EsquemaBanco::CriaCampo(caminho, { .novaTabela = true, .tabela = "Uso", .nome = "CodEmpresa" });
    amb.executa("INSERT INTO Uso VALUES (3)");
    const QString antes = sqlDe("Uso");

    // Uso already holds 3, which Empresa lacks, so the relation is refused and rolled back: the
    // table SQL stays the same and no relation index is left.
    EXPECT_FALSE(EsquemaBanco::CriaRelacionamento(caminho, "Empresa", "codigo", "Uso", "CodEmpresa", 256, 4));
    EXPECT_TRUE(Banco::ErroPendente().pendente());
    EXPECT_EQ(sqlDe("Uso"), antes);
    EXPECT_FALSE(amb.escalar("SELECT 1 FROM sqlite_master WHERE name = 'codigo4Relation'").isValid());

    Banco::LimpaErro();
    // nomeEmpresa is not a unique key of Empresa, so the relation is refused with a pending error.
    EXPECT_FALSE(EsquemaBanco::CriaRelacionamento(caminho, "Empresa", "nomeEmpresa", "Uso", "CodEmpresa", 256))
        << "the primary field must be a unique key";
    EXPECT_TRUE(Banco::ErroPendente().pendente());
}

} // namespace
