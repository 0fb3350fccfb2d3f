/*
 * Checks the default rule registry against the month fixture. First it applies each rule from 15
 * to 38 on its own to the B738 "PAX" row. Then it makes whole runs of ExecucaoValidacao over the
 * registry as completas() pads it, checking the number and order of result lines and that code 35
 * never appears. It also checks that a zero account gives Reprovada and leaves the company not
 * validated, and that a Null item ends the run with Erro while keeping the lines already made and
 * the stored validation state.
 */
#include "validation/RegrasPadrao.h"
#include "MesRegrasTeste.h"
#include "shell/ValidacaoEmpresa.h"
#include "validation/ExecucaoValidacao.h"

namespace {

using E = TipoLancamento;
using Desfecho = ResultadoValidacao::Desfecho;

class RegrasPadraoTest : public TesteRegras {
protected:
    // The program's rules, and in any slot no family fills yet a rule that passes.
    static RegistroRegras completas()
    {
        // Padding covers each code of both families that RegrasPadrao leaves empty, so a run over
        // the registry never meets an empty slot. The filler returns the row's own result, which
        // is a pass.
        RegistroRegras registro = RegrasPadrao();
        for (auto tipo : { E::Economico, E::Estatistico })
            for (int codigo : RegistroRegras::Codigos(tipo))
                if (!registro.contem(codigo))
                    registro.registra(codigo, [](const ContextoRegra& c) { return c.resultadoDaLinha(); });
        return registro;
    }
};

TEST_F(RegrasPadraoTest, TheWorkedExampleOnEveryRuleOfBothFamilies)
{
    // With both of these accounts at zero, every rule that reads both fails and names them in this
    // order under "Dados Econômicos".
    conta(QStringLiteral("combustivel"), 0);
    conta(QStringLiteral("administracaoGeral"), 0);
    const QString ambas = QStringLiteral("As Contas abaixo possuem valor inferior ou igual a Zero: \r\n\t"
                                         "Dados Econômicos\r\n\t\tCombustível\r\n\t\tAdministração Geral\r\n\t");
    const ResultadoRegra daB738 = daLinha(B738, Pax);
    for (int codigo : { 15, 16, 18, 19, 21, 22, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 36, 37, 38 })
        EXPECT_EQ(aplica(codigo), falha(daB738, ambas)) << codigo;
    // Rule 17 reads fuel but not Administração Geral, so its text names fuel alone.
    EXPECT_EQ(aplica(17),
        falha(daB738,
            QStringLiteral("As Contas abaixo possuem valor inferior ou igual a Zero: \r\n\tDados "
                           "Econômicos\r\n\t\tCombustível\r\n\t")));
    // Rule 20 is gated on the "Carga" type, and the B738 row is "PAX", so the rule does not apply
    // and gives the empty result.
    EXPECT_EQ(aplica(20), ResultadoRegra {});
}

TEST_F(RegrasPadraoTest, TheRunCallsTheFamiliesInCodeOrderWithout35)
{
    const auto r = ExecucaoValidacao::executa(Empresa, Marco, completas());
    ASSERT_TRUE(r.desfecho == Desfecho::Aprovada || r.desfecho == Desfecho::Reprovada) << r.mensagem.toStdString();
    // The fixture month yields 51 lines. Codes 15 to 38 come first, then the padding rules.
    ASSERT_EQ(r.linhas.size(), 51u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(r.linhas[i].codigo, 15 + i);
    for (int i = 8; i < 18; ++i)
        EXPECT_EQ(r.linhas[i].codigo, 17 + i);
    EXPECT_EQ(r.linhas[18].codigo, 36);
    // Every account and item is there: these rules pass.
    for (size_t i = 0; i < r.linhas.size(); ++i) {
        EXPECT_NE(r.linhas[i].codigo, 35);
        if (r.linhas[i].codigo <= 38) {
            EXPECT_TRUE(r.linha(i).endsWith(QStringLiteral(".OK"))) << i;
        }
    }
    // The rules that applied carry their row; rule 20 did not apply to a "PAX" row.
    EXPECT_EQ(r.linhas[0].resultado, daLinha(B738, Pax));
    // Index 5 is code 20, which did not apply to the "PAX" row.
    EXPECT_EQ(r.linhas[5].resultado, ResultadoRegra {});
    // Index 8 is code 25, the first rule after the gap.
    EXPECT_EQ(r.linhas[8].resultado, daLinha(B738, Pax));
}

TEST_F(RegrasPadraoTest, AFailingAccountFailsTheRun)
{
    // A single zero account is enough to fail rule 15, which is the first line of the run.
    conta(QStringLiteral("combustivel"), 0);
    const auto r = ExecucaoValidacao::executa(Empresa, Marco, completas());
    ASSERT_EQ(r.desfecho, Desfecho::Reprovada);
    EXPECT_TRUE(r.linha(0).endsWith(QStringLiteral(".ERRO")));
    // A failed run stores the company as not validated.
    EXPECT_FALSE(ValidacaoEmpresa::situacao(Empresa)->validado);
}

TEST_F(RegrasPadraoTest, ANullItemStopsTheRunAtItsRule)
{
    // The company is marked validated beforehand so the test can show that an Erro run leaves that
    // state untouched.
    ValidacaoEmpresa::registra(Empresa, Marco, true);
    item(QStringLiteral("nPousos"), QVariant());
    const auto r = ExecucaoValidacao::executa(Empresa, Marco, completas());
    EXPECT_EQ(r.desfecho, Desfecho::Erro);
    EXPECT_EQ(r.mensagem, QStringLiteral("Não foi possível carregar o formulário."));
    // Rules 25 and 26 made their lines; 27 reads the item.
    ASSERT_EQ(r.linhas.size(), 10u);
    EXPECT_EQ(r.linhas.back().codigo, 26);
    const auto s = ValidacaoEmpresa::situacao(Empresa);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->validado);
    EXPECT_EQ(s->mesAnoReferencia, Marco);

    // So does a Null excess-baggage item at rule 38, after the lines of 25 to 37.
    item(QStringLiteral("nPousos"), 100);
    item(QStringLiteral("tonKmExcessBagagem"), QVariant());
    const auto r38 = ExecucaoValidacao::executa(Empresa, Marco, completas());
    EXPECT_EQ(r38.desfecho, Desfecho::Erro);
    // The 20 lines are 8 for codes 15 to 22 plus 12 for codes 25 to 37 without 35.
    ASSERT_EQ(r38.linhas.size(), 20u);
    EXPECT_EQ(r38.linhas.back().codigo, 37);
}

} // namespace
