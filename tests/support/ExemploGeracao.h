/*
 * Builds the data of one report-generation example and gives the two report files that match it.
 * monta writes a company, its equipment types, a service, an area, a line and a month's other
 * operating revenue through AmbienteTeste::executa and the LancamentosTeste helpers, then one
 * domestic and one international economic and statistical entry, the international one with every
 * value doubled. Economico and Estatistico return those files as bytes, built by arquivo from
 * readable text in which every figure is a sum or a double of the values in Economicos and Itens.
 * Changing a value therefore means changing the matching lines of both files.
 */
#pragma once

#include "support/LancamentosTeste.h"

#include <QByteArray>
#include <QString>

// The generation's worked example: company 5 "AEROTESTE" (sigla "abc") with the types B738 (7)
// "PAX" and DC3 (9) "Carga"; in 03/2007 one domestic entry of the service 2 "Regular" and one
// international entry of the area 3 "América do Sul", line 4 "Rio-Buenos Aires" and service 2,
// each with an economic and a statistical B738 "PAX" row (the international values twice the
// domestic ones), and other operating revenue of 300. The networks are 1 (domestic) and 2.
namespace ExemploGeracao {

// The domestic economic B738 "PAX" row's values (every other column 0); the international
// row's are twice these.
inline LancamentosTeste::Valores Economicos()
{
    // The subtotals are stored as given and not worked out here, so they must stay consistent by
    // hand: totalReceita 1050 = 1000 + 50, subTotalCustoDireito 350 = 100 + 200 + 30 + 20,
    // subTotalCustoIndireito 50 = 40 + 10, subTotalDespesaOperacional 40 = 25 + 15, totalCusto 440
    // = 350 + 50 + 40, and resultadoVoo 610 = 1050 - 440. The same figures are the B738 PAX column
    // of the domestic blocks in Economico. The international blocks show each doubled (Passagens
    // 2000,00), and TOTAL GERAL shows each tripled (Passagens 3000,00).
    return { { "passagem", 1000.0 }, { "excessoBagagem", 50.0 }, { "totalReceita", 1050.0 },
        { "tripulanteTecnico", 100.0 }, { "combustivel", 200.0 }, { "tarifaAeronautica", 30.0 },
        { "tarifaAuxNavegacao", 20.0 }, { "subTotalCustoDireito", 350.0 }, { "organizacaoTerrestre", 40.0 },
        { "servicoBordo", 10.0 }, { "subTotalCustoIndireito", 50.0 }, { "organizacaoTrafegoPax", 25.0 },
        { "administracaoGeral", 15.0 }, { "subTotalDespesaOperacional", 40.0 }, { "totalCusto", 440.0 },
        { "resultadoVoo", 610.0 } };
}
// The domestic statistical row's items, in the order of LancamentosTeste::ColunasEstatisticas.
inline QList<double> Itens()
{
    // There are 19 values, and they must stay as many as ColunasEstatisticas, because monta reads
    // itens[i] for every i of that list. They follow the row order of Estatistico's blocks: 12.5
    // is Horas Voadas (12,50 domestic, 25,00 international, 37,50 in TOTAL GERAL), 5000 is
    // Quilômetros Voados, and so on down to 300, which is Ton.-Km Exces. Bagagem (300, 600 and
    // 900).
    return { 12.5, 5000, 10, 10, 0, 10, 8000, 900000, 600000, 550000, 1200, 1100, 90000, 60000, 55000, 0, 0, 5000,
        300 };
}

// Writes the example into the environment's database, one statement or helper call at a time, so
// that it can be generated. The types use company 5 and the equipment codes 7 and 9 inserted just
// before them. Only type 7 "PAX" gets entries. DC3 "Carga" is registered but has no row, which is
// why each block of the files has a single value column, B738 PAX, besides TOTAL.
inline void monta(AmbienteTeste& amb)
{
    using namespace LancamentosTeste;
    // Company 5 is the code that every later entry uses. Its nomeSimplificado 'AEROTESTE' is the
    // name printed on the second line of each block in both files.
    amb.executa(
        QStringLiteral("INSERT INTO Empresa (codigo, nomeEmpresa, nomeSimplificado, sigla, nacionalidade, tipo) "
                       "VALUES (5, 'Aero Teste Transportes Aéreos', 'AEROTESTE', 'abc', 'Brasileira', "
                       "'Regular')"));
    // Equipment 7 is the one that carries every entry below. Its name B738 heads the first value
    // column of the files together with the type name.
    equipamento(amb, 7, QStringLiteral("B738"));
    // Equipment 9 stays without entries. Its type 9 "Carga" therefore adds no column to the files.
    equipamento(amb, 9, QStringLiteral("DC3"));
    // The type name "PAX" is the text that detalheEconomico and detalheEstatistico receive
    // alongside equipment 7. It shows in the column head "B738 PAX".
    tipo(amb, 5, 7, QStringLiteral("PAX"));
    tipo(amb, 5, 9, QStringLiteral("Carga"));
    // Service 2 is the service of both entries. Its name appears uppercased as "SERVIÇO: REGULAR"
    // in the blocks per service, and as "SERVIÇO: N/A" in the summary blocks.
    servico(amb, 2, QStringLiteral("Regular"));
    // Area 3 is used only by the international entry. The files print it uppercased as "ÁREA:
    // AMÉRICA DO SUL" in the last block of each file.
    area(amb, 3, QStringLiteral("América do Sul"));
    linha(amb, 4, QStringLiteral("Rio-Buenos Aires"));
    // The 300 of other operating revenue is shown only in the TOTAL GERAL block of Economico, and
    // only in its TOTAL column. It raises that block's RESULTADO from 1830,00 to 2130,00. The
    // domestic and international blocks leave those three lines blank.
    amb.executa(QStringLiteral("INSERT INTO outraOperacional (codEmpresa, mesanoReferencia, receita, despesa, "
                               "totalOutraOperacional) VALUES (5, '03/2007', 300, 0, 300)"));

    // Both lists are taken once, before the loop. Each pass then builds its scaled copies from the
    // same base values.
    const Valores economico = Economicos();
    const QList<double> itens = Itens();
    // The first pass writes the domestic entry with the values as they are. The second pass writes
    // the international entry with every value multiplied by 2.
    for (const int vezes : { 1, 2 }) {
        const bool internacional = vezes == 2;
        // Both passes use service 2, so the domestic entry and the international entry are told
        // apart only by the network and by area and line.
        const int rede = internacional ? 2 : 1;
        const int codArea = internacional ? 3 : 0;
        const int codLinha = internacional ? 4 : 0;
        // Each key of the base values is copied with its value times vezes. For example, passagem
        // 1000 stays 1000 on the first pass and becomes 2000 on the second.
        Valores e;
        for (auto i = economico.cbegin(); i != economico.cend(); ++i)
            e.insert(i.key(), i.value().toDouble() * vezes);
        // Each statistical value is keyed by the column name at the same position. On the second
        // pass itens[0] = 12.5 is stored as 25 under the first name of ColunasEstatisticas.
        Valores s;
        for (int i = 0; i < ColunasEstatisticas.size(); ++i)
            s.insert(ColunasEstatisticas[i], itens[i] * vezes);
        // The header takes company 5, month 03/2007, the pass's network, service 2, area and line.
        // Its result is what detalheEconomico receives to attach the B738 "PAX" row to that
        // header. The header must therefore be written before its row, which the nesting of the
        // calls ensures.
        detalheEconomico(amb, cabecalhoEconomico(amb, 5, QStringLiteral("03/2007"), rede, 2, codArea, codLinha), 7,
            QStringLiteral("PAX"), e);
        // Does the same for the statistical side: one header with the same keys and one B738 "PAX"
        // row under it. This gives each network both kinds of entry.
        detalheEstatistico(amb, cabecalhoEstatistico(amb, 5, QStringLiteral("03/2007"), rede, 2, codArea, codLinha), 7,
            QStringLiteral("PAX"), s);
    }
}

// The two files laid out by hand from the report layout. A "|" ends each line (so that trailing
// blanks show); the files have CR LF there and are Windows-1252.
inline QByteArray arquivo(const char* texto)
{
    // The text is read as UTF-8, from which the literal's accented letters come. Each "|" that
    // ends a line becomes CR LF, and a "|" anywhere else stays as it is. toLatin1 then writes one
    // byte per character. Latin-1 and Windows-1252 agree on letters such as Ó, Ç and Ã, so those
    // bytes are the Windows-1252 ones. A character outside Latin-1 would not come out as itself.
    return QString::fromUtf8(texto).replace(QStringLiteral("|\n"), QStringLiteral("\r\n")).toLatin1();
}

// The economic file has five blocks in this order: TOTAL GERAL summary, domestic summary, domestic
// per service, international summary, and international per area, line and service. Each block has
// the title, the company's short name, the month and an "R$" line.
inline QByteArray Economico()
{
    // Labels fill a 40-character column, and the values are right-aligned in two 20-character
    // columns ending at the 60th and 80th character. For example, "Passagens" plus 44 blanks plus
    // "3000,00" reaches 60, and 13 more blanks plus "3000,00" reach 80. Widths count characters,
    // which after arquivo are bytes. Amounts have a comma and two decimals. Section heads such as
    // "RECEITAS DE VÔO" keep their padding to 40, and a lone "|" is an empty line.
    return arquivo(R"(DEMONSTRATIVO DO RELATÓRIO OPERACIONAL|
AEROTESTE|
03/2007|
R$|
TOTAL GERAL - RESUMO POR EQUIPAMENTO|
ÁREA: N/A|
LINHA: N/A|
SERVIÇO: N/A|
DISCRIMINAÇÃO                           B738 PAX            TOTAL               |
RECEITAS DE VÔO                         |
Passagens                                            3000,00             3000,00|
Excesso de Bagagem                                    150,00              150,00|
Carga                                                   0,00                0,00|
Mala Postal                                             0,00                0,00|
Fretamento Pax                                          0,00                0,00|
Fretamento Carga                                        0,00                0,00|
Rede Postal Noturna                                     0,00                0,00|
Suplementação Tarifária                                 0,00                0,00|
Outras Receitas de Vôo                                  0,00                0,00|
Sub-Total das Receitas                               3150,00             3150,00|
CUSTOS DIRETOS                          |
Tripulantes Técnicos                                  300,00              300,00|
Comissários de Bordo                                    0,00                0,00|
Combustível                                           600,00              600,00|
Deprec.Equips de Vôo                                    0,00                0,00|
Manutenções e Revisões                                  0,00                0,00|
Seguros de Aeronaves                                    0,00                0,00|
Arrendamento de Aeronaves                               0,00                0,00|
Tarifas Aeroportuárias                                 90,00               90,00|
Tarifas Aux. Navegação                                 60,00               60,00|
Sub-Total Custos Diretos                             1050,00             1050,00|
CUSTOS INDIRETOS                        |
Organização Terrestre                                 120,00              120,00|
Serviço de Bordo                                       30,00               30,00|
Outros Custos Indiretos                                 0,00                0,00|
Sub-Total Custos Indiretos                            150,00              150,00|
DESPESAS OPERACIONAIS                   |
Organização Tráfego Pax                                75,00               75,00|
Organização Tráfego Carga                               0,00                0,00|
Administração Geral                                    45,00               45,00|
Outras Despesas                                         0,00                0,00|
Sub-Total Despesas Operacionais                       120,00              120,00|
|
TOTAL DOS CUSTOS                                     1320,00             1320,00|
RESULTADO DE VÔO                                     1830,00             1830,00|
|
OUTRAS OPERACIONAIS                     |
Outras Receitas Operacionais                                              300,00|
Outras Despesas Operacionais                                                    |
Total Outras Operacionais                                                 300,00|
|
RESULTADO                                            1830,00             2130,00|
|
DEMONSTRATIVO DO RELATÓRIO OPERACIONAL|
AEROTESTE|
03/2007|
R$|
REDE DOMÉSTICA - RESUMO POR EQUIPAMENTO|
ÁREA: N/A|
LINHA: N/A|
SERVIÇO: N/A|
DISCRIMINAÇÃO                           B738 PAX            TOTAL               |
RECEITAS DE VÔO                         |
Passagens                                            1000,00             1000,00|
Excesso de Bagagem                                     50,00               50,00|
Carga                                                   0,00                0,00|
Mala Postal                                             0,00                0,00|
Fretamento Pax                                          0,00                0,00|
Fretamento Carga                                        0,00                0,00|
Rede Postal Noturna                                     0,00                0,00|
Suplementação Tarifária                                 0,00                0,00|
Outras Receitas de Vôo                                  0,00                0,00|
Sub-Total das Receitas                               1050,00             1050,00|
CUSTOS DIRETOS                          |
Tripulantes Técnicos                                  100,00              100,00|
Comissários de Bordo                                    0,00                0,00|
Combustível                                           200,00              200,00|
Deprec.Equips de Vôo                                    0,00                0,00|
Manutenções e Revisões                                  0,00                0,00|
Seguros de Aeronaves                                    0,00                0,00|
Arrendamento de Aeronaves                               0,00                0,00|
Tarifas Aeroportuárias                                 30,00               30,00|
Tarifas Aux. Navegação                                 20,00               20,00|
Sub-Total Custos Diretos                              350,00              350,00|
CUSTOS INDIRETOS                        |
Organização Terrestre                                  40,00               40,00|
Serviço de Bordo                                       10,00               10,00|
Outros Custos Indiretos                                 0,00                0,00|
Sub-Total Custos Indiretos                             50,00               50,00|
DESPESAS OPERACIONAIS                   |
Organização Tráfego Pax                                25,00               25,00|
Organização Tráfego Carga                               0,00                0,00|
Administração Geral                                    15,00               15,00|
Outras Despesas                                         0,00                0,00|
Sub-Total Despesas Operacionais                        40,00               40,00|
|
TOTAL DOS CUSTOS                                      440,00              440,00|
RESULTADO DE VÔO                                      610,00              610,00|
|
OUTRAS OPERACIONAIS                     |
Outras Receitas Operacionais                                                    |
Outras Despesas Operacionais                                                    |
Total Outras Operacionais                                                       |
|
RESULTADO                                             610,00              610,00|
|
DEMONSTRATIVO DO RELATÓRIO OPERACIONAL|
AEROTESTE|
03/2007|
R$|
REDE DOMÉSTICA|
ÁREA: N/A|
LINHA: N/A|
SERVIÇO: REGULAR|
DISCRIMINAÇÃO                           B738 PAX            TOTAL               |
RECEITAS DE VÔO                         |
Passagens                                            1000,00             1000,00|
Excesso de Bagagem                                     50,00               50,00|
Carga                                                   0,00                0,00|
Mala Postal                                             0,00                0,00|
Fretamento Pax                                          0,00                0,00|
Fretamento Carga                                        0,00                0,00|
Rede Postal Noturna                                     0,00                0,00|
Suplementação Tarifária                                 0,00                0,00|
Outras Receitas de Vôo                                  0,00                0,00|
Sub-Total das Receitas                               1050,00             1050,00|
CUSTOS DIRETOS                          |
Tripulantes Técnicos                                  100,00              100,00|
Comissários de Bordo                                    0,00                0,00|
Combustível                                           200,00              200,00|
Deprec.Equips de Vôo                                    0,00                0,00|
Manutenções e Revisões                                  0,00                0,00|
Seguros de Aeronaves                                    0,00                0,00|
Arrendamento de Aeronaves                               0,00                0,00|
Tarifas Aeroportuárias                                 30,00               30,00|
Tarifas Aux. Navegação                                 20,00               20,00|
Sub-Total Custos Diretos                              350,00              350,00|
CUSTOS INDIRETOS                        |
Organização Terrestre                                  40,00               40,00|
Serviço de Bordo                                       10,00               10,00|
Outros Custos Indiretos                                 0,00                0,00|
Sub-Total Custos Indiretos                             50,00               50,00|
DESPESAS OPERACIONAIS                   |
Organização Tráfego Pax                                25,00               25,00|
Organização Tráfego Carga                               0,00                0,00|
Administração Geral                                    15,00               15,00|
Outras Despesas                                         0,00                0,00|
Sub-Total Despesas Operacionais                        40,00               40,00|
|
TOTAL DOS CUSTOS                                      440,00              440,00|
RESULTADO DE VÔO                                      610,00              610,00|
|
OUTRAS OPERACIONAIS                     |
Outras Receitas Operacionais                                                    |
Outras Despesas Operacionais                                                    |
Total Outras Operacionais                                                       |
|
RESULTADO                                             610,00              610,00|
|
DEMONSTRATIVO DO RELATÓRIO OPERACIONAL|
AEROTESTE|
03/2007|
R$|
REDE INTERNACIONAL - RESUMO POR EQUIPAMENTO|
ÁREA: N/A|
LINHA: N/A|
SERVIÇO: N/A|
DISCRIMINAÇÃO                           B738 PAX            TOTAL               |
RECEITAS DE VÔO                         |
Passagens                                            2000,00             2000,00|
Excesso de Bagagem                                    100,00              100,00|
Carga                                                   0,00                0,00|
Mala Postal                                             0,00                0,00|
Fretamento Pax                                          0,00                0,00|
Fretamento Carga                                        0,00                0,00|
Rede Postal Noturna                                     0,00                0,00|
Suplementação Tarifária                                 0,00                0,00|
Outras Receitas de Vôo                                  0,00                0,00|
Sub-Total das Receitas                               2100,00             2100,00|
CUSTOS DIRETOS                          |
Tripulantes Técnicos                                  200,00              200,00|
Comissários de Bordo                                    0,00                0,00|
Combustível                                           400,00              400,00|
Deprec.Equips de Vôo                                    0,00                0,00|
Manutenções e Revisões                                  0,00                0,00|
Seguros de Aeronaves                                    0,00                0,00|
Arrendamento de Aeronaves                               0,00                0,00|
Tarifas Aeroportuárias                                 60,00               60,00|
Tarifas Aux. Navegação                                 40,00               40,00|
Sub-Total Custos Diretos                              700,00              700,00|
CUSTOS INDIRETOS                        |
Organização Terrestre                                  80,00               80,00|
Serviço de Bordo                                       20,00               20,00|
Outros Custos Indiretos                                 0,00                0,00|
Sub-Total Custos Indiretos                            100,00              100,00|
DESPESAS OPERACIONAIS                   |
Organização Tráfego Pax                                50,00               50,00|
Organização Tráfego Carga                               0,00                0,00|
Administração Geral                                    30,00               30,00|
Outras Despesas                                         0,00                0,00|
Sub-Total Despesas Operacionais                        80,00               80,00|
|
TOTAL DOS CUSTOS                                      880,00              880,00|
RESULTADO DE VÔO                                     1220,00             1220,00|
|
OUTRAS OPERACIONAIS                     |
Outras Receitas Operacionais                                                    |
Outras Despesas Operacionais                                                    |
Total Outras Operacionais                                                       |
|
RESULTADO                                            1220,00             1220,00|
|
DEMONSTRATIVO DO RELATÓRIO OPERACIONAL|
AEROTESTE|
03/2007|
R$|
REDE INTERNACIONAL|
ÁREA: AMÉRICA DO SUL|
LINHA: RIO-BUENOS AIRES|
SERVIÇO: REGULAR|
DISCRIMINAÇÃO                           B738 PAX            TOTAL               |
RECEITAS DE VÔO                         |
Passagens                                            2000,00             2000,00|
Excesso de Bagagem                                    100,00              100,00|
Carga                                                   0,00                0,00|
Mala Postal                                             0,00                0,00|
Fretamento Pax                                          0,00                0,00|
Fretamento Carga                                        0,00                0,00|
Rede Postal Noturna                                     0,00                0,00|
Suplementação Tarifária                                 0,00                0,00|
Outras Receitas de Vôo                                  0,00                0,00|
Sub-Total das Receitas                               2100,00             2100,00|
CUSTOS DIRETOS                          |
Tripulantes Técnicos                                  200,00              200,00|
Comissários de Bordo                                    0,00                0,00|
Combustível                                           400,00              400,00|
Deprec.Equips de Vôo                                    0,00                0,00|
Manutenções e Revisões                                  0,00                0,00|
Seguros de Aeronaves                                    0,00                0,00|
Arrendamento de Aeronaves                               0,00                0,00|
Tarifas Aeroportuárias                                 60,00               60,00|
Tarifas Aux. Navegação                                 40,00               40,00|
Sub-Total Custos Diretos                              700,00              700,00|
CUSTOS INDIRETOS                        |
Organização Terrestre                                  80,00               80,00|
Serviço de Bordo                                       20,00               20,00|
Outros Custos Indiretos                                 0,00                0,00|
Sub-Total Custos Indiretos                            100,00              100,00|
DESPESAS OPERACIONAIS                   |
Organização Tráfego Pax                                50,00               50,00|
Organização Tráfego Carga                               0,00                0,00|
Administração Geral                                    30,00               30,00|
Outras Despesas                                         0,00                0,00|
Sub-Total Despesas Operacionais                        80,00               80,00|
|
TOTAL DOS CUSTOS                                      880,00              880,00|
RESULTADO DE VÔO                                     1220,00             1220,00|
|
OUTRAS OPERACIONAIS                     |
Outras Receitas Operacionais                                                    |
Outras Despesas Operacionais                                                    |
Total Outras Operacionais                                                       |
|
RESULTADO                                            1220,00             1220,00|
|
)");
}

// The statistical file has the same five blocks as Economico, in the same order. It has no "R$"
// line, no section heads, and no OUTRAS OPERACIONAIS or RESULTADO part, because the other
// operating revenue belongs only to the economic side.
inline QByteArray Estatistico()
{
    // It uses the same 40, 20 and 20 column widths as Economico. Horas Voadas is the only row
    // shown with a comma and two decimals (12,50, 25,00, 37,50); the other rows are whole numbers.
    // Every TOTAL equals the B738 PAX value beside it, since there is a single type. Each TOTAL
    // GERAL figure is the domestic one plus the international one, for example Ass-Km Oferecidos
    // 900000 + 1800000 = 2700000.
    return arquivo(R"(DEMONSTRATIVO DO RELATÓRIO OPERACIONAL|
AEROTESTE|
03/2007|
TOTAL GERAL - RESUMO POR EQUIPAMENTO|
ÁREA: N/A|
LINHA: N/A|
SERVIÇO: N/A|
DISCRIMINAÇÃO                           B738 PAX            TOTAL               |
Horas Voadas                                           37,50               37,50|
Quilômetros Voados                                     15000               15000|
Vôos Previstos                                            30                  30|
Vôos Realizados                                           30                  30|
Vôos Extras                                                0                   0|
NUM de Pousos                                             30                  30|
Consumo de Combustível                                 24000               24000|
Ass-Km Oferecidos                                    2700000             2700000|
Pax-Km Transportados Total                           1800000             1800000|
Pax-Km Transportados Pagos                           1650000             1650000|
NUM de Pax. Emb. Total                                  3600                3600|
NUM de Pax. Emb. Pagos                                  3300                3300|
Ton.-Km Oferecidas                                    270000              270000|
Ton.-Km Utilizadas Total                              180000              180000|
Ton.-Km Utilizadas Pagas                              165000              165000|
Ton.-Km Carga Total                                        0                   0|
Ton.-Km Correio                                            0                   0|
Ton.-Km Bagagem Total                                  15000               15000|
Ton.-Km Exces. Bagagem                                   900                 900|
|
DEMONSTRATIVO DO RELATÓRIO OPERACIONAL|
AEROTESTE|
03/2007|
REDE DOMÉSTICA - RESUMO POR EQUIPAMENTO|
ÁREA: N/A|
LINHA: N/A|
SERVIÇO: N/A|
DISCRIMINAÇÃO                           B738 PAX            TOTAL               |
Horas Voadas                                           12,50               12,50|
Quilômetros Voados                                      5000                5000|
Vôos Previstos                                            10                  10|
Vôos Realizados                                           10                  10|
Vôos Extras                                                0                   0|
NUM de Pousos                                             10                  10|
Consumo de Combustível                                  8000                8000|
Ass-Km Oferecidos                                     900000              900000|
Pax-Km Transportados Total                            600000              600000|
Pax-Km Transportados Pagos                            550000              550000|
NUM de Pax. Emb. Total                                  1200                1200|
NUM de Pax. Emb. Pagos                                  1100                1100|
Ton.-Km Oferecidas                                     90000               90000|
Ton.-Km Utilizadas Total                               60000               60000|
Ton.-Km Utilizadas Pagas                               55000               55000|
Ton.-Km Carga Total                                        0                   0|
Ton.-Km Correio                                            0                   0|
Ton.-Km Bagagem Total                                   5000                5000|
Ton.-Km Exces. Bagagem                                   300                 300|
|
DEMONSTRATIVO DO RELATÓRIO OPERACIONAL|
AEROTESTE|
03/2007|
REDE DOMÉSTICA|
ÁREA: N/A|
LINHA: N/A|
SERVIÇO: REGULAR|
DISCRIMINAÇÃO                           B738 PAX            TOTAL               |
Horas Voadas                                           12,50               12,50|
Quilômetros Voados                                      5000                5000|
Vôos Previstos                                            10                  10|
Vôos Realizados                                           10                  10|
Vôos Extras                                                0                   0|
NUM de Pousos                                             10                  10|
Consumo de Combustível                                  8000                8000|
Ass-Km Oferecidos                                     900000              900000|
Pax-Km Transportados Total                            600000              600000|
Pax-Km Transportados Pagos                            550000              550000|
NUM de Pax. Emb. Total                                  1200                1200|
NUM de Pax. Emb. Pagos                                  1100                1100|
Ton.-Km Oferecidas                                     90000               90000|
Ton.-Km Utilizadas Total                               60000               60000|
Ton.-Km Utilizadas Pagas                               55000               55000|
Ton.-Km Carga Total                                        0                   0|
Ton.-Km Correio                                            0                   0|
Ton.-Km Bagagem Total                                   5000                5000|
Ton.-Km Exces. Bagagem                                   300                 300|
|
DEMONSTRATIVO DO RELATÓRIO OPERACIONAL|
AEROTESTE|
03/2007|
REDE INTERNACIONAL - RESUMO POR EQUIPAMENTO|
ÁREA: N/A|
LINHA: N/A|
SERVIÇO: N/A|
DISCRIMINAÇÃO                           B738 PAX            TOTAL               |
Horas Voadas                                           25,00               25,00|
Quilômetros Voados                                     10000               10000|
Vôos Previstos                                            20                  20|
Vôos Realizados                                           20                  20|
Vôos Extras                                                0                   0|
NUM de Pousos                                             20                  20|
Consumo de Combustível                                 16000               16000|
Ass-Km Oferecidos                                    1800000             1800000|
Pax-Km Transportados Total                           1200000             1200000|
Pax-Km Transportados Pagos                           1100000             1100000|
NUM de Pax. Emb. Total                                  2400                2400|
NUM de Pax. Emb. Pagos                                  2200                2200|
Ton.-Km Oferecidas                                    180000              180000|
Ton.-Km Utilizadas Total                              120000              120000|
Ton.-Km Utilizadas Pagas                              110000              110000|
Ton.-Km Carga Total                                        0                   0|
Ton.-Km Correio                                            0                   0|
Ton.-Km Bagagem Total                                  10000               10000|
Ton.-Km Exces. Bagagem                                   600                 600|
|
DEMONSTRATIVO DO RELATÓRIO OPERACIONAL|
AEROTESTE|
03/2007|
REDE INTERNACIONAL|
ÁREA: AMÉRICA DO SUL|
LINHA: RIO-BUENOS AIRES|
SERVIÇO: REGULAR|
DISCRIMINAÇÃO                           B738 PAX            TOTAL               |
Horas Voadas                                           25,00               25,00|
Quilômetros Voados                                     10000               10000|
Vôos Previstos                                            20                  20|
Vôos Realizados                                           20                  20|
Vôos Extras                                                0                   0|
NUM de Pousos                                             20                  20|
Consumo de Combustível                                 16000               16000|
Ass-Km Oferecidos                                    1800000             1800000|
Pax-Km Transportados Total                           1200000             1200000|
Pax-Km Transportados Pagos                           1100000             1100000|
NUM de Pax. Emb. Total                                  2400                2400|
NUM de Pax. Emb. Pagos                                  2200                2200|
Ton.-Km Oferecidas                                    180000              180000|
Ton.-Km Utilizadas Total                              120000              120000|
Ton.-Km Utilizadas Pagas                              110000              110000|
Ton.-Km Carga Total                                        0                   0|
Ton.-Km Correio                                            0                   0|
Ton.-Km Bagagem Total                                  10000               10000|
Ton.-Km Exces. Bagagem                                   600                 600|
|
)");
}

} // namespace ExemploGeracao
