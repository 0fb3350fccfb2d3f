#pragma once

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
