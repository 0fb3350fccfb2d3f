/*
 * Tests ExecucaoValidacao::executa, which runs every registered rule over each entry row of one
 * company and month. It returns an outcome, one result line per rule and row, a message and an
 * icon, and may store the company's verdict in ValidacaoEmpresa. The rule registries come from
 * registroDeTeste; marca stamps each result's message with the rule code, the row's kind and its
 * equipment, so the tests can check which rule ran on which row, and in what order. The fixture
 * builds one month with 2 economic and 3 statistical rows; the tests then add, change or remove
 * rows to reach each outcome.
 */
#include "validation/ExecucaoValidacao.h"
#include "MesTeste.h"
#include "shell/ValidacaoEmpresa.h"
#include "validation/ErroValidacao.h"
#include "validation/ValidaLancamentos.h"

using Desfecho = ResultadoValidacao::Desfecho;

namespace {

// The month the fixture fills and most runs validate.
const QString Marco = QStringLiteral("03/2007");
// The message expected when a run ends with Desfecho::Erro.
const QString MensagemErro = QStringLiteral("Não foi possível carregar o formulário.");

// A row counts as economic when its columns include the economic header key.
bool economica(const ContextoRegra& c)
{
    return c.linha.temColuna(QStringLiteral("codDadoEconomicoFK"));
}

// Marks each result with its code, its row's kind and equipment, so a line can be traced back.
ResultadoRegra marca(int codigo, const ContextoRegra& c)
{
    ResultadoRegra r = c.resultadoDaLinha();
    // For example, rule 17 on the economic row of equipment 11 gives "17 E 11".
    r.mensagem = QStringLiteral("%1 %2 %3").arg(codigo).arg(economica(c) ? u'E' : u'S').arg(c.chave.codICAL);
    return r;
}

RegistroRegras todasPassam()
{
    // No result is marked as an error, so a run with this registry ends Aprovada unless the
    // entries themselves stop it.
    return registroDeTeste(marca);
}

// Company 1, 03/2007, domestic "service 1": 2 economic rows (10 and 11 PAX) and 3 statistical
// rows (10, 11 and 12 PAX).
class ExecucaoValidacaoTest : public TesteValidacao {
protected:
    void SetUp() override
    {
        TesteValidacao::SetUp();
        // Company 1, month Marco, header code 1.
        mes(1, Marco, 1);
    }

    void mes(int empresa, const QString& mesAno, int primeiroCabecalho)
    {
        // Both kinds share one header code, since each kind has its own table.
        const Cabecalho c { .codigo = primeiroCabecalho, .empresa = empresa, .mes = mesAno };
        insereCabecalho(amb, TipoLancamento::Economico, c);
        insereCabecalho(amb, TipoLancamento::Estatistico, c);
        for (int ical : { 10, 11 })
            insereDetalhe(amb, TipoLancamento::Economico, c.codigo, ical, QStringLiteral("PAX"));
        for (int ical : { 10, 11, 12 })
            insereDetalhe(amb, TipoLancamento::Estatistico, c.codigo, ical, QStringLiteral("PAX"));
    }
};

TEST_F(ExecucaoValidacaoTest, EveryRuleOnEveryRowEconomicLinesFirst)
{
    // 2 economic rows times 8 rules, then 3 statistical rows times 43 rules, give 145 lines. For
    // line i = 9: 9 < 16, so it is economic, ical = 10 + 9/8 = 11 and code = 15 + 9%8 = 16. For i
    // = 60: it is statistical, ical = 10 + 44/43 = 11 and code = Codigos[44%43] = Codigos[1].
    const auto r = ExecucaoValidacao::executa(1, Marco, todasPassam());
    ASSERT_EQ(r.desfecho, Desfecho::Aprovada);
    ASSERT_EQ(r.linhas.size(), size_t(2 * 8 + 3 * 43));
    for (size_t i = 0; i < r.linhas.size(); ++i) {
        const bool economicaEsperada = i < 16;
        const int ical = economicaEsperada ? 10 + int(i) / 8 : 10 + (int(i) - 16) / 43;
        const int codigo
            = economicaEsperada ? 15 + int(i) % 8 : RegistroRegras::Codigos(TipoLancamento::Estatistico)[(i - 16) % 43];
        EXPECT_EQ(r.linhas[i].codigo, codigo) << i;
        EXPECT_EQ(r.linhas[i].resultado.mensagem,
            QStringLiteral("%1 %2 %3").arg(codigo).arg(economicaEsperada ? u'E' : u'S').arg(ical))
            << i;
        // These codes lie inside the numeric range of the rules, yet no rule runs under them.
        EXPECT_NE(codigo, 35);
        EXPECT_NE(codigo, 40);
        EXPECT_NE(codigo, 57);
        EXPECT_NE(codigo, 68);
    }
    // The first statistical line starts that kind's code list, whose first code is 25.
    EXPECT_EQ(r.linhas[16].codigo, 25);
    // Rule name, dot filler and outcome: 9 + 66 + 2 = 77 characters.
    EXPECT_EQ(r.linha(0), QStringLiteral("Passagens") + QString(66, u'.') + QStringLiteral("OK"));
    const ResultadoRegra& primeiro = r.linhas[0].resultado;
    // A result carries the key of its row: network, service, equipment and type.
    EXPECT_EQ(primeiro.codRede, 1);
    EXPECT_EQ(primeiro.codServico, 1);
    EXPECT_EQ(primeiro.codICAL, 10);
    EXPECT_EQ(primeiro.tipo, QStringLiteral("PAX"));
}

TEST_F(ExecucaoValidacaoTest, APassStoresTheMonthAsValidated)
{
    const auto r = ExecucaoValidacao::executa(1, Marco, todasPassam());
    EXPECT_EQ(r.desfecho, Desfecho::Aprovada);
    EXPECT_EQ(r.mensagem,
        QStringLiteral("A empresa passou com sucesso em todas as Regras de Validação para o Mês/Ano selecionado."));
    EXPECT_EQ(r.icone(), Mensagem::Icone::Informacao);
    const auto s = ValidacaoEmpresa::situacao(1);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->validado);
    EXPECT_EQ(s->codEmpresa, 1);
    EXPECT_EQ(s->mesAnoReferencia, Marco);
}

TEST_F(ExecucaoValidacaoTest, OneFailureAnywhereFailsTheRun)
{
    // A pass is stored first, so the test shows that the failure replaces it.
    ValidacaoEmpresa::registra(1, Marco, true);
    // Only the first rule on the first economic row fails; everything after it passes.
    bool primeira = true;
    const auto r
        = ExecucaoValidacao::executa(1, Marco, registroDeTeste([&primeira](int codigo, const ContextoRegra& c) {
              ResultadoRegra res = marca(codigo, c);
              res.erro = primeira;
              primeira = false;
              return res;
          }));
    EXPECT_EQ(r.desfecho, Desfecho::Reprovada);
    EXPECT_EQ(r.linhas.size(), 145u);
    EXPECT_TRUE(r.linhas[0].resultado.erro);
    EXPECT_TRUE(r.linha(0).endsWith(QStringLiteral(".ERRO")));
    EXPECT_EQ(
        r.mensagem, QStringLiteral("A empresa não passou em todas as Regras de Validação para o Mês/Ano selecionado."));
    EXPECT_EQ(r.icone(), Mensagem::Icone::Critico);
    EXPECT_FALSE(ValidacaoEmpresa::situacao(1)->validado);
}

TEST_F(ExecucaoValidacaoTest, VerdictsOfOtherCompaniesAndMonths)
{
    // Distinct header codes (20 and 30) keep these entries apart from the fixture's header 1.
    mes(7, Marco, 20);
    mes(1, QStringLiteral("04/2007"), 30);
    ASSERT_EQ(ExecucaoValidacao::executa(1, Marco, todasPassam()).desfecho, Desfecho::Aprovada);

    // Another company's run, passing or failing, leaves company 1 as it was.
    const auto falha = registroDeTeste([](int codigo, const ContextoRegra& c) {
        ResultadoRegra r = marca(codigo, c);
        // Rule 71 is a statistical code (the last one, as the last test shows), so every
        // statistical row fails.
        r.erro = codigo == 71;
        return r;
    });
    EXPECT_EQ(ExecucaoValidacao::executa(7, Marco, falha).desfecho, Desfecho::Reprovada);
    EXPECT_FALSE(ValidacaoEmpresa::situacao(7)->validado);
    EXPECT_TRUE(ValidacaoEmpresa::situacao(1)->validado);

    // A failure for another month replaces the pass.
    EXPECT_EQ(ExecucaoValidacao::executa(1, QStringLiteral("04/2007"), falha).desfecho, Desfecho::Reprovada);
    // A company holds one stored verdict: the latest run's month and result replace the earlier
    // ones.
    const auto s = ValidacaoEmpresa::situacao(1);
    EXPECT_FALSE(s->validado);
    EXPECT_EQ(s->mesAnoReferencia, QStringLiteral("04/2007"));
}

TEST_F(ExecucaoValidacaoTest, TheCorrespondenceCheckStopsTheRunBeforeAnyRule)
{
    ValidacaoEmpresa::registra(1, Marco, true);
    // A statistical entry for service 2 with a Carga row, with no economic entry to match it.
    insereCabecalho(amb, TipoLancamento::Estatistico, { .codigo = 9, .servico = 2 });
    insereDetalhe(amb, TipoLancamento::Estatistico, 9, 10, QStringLiteral("Carga"));
    bool chamada = false;
    const auto r = ExecucaoValidacao::executa(1, Marco, registroDeTeste([&chamada](int codigo, const ContextoRegra& c) {
        chamada = true;
        return marca(codigo, c);
    }));
    EXPECT_EQ(r.desfecho, Desfecho::Inconsistente);
    EXPECT_FALSE(chamada);
    EXPECT_TRUE(r.linhas.empty());
    EXPECT_EQ(r.mensagem, MensagemLancamentosInconsistentes(Marco));
    EXPECT_EQ(r.icone(), Mensagem::Icone::Critico);
    // The earlier pass stays, because an inconsistent run stores nothing.
    EXPECT_TRUE(ValidacaoEmpresa::situacao(1)->validado);
}

TEST_F(ExecucaoValidacaoTest, AnErrorKeepsTheLinesSoFarAndTheEarlierVerdict)
{
    ValidacaoEmpresa::registra(1, Marco, true);
    // The third rule on the second economic row cannot read a value it needs.
    const auto r = ExecucaoValidacao::executa(1, Marco, registroDeTeste([](int codigo, const ContextoRegra& c) {
        // Both economic rows come first: 8 lines for equipment 10, then rules 15 and 16 for
        // equipment 11, which makes 10 lines before the read throws.
        if (codigo == 17 && c.chave.codICAL == 11)
            c.linha.numero(QStringLiteral("carga")); // Null
        return marca(codigo, c);
    }));
    EXPECT_EQ(r.desfecho, Desfecho::Erro);
    EXPECT_EQ(r.mensagem, MensagemErro);
    EXPECT_EQ(r.icone(), Mensagem::Icone::Critico);
    ASSERT_EQ(r.linhas.size(), 10u);
    EXPECT_EQ(r.linhas.back().codigo, 16);
    EXPECT_EQ(r.linhas.back().resultado.codICAL, 11);
    const auto s = ValidacaoEmpresa::situacao(1);
    // The run ended with an error, so the stored pass is kept unchanged.
    EXPECT_TRUE(s->validado);
    EXPECT_EQ(s->mesAnoReferencia, Marco);
}

TEST_F(ExecucaoValidacaoTest, RowsThatLackTheirKeyEndTheRun)
{
    // An international economic entry without its area: the domestic rows come first and stay.
    insereCabecalho(amb, TipoLancamento::Economico, { .codigo = 5, .rede = 2, .linha = 4 });
    insereDetalhe(amb, TipoLancamento::Economico, 5, 10, QStringLiteral("PAX"));
    auto r = ExecucaoValidacao::executa(1, Marco, todasPassam());
    EXPECT_EQ(r.desfecho, Desfecho::Erro);
    // The fixture's 16 domestic economic lines come before the faulty row. No statistical line
    // follows, and no verdict is stored.
    EXPECT_EQ(r.linhas.size(), 16u);
    EXPECT_FALSE(ValidacaoEmpresa::situacao(1));

    // A row without a network is walked first and ends the run at once.
    amb.executa(QStringLiteral("UPDATE dadoEconomico_Cabecalho SET codRede = NULL WHERE codDadosEconomico = 5"));
    r = ExecucaoValidacao::executa(1, Marco, todasPassam());
    EXPECT_EQ(r.desfecho, Desfecho::Erro);
    EXPECT_TRUE(r.linhas.empty());

    // So does a detail row without its type.
    amb.executa(QStringLiteral("DELETE FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK = 5"));
    // Equipment 12 is the fixture's last statistical row. The two statistical rows before it add 2
    // × 43 lines to the 16 economic ones before the run stops.
    amb.executa(QStringLiteral("UPDATE dadosEstatisticoDetalhe SET Tipo = NULL WHERE codIcal = 12"));
    r = ExecucaoValidacao::executa(1, Marco, todasPassam());
    EXPECT_EQ(r.desfecho, Desfecho::Erro);
    EXPECT_EQ(r.linhas.size(), 16u + 2 * 43);
}

TEST_F(ExecucaoValidacaoTest, RowsComeInKeyOrderThenHeaderThenInsertionOrder)
{
    // Only the economic side is cleared; the statistical rows of the fixture stay and still pass.
    amb.executa(QStringLiteral("DELETE FROM dadoEconomicoDetalhe"));
    amb.executa(QStringLiteral("DELETE FROM dadoEconomico_Cabecalho"));
    // Inserted out of order: international before domestic, service 2 before 1, a second
    // header of the same key with a lower code, equipment 20 before 10.
    insereCabecalho(amb, TipoLancamento::Economico, { .codigo = 8, .rede = 2, .area = 3, .linha = 4 });
    insereCabecalho(amb, TipoLancamento::Economico, { .codigo = 7, .servico = 2 });
    insereCabecalho(amb, TipoLancamento::Economico, { .codigo = 6 });
    insereCabecalho(amb, TipoLancamento::Economico, { .codigo = 2 });
    for (int cab : { 8, 7, 6, 2 })
        for (int ical : { 20, 10 })
            insereDetalhe(amb, TipoLancamento::Economico, cab, ical, QStringLiteral("PAX"));
    RegistroRegras registro;
    QStringList ordem;
    // Only rule 15, an economic rule, is registered, so the list below records each economic row
    // in the order it is walked.
    registro.registra(15, [&ordem](const ContextoRegra& c) {
        ordem << QStringLiteral("%1/%2/%3")
                     .arg(c.linha.inteiro(QStringLiteral("codDadosEconomico")))
                     .arg(c.chave.codServico)
                     .arg(c.chave.codICAL);
        return c.resultadoDaLinha();
    });
    ASSERT_EQ(ExecucaoValidacao::executa(1, Marco, registro).desfecho, Desfecho::Aprovada);
    // Header 8's network 2 puts it last even behind service 2. Headers 2 and 6 share a key and run
    // by code, and the equipment inside each header runs in insertion order (20 before 10), not by
    // code.
    EXPECT_EQ(ordem, QStringList({ "2/1/20", "2/1/10", "6/1/20", "6/1/10", "7/2/20", "7/2/10", "8/1/20", "8/1/10" }));
}

TEST_F(ExecucaoValidacaoTest, EachRowGetsItsOwnAreaAndLineCondition)
{
    // Domestic, international, then a third network without and with area and line: each row's
    // condition is its own, none is left over from the row before.
    inserePar(amb, { .codigo = 40, .rede = 2, .area = 7, .linha = 12 }, { { 10, QStringLiteral("PAX") } });
    inserePar(amb, { .codigo = 41, .rede = 3, .area = 4, .linha = 5 }, { { 10, QStringLiteral("PAX") } });
    inserePar(amb, { .codigo = 42, .rede = 3, .servico = 2 }, { { 10, QStringLiteral("PAX") } });
    RegistroRegras registro;
    QList<FiltroAreaLinha> filtros;
    QList<ResultadoRegra> resultados;
    registro.registra(15, [&](const ContextoRegra& c) {
        filtros << c.filtro;
        resultados << c.resultadoDaLinha();
        return resultados.back();
    });
    ASSERT_EQ(ExecucaoValidacao::executa(1, Marco, registro).desfecho, Desfecho::Aprovada);
    const QList<FiltroAreaLinha> esperados { {}, {}, { 7, 12 }, {}, { 4, 5 } };
    EXPECT_EQ(filtros, esperados);
    ASSERT_EQ(resultados.size(), 5);
    EXPECT_EQ(resultados[2].codArea, 7);
    EXPECT_EQ(resultados[2].codLinha, 12);
    // Area and line belong in a result on the international network only.
    EXPECT_EQ(resultados[4].codArea, 0);
    EXPECT_EQ(resultados[4].codLinha, 0);
}

TEST_F(ExecucaoValidacaoTest, CodesBeyondSixteenBits)
{
    // Company 70000 exceeds 65535 and equipment 40000 exceeds 32767.
    inserePar(amb, { .codigo = 50, .empresa = 70000 }, { { 40000, QStringLiteral("Carga") } });
    const auto r = ExecucaoValidacao::executa(70000, Marco, todasPassam());
    ASSERT_EQ(r.desfecho, Desfecho::Aprovada);
    // One economic and one statistical row: 8 + 43 lines.
    ASSERT_EQ(r.linhas.size(), 51u);
    EXPECT_EQ(r.linhas[0].resultado.codICAL, 40000);
    EXPECT_TRUE(ValidacaoEmpresa::situacao(70000)->validado);
}

TEST_F(ExecucaoValidacaoTest, MoreThan32768Lines)
{
    // Adds statistical rows under header 1 for equipment 100 to 899. These 800 rows plus the
    // fixture's 3 give 803, so the run yields 16 + 803 × 43 = 34545 lines.
    amb.executa(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 899) "
                               "INSERT INTO dadosEstatisticoDetalhe (codDadoEstatistico, codIcal, Tipo) "
                               "SELECT 1, i, 'PAX' FROM n"));
    const auto r = ExecucaoValidacao::executa(1, Marco, todasPassam());
    ASSERT_EQ(r.desfecho, Desfecho::Aprovada);
    ASSERT_EQ(r.linhas.size(), 2u * 8 + 803u * 43);
    EXPECT_GT(r.linhas.size(), 32768u);
    // The rows run in insertion order, so the last line belongs to equipment 899 and the last
    // statistical rule, 71.
    EXPECT_EQ(r.linhas.back().codigo, 71);
    EXPECT_EQ(r.linhas.back().resultado.codICAL, 899);
    EXPECT_TRUE(r.linha(r.linhas.size() - 1).endsWith(QStringLiteral(".OK")));
}

} // namespace
