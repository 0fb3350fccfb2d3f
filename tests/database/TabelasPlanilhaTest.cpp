/*
 * Tests AtualizacaoBanco::CriarTabelas, which creates a numbered family of spreadsheet tables in
 * the database file, seeds their rows and links them with relations, reporting progress values to
 * a callback. The tests check the relations and index names, the seeded rows, that later runs add
 * no rows, and that family 1 fails without family 0 first. They also check that ValidaMapa adds
 * the Codigo field and the EmpresaConta table.
 */
#include "support/AmbienteTeste.h"

#include "database/AtualizacaoBanco.h"
#include "database/EsquemaBanco.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

namespace {

class TabelasPlanilhaTest : public TesteComBanco {
protected:
    // Clears the progress collected by the previous run, so each list holds the values of one call
    // only.
    bool criarTabelas(int familia)
    {
        progresso.clear();
        return AtualizacaoBanco(amb.arquivoBanco(), [this](int v) { progresso << v; }).CriarTabelas(familia);
    }
    // Runs a scalar query and reads it as an integer; used for counts.
    int conta(const QString& sql, const QVariantList& parametros = {}) { return amb.escalar(sql, parametros).toInt(); }

    QList<int> progresso;
};

TEST_F(TabelasPlanilhaTest, CostSheetFamilyWithItsRelationsAndRows)
{
    ASSERT_TRUE(criarTabelas(0));
    // Family 0 reports exactly these values, in this order.
    EXPECT_EQ(progresso, QList<int>({ 20, 30, 50, 70, 80, 90 }));

    auto banco = amb.conexao();
    struct Relacao {
        const char *primaria, *campo, *estrangeira, *campoEstrangeiro;
    };
    for (const Relacao& r : { Relacao { "Linha_Planilha", "CodLinhaPl", "Planilha_Custo_Detalhe", "CodLinhaPl" },
             Relacao { "Coluna_Planilha", "CodColunaPl", "Planilha_Custo_Detalhe", "CodColunaPl" },
             Relacao { "Planilha_Custo_Cabecalho", "CodPlCusto", "Planilha_Custo_Detalhe", "CodPlCusto" },
             Relacao { "Empresa", "codigo", "Planilha_Custo_Cabecalho", "CodEmpresa" } })
        EXPECT_TRUE(EsquemaBanco::temRelacao(*banco, r.primaria, r.campo, r.estrangeira, r.campoEstrangeiro))
            << r.estrangeira << "." << r.campoEstrangeiro;
    // Each relation also leaves its named index: <field>Relation, with no number.
    EXPECT_EQ(conta("SELECT count(*) FROM sqlite_master WHERE name IN ('CodLinhaPlRelation', 'CodColunaPlRelation', "
                    "'CodPlCustoRelation', 'codigoRelation')"),
        4);

    // All 18 seeded rows of system 1 must have these flags set.
    EXPECT_EQ(conta("SELECT count(*) FROM Linha_Planilha WHERE IdSistema = 1 AND Alinhamento = 1 AND FontBold "
                    "AND Ativo"),
        18);
    // Concatenating several fields checks them in one comparison: description, Editavel and
    // BackColor.
    EXPECT_EQ(
        amb.escalar("SELECT DescLinhaPl || Editavel || BackColor FROM Linha_Planilha WHERE Ordem = 18").toString(),
        "Total0&HC0C000");
    EXPECT_EQ(amb.escalar("SELECT DescLinhaPl || Editavel || BackColor FROM Linha_Planilha WHERE Ordem = 9").toString(),
        QStringLiteral("Tarifas de Comunicação e Auxílio1&HFFFFFF"));
    EXPECT_EQ(
        amb.escalar("SELECT group_concat(DescColPl || ColWidth || Editavel, ';') FROM Coluna_Planilha").toString(),
        "Valor28001;%15000");
}

TEST_F(TabelasPlanilhaTest, AccountMapFamilyOnTheCostSheet)
{
    ASSERT_TRUE(criarTabelas(0));
    ASSERT_TRUE(criarTabelas(1));
    // With family 0 present, family 1 reports only 50 and 90.
    EXPECT_EQ(progresso, QList<int>({ 50, 90 }));

    EXPECT_EQ(amb.escalar("SELECT group_concat(CodGrupo || Descricao, ';') FROM GrupoColuna").toString(),
        "1Diretos;2Indiretos;3Despesas Operacionais;4Outros Centros de Custo");
    EXPECT_EQ(conta("SELECT count(*) FROM Coluna_Planilha WHERE IdSistema = 2"), 19);
    EXPECT_EQ(
        amb.escalar("SELECT DescColPl || CodGrupo FROM Coluna_Planilha WHERE IdSistema = 2 AND Ordem = 1").toString(),
        "Total Geral0");
    EXPECT_EQ(
        amb.escalar("SELECT DescColPl || CodGrupo FROM Coluna_Planilha WHERE IdSistema = 2 AND Ordem = 16").toString(),
        QStringLiteral("Serviços Prest. a 3ºs4"));
    // The CodGrupo field added to Coluna_Planilha gives its default 0 to family 0's two columns.
    EXPECT_EQ(conta("SELECT count(*) FROM Coluna_Planilha WHERE IdSistema = 1 AND CodGrupo = 0"), 2)
        << "rows present get the default";
    EXPECT_EQ(conta("SELECT count(*) FROM Linha_Planilha WHERE IdSistema = 3"), 25);
    EXPECT_EQ(amb.escalar("SELECT DescLinhaPl || Editavel || FontBold FROM Linha_Planilha "
                          "WHERE IdSistema = 3 AND Ordem = 21")
                  .toString(),
        QStringLiteral("Total de Custo de Vôo01"));
    EXPECT_EQ(amb.escalar("SELECT DescColPl FROM Coluna_Planilha WHERE IdSistema = 3").toString(), "Quantidade/Valor");
    EXPECT_EQ(conta("SELECT count(*) FROM Conta"), 0);

    auto banco = amb.conexao();
    EXPECT_EQ(EsquemaBanco::chavePrimaria(*banco, "EmpresaConta"), QStringList({ "CodEmpresa", "CodConta" }));
    EXPECT_TRUE(EsquemaBanco::temRelacao(*banco, "Empresa", "codigo", "OutraConta_Cabecalho", "CodEmpresa"));
    // The CodGrupo relation is created unenforced, so temRelacao finds no foreign key even though
    // its index exists.
    EXPECT_FALSE(EsquemaBanco::temRelacao(*banco, "GrupoColuna", "CodGrupo", "Coluna_Planilha", "CodGrupo"))
        << "not enforced";
    // The LIKE also counts an object whose SQL names the EmpresaContaIndex constraint, in case the
    // key lives inside the table definition.
    EXPECT_EQ(conta("SELECT count(*) FROM sqlite_master WHERE name IN ('CodGrupoIndex', 'CodGrupoRelation', "
                    "'codigo2Relation', 'codigo3Relation', 'CodContaRelation', 'CodOutContaRelation', "
                    "'EmpresaContaIndex') OR sql LIKE '%\"EmpresaContaIndex\"%'"),
        7);
}

TEST_F(TabelasPlanilhaTest, SecondRunAddsNoRows)
{
    ASSERT_TRUE(criarTabelas(0));
    ASSERT_TRUE(criarTabelas(2));
    ASSERT_TRUE(criarTabelas(0));
    ASSERT_TRUE(criarTabelas(7));
    // Repeated runs leave only the counts of the first: 18 + 25 lines, 2 + 19 + 1 columns and 4
    // groups.
    EXPECT_EQ(conta("SELECT count(*) FROM Linha_Planilha"), 18 + 25);
    EXPECT_EQ(conta("SELECT count(*) FROM Coluna_Planilha"), 2 + 19 + 1);
    EXPECT_EQ(conta("SELECT count(*) FROM GrupoColuna"), 4);
}

TEST_F(TabelasPlanilhaTest, AccountMapWithoutTheCostSheetCreatesNothing)
{
    // Without the cost sheet, family 1 returns false with a pending error, its progress still ends
    // at 90, and the Conta table is not created.
    EXPECT_FALSE(criarTabelas(1));
    EXPECT_TRUE(Banco::ErroPendente().pendente());
    EXPECT_EQ(progresso.last(), 90);
    EXPECT_FALSE(amb.escalar("SELECT 1 FROM sqlite_master WHERE name = 'Conta'").isValid());
}

TEST_F(TabelasPlanilhaTest, ValidaMapaAddsTheCodeAndTheAccountMap)
{
    ASSERT_TRUE(criarTabelas(0));
    // Built without a progress callback; ValidaMapa adds the Codigo field and the EmpresaConta
    // table.
    AtualizacaoBanco(amb.arquivoBanco()).ValidaMapa();
    auto banco = amb.conexao();
    EXPECT_TRUE(EsquemaBanco::existeCampo(*banco, "Linha_Planilha", "Codigo"));
    EXPECT_TRUE(EsquemaBanco::existeTabela(*banco, "EmpresaConta"));
}

} // namespace
