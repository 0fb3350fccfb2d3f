/*
 * Checks that RegrasConsistencia fills exactly the statistical codes in Codigos, fills no economic
 * slot, and uses only codes RegrasPadrao also holds. It then runs ExecucaoValidacao over a month
 * built by mesRealista. A consistent month passes with one line per row and rule in walk order.
 * One cargo item raised on one row fails the month with exactly two error lines.
 */
#include "RegrasEstatisticasTeste.h"
#include "validation/ExecucaoValidacao.h"
#include "validation/RegrasPadrao.h"
#include "validation/VocabularioRegras.h"

namespace {

// The thirty codes in call order, each a rule these families register.
const std::vector<int> Codigos { 39, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 58, 59, 60, 61, 62,
    63, 64, 65, 66, 67, 69, 70, 71 };

std::vector<int> codigos(const std::vector<LinhaResultado>& linhas)
{
    std::vector<int> c;
    for (const auto& l : linhas)
        c.push_back(l.codigo);
    return c;
}

class RegrasConsistenciaTest : public TesteRegrasEstatisticas {
protected:
    // Company 1, 03/2007: a domestic and an international entry of each kind, each with an
    // A320 carrying passengers and a cargo freighter, the economic rows with revenue.
    void mesRealista()
    {
        // A freighter row: passenger and baggage items at zero, and cargo of 7000, below the used
        // ton-km of 8000 and 9000 that the other items keep.
        const Valores cargueiro = itens({ { "assKmOferecido", 0 }, { "paxKmTransportadosTotal", 0 },
            { "paxKmTransportadosPagos", 0 }, { "nPaxEmbTotal", 0 }, { "nPaxEmbPagos", 0 }, { "tonKmBagagemTotal", 0 },
            { "tonKmExcessBagagem", 0 }, { "tonKmCargaTotal", 7000 } });
        // Domestic and international entries, each with a passenger A320 and a cargo freighter, so
        // four statistical rows in all.
        for (const Cabecalho& c :
            { Cabecalho { .codigo = 1 }, Cabecalho { .codigo = 2, .rede = 2, .area = 7, .linha = 12, .servico = 3 } }) {
            receita(250000, c, 10, Pax);
            receita(90000, c, 20, Carga);
            linha(itens(), c, 10, Pax);
            linha(cargueiro, c, 20, Carga);
        }
    }
};

TEST_F(RegrasConsistenciaTest, TheFamiliesFillTheirSlotsOfTheStatisticalRows)
{
    std::vector<int> registrados;
    for (const auto& e : m_regras.regras(TipoLancamento::Estatistico))
        registrados.push_back(e.codigo);
    EXPECT_EQ(registrados, Codigos);
    EXPECT_TRUE(m_regras.regras(TipoLancamento::Economico).empty());

    const RegistroRegras padrao = RegrasPadrao();
    for (int codigo : Codigos)
        EXPECT_TRUE(padrao.contem(codigo)) << codigo;
}

TEST_F(RegrasConsistenciaTest, AConsistentMonthGivesOnlyOkLines)
{
    mesRealista();
    const auto r = ExecucaoValidacao::executa(1, Marco, m_regras);
    ASSERT_EQ(r.desfecho, ResultadoValidacao::Desfecho::Aprovada);
    std::vector<int> esperados;
    // Four rows of thirty rules give 120 lines: all the rules of one row come before the next row.
    for (int i = 0; i < 4; ++i)
        esperados.insert(esperados.end(), Codigos.begin(), Codigos.end());
    EXPECT_EQ(codigos(r.linhas), esperados);
    for (size_t i = 0; i < r.linhas.size(); ++i) {
        EXPECT_TRUE(r.linha(i).endsWith(QStringLiteral(".OK"))) << r.linha(i).toStdString();
        EXPECT_EQ(r.linha(i).size(), 77);
    }
}

TEST_F(RegrasConsistenciaTest, OneInconsistentItemFailsTheMonth)
{
    mesRealista();
    // The international freighter carries more cargo than it used.
    amb.executa(QStringLiteral("UPDATE dadosEstatisticoDetalhe SET tonKmCargaTotal = 9500 WHERE codDadoEstatistico = 2 "
                               "AND codIcal = 20"));
    const auto r = ExecucaoValidacao::executa(1, Marco, m_regras);
    ASSERT_EQ(r.desfecho, ResultadoValidacao::Desfecho::Reprovada);
    std::vector<size_t> erros;
    for (size_t i = 0; i < r.linhas.size(); ++i)
        if (r.linhas[i].resultado.erro)
            erros.push_back(i);
    // Row 3 of the walk, rules 59 and 60 (cargo above total and paying used ton-km).
    const size_t base = 3 * Codigos.size();
    ASSERT_EQ(erros, (std::vector<size_t> { base + 18, base + 19 }));
    const LinhaResultado& l = r.linhas[base + 19];
    EXPECT_EQ(l.codigo, 60);
    EXPECT_EQ(r.linha(base + 19),
        VocabularioRegras::TituloRegra(60) + QStringLiteral("....ERRO")); // the longest title
    EXPECT_EQ(l.resultado,
        falha(daLinha(2, 7, 12, 3, 20, Carga),
            QStringLiteral("A 1ª Conta abaixo possui valor superior à 2ª Conta: \r\n\tDados Estatísticos\r\n\t\t"
                           "Ton.-Km Carga Total e Ton.-Km Utilizadas Pagas")));
}

} // namespace
