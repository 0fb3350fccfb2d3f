#pragma once

#include "economic/PlanilhaEconomica.h"
#include "support/AmbienteTeste.h"

// Registries and entries shared by the economic tests.
// Companies: 1 "Aerolinhas Sul" (ASU) with B737 PAX, B737 Carga and A320 PAX; 2 "Zeta Aérea"
// without equipment types; 3 "Brisa" with A320 PAX only.
// Areas 1 "Europa", 2 "América"; lines 1 "GRU-LIS", 2 "GRU-MIA"; services 1 "Regular",
// 2 "Charter", 3 "Cargueiro".
// Entries of company 1: 03/2007 domestic "Regular" and "Charter"; 03/2007 international
// Europa / GRU-LIS "Cargueiro"; 12/2006 domestic "Regular"; 01/2007 international
// América / GRU-MIA "Regular". Company 3: 02/2007 domestic "Regular".
inline void insereCadastro(AmbienteTeste& amb)
{
    amb.atualizaEsquema();
    amb.executa(QStringLiteral("INSERT INTO Empresa (codigo, nomeEmpresa, sigla) VALUES "
                               "(1, 'Aerolinhas Sul', 'ASU'), (2, 'Zeta Aérea', 'ZET'), (3, 'Brisa', 'BRI')"));
    amb.executa(QStringLiteral("INSERT INTO Equipamento (codigo, fabricante, modelo, icao) VALUES "
                               "(10, 'Boeing', '737', 'B737'), (11, 'Airbus', 'A320', 'A320')"));
    amb.executa(QStringLiteral("INSERT INTO EmpresaEquipamentoTipo VALUES "
                               "(1, 10, 'PAX'), (1, 10, 'Carga'), (1, 11, 'PAX'), (3, 11, 'PAX')"));
    amb.executa(QStringLiteral("INSERT INTO Area (codigo, Descricao) VALUES (1, 'Europa'), (2, 'América')"));
    amb.executa(QStringLiteral("INSERT INTO Linha (codlinha, Descricao) VALUES (1, 'GRU-LIS'), (2, 'GRU-MIA')"));
    amb.executa(QStringLiteral(
        "INSERT INTO Servico (codigo, servico) VALUES (1, 'Regular'), (2, 'Charter'), (3, 'Cargueiro')"));
    amb.executa(QStringLiteral(
        "INSERT INTO dadoEconomico_Cabecalho (codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, codServico) "
        "VALUES (1, '03/2007', 1, NULL, NULL, 1), (1, '03/2007', 1, NULL, NULL, 2), (1, '03/2007', 2, 1, 1, 3), "
        "(1, '12/2006', 1, NULL, NULL, 1), (1, '01/2007', 2, 2, 2, 1), (3, '02/2007', 1, NULL, NULL, 1)"));
}

// A detail row of an economic entry (header key cabecalho): every stored value 0 but those
// given by column name.
inline void insereDetalhe(AmbienteTeste& amb, int cabecalho, int codIcal, const QString& tipo,
    const QList<QPair<QString, double>>& valores = {})
{
    QStringList colunas { QStringLiteral("codDadoEconomicoFK"), QStringLiteral("codIcal"), QStringLiteral("tipo") };
    QVariantList parametros { cabecalho, codIcal, tipo };
    for (int l : PlanilhaEconomica::linhasGravadas()) {
        const QString coluna = QString::fromLatin1(PlanilhaEconomica::linha(l).coluna);
        colunas << coluna;
        double v = 0;
        for (const auto& [nome, valor] : valores)
            if (nome == coluna)
                v = valor;
        parametros << v;
    }
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    amb.executa(QStringLiteral("INSERT INTO dadoEconomicoDetalhe (%1) VALUES (%2)")
                    .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
        parametros);
}

// Detail rows of company 1's entries (headers 1 to 3 of insereCadastro, in their order):
// 03/2007 domestic "Regular": B737 PAX (passagem 1000, excessoBagagem 50, totalReceita stored
// as 999, tripulanteTecnico 300, organizacaoTerrestre 200, organizacaoTrafegoPax 100) and
// A320 PAX (passagem 10,5); 03/2007 domestic "Charter": B737 PAX (passagem 500, carga 25,25);
// 03/2007 international Europa / GRU-LIS "Cargueiro": B737 Carga (carga 700).
inline void insereDetalhes(AmbienteTeste& amb)
{
    insereDetalhe(amb, 1, 10, QStringLiteral("PAX"),
        { { QStringLiteral("passagem"), 1000 }, { QStringLiteral("excessoBagagem"), 50 },
            { QStringLiteral("totalReceita"), 999 }, { QStringLiteral("tripulanteTecnico"), 300 },
            { QStringLiteral("organizacaoTerrestre"), 200 }, { QStringLiteral("organizacaoTrafegoPax"), 100 } });
    insereDetalhe(amb, 1, 11, QStringLiteral("PAX"), { { QStringLiteral("passagem"), 10.5 } });
    insereDetalhe(
        amb, 2, 10, QStringLiteral("PAX"), { { QStringLiteral("passagem"), 500 }, { QStringLiteral("carga"), 25.25 } });
    insereDetalhe(amb, 3, 10, QStringLiteral("Carga"), { { QStringLiteral("carga"), 700 } });
}
