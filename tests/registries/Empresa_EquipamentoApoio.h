/*
 * The fixture base builds a company and equipment data set for the company-equipment tests. SetUp
 * brings the schema up, then inserts two companies and five aircraft and keeps their codes in
 * fields. The helpers add rows to the current pair table, to the older empresaEquipamento list,
 * and to the economic and statistical entry tables. pares reads back a company's stored pairs, and
 * falhaAoGravarPar makes later pair inserts fail.
 */
#pragma once

#include "support/AmbienteTeste.h"

#include <SQLiteCpp/Database.h>

// Two companies and five equipment on the upgraded layout, with helpers to link them and to
// record entries that use them.
class EmpresaEquipamentoBase : public TesteComBanco {
protected:
    // Each manufacturer differs from the others in letter case or spelling ("airbus", "ATR",
    // "Aerospatiale"). That lets the tests tell a case-blind sort apart from a plain one.
    void SetUp() override
    {
        amb.atualizaEsquema();
        alfa = empresa("Alfa Linhas");
        beta = empresa("Beta Aérea");
        b737 = equipamento("Boeing", "737-700", "B737");
        a319 = equipamento("airbus", "A319", "A319");
        at43 = equipamento("Aerospatiale", "ATR 42", "AT43");
        at72 = equipamento("ATR", "72", "AT72");
        e190 = equipamento("Embraer", "190", "E190");
    }

    // The new code is read back as MAX(codigo). This holds only while codes grow with each insert.
    // Sigla, nacionalidade and tipo are the same fixed values for every company.
    qint64 empresa(const QString& nome)
    {
        amb.executa("INSERT INTO Empresa (nomeEmpresa, nomeSimplificado, sigla, nacionalidade, tipo) "
                    "VALUES (?, ?, 'ABC', 'Nacional', 'Regular')",
            { nome, nome });
        return amb.escalar("SELECT MAX(codigo) FROM Empresa").toLongLong();
    }
    qint64 equipamento(const QString& fabricante, const QString& modelo, const QString& icao)
    {
        amb.executa(
            "INSERT INTO Equipamento (fabricante, modelo, icao) VALUES (?, ?, ?)", { fabricante, modelo, icao });
        return amb.escalar("SELECT MAX(codigo) FROM Equipamento").toLongLong();
    }
    void par(qint64 emp, qint64 eq, const QString& tipo)
    {
        amb.executa("INSERT INTO EmpresaEquipamentoTipo (CodEmpresa, CodEquipamento, Tipo) VALUES (?, ?, ?)",
            { emp, eq, tipo });
    }
    void listaAntiga(qint64 emp, qint64 eq)
    {
        amb.executa("INSERT INTO empresaEquipamento (codigoEmpresa, codigoIcal) VALUES (?, ?)", { emp, eq });
    }
    // The detail row links to the header just inserted, found as MAX(codDadosEconomico). The
    // month, network and service are fixed, because only the company, equipment and type matter to
    // the use tests.
    void lancaEconomico(qint64 emp, qint64 eq, const QString& tipo)
    {
        amb.executa("INSERT INTO dadoEconomico_Cabecalho (codEmpresa, mesAnoReferencia, codRede, codServico) "
                    "VALUES (?, '03/2007', 1, 1)",
            { emp });
        amb.executa("INSERT INTO dadoEconomicoDetalhe (codDadoEconomicoFK, codIcal, tipo) "
                    "VALUES ((SELECT MAX(codDadosEconomico) FROM dadoEconomico_Cabecalho), ?, ?)",
            { eq, tipo });
    }
    void lancaEstatistico(qint64 emp, qint64 eq, const QString& tipo)
    {
        amb.executa("INSERT INTO dadoEstatisticoCabecalho (codEmpresa, mesAnoReferencia, codRede, codServico) "
                    "VALUES (?, '03/2007', 1, 1)",
            { emp });
        amb.executa("INSERT INTO dadosEstatisticoDetalhe (codDadoEstatistico, codIcal, Tipo) "
                    "VALUES ((SELECT MAX(codDadoEstatistico) FROM dadoEstatisticoCabecalho), ?, ?)",
            { eq, tipo });
    }
    // The company's stored pairs as "ICAO/Tipo", sorted.
    QStringList pares(qint64 emp)
    {
        QStringList lista;
        auto banco = amb.conexao();
        // ORDER BY 1 sorts on the joined "ICAO/Tipo" text. So "B737/Carga" comes before
        // "B737/PAX", and equal ICAOs group together.
        SQLite::Statement q(*banco,
            "SELECT E.icao || '/' || T.Tipo FROM EmpresaEquipamentoTipo T "
            "INNER JOIN Equipamento E ON E.codigo = T.CodEquipamento WHERE T.CodEmpresa = ? ORDER BY 1");
        q.bind(1, static_cast<int64_t>(emp));
        while (q.executeStep())
            lista << QString::fromStdString(q.getColumn(0).getString());
        return lista;
    }
    // Every insert of a pair fails from now on.
    void falhaAoGravarPar()
    {
        amb.executa("CREATE TRIGGER falhaPar BEFORE INSERT ON EmpresaEquipamentoTipo "
                    "BEGIN SELECT RAISE(ABORT, 'falha provocada'); END");
    }

    // These stay 0 until SetUp fills them.
    qint64 alfa = 0, beta = 0;
    qint64 b737 = 0, a319 = 0, at43 = 0, at72 = 0, e190 = 0;
};
