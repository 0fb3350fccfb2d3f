/*
 * Parameterised checks of eleven statistical rules that fail when one item is strictly below, or
 * strictly above, another on the same row. Each Membro gives the columns, the side that fails and
 * its exact failure header, since rules 60 and 63 word theirs with a different preposition.
 * Separate tests cover the one-line names text, the all-zero row, the codes a result carries on
 * each network, and a Null item ending the rule.
 */
#include "RegrasEstatisticasTeste.h"
#include "validation/ErroValidacao.h"

namespace {

const QString InferiorA = QStringLiteral("A 1ª Conta abaixo possui valor inferior a 2ª Conta: ");
const QString SuperiorA = QStringLiteral("A 1ª Conta abaixo possui valor superior a 2ª Conta: ");

struct Membro {
    int codigo;
    const char* primeira;
    const char* segunda;
    // Chooses the expected result of the two off-balance cases in FailsOnlyStrictlyOnTheWrongSide.
    bool falhaAbaixo; // fails when the first is below the second (else above)
    // Kept per rule because the wording differs between members, as rules 60 and 63 show.
    QString cabecalho;
    const char* nomes;
};

const Membro Membros[] {
    { 46, "assKmOferecido", "paxKmTransportadosTotal", true, InferiorA,
        "Ass-Km Oferecidos e Pax-Km Transportados Total" },
    { 47, "assKmOferecido", "nPaxEmbTotal", true, InferiorA, "Ass-Km Oferecidos e NUM de Pax. Emb. Total" },
    { 49, "paxKmTransportadosPagos", "paxKmTransportadosTotal", false, SuperiorA,
        "Pax-Km Transportados Pagos e Pax-Km Transportados Total" },
    { 50, "paxKmTransportadosPagos", "assKmOferecido", false, SuperiorA,
        "Pax-Km Transportados Pagos e Ass-Km Oferecidos" },
    { 54, "tonKmOferecida", "tonKmUtilizadaTotal", true, InferiorA, "Ton.-Km Oferecidas e Ton.-Km Utilizadas total" },
    { 55, "tonKmOferecida", "tonKmUtilizadaPaga", true, InferiorA, "Ton.-Km Oferecidas e Ton.-Km Utilizadas Pagas" },
    { 56, "tonKmUtilizadaTotal", "tonKmUtilizadaPaga", true, InferiorA,
        "Ton.-Km Utilizadas total e Ton.-Km Utilizadas Pagas" },
    { 58, "tonKmCargaTotal", "tonKmOferecida", false, SuperiorA, "Ton.-Km Carga Total e Ton.-Km Oferecidas" },
    { 59, "tonKmCargaTotal", "tonKmUtilizadaTotal", false, SuperiorA,
        "Ton.-Km Carga Total e Ton.-Km Utilizadas total" },
    { 60, "tonKmCargaTotal", "tonKmUtilizadaPaga", false,
        QStringLiteral("A 1ª Conta abaixo possui valor superior à 2ª Conta: "),
        "Ton.-Km Carga Total e Ton.-Km Utilizadas Pagas" },
    { 63, "tonKmBagagemTotal", "tonKmExcessBagagem", true,
        QStringLiteral("A 1ª Conta abaixo possui valor inferior à 2ª Conta: "),
        "Ton.-Km Bagagem Total e Ton.-Km Exces. Bagagem" },
};

void PrintTo(const Membro& m, std::ostream* os)
{
    *os << m.codigo;
}

class RegrasComparacaoTest : public TesteRegrasEstatisticas { };

class ComparacaoPorMembro : public RegrasComparacaoTest, public ::testing::WithParamInterface<Membro> { };

// Equal pairs, zeros included, always pass. 100 against 100.5 fails only rules that fail below,
// and the swapped pair only the others; negatives behave the same.
TEST_P(ComparacaoPorMembro, FailsOnlyStrictlyOnTheWrongSide)
{
    const Membro& m = GetParam();
    confereCasos(m.codigo, m.primeira, m.segunda,
        {
            { 120, 120, false },
            { 0, 0, false },
            { 100, 100.5, m.falhaAbaixo },
            { 100.5, 100, !m.falhaAbaixo },
            { -2, -1, m.falhaAbaixo },
            { -1, -2, !m.falhaAbaixo },
        },
        texto(m.cabecalho, { m.nomes }));
}

INSTANTIATE_TEST_SUITE_P(Membros, ComparacaoPorMembro, ::testing::ValuesIn(Membros));

TEST_F(RegrasComparacaoTest, SeatKmBelowPassengerKmNamesBothInOneLine)
{
    linha(itens({ { "assKmOferecido", 100 }, { "paxKmTransportadosTotal", 100.5 } }));
    EXPECT_EQ(avalia(46).mensagem,
        QStringLiteral("A 1ª Conta abaixo possui valor inferior a 2ª Conta: \r\n\tDados Estatísticos\r\n\t\t"
                       "Ass-Km Oferecidos e Pax-Km Transportados Total"));
}

TEST_F(RegrasComparacaoTest, ARowOfZerosPassesEveryMember)
{
    // With every item at zero each pair is equal, so every rule passes and returns the domestic
    // row's codes.
    linha(todos(0));
    for (const Membro& m : Membros)
        EXPECT_EQ(avalia(m.codigo), daLinha()) << m.codigo;
}

TEST_F(RegrasComparacaoTest, ResultsCarryTheAreaAndLineOnlyOnTheInternationalNetwork)
{
    linha(itens({ { "tonKmCargaTotal", 20001 } }), { .codigo = 1, .area = 3, .linha = 4, .servico = 2 }, 30, Carga);
    linha(itens(), { .codigo = 2, .rede = 2, .area = 7, .linha = 12, .servico = 2 }, 31, Carga);
    // The domestic result drops the area and line to 0, while the international one keeps 7 and
    // 12.
    EXPECT_EQ(avalia(58, 0),
        falha(daLinha(1, 0, 0, 2, 30, Carga), texto(SuperiorA, { "Ton.-Km Carga Total e Ton.-Km Oferecidas" })));
    EXPECT_EQ(avalia(58, 1), daLinha(2, 7, 12, 2, 31, Carga));
}

TEST_F(RegrasComparacaoTest, ANullItemEndsTheRule)
{
    // Rule 47 reads the Null passenger count and throws; rule 46 does not read it and passes.
    linha(itens({ { "nPaxEmbTotal", QVariant() } }));
    EXPECT_THROW(avalia(47), ErroValidacao);
    EXPECT_FALSE(avalia(46).erro);
}

} // namespace
