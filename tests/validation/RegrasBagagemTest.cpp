/*
 * Parameterised checks of the six baggage rules, each comparing a baggage ton-km item with an
 * offered or used ton-km item. Whether the first must stay below the second, or both must be zero,
 * depends on the revenue of the economic row that shares the statistical row's key. The fixture
 * writes the economic and statistical rows through TesteRegrasEstatisticas. Each test then reads
 * back one rule's result with avalia. Further tests show which economic row counts as revenue, and
 * how an equipment list in the ini file spares rows from rules 64 and 65 only.
 */
#include "RegrasEstatisticasTeste.h"
#include "shell/Global.h"
#include "validation/ErroValidacao.h"

#include <QFile>
#include <functional>

namespace {

// Failure header when the entry has revenue and the first item is not below the second.
const QString ComReceita = QStringLiteral("A 1ª Conta abaixo possui valor superior ou igual à 2ª Conta: ");
// Failure header when the entry has no revenue and either item is non-zero.
const QString SemReceita = QStringLiteral("Uma ou mais Contas abaixo possui valor diferente de zero: ");

// One rule under test: its code, the two item columns it compares and the names line its failure
// text carries.
struct Membro {
    int codigo;
    const char* primeira;
    const char* segunda;
    const char* nomes;
};

const Membro Membros[] {
    { 64, "tonKmBagagemTotal", "tonKmOferecida", "Ton.-Km Bagagem Total e Ton.-Km Oferecidas" },
    { 65, "tonKmBagagemTotal", "tonKmUtilizadaTotal", "Ton.-Km Bagagem Total e Ton.-Km Utilizadas total" },
    { 66, "tonKmBagagemTotal", "tonKmUtilizadaPaga", "Ton.-Km Bagagem Total e Ton.-Km Utilizadas Pagas" },
    { 69, "tonKmExcessBagagem", "tonKmOferecida", "Ton.-Km Exces. Bagagem e Ton.-Km Oferecidas" },
    { 70, "tonKmExcessBagagem", "tonKmUtilizadaTotal", "Ton.-Km Exces. Bagagem e Ton.-Km Utilizadas total" },
    { 71, "tonKmExcessBagagem", "tonKmUtilizadaPaga", "Ton.-Km Exces. Bagagem e Ton.-Km Utilizadas Pagas" },
};

// Prints only the code, so gtest names each parameter and failing case by rule number.
void PrintTo(const Membro& m, std::ostream* os)
{
    *os << m.codigo;
}

class RegrasBagagemTest : public TesteRegrasEstatisticas {
protected:
    // Equipment 11 registered as "A320 PAX", and a list of names out of operation under the
    // economic entry of company 1, 03/2007, domestic network 1, service 1.
    void foraDeOperacao(const QString& lista, const QString& secao = QStringLiteral("103/200711"))
    {
        // INSERT OR IGNORE lets this run once per case in one test; the loop further down deletes
        // only EmpresaEquipamentoTipo between calls.
        amb.executa(QStringLiteral("INSERT OR IGNORE INTO Empresa (codigo, nomeEmpresa) VALUES (1, 'Aerolinhas Sul')"));
        amb.executa(QStringLiteral("INSERT OR IGNORE INTO Equipamento (codigo, icao) VALUES (11, 'A320')"));
        amb.executa(QStringLiteral("INSERT OR IGNORE INTO EmpresaEquipamentoTipo VALUES (1, 11, 'PAX')"));
        // The section names the entry. Going by the cases below, it is the company code, the month
        // without its slash, the network and the service; an international entry also carries its
        // area and line before the service.
        ASSERT_TRUE(GravaIni(secao, QStringLiteral("EQUIPAMENTOS"), lista, amb.arquivoIni()));
    }
};

class BagagemPorMembro : public RegrasBagagemTest, public ::testing::WithParamInterface<Membro> { };

// With revenue 1500 the rule fails only when the first is at or above the second: 199 against 200
// passes, 200 and 201 fail, and so do two zeros. -5 against -4 passes because it is strictly
// below.
TEST_P(BagagemPorMembro, WithRevenueTheFirstMustStayBelowTheSecond)
{
    const Membro& m = GetParam();
    receita(1500);
    confereCasos(m.codigo, m.primeira, m.segunda,
        {
            { 199, 200, false },
            { 200, 200, true },
            { 201, 200, true },
            { 0, 0, true },
            { -5, -4, false },
        },
        texto(ComReceita, { m.nomes }));
}

// Without revenue only two zeros pass. Any non-zero item fails, negatives included, and so does
// 199 against 200, which passes with revenue.
TEST_P(BagagemPorMembro, WithoutRevenueBothMustBeZero)
{
    const Membro& m = GetParam();
    receita(0);
    confereCasos(m.codigo, m.primeira, m.segunda,
        {
            { 0, 0, false },
            { 0, 5, true },
            { 5, 0, true },
            { -1, 0, true },
            { 0, -1, true },
            { 199, 200, true },
        },
        texto(SemReceita, { m.nomes }));
}

// One instance of each test per entry of Membros, six in all.
INSTANTIATE_TEST_SUITE_P(Membros, BagagemPorMembro, ::testing::ValuesIn(Membros));

// Two statistical rows under one header share the revenue; the index picks each in the run's
// order, and only the equal pair fails.
TEST_F(RegrasBagagemTest, EqualBaggageAndOfferWithRevenueFail)
{
    receita(1500);
    linha(itens({ { "tonKmBagagemTotal", 200 }, { "tonKmOferecida", 200 } }));
    linha(itens({ { "tonKmBagagemTotal", 199 }, { "tonKmOferecida", 200 } }));
    // The failure text is the header, then a section line and the names line, each after CR LF and
    // tabs.
    EXPECT_EQ(avalia(64, 0).mensagem,
        QStringLiteral("A 1ª Conta abaixo possui valor superior ou igual à 2ª Conta: \r\n\tDados Estatísticos\r\n\t\t"
                       "Ton.-Km Bagagem Total e Ton.-Km Oferecidas"));
    EXPECT_FALSE(avalia(64, 1).erro);
}

// With no revenue the zero-and-five pair fails with the other header, still naming both accounts
// on one line.
TEST_F(RegrasBagagemTest, ExcessWithoutRevenueNamesBothAccounts)
{
    receita(0);
    linha(itens({ { "tonKmExcessBagagem", 0 }, { "tonKmOferecida", 5 } }));
    EXPECT_EQ(avalia(69).mensagem,
        QStringLiteral("Uma ou mais Contas abaixo possui valor diferente de zero: \r\n\tDados Estatísticos\r\n\t\t"
                       "Ton.-Km Exces. Bagagem e Ton.-Km Oferecidas"));
}

// Which economic rows give a statistical row (company 1, 03/2007, equipment 10 PAX) revenue. Its
// baggage lies below every ton-km, so rule 66 passes with revenue and fails without.
TEST_F(RegrasBagagemTest, RevenueIsTheTotalOfTheRowsOwnEntryAndType)
{
    const Cabecalho domestico { .codigo = 1 };
    const Cabecalho linha12 { .codigo = 2, .rede = 2, .area = 7, .linha = 12 };
    const Cabecalho linha13 { .codigo = 3, .rede = 2, .area = 7, .linha = 13 };
    struct Caso {
        const char* nome;
        std::function<void()> economico;
        Cabecalho estatistico;
        bool comReceita;
    };
    // Negative revenue still counts because it is non-zero. The economic row must match the
    // statistical row's entry, equipment and type; the type comparison ignores letter case. Only
    // the first economic row of that type is read, so a zero followed by 1500 means no revenue.
    const QList<Caso> casos {
        { "revenue", [&] { receita(1500, domestico); }, domestico, true },
        { "negative revenue", [&] { receita(-10, domestico); }, domestico, true },
        { "no revenue", [&] { receita(0, domestico); }, domestico, false },
        { "no economic row", [] {}, domestico, false },
        { "another equipment", [&] { receita(1500, domestico, 11); }, domestico, false },
        { "another type", [&] { receita(1500, domestico, 10, Carga); }, domestico, false },
        { "the type in other capitals", [&] { receita(1500, domestico, 10, QStringLiteral("pax")); }, domestico, true },
        { "the first row of the type counts",
            [&] {
                receita(0, domestico);
                receita(1500, domestico);
            },
            domestico, false },
        { "another service", [&] { receita(1500, { .codigo = 4, .servico = 2 }); }, domestico, false },
        { "another month", [&] { receita(1500, { .codigo = 4, .mes = QStringLiteral("04/2007") }); }, domestico,
            false },
        { "an international entry of the month", [&] { receita(1500, linha12); }, domestico, false },
        { "the international row's own line", [&] { receita(1500, linha12); }, linha12, true },
        { "another line",
            [&] {
                receita(1500, linha13);
                receita(1500, domestico);
            },
            linha12, false },
    };
    // Every case starts from empty tables so an earlier case's rows cannot give revenue. Rule 66
    // fails exactly when there is no revenue, because the row's baggage of 600 is non-zero.
    for (const Caso& c : casos) {
        apagaLancamentos();
        c.economico();
        linha(itens(), c.estatistico);
        EXPECT_EQ(avalia(66).erro, !c.comReceita) << c.nome;
    }
}

TEST_F(RegrasBagagemTest, ListedEquipmentIsSparedByTheFirstTwoRulesOnly)
{
    // The list is split on semicolons; only its second name matches equipment 11, stored as "A320
    // PAX".
    foraDeOperacao(QStringLiteral("DC3 Carga;A320 PAX"));
    receita(1500, { .codigo = 1 }, 11);
    // All items at zero with revenue. The rules not spared fail because zero is not below zero.
    linha(todos(0), { .codigo = 1 }, 11);
    for (const Membro& m : Membros) {
        const bool poupada = m.codigo == 64 || m.codigo == 65;
        // Spared rules still return the row's codes, but with no error.
        EXPECT_EQ(avalia(m.codigo),
            poupada ? daLinha(1, 0, 0, 1, 11) : falha(daLinha(1, 0, 0, 1, 11), texto(ComReceita, { m.nomes })))
            << m.codigo;
    }
}

TEST_F(RegrasBagagemTest, OnlyTheExactNameUnderTheEntrysSectionSpares)
{
    struct Caso {
        QString lista;
        QString secao;
        bool poupada;
    };
    const QList<Caso> casos {
        { "A320 PAX", "103/200711", true }, { "a320 PAX", "103/200711", false }, { "A320  PAX", "103/200711", false },
        { "A320 PAX ;DC3 Carga", "103/200711", false }, // the file keeps no blank at a value's end { "A320 PAX",
                                                        // "103/200712", false }, // another service's entry
        { "A320 PAX", "104/200711", false }, // another month's entry
    };
    // No revenue, and baggage is the only non-zero item. Rule 64 fails unless the list spares the
    // row, and rule 66 fails in every case.
    receita(0, { .codigo = 1 }, 11);
    linha(todos(0, { { "tonKmBagagemTotal", 1 } }), { .codigo = 1 }, 11);
    for (const Caso& c : casos) {
        // Each case resets the type table and the ini file, so only its own list and section are
        // in force.
        amb.executa(QStringLiteral("DELETE FROM EmpresaEquipamentoTipo"));
        QFile::remove(amb.arquivoIni());
        foraDeOperacao(c.lista, c.secao);
        EXPECT_EQ(avalia(64).erro, !c.poupada) << c.lista.toStdString() << " " << c.secao.toStdString();
        EXPECT_TRUE(avalia(66).erro);
    }
}

TEST_F(RegrasBagagemTest, InternationalEntriesKeepTheirListUnderAreaAndLine)
{
    foraDeOperacao(QStringLiteral("A320 PAX"), QStringLiteral("103/200727121"));
    const Cabecalho internacional { .codigo = 2, .rede = 2, .area = 7, .linha = 12 };
    receita(1500, internacional, 11);
    linha(todos(0), internacional, 11);
    // Rule 65 is spared and carries the international codes. Rule 69 is not spared and fails on
    // zeros with revenue.
    EXPECT_EQ(avalia(65), daLinha(2, 7, 12, 1, 11));
    EXPECT_TRUE(avalia(69).erro);
}

TEST_F(RegrasBagagemTest, ASparedRowIsNotReadButItsRevenueIs)
{
    foraDeOperacao(QStringLiteral("A320 PAX"));
    receita(1500, { .codigo = 1 }, 11);
    // Rule 64 passes without reading the Null items of the spared row, while rule 66 reads them
    // and throws.
    linha({ { "tonKmUtilizadaPaga", 10 } }, { .codigo = 1 }, 11); // baggage and offer Null
    EXPECT_FALSE(avalia(64).erro);
    EXPECT_THROW(avalia(66), ErroValidacao);

    // With the revenue Null, even the spared rule 64 throws, because revenue is read before the
    // list spares the row.
    amb.executa(QStringLiteral("UPDATE dadoEconomicoDetalhe SET totalReceita = NULL"));
    EXPECT_THROW(avalia(64), ErroValidacao);
}

} // namespace
