#pragma once

#include "MesTeste.h"

// Companies and months for the validation screen and its printout:
// - Alfa Linhas (1), types A320 PAX (10) and B737 PAX (11): 12/2006 statistical only; 03/2007 a
//   domestic "Regular" pair of A320 and an international "Fretamento" pair (EUROPA, LIS-FRA) of
//   B737; 04/2007 a domestic pair of A320; 05/2007 economic only.
// - Beta Aérea (2), type A320 Carga, no entries. Gama Táxi Aéreo (3), no types.
inline void insereEmpresasPendencia(AmbienteTeste& amb)
{
    amb.executa("INSERT INTO Empresa (codigo, nomeEmpresa) VALUES (1, 'Alfa Linhas'), (2, 'Beta Aérea'), "
                "(3, 'Gama Táxi Aéreo')");
    amb.executa("INSERT INTO Equipamento (codigo, icao) VALUES (10, 'A320'), (11, 'B737')");
    amb.executa("INSERT INTO EmpresaEquipamentoTipo (CodEmpresa, CodEquipamento, Tipo) VALUES "
                "(1, 10, 'PAX'), (1, 11, 'PAX'), (2, 10, 'Carga')");
    amb.executa("INSERT INTO Servico (codigo, servico) VALUES (1, 'Regular'), (2, 'Fretamento')");
    amb.executa("INSERT INTO Area (codigo, Descricao) VALUES (5, 'EUROPA')");
    amb.executa("INSERT INTO Linha (codlinha, Descricao) VALUES (7, 'LIS-FRA')");

    const QList<QPair<int, QString>> a320 { { 10, QStringLiteral("PAX") } };
    insereCabecalho(amb, TipoLancamento::Estatistico, { .codigo = 1, .mes = QStringLiteral("12/2006") });
    insereDetalhe(amb, TipoLancamento::Estatistico, 1, 10, QStringLiteral("PAX"));
    inserePar(amb, { .codigo = 2, .mes = QStringLiteral("03/2007") }, a320);
    inserePar(amb, { .codigo = 3, .mes = QStringLiteral("03/2007"), .rede = 2, .area = 5, .linha = 7, .servico = 2 },
        { { 11, QStringLiteral("PAX") } });
    inserePar(amb, { .codigo = 4, .mes = QStringLiteral("04/2007") }, a320);
    insereCabecalho(amb, TipoLancamento::Economico, { .codigo = 5, .mes = QStringLiteral("05/2007") });
    insereDetalhe(amb, TipoLancamento::Economico, 5, 10, QStringLiteral("PAX"));
}

// The failure text of the test rule, in the form of the rule families.
inline const QString FalhaDeTeste
    = QStringLiteral("Existem itens não preenchidos: \r\n\tDados Estatísticos\r\n\t\tVôos Realizados");

// Every slot filled; rule 41 fails on the statistical rows of 03/2007, every other result
// passes.
inline RegistroRegras regrasComUmaFalha()
{
    return registroDeTeste([](int codigo, const ContextoRegra& c) {
        ResultadoRegra r = c.resultadoDaLinha();
        if (codigo == 41 && !c.linha.temColuna(QStringLiteral("codDadoEconomicoFK"))
            && c.chave.mesAno == QStringLiteral("03/2007")) {
            r.erro = true;
            r.mensagem = FalhaDeTeste;
        }
        return r;
    });
}
