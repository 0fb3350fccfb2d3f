/*
 * Checks the revenue rules 15 to 22 held in RegrasReceita::Tabela. Each rule applies to an
 * economic row when its revenue account is above zero and the row's type passes its gate. It then
 * requires a list of accounts and statistical items for that equipment and names those at or below
 * zero, accounts first. The tests cover the table's shape, each rule's full list, and the
 * exemption from items that five rules grant to equipment listed as out of operation. They also
 * cover the type gate, the empty result for revenue at or below zero, Null revenue throwing,
 * lookups over any row of the same key and equipment, and an international entry with a large
 * equipment code.
 */
#include "validation/RegrasReceita.h"
#include "MesRegrasTeste.h"
#include "validation/ErroValidacao.h"

namespace {

using E = TipoLancamento;

// The DC3 lacks every statistical item that rule 20 asks for.
const QString SemItensDeCarga = QStringLiteral(
    "As Contas abaixo possuem valor inferior ou igual a Zero: \r\n\tDados Estatísticos\r\n\t\tHoras Voadas\r\n\t\t"
    "Quilômetros Voados\r\n\t\tNUM de Pousos\r\n\t\tConsumo de Combustível\r\n\t\tTon.-Km Oferecidas\r\n\t\t"
    "Ton.-Km Utilizadas total\r\n\t\tTon.-Km Utilizadas Pagas\r\n\t\tTon.-Km Carga Total");

// The fixture starts with a B738 "PAX" row, which is the row aplica() evaluates unless another
// equipment is given.
class RegrasReceitaTest : public TesteRegras {
protected:
    // A DC3 "Carga" economic row beside the B738 one, every account 100, with no statistical row.
    void comDC3() { detalhe(E::Economico, 1, DC3, Carga); }
};

TEST_F(RegrasReceitaTest, TheTableHoldsTheEightMembersInCodeOrder)
{
    // The table is read directly, with no database, to check its codes, its exemption flags and
    // the items each entry asks for.
    const auto& t = RegrasReceita::Tabela();
    ASSERT_EQ(t.size(), 8u);
    QList<int> codigos, isentas;
    for (const auto& m : t) {
        codigos << m.codigo;
        if (m.isentaForaOperacao)
            isentas << m.codigo;
    }
    EXPECT_EQ(codigos, QList<int>({ 15, 16, 17, 18, 19, 20, 21, 22 }));
    // Only these five rules skip their statistical items for equipment out of operation.
    EXPECT_EQ(isentas, QList<int>({ 17, 18, 20, 21, 22 }));
    // Rules 20 and 21 do not ask for flights made, 17 and 18 do.
    const auto pede = [](const RegrasReceita::Membro& m, const char* item) {
        return std::any_of(m.estatisticas.begin(), m.estatisticas.end(),
            [item](const ContaExigida& c) { return c.coluna == QLatin1String(item); });
    };
    // t holds the rules in code order, so t[2] is rule 17, t[3] is rule 18, t[5] is rule 20, t[6]
    // is rule 21 and t[7] is rule 22.
    EXPECT_TRUE(pede(t[2], "vooRealizado"));
    EXPECT_TRUE(pede(t[3], "vooRealizado"));
    EXPECT_FALSE(pede(t[5], "vooRealizado"));
    EXPECT_FALSE(pede(t[6], "vooRealizado"));
    EXPECT_TRUE(pede(t[7], "vooPrevisto"));
}

TEST_F(RegrasReceitaTest, EveryAccountAndItemOfEachMemberInOrder)
{
    // Equipment 99 has one economic row, every account 0 but the member's revenue, and no
    // statistical row: each member lists all its checks.
    struct Caso {
        int codigo;
        const char* gatilho;
        QString tipo;
        QStringList contas;
        QStringList itens;
    };
    const QStringList receita { "Sub-Total Receitas" };
    const QStringList receitaEPassagem { "Sub-Total Receitas", "Passagens" };
    const QStringList custos { "Sub-Total Custos Diretos", "Tripulantes Técnicos", "Combustível",
        "Tarifas Aeroportuárias", "Tarifas Aux. Navegação", "Sub-Total Custos Indiretos", "Organização Terrestre" };
    const QStringList despesas { "Sub-Total Despesas Operacionais" };
    const QStringList despesasEAdministracao { "Sub-Total Despesas Operacionais", "Administração Geral" };
    const QStringList despesasPax { "Sub-Total Despesas Operacionais", "Organização Tráfego Pax",
        "Administração Geral" };
    const QStringList bordo { "Serviço de Bordo" };
    const QStringList voo { "Horas Voadas", "Quilômetros Voados", "Vôos Realizados", "NUM de Pousos",
        "Consumo de Combustível" };
    const QStringList pax { "Ass-Km Oferecidos", "Pax-Km Transportados Total", "Pax-Km Transportados Pagos",
        "NUM de Pax. Emb. Total", "NUM de Pax. Emb. Pagos", "Ton.-Km Oferecidas", "Ton.-Km Utilizadas total",
        "Ton.-Km Utilizadas Pagas" };
    const QStringList cargaNaoRegular { "Horas Voadas", "Quilômetros Voados", "NUM de Pousos", "Consumo de Combustível",
        "Ton.-Km Oferecidas", "Ton.-Km Utilizadas total", "Ton.-Km Utilizadas Pagas", "Ton.-Km Carga Total" };
    // Each case gives the rule, its trigger account, the row type that passes its gate, and the
    // exact expected lists of account and item names.
    const QList<Caso> casos {
        { 15, "passagem", Pax, receita + custos + bordo + despesasPax, voo + pax },
        { 16, "excessoBagagem", Pax, receitaEPassagem + custos + bordo + despesasPax,
            voo + pax + QStringList { "Ton.-Km Exces. Bagagem" } },
        { 17, "carga", Carga, receita + custos + despesas,
            voo + QStringList { "Ton.-Km Oferecidas", "Ton.-Km Utilizadas total", "Ton.-Km Carga Total" } },
        { 18, "malaPostal", Pax, receita + custos + despesasEAdministracao,
            voo + QStringList { "Ton.-Km Oferecidas", "Ton.-Km Utilizadas total", "Ton.-Km Correio" } },
        { 19, "fretamentoPax", Pax, receita + custos + despesasPax, voo + pax },
        { 20, "fretamentoCarga", Carga, receita + custos + despesasEAdministracao, cargaNaoRegular },
        { 21, "redePostalNoturna", Pax, receita + custos + despesasEAdministracao, cargaNaoRegular },
        { 22, "suplementacaoTarifaria", Carga, receitaEPassagem + custos + despesasPax,
            QStringList { "Horas Voadas", "Quilômetros Voados", "Vôos Previstos", "Vôos Realizados", "NUM de Pousos",
                "Consumo de Combustível" }
                + pax },
    };
    for (const Caso& c : casos) {
        // Equipment 99's rows are cleared before each case, so exactly one economic row, the
        // current case's, exists for it.
        amb.executa(QStringLiteral("DELETE FROM dadoEconomicoDetalhe WHERE codIcal = 99"));
        // The final 0 sets every account of the new row to zero.
        detalhe(E::Economico, 1, 99, c.tipo, 0);
        // Only the rule's own revenue is raised above zero, which switches the rule on while every
        // other check fails.
        conta(QString::fromLatin1(c.gatilho), 100, 99);
        // The text puts the economic section before the statistical one. Names within a section
        // are joined by "\r\n\t\t".
        const QString esperado
            = QStringLiteral("As Contas abaixo possuem valor inferior ou igual a Zero: \r\n\tDados Econômicos\r\n\t\t")
            + c.contas.join(QStringLiteral("\r\n\t\t")) + QStringLiteral("\r\n\tDados Estatísticos\r\n\t\t")
            + c.itens.join(QStringLiteral("\r\n\t\t"));
        EXPECT_EQ(aplica(c.codigo, 99), falha(daLinha(99, c.tipo), esperado)) << c.codigo;
    }
}

TEST_F(RegrasReceitaTest, EquipmentOutOfOperationIsNotAskedForItsItems)
{
    // The DC3 "Carga" row has every account at 100 but no statistical row, so rule 20 fails naming
    // all eight of its items.
    comDC3();
    const ResultadoRegra daDC3 = daLinha(DC3, Carga);
    EXPECT_EQ(aplica(20, DC3), falha(daDC3, SemItensDeCarga));

    // Listing "DC3 Carga" under this entry's section exempts rule 20 from its items, so the row
    // passes.
    foraDeOperacao(QStringLiteral("503/200712"), QStringLiteral("B738 PAX;DC3 Carga"));
    EXPECT_EQ(aplica(20, DC3), daDC3);

    // The names compare exactly.
    for (const char* lista : { "B738 PAX;DC3 CARGA", "dc3 Carga", "DC3  Carga", "B738 PAX" }) {
        foraDeOperacao(QStringLiteral("503/200712"), QString::fromLatin1(lista));
        EXPECT_EQ(aplica(20, DC3), falha(daDC3, SemItensDeCarga)) << lista;
    }

    // A long list is read whole.
    QString longa;
    // Names of the form "E000 PAX;" are appended until the text reaches 290 characters, and DC3
    // comes last. The list therefore passes 300 characters, and DC3 is found only if the whole
    // value is read.
    while (longa.size() < 290)
        longa += QStringLiteral("E%1 PAX;").arg(longa.size(), 3, 10, QLatin1Char('0'));
    longa += QStringLiteral("DC3 Carga");
    ASSERT_GE(longa.size(), 300);
    foraDeOperacao(QStringLiteral("503/200712"), longa);
    EXPECT_EQ(aplica(20, DC3), daDC3);

    // The accounts are still asked for.
    conta(QStringLiteral("combustivel"), 0, DC3);
    EXPECT_EQ(aplica(20, DC3),
        falha(daDC3,
            QStringLiteral("As Contas abaixo possuem valor inferior ou igual a Zero: \r\n\tDados "
                           "Econômicos\r\n\t\tCombustível\r\n\t")));
}

TEST_F(RegrasReceitaTest, OnlyFiveMembersExemptEquipmentOutOfOperation)
{
    // Every revenue of the B738 above zero, the B738 out of operation and one item missing.
    foraDeOperacao(QStringLiteral("503/200712"), QStringLiteral("B738 PAX"));
    item(QStringLiteral("horasVoada"), 0);
    // With every B738 revenue above zero, each rule whose gate passes applies. Hours at zero is
    // then the only failure.
    const ResultadoRegra semHoras = falha(daLinha(B738, Pax),
        QStringLiteral(
            "As Contas abaixo possuem valor inferior ou igual a Zero: \r\n\tDados Estatísticos\r\n\t\tHoras Voadas"));
    // Rules 15, 16 and 19 have no exemption, so they still name the missing hours.
    for (int codigo : { 15, 16, 19 })
        EXPECT_EQ(aplica(codigo), semHoras) << codigo;
    // These exempt rules pass. Rule 20 is left out because its "Carga" gate skips the "PAX" row.
    for (int codigo : { 17, 18, 21, 22 })
        EXPECT_EQ(aplica(codigo), daLinha(B738, Pax)) << codigo;
    // Listed under another entry's section, it is in operation here.
    foraDeOperacao(QStringLiteral("503/200711"), QStringLiteral("B738 PAX"));
    foraDeOperacao(QStringLiteral("503/200712"), QStringLiteral("DC3 Carga"));
    for (int codigo : { 17, 18, 21, 22 })
        EXPECT_EQ(aplica(codigo), semHoras) << codigo;
}

TEST_F(RegrasReceitaTest, TheTypeGate)
{
    struct Caso {
        int codigo;
        const char* tipo;
        bool aplica;
    };
    // Rule 20 matches "Carga" in any case but not with a trailing blank. Rules 15, 16 and 19 match
    // "PAX" in any case.
    const Caso casos[] {
        { 20, "Carga", true },
        { 20, "carga", true },
        { 20, "CARGA", true },
        { 20, "PAX", false },
        { 20, "Carga ", false },
        { 15, "PAX", true },
        { 15, "pax", true },
        { 15, "Carga", false },
        { 16, "PAX", true },
        { 16, "pax", true },
        { 16, "Carga", false },
        { 19, "PAX", true },
        { 19, "pax", true },
        { 19, "Carga", false },
        // No gate: any type.
        { 17, "Carga", true },
        { 17, "PAX", true },
        { 21, "xyz", true },
    };
    for (const Caso& c : casos) {
        const QString tipo = QString::fromLatin1(c.tipo);
        // Every economic row gets the case's type, so the B738 row is evaluated under it.
        amb.executa(QStringLiteral("UPDATE dadoEconomicoDetalhe SET tipo = ?"), { tipo });
        // When the gate passes, the B738 has all its data and the rule passes. When it fails, the
        // rule gives the empty result.
        EXPECT_EQ(aplica(c.codigo), c.aplica ? daLinha(B738, tipo) : ResultadoRegra {}) << c.codigo << " " << c.tipo;
    }
}

TEST_F(RegrasReceitaTest, RevenueAtOrBelowZeroGivesTheEmptyResult)
{
    // Nothing of the B738's statistics is there: a member that applied would fail.
    amb.executa(QStringLiteral("DELETE FROM dadosEstatisticoDetalhe"));
    for (const QString& tipo : { Pax, Carga }) {
        amb.executa(QStringLiteral("UPDATE dadoEconomicoDetalhe SET tipo = ?"), { tipo });
        for (const auto& m : RegrasReceita::Tabela())
            for (double valor : { 0.0, -1.0 }) {
                // The rule's own revenue account is set to zero, then to -1.
                conta(m.gatilho, valor);
                EXPECT_EQ(aplica(m.codigo), ResultadoRegra {}) << m.codigo << " " << valor;
            }
        // The economic rows are rebuilt as the fixture's B738 "PAX" row before the next type is
        // set, clearing the revenues zeroed in this pass.
        amb.executa(QStringLiteral("DELETE FROM dadoEconomicoDetalhe"));
        detalhe(E::Economico, 1, B738, Pax);
    }
}

TEST_F(RegrasReceitaTest, ANullRevenueEndsTheRunWhateverTheType)
{
    for (const auto& m : RegrasReceita::Tabela()) {
        // Rule 20 is gated on "Carga", yet it throws on this "PAX" row, so a Null revenue is
        // reported before the gate is checked.
        conta(m.gatilho, QVariant());
        EXPECT_THROW(aplica(m.codigo), ErroValidacao) << m.codigo;
    }
}

TEST_F(RegrasReceitaTest, LookupsTakeAnyRowOfTheKeyAndEquipment)
{
    // The B738's fuel is on its "Carga" row of the same entry, its flight hours on a
    // statistical row of that type.
    conta(QStringLiteral("combustivel"), 0);
    item(QStringLiteral("horasVoada"), 0);
    insereDetalhe(amb, E::Economico, 1, B738, Carga, { { QStringLiteral("combustivel"), 5 } });
    insereDetalhe(amb, E::Estatistico, 1, B738, Carga, { { QStringLiteral("horasVoada"), 5 } });
    EXPECT_EQ(aplica(15), daLinha(B738, Pax));

    // The same rows on another service, or another equipment of the entry, do not count.
    amb.executa(QStringLiteral("UPDATE dadoEconomicoDetalhe SET codIcal = ? WHERE tipo = 'Carga'"), { DC3 });
    insereCabecalho(amb, E::Estatistico, { .codigo = 2, .empresa = Empresa, .servico = 3 });
    amb.executa(QStringLiteral("UPDATE dadosEstatisticoDetalhe SET codDadoEstatistico = 2 WHERE Tipo = 'Carga'"));
    EXPECT_EQ(aplica(15),
        falha(daLinha(B738, Pax),
            QStringLiteral("As Contas abaixo possuem valor inferior ou igual a Zero: \r\n\tDados Econômicos\r\n\t\t"
                           "Combustível\r\n\tDados Estatísticos\r\n\t\tHoras Voadas")));
}

TEST_F(RegrasReceitaTest, AnInternationalEntryWithAnEquipmentCodeBeyondSixteenBits)
{
    equipamento(40000, QStringLiteral("A359"), Carga);
    insereCabecalho(
        amb, E::Economico, { .codigo = 2, .empresa = Empresa, .rede = 2, .area = 3, .linha = 4, .servico = 2 });
    detalhe(E::Economico, 2, 40000, Carga);
    // The domestic entry's statistics of the same equipment are not this entry's.
    detalhe(E::Estatistico, 1, 40000, Carga);
    const ResultadoRegra daA359 = daLinha(40000, Carga, 2, 2, 3, 4);
    EXPECT_EQ(aplica(20, 40000), falha(daA359, SemItensDeCarga));

    // A listing under the domestic entry's section does not exempt an equipment of the
    // international entry.
    foraDeOperacao(QStringLiteral("503/200712"), QStringLiteral("A359 Carga"));
    EXPECT_EQ(aplica(20, 40000), falha(daA359, SemItensDeCarga));
    // The exemption holds only under the international entry's own section.
    foraDeOperacao(QStringLiteral("503/20072342"), QStringLiteral("B738 PAX;A359 Carga"));
    EXPECT_EQ(aplica(20, 40000), daA359);
}

} // namespace
