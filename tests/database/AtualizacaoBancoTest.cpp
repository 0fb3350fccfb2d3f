#include "support/AmbienteTeste.h"

#include "database/AtualizacaoBanco.h"
#include "database/EsquemaBanco.h"
#include "database/TabelasQEV.h"
#include "platform/Programa.h"

#include <QDir>
#include <QFile>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <gtest/gtest.h>

namespace {

// Older-layout files are the shipped database: core tables only, statistical detail rows
// without a type.
class AtualizacaoBancoTest : public TesteComBanco {
protected:
    bool atualiza()
    {
        progresso.clear();
        return AtualizacaoBanco(amb.arquivoBanco(), [this](int v) { progresso << v; }).executa();
    }

    int cabecalho(const QString& tabela, int empresa, const QString& mes, int rede, const QVariant& area = {},
        const QVariant& linha = {}, int servico = 1)
    {
        amb.executa(QStringLiteral("INSERT INTO %1 (codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, "
                                   "codServico) VALUES (?, ?, ?, ?, ?, ?)")
                        .arg(tabela),
            { empresa, mes, rede, area, linha, servico });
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
        const QString tipo = EsquemaBanco::existeCampo(*banco, "dadosEstatisticoDetalhe", "Tipo") ? "Tipo" : "'-'";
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
    EXPECT_EQ(progresso, QList<int>({ 0, 10, 50, 90, 90, 100 }));

    auto banco = amb.conexao();
    EXPECT_TRUE(TabelasQEV::esquemaAtual(*banco));
    EXPECT_EQ(EsquemaBanco::chavePrimaria(*banco, "EmpresaEquipamentoTipo"),
        QStringList({ "CodEmpresa", "CodEquipamento", "Tipo" }));
    for (const char* nome : { "EmpresaEquipamentoTipoIndex", "codigo4Relation", "codigo5Relation" })
        EXPECT_TRUE(amb.escalar("SELECT 1 FROM sqlite_master WHERE sql LIKE '%' || ? || '%'", { nome }).isValid())
            << nome;
    EXPECT_TRUE(EsquemaBanco::existeCampo(*banco, "dadosEstatisticoDetalhe", "Tipo"));

    amb.executa("INSERT INTO Empresa (nomeEmpresa) VALUES ('A')");
    amb.executa("INSERT INTO Equipamento (icao) VALUES ('B737')");
    EXPECT_TRUE(aceita("INSERT INTO EmpresaEquipamentoTipo VALUES (1, 1, 'PAX')"));
    EXPECT_TRUE(aceita("INSERT INTO EmpresaEquipamentoTipo VALUES (1, 1, 'Carga')"));
    EXPECT_FALSE(aceita("INSERT INTO EmpresaEquipamentoTipo VALUES (1, 1, 'PAX')")) << "primary key";
    EXPECT_FALSE(aceita("INSERT INTO EmpresaEquipamentoTipo VALUES (1, 1, '')")) << "zero-length type";
    EXPECT_FALSE(aceita("INSERT INTO EmpresaEquipamentoTipo VALUES (1, NULL, 'PAX')")) << "required";
    EXPECT_FALSE(aceita("INSERT INTO EmpresaEquipamentoTipo VALUES (2, 1, 'PAX')")) << "no such company";
    EXPECT_FALSE(aceita("DELETE FROM Empresa")) << "company in use";
    EXPECT_FALSE(aceita("DELETE FROM Equipamento")) << "equipment in use";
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
    EXPECT_EQ(Banco::escalar(*banco, "SELECT count(*) FROM Area").toInt(), 1) << "the second start's copy";
    EXPECT_EQ(QDir(amb.pasta() + "/Data").entryList({ "Tabulor*.db" }, QDir::Files),
        QStringList({ "Tabulor.db", "Tabulor_13122007.db" }));
}

TEST_F(AtualizacaoBancoTest, SecondStartChangesNothing)
{
    const int e = estatistico(1, "03/2007");
    detalheEstatistico(e, 1);
    ASSERT_TRUE(atualiza());
    const QString depoisDoPrimeiro = retrato();
    ASSERT_TRUE(atualiza());
    EXPECT_EQ(progresso, QList<int>({ 0, 10, 90, 100 }));
    EXPECT_EQ(retrato(), depoisDoPrimeiro);
}

TEST_F(AtualizacaoBancoTest, TypeBackFillPrefersTheSameEquipment)
{
    struct Caso {
        const char* nome;
        QList<QPair<int, QString>> economicos; // equipment and type of the economic entry's rows
        bool mesmaChave; // the economic entry has the statistical entry's key
        int equipamento;
        const char* esperado;
    };
    const QList<Caso> casos {
        { "same equipment", { { 1, "Carga" } }, true, 1, "Carga" },
        { "same equipment before key order", { { 1, "PAX" }, { 2, "Carga" } }, true, 2, "Carga" },
        { "first in key order", { { 3, "PAX" }, { 2, "Carga" }, { 2, "PAX" } }, true, 5, "Carga" },
        { "no economic entry", {}, true, 1, "PAX" },
        { "economic entry of another month", { { 1, "Carga" } }, false, 1, "PAX" },
    };
    QList<int> cabecalhos;
    for (int i = 0; i < casos.size(); ++i) {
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
    amb.executa(
        "INSERT INTO dadosEstatisticoDetalhe (codDadoEstatistico, codIcal, Tipo) VALUES (?, 1, 'Carga')", { e });
    detalheEstatistico(e, 2);
    ASSERT_TRUE(atualiza());
    EXPECT_EQ(progresso, QList<int>({ 0, 10, 90, 100 }));
    EXPECT_EQ(tipoEstatistico(e, 1).toString(), "Carga");
    EXPECT_EQ(tipoEstatistico(e, 2).toString(), "PAX");
}

TEST_F(AtualizacaoBancoTest, HalfUpgradedFileIsCompleted)
{
    amb.executa("CREATE TABLE EmpresaEquipamentoTipo (CodEmpresa INTEGER, CodEquipamento INTEGER, Tipo TEXT)");
    amb.executa("INSERT INTO Empresa (nomeEmpresa) VALUES ('A')");
    amb.executa("INSERT INTO Equipamento (icao) VALUES ('B737')");
    amb.executa("INSERT INTO EmpresaEquipamentoTipo VALUES (1, 1, 'PAX')");
    ASSERT_TRUE(atualiza());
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
    amb.executa("INSERT INTO EmpresaEquipamentoTipo VALUES (5, 1, 'PAX')");
    const QString antes = retrato();
    EXPECT_FALSE(atualiza());
    EXPECT_TRUE(Banco::ErroPendente().pendente());
    EXPECT_EQ(retrato(), antes);
    EXPECT_FALSE(Banco::conexaoAberta());
}

TEST_F(AtualizacaoBancoTest, MissingDatabaseIsAFatalStop)
{
    QFile::remove(amb.arquivoBanco());
    EXPECT_THROW(atualiza(), Programa::Encerrado);
    EXPECT_TRUE(amb.mensagens.ultimoTexto().endsWith(QStringLiteral("\rBanco de Dados não foi Localizado!")));
}

} // namespace
