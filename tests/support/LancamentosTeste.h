/*
 * Test helpers that insert reference records, entry headers and their detail rows straight into a
 * test's database with SQL run through AmbienteTeste::executa. A caller first inserts a header,
 * which returns its key, then passes that key to one detail call per equipment row. Each detail
 * row names every numeric column of its kind and fills with 0 any column the caller leaves out.
 * Reference records get fixed filler values in the columns the report tests do not read.
 */
#pragma once

#include "support/AmbienteTeste.h"

#include <QMap>
#include <QStringList>

// Registries and entries written straight into a test's database, for the report tests.
namespace LancamentosTeste {

// The numeric columns the entry screens store; a detail row gets 0 in every one not given.
inline const QStringList ColunasEconomicas { "passagem", "excessoBagagem", "carga", "malaPostal", "fretamentoPax",
    "fretamentoCarga", "redePostalNoturna", "suplementacaoTarifaria", "outrasReceitaVoo", "totalReceita",
    "tripulanteTecnico", "comissarioBordo", "combustivel", "deprecEquipsVoo", "manutencaoRevisao", "seguroAeronave",
    "arrendamentoAeronave", "tarifaAeronautica", "tarifaAuxNavegacao", "subTotalCustoDireito", "organizacaoTerrestre",
    "servicoBordo", "outroCustoIndireto", "subTotalCustoIndireito", "organizacaoTrafegoPax", "organizacaoTrafegoCarga",
    "administracaoGeral", "outraDespesa", "subTotalDespesaOperacional", "totalCusto", "resultadoVoo" };
// 19 statistical columns. Together with the 3 key columns, a statistical detail insert names 22
// columns.
inline const QStringList ColunasEstatisticas { "horasVoada", "quilometrosVoado", "vooPrevisto", "vooRealizado",
    "vooExtra", "nPousos", "consumoCombustivel", "assKmOferecido", "paxKmTransportadosTotal", "paxKmTransportadosPagos",
    "nPaxEmbTotal", "nPaxEmbPagos", "tonKmOferecida", "tonKmUtilizadaTotal", "tonKmUtilizadaPaga", "tonKmCargaTotal",
    "tonKmCorreio", "tonKmBagagemTotal", "tonKmExcessBagagem" };

// Values by column name; an invalid QVariant stores null.
using Valores = QMap<QString, QVariant>;

// Sigla, nationality and type are fixed. An empty short name falls back to the full name, so
// nomeSimplificado is never stored empty.
inline void empresa(AmbienteTeste& amb, int codigo, const QString& nome, const QString& nomeSimplificado = {})
{
    amb.executa(QStringLiteral("INSERT INTO Empresa (codigo, nomeEmpresa, nomeSimplificado, sigla, nacionalidade, "
                               "tipo) VALUES (?, ?, ?, 'TST', 'Brasileira', 'Regular')"),
        { codigo, nome, nomeSimplificado.isEmpty() ? nome : nomeSimplificado });
}

// Manufacturer and model are fixed placeholders; only the code and the ICAO designator vary.
inline void equipamento(AmbienteTeste& amb, int codigo, const QString& icao)
{
    amb.executa(QStringLiteral("INSERT INTO Equipamento (codigo, fabricante, modelo, icao) VALUES (?, 'F', 'M', ?)"),
        { codigo, icao });
}

// The company's equipment types, as "Empresa x Equipamento" records them.
inline void tipo(AmbienteTeste& amb, int codEmpresa, int codEquipamento, const QString& tipo)
{
    // No existence check is made, so the company and equipment codes are stored as given.
    amb.executa(
        QStringLiteral("INSERT INTO EmpresaEquipamentoTipo (CodEmpresa, CodEquipamento, Tipo) VALUES (?, ?, ?)"),
        { codEmpresa, codEquipamento, tipo });
}

// The table and column names are spliced into the SQL text with arg, so they must be valid
// identifiers. Only the code and the name are bound as parameters.
inline void registro(AmbienteTeste& amb, const QString& tabela, const QString& chave, const QString& coluna, int codigo,
    const QString& nome)
{
    amb.executa(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(tabela, chave, coluna), { codigo, nome });
}
inline void servico(AmbienteTeste& amb, int codigo, const QString& nome)
{
    // Services keep their name in the servico column.
    registro(amb, QStringLiteral("Servico"), QStringLiteral("codigo"), QStringLiteral("servico"), codigo, nome);
}
inline void area(AmbienteTeste& amb, int codigo, const QString& nome)
{
    // Areas store their name in Descricao.
    registro(amb, QStringLiteral("Area"), QStringLiteral("codigo"), QStringLiteral("Descricao"), codigo, nome);
}
inline void linha(AmbienteTeste& amb, int codigo, const QString& nome)
{
    // Lines key on codlinha rather than codigo.
    registro(amb, QStringLiteral("Linha"), QStringLiteral("codlinha"), QStringLiteral("Descricao"), codigo, nome);
}

// An entry header; returns its key. Area and line 0 store null (the domestic network).
inline qint64 cabecalho(AmbienteTeste& amb, bool economico, int codEmpresa, const QString& mesAno, int codRede,
    int codServico, int codArea = 0, int codLinha = 0)
{
    // The header tables are not named like the detail tables that detalhe writes to.
    const QString tabela
        = economico ? QStringLiteral("dadoEconomico_Cabecalho") : QStringLiteral("dadoEstatisticoCabecalho");
    amb.executa(QStringLiteral("INSERT INTO %1 (codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, codServico) "
                               "VALUES (?, ?, ?, ?, ?, ?)")
                    .arg(tabela),
        { codEmpresa, mesAno, codRede, codArea ? QVariant(codArea) : QVariant(),
            codLinha ? QVariant(codLinha) : QVariant(), codServico });
    // The new header's key is read back as the table's highest code. This holds while no row with
    // a larger code is already in the table.
    return amb
        .escalar(
            QStringLiteral("SELECT MAX(%1) FROM %2")
                .arg(economico ? QStringLiteral("codDadosEconomico") : QStringLiteral("codDadoEstatistico"), tabela))
        .toLongLong();
}
inline qint64 cabecalhoEconomico(AmbienteTeste& amb, int codEmpresa, const QString& mesAno, int codRede, int codServico,
    int codArea = 0, int codLinha = 0)
{
    return cabecalho(amb, true, codEmpresa, mesAno, codRede, codServico, codArea, codLinha);
}
inline qint64 cabecalhoEstatistico(AmbienteTeste& amb, int codEmpresa, const QString& mesAno, int codRede,
    int codServico, int codArea = 0, int codLinha = 0)
{
    return cabecalho(amb, false, codEmpresa, mesAno, codRede, codServico, codArea, codLinha);
}

// A detail row of the header: every numeric column 0 but those given.
inline void detalhe(AmbienteTeste& amb, bool economico, qint64 cabecalho, int codEquipamento, const QString& tipo,
    const Valores& valores)
{
    // The three leading columns are the header key, the equipment and the type. The key column is
    // codDadoEconomicoFK for economic rows and codDadoEstatistico for statistical ones.
    QStringList colunas { economico ? QStringLiteral("codDadoEconomicoFK") : QStringLiteral("codDadoEstatistico"),
        QStringLiteral("codIcal"), QStringLiteral("tipo") };
    QVariantList parametros { cabecalho, codEquipamento, tipo };
    for (const QString& c : economico ? ColunasEconomicas : ColunasEstatisticas) {
        colunas << c;
        // The default is 0.0, so giving {"passagem": 5} yields passagem 5 and 0 in the other 30
        // economic columns. Keys in valores that are not in the list are ignored, and a given
        // invalid QVariant stores null.
        parametros << valores.value(c, 0.0);
    }
    // One placeholder per column keeps the marks and the parameters the same length: 34 for an
    // economic row, 22 for a statistical one.
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    amb.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(economico ? QStringLiteral("dadoEconomicoDetalhe") : QStringLiteral("dadosEstatisticoDetalhe"),
                        colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
        parametros);
}
inline void detalheEconomico(
    AmbienteTeste& amb, qint64 cabecalho, int codEquipamento, const QString& tipo, const Valores& valores = {})
{
    // With the default empty Valores, every numeric column is 0.
    detalhe(amb, true, cabecalho, codEquipamento, tipo, valores);
}
inline void detalheEstatistico(
    AmbienteTeste& amb, qint64 cabecalho, int codEquipamento, const QString& tipo, const Valores& valores = {})
{
    // Same as the economic form, against the statistical detail table and its 19 columns.
    detalhe(amb, false, cabecalho, codEquipamento, tipo, valores);
}

} // namespace LancamentosTeste
