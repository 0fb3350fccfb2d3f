/*
 * Checks the presence rules: when a row's trigger item is above zero, each companion item at or
 * below zero is named under "Dados Estatísticos", in the order of Ordem. The Membros table gives
 * each rule's code, trigger and companion positions. companheiros() expands those positions into
 * (column, name) pairs, and nomes() reduces the pairs to the expected text, so the parameterized
 * tests derive every rule's expectations from the table. Further tests cover negative values, Null
 * items that throw ErroValidacao, and results that carry area and line only on the international
 * network.
 */
#include "RegrasEstatisticasTeste.h"
#include "validation/ErroValidacao.h"

namespace {

// This is the header of every failure text here; texto() appends the names to it.
const QString Cabecalho = QStringLiteral("As Contas abaixo possuem valor inferior ou igual a Zero: ");

// The items in the order the failure texts name them, with their names there.
const QList<QPair<QString, QString>> Ordem {
    { "horasVoada", "Horas Voadas" },
    { "quilometrosVoado", "Quilômetros Voados" },
    { "vooRealizado", "Vôos Realizados" },
    { "nPousos", "NUM de Pousos" },
    { "consumoCombustivel", "Consumo de Combustível" },
    { "assKmOferecido", "Ass-Km Oferecidos" },
    { "paxKmTransportadosTotal", "Pax-Km Transportados Total" },
    { "paxKmTransportadosPagos", "Pax-Km Transportados Pagos" },
    { "nPaxEmbTotal", "NUM de Pax. Emb. Total" },
    { "nPaxEmbPagos", "NUM de Pax. Emb. Pagos" },
    { "tonKmOferecida", "Ton.-Km Oferecidas" },
    { "tonKmUtilizadaTotal", "Ton.-Km Utilizadas total" },
    { "tonKmUtilizadaPaga", "Ton.-Km Utilizadas Pagas" },
    { "tonKmBagagemTotal", "Ton.-Km Bagagem Total" },
};

// Each entry is one presence rule: its code, the item that switches it on, and which entries of
// Ordem it then requires.
struct Membro {
    int codigo;
    const char* gatilho;
    const char* posicoes; // of the companions in Ordem, counted from 1: "1-5,7-13"
};

// Rule 61's trigger, tonKmCorreio, is not itself in Ordem. Rule 67's positions reach 14, the last
// entry.
const Membro Membros[] {
    { 39, "horasVoada", "2-5" },
    { 41, "vooRealizado", "1,2,4,5" },
    { 42, "nPousos", "1-3,5" },
    { 43, "consumoCombustivel", "1-4" },
    { 44, "assKmOferecido", "1-5,7-13" },
    { 45, "paxKmTransportadosTotal", "1-6,8-13" },
    { 48, "paxKmTransportadosPagos", "1-7,9-13" },
    { 51, "nPaxEmbTotal", "1-8,10-13" },
    { 52, "nPaxEmbPagos", "1-9,11-13" },
    { 53, "tonKmOferecida", "1-5,12,13" },
    { 61, "tonKmCorreio", "1-5,12,13" },
    { 62, "tonKmBagagemTotal", "1-9,12,13" },
    { 67, "tonKmExcessBagagem", "1-9,12-14" },
};

// gtest prints a Membro parameter as its rule code, so a failing case names the rule.
void PrintTo(const Membro& m, std::ostream* os)
{
    *os << m.codigo;
}

// The companions of the member, as (column, name) in the order of its text.
QList<QPair<QString, QString>> companheiros(const Membro& m)
{
    // "1-5,7-13" splits on commas into ranges. A range splits on '-', and a lone number gives the
    // same value for its first and last bound. So "1,2,4,5" yields positions 1, 2, 4 and 5, and
    // "1-3,5" yields Ordem[0..2] and Ordem[4]. Positions count from 1, hence the p - 1.
    QList<QPair<QString, QString>> c;
    for (const auto& faixa : QString::fromLatin1(m.posicoes).split(u',')) {
        const auto limites = faixa.split(u'-');
        for (int p = limites.first().toInt(); p <= limites.last().toInt(); ++p)
            c << Ordem.at(p - 1);
    }
    return c;
}

// Keeps only the display names, in the order given, for building the expected text.
QStringList nomes(const QList<QPair<QString, QString>>& itens)
{
    QStringList n;
    for (const auto& i : itens)
        n << i.second;
    return n;
}

class RegrasPresencaTest : public TesteRegrasEstatisticas { };

TEST_F(RegrasPresencaTest, HoursWithoutFlightsNameTheFlights)
{
    // The trigger, hours, is at 10 and flights are at 0. Rule 39's companions are positions 2 to
    // 5; every one other than flights keeps the value itens() gives it, so flights alone is named.
    linha(itens({ { "horasVoada", 10 }, { "vooRealizado", 0 } }));
    EXPECT_EQ(avalia(39),
        falha(daLinha(),
            QStringLiteral("As Contas abaixo possuem valor inferior ou igual a Zero: \r\n\t"
                           "Dados Estatísticos\r\n\t\tVôos Realizados")));
}

TEST_F(RegrasPresencaTest, SeatKmAloneNamesTwelveCompanionsInTheirOrder)
{
    // Every item is zero except seat-km, which is the trigger of rule 44. Its positions "1-5,7-13"
    // give the twelve names below, with position 6, the trigger itself, left out.
    linha(todos(0, { { "assKmOferecido", 1 } }));
    EXPECT_EQ(avalia(44).mensagem,
        texto(Cabecalho,
            { "Horas Voadas", "Quilômetros Voados", "Vôos Realizados", "NUM de Pousos", "Consumo de Combustível",
                "Pax-Km Transportados Total", "Pax-Km Transportados Pagos", "NUM de Pax. Emb. Total",
                "NUM de Pax. Emb. Pagos", "Ton.-Km Oferecidas", "Ton.-Km Utilizadas total",
                "Ton.-Km Utilizadas Pagas" }));
}

// Runs each test below once per entry of Membros.
class PresencaPorMembro : public RegrasPresencaTest, public ::testing::WithParamInterface<Membro> { };

TEST_P(PresencaPorMembro, ATriggerNotAboveZeroGivesTheEmptyResult)
{
    const Membro& m = GetParam();
    // The companions are not even read: Null ones end nothing.
    linha({ { m.gatilho, 0 } });
    linha({ { m.gatilho, -3 } });
    linha(todos(0), { .codigo = 2, .rede = 2, .area = 7, .linha = 12 });
    // avalia(code, i) evaluates the rule on row i. None of the three applies, so each gives the
    // empty result rather than a failure.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(avalia(m.codigo, i), ResultadoRegra {}) << i;
}

TEST_P(PresencaPorMembro, ItsCompanionsAndNoOtherItemsAreRequired)
{
    const Membro& m = GetParam();
    const auto exigidos = companheiros(m);
    // Every companion at zero (one row) or negative (another); every other item above zero.
    for (double valor : { 0.0, -1.0 }) {
        Valores v = itens();
        for (const auto& [coluna, nome] : exigidos)
            v = com(v, { { coluna, valor } });
        linha(v);
    }
    // Only the companions above zero, however little; every other item at zero.
    Valores v = todos(0, { { m.gatilho, 0.5 } });
    for (const auto& [coluna, nome] : exigidos)
        v = com(v, { { coluna, 0.0001 } });
    linha(v);

    const auto esperado = falha(daLinha(), texto(Cabecalho, nomes(exigidos)));
    EXPECT_EQ(avalia(m.codigo, 0), esperado);
    EXPECT_EQ(avalia(m.codigo, 1), esperado);
    // A passing rule returns the row's result with no message.
    EXPECT_EQ(avalia(m.codigo, 2), daLinha());
}

TEST_P(PresencaPorMembro, EachMissingCompanionIsNamedAlone)
{
    const Membro& m = GetParam();
    const auto exigidos = companheiros(m);
    // Each row has one companion at zero, so row i must name only the i-th companion.
    for (const auto& [coluna, nome] : exigidos)
        linha(itens({ { coluna, 0 } }));
    for (int i = 0; i < exigidos.size(); ++i)
        EXPECT_EQ(avalia(m.codigo, i).mensagem, texto(Cabecalho, { exigidos[i].second })) << i;
}

INSTANTIATE_TEST_SUITE_P(Membros, PresencaPorMembro, ::testing::ValuesIn(Membros));

TEST_F(RegrasPresencaTest, NegativeCompanionsFailLikeZero)
{
    // Flights at 3 trigger rule 41. Hours at -1 and landings at 0 are both named, in Ordem's
    // order.
    linha(itens({ { "vooRealizado", 3 }, { "horasVoada", -1 }, { "nPousos", 0 } }));
    EXPECT_EQ(avalia(41).mensagem, texto(Cabecalho, { "Horas Voadas", "NUM de Pousos" }));
}

TEST_F(RegrasPresencaTest, ExcessBaggageWithoutTotalBaggageNamesOnlyIt)
{
    // Rule 67's positions "1-9,12-14" leave out 10 and 11, so the zeroed passengers-paid and
    // ton-km-offered items are not named. Only total baggage, position 14, is.
    linha(itens({ { "tonKmBagagemTotal", 0 }, { "nPaxEmbPagos", 0 }, { "tonKmOferecida", 0 } }));
    EXPECT_EQ(avalia(67).mensagem, texto(Cabecalho, { "Ton.-Km Bagagem Total" }));
    // Rule 62's trigger is total baggage, which is zero here, so that rule does not fail.
    EXPECT_FALSE(avalia(62).erro);
}

TEST_F(RegrasPresencaTest, ResultsCarryTheAreaAndLineOnlyOnTheInternationalNetwork)
{
    // A domestic header that names an area and line anyway, and an international one.
    linha(itens({ { "vooRealizado", 0 } }), { .codigo = 1, .area = 3, .linha = 4, .servico = 5 }, 20, Carga);
    linha(
        itens({ { "vooRealizado", 0 } }), { .codigo = 2, .rede = 2, .area = 7, .linha = 12, .servico = 5 }, 20, Carga);
    linha(itens(), { .codigo = 2, .rede = 2, .area = 7, .linha = 12, .servico = 5 }, 21, Pax);
    const QString mensagem = texto(Cabecalho, { "Vôos Realizados" });
    EXPECT_EQ(avalia(39, 0), falha(daLinha(1, 0, 0, 5, 20, Carga), mensagem));
    EXPECT_EQ(avalia(39, 1), falha(daLinha(2, 7, 12, 5, 20, Carga), mensagem));
    // Row 2 has every item present, so it passes. It still carries the international area and
    // line.
    EXPECT_EQ(avalia(39, 2), daLinha(2, 7, 12, 5, 21, Pax));
}

TEST_F(RegrasPresencaTest, ANullCompanionEndsTheRuleWhenTheTriggerIsAboveZero)
{
    // nPousos is position 4, which is a companion of both rule 39 ("2-5") and rule 41 ("1,2,4,5"),
    // so a Null there throws while the trigger is above zero.
    linha(itens({ { "nPousos", QVariant() } }));
    EXPECT_THROW(avalia(39), ErroValidacao);
    EXPECT_THROW(avalia(41), ErroValidacao);
    linha(itens({ { "horasVoada", QVariant() } }));
    // In row 1 the Null is rule 39's own trigger, hours, and that throws as well.
    EXPECT_THROW(avalia(39, 1), ErroValidacao);
}

} // namespace
