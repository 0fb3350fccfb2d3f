/*
 * Tests the fourteen members, 25 to 38, that check a statistical row against the economic accounts
 * of the same key. Member 35 is in the table but out of RegrasPadrao, so aplica35 calls it
 * straight from its table entry. The tests cover which accounts a failure lists and in what order,
 * pairs met by either account, the PAX gate on 29 to 31 taken from the first economic row, a
 * trigger item at or below zero or Null, and the international key.
 */
#include "validation/RegrasEstatisticoEconomico.h"
#include "MesRegrasTeste.h"
#include "validation/ErroValidacao.h"

namespace {

using E = TipoLancamento;

// Account names in the order the members check them; most members list these in their failure
// text.
const QStringList CustosDiretosEIndiretos { "Sub-Total Custos Diretos", "Tripulantes Técnicos", "Combustível",
    "Tarifas Aeroportuárias", "Tarifas Aux. Navegação", "Sub-Total Custos Indiretos", "Organização Terrestre",
    "Sub-Total Despesas Operacionais" };
// The eight shared accounts plus general administration: nine names.
const QStringList Nove = CustosDiretosEIndiretos + QStringList { "Administração Geral" };
// As Nove, with passenger traffic organisation before the last name: ten names.
const QStringList DezPax = CustosDiretosEIndiretos + QStringList { "Organização Tráfego Pax", "Administração Geral" };

class RegrasEstatisticoEconomicoTest : public TesteRegras {
protected:
    // Since RegrasPadrao leaves 35 out, the member is wrapped in a lambda and applied to the
    // statistical row directly.
    ResultadoRegra aplica35(int ical = B738, int servico = 2)
    {
        const auto& membro = RegrasEstatisticoEconomico::membro(35);
        return aplica([&membro](const ContextoRegra& c) { return RegrasEstatisticoEconomico::avalia(membro, c); },
            E::Estatistico, ical, servico);
    }
};

TEST_F(RegrasEstatisticoEconomicoTest, FourteenMembersThirteenRegistered)
{
    // The table holds one member per code from 25 to 38 in order, and asking for any other code
    // throws out_of_range.
    const auto& t = RegrasEstatisticoEconomico::Tabela();
    ASSERT_EQ(t.size(), 14u);
    for (size_t i = 0; i < t.size(); ++i)
        EXPECT_EQ(t[i].codigo, 25 + int(i));
    const RegistroRegras registro = RegrasPadrao();
    EXPECT_FALSE(registro.contem(35));
    for (int codigo = 25; codigo <= 38; ++codigo)
        EXPECT_EQ(registro.contem(codigo), codigo != 35) << codigo;
    EXPECT_THROW(RegrasEstatisticoEconomico::membro(39), std::out_of_range);
}

TEST_F(RegrasEstatisticoEconomicoTest, AKeyWithoutEconomicEntry)
{
    // A statistical entry of service 3 alone: every check of a member that applies is missing.
    insereCabecalho(amb, E::Estatistico, { .codigo = 2, .empresa = Empresa, .servico = 3 });
    detalhe(E::Estatistico, 2, B738, Pax);
    // The row's result carries service 3 whether it fails or passes.
    const ResultadoRegra daLinha3 = daLinha(B738, Pax, 3);
    const QStringList receitaPax { "Passagens e Fretamento Pax", "Sub-Total Receitas" };
    const QList<QPair<int, QStringList>> casos {
        { 25, Nove },
        { 26, Nove },
        { 27, Nove },
        { 28, Nove },
        { 32, DezPax },
        { 33, receitaPax + DezPax },
        { 34, QStringList { "Sub-Total Receitas" } + Nove },
        { 36, QStringList { "Passagens e Carga", "Sub-Total Receitas", "Mala Postal" } + Nove },
        { 37, receitaPax + Nove },
        { 38, receitaPax + QStringList { "Excesso de Bagagem" } + Nove },
    };
    for (const auto& [codigo, contas] : casos)
        EXPECT_EQ(aplica(codigo, B738, 3), falha(daLinha3, faltamContas(contas))) << codigo;
    // Member 33 lists 2 revenue plus 10 cost names, and 36 lists 3 plus 9, so each gives twelve
    // names.
    EXPECT_EQ(aplica(33, B738, 3).mensagem.count(QStringLiteral("\r\n\t\t")), 12);
    EXPECT_EQ(aplica(36, B738, 3).mensagem.count(QStringLiteral("\r\n\t\t")), 12);
    // Without an economic type the "PAX" members do not apply.
    for (int codigo : { 29, 30, 31 })
        EXPECT_EQ(aplica(codigo, B738, 3), ResultadoRegra {}) << codigo;
    // Member 35 fails on the same row as 32 does, but names cargo traffic in place of passenger
    // traffic.
    EXPECT_EQ(aplica35(B738, 3),
        falha(daLinha3,
            faltamContas(
                CustosDiretosEIndiretos + QStringList { "Organização Tráfego Carga", "Administração Geral" })));
}

// A Null account is reported just like a zero. The names follow the member's check order, and only
// the failing accounts are listed.
TEST_F(RegrasEstatisticoEconomicoTest, OnlyTheAccountsMissingInCheckOrder)
{
    // Rule 30 with two of its accounts at zero, one of them stored as Null.
    conta(QStringLiteral("organizacaoTrafegoPax"), 0);
    conta(QStringLiteral("administracaoGeral"), QVariant());
    EXPECT_EQ(aplica(30),
        falha(daLinha(B738, Pax),
            QStringLiteral("As Contas abaixo possuem valor inferior ou igual a Zero: \r\n\tDados Econômicos\r\n\t\t"
                           "Organização Tráfego Pax\r\n\t\tAdministração Geral\r\n\t")));
}

TEST_F(RegrasEstatisticoEconomicoTest, ExcessBaggageOnlyInRule38)
{
    conta(QStringLiteral("excessoBagagem"), 0);
    EXPECT_EQ(aplica(38),
        falha(daLinha(B738, Pax),
            QStringLiteral("As Contas abaixo possuem valor inferior ou igual a Zero: \r\n\tDados Econômicos\r\n\t\t"
                           "Excesso de Bagagem\r\n\t")));
    // Member 37 checks the same passenger revenue but not excess baggage, so it passes.
    EXPECT_EQ(aplica(37), daLinha(B738, Pax));
}

TEST_F(RegrasEstatisticoEconomicoTest, Rule35AskesForCargoTrafficWhere32AsksForPassengers)
{
    conta(QStringLiteral("organizacaoTrafegoCarga"), 0);
    EXPECT_EQ(aplica35(),
        falha(daLinha(B738, Pax),
            QStringLiteral("As Contas abaixo possuem valor inferior ou igual a Zero: \r\n\tDados Econômicos\r\n\t\t"
                           "Organização Tráfego Carga\r\n\t")));
    EXPECT_EQ(aplica(32), daLinha(B738, Pax));
}

TEST_F(RegrasEstatisticoEconomicoTest, PairChecksTakeEitherAccountFromAnyRow)
{
    struct Caso {
        double passagem, fretamentoPax, carga;
        bool paxAtende, cargaAtende; // pair of 33 (passagem, fretamentoPax), of 36 (passagem, carga)
    };
    // A pair is met when either of its accounts is above zero; zero and -5 meet neither pair.
    const Caso casos[] {
        { 100, 0, 0, true, true },
        { 0, 100, 0, true, false },
        { 0, 0, 100, false, true },
        { 0, 0, 0, false, false },
        { -5, 0, 0, false, false },
    };
    for (const Caso& c : casos) {
        conta(QStringLiteral("passagem"), c.passagem);
        conta(QStringLiteral("fretamentoPax"), c.fretamentoPax);
        conta(QStringLiteral("carga"), c.carga);
        const auto esperado = [](bool atende, const char* par) {
            return atende ? daLinha(B738, Pax) : falha(daLinha(B738, Pax), faltamContas({ QString::fromUtf8(par) }));
        };
        EXPECT_EQ(aplica(33), esperado(c.paxAtende, "Passagens e Fretamento Pax")) << c.passagem << c.fretamentoPax;
        EXPECT_EQ(aplica(36), esperado(c.cargaAtende, "Passagens e Carga")) << c.passagem << c.carga;
    }
    // One account on one row, the other on another of the same key: the pair is met.
    conta(QStringLiteral("passagem"), 0);
    // A second economic row of the same key holds fretamentoPax, and the pair is met across the
    // two rows.
    insereDetalhe(amb, E::Economico, 1, B738, Carga, { { QStringLiteral("fretamentoPax"), 1 } });
    EXPECT_EQ(aplica(33), daLinha(B738, Pax));
}

TEST_F(RegrasEstatisticoEconomicoTest, TheFirstEconomicRowsTypeGatesThePassengerMembers)
{
    const QList<int> gated { 29, 30, 31 };
    // A lower-case "pax" still opens the gate, so the type comparison ignores case.
    amb.executa(QStringLiteral("UPDATE dadoEconomicoDetalhe SET tipo = 'pax'"));
    for (int codigo : gated)
        EXPECT_EQ(aplica(codigo), daLinha(B738, Pax)) << codigo;
    // The statistical row's own type plays no part.
    amb.executa(QStringLiteral("UPDATE dadosEstatisticoDetalhe SET Tipo = 'Carga'"));
    for (int codigo : gated)
        EXPECT_EQ(aplica(codigo), daLinha(B738, Carga)) << codigo;

    // A "Carga" row of the B738 inserted before the "PAX" one closes the gate; 32 and 33 still check.
    amb.executa(QStringLiteral("DELETE FROM dadoEconomicoDetalhe"));
    // A Carga row is inserted first, so the first economic row of the B738 is not PAX and 29 to 31
    // return an empty result.
    detalhe(E::Economico, 1, B738, Carga, 0);
    detalhe(E::Economico, 1, B738, Pax);
    for (int codigo : gated)
        EXPECT_EQ(aplica(codigo), ResultadoRegra {}) << codigo;
    EXPECT_EQ(aplica(32), daLinha(B738, Carga));
    EXPECT_EQ(aplica(33), daLinha(B738, Carga));

    // "PAX " with its blank is no "PAX".
    amb.executa(QStringLiteral("UPDATE dadoEconomicoDetalhe SET tipo = 'PAX '"));
    for (int codigo : gated)
        EXPECT_EQ(aplica(codigo), ResultadoRegra {}) << codigo;

    // A Null type there is read before the item, so it ends the run even with the item at zero.
    amb.executa(QStringLiteral("UPDATE dadoEconomicoDetalhe SET tipo = NULL WHERE passagem = 0"));
    for (const char* gatilho : { "assKmOferecido", "paxKmTransportadosTotal", "paxKmTransportadosPagos" })
        item(QString::fromLatin1(gatilho), 0);
    for (int codigo : gated)
        EXPECT_THROW(aplica(codigo), ErroValidacao) << codigo;
    EXPECT_EQ(aplica(32), daLinha(B738, Carga));
}

TEST_F(RegrasEstatisticoEconomicoTest, ItemAtOrBelowZeroGivesTheEmptyResultANullOneEndsTheRun)
{
    amb.executa(QStringLiteral("DELETE FROM dadoEconomicoDetalhe"));
    detalhe(E::Economico, 1, B738, Pax, 0);
    for (const auto& m : RegrasEstatisticoEconomico::Tabela()) {
        const auto regra = [&m](const ContextoRegra& c) { return RegrasEstatisticoEconomico::avalia(m, c); };
        // A trigger at zero or below means the member does not apply, so the result is empty
        // rather than a pass with the row's codes.
        for (double valor : { 0.0, -1.0 }) {
            item(m.gatilho, valor);
            EXPECT_EQ(aplica(regra, E::Estatistico), ResultadoRegra {}) << m.codigo << " " << valor;
        }
        item(m.gatilho, QVariant());
        EXPECT_THROW(aplica(regra, E::Estatistico), ErroValidacao) << m.codigo;
        // The trigger is restored before the next member, since members can share a trigger item.
        item(m.gatilho, 100);
    }
}

TEST_F(RegrasEstatisticoEconomicoTest, AnInternationalKey)
{
    inserePar(amb, { .codigo = 2, .empresa = Empresa, .rede = 2, .area = 3, .linha = 4, .servico = 2 }, {});
    detalhe(E::Economico, 2, B738, Pax);
    detalhe(E::Estatistico, 2, B738, Pax);
    // The domestic entry's accounts are not this one's.
    conta(QStringLiteral("combustivel"), 0);
    // The domestic entry gets fuel 100 and general administration 0, so a failure naming only fuel
    // proves the member read the international entry's own accounts.
    amb.executa(QStringLiteral("UPDATE dadoEconomicoDetalhe SET combustivel = 100 WHERE codDadoEconomicoFK = 1"));
    amb.executa(QStringLiteral("UPDATE dadoEconomicoDetalhe SET administracaoGeral = 0 WHERE codDadoEconomicoFK = 1"));
    const auto internacional = [this](int codigo) {
        const auto& membro = RegrasEstatisticoEconomico::membro(codigo);
        return aplica([&membro](const ContextoRegra& c) { return RegrasEstatisticoEconomico::avalia(membro, c); },
            E::Estatistico, [](const ChaveLinha& c) { return c.internacional; });
    };
    for (int codigo : { 25, 29, 35, 38 })
        EXPECT_EQ(internacional(codigo), falha(daLinha(B738, Pax, 2, 2, 3, 4), faltamContas({ "Combustível" })))
            << codigo;
}

} // namespace
