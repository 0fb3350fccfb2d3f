/*
 * Registers the six baggage rules, which share the avalia function. Each entry of the static
 * Membros table becomes a rule that captures a reference to its entry. That reference stays valid
 * because the table lives until the program ends.
 */
#include "validation/RegrasBagagem.h"

#include "validation/ParContas.h"
#include "validation/RegistroRegras.h"
#include "validation/TextoFalha.h"

#include <vector>

namespace RegrasBagagem {

namespace {

struct Membro {
    int codigo;
    ParContas par;
    bool isentaForaOperacao;
};

const std::vector<Membro>& Membros()
{
    // The ParContas constructors run on the first call, during registra, so a column outside the
    // vocabulary throws ErroValidacao at that point.
    static const std::vector<Membro> membros {
        { 64, { "tonKmBagagemTotal", "tonKmOferecida" }, true },
        { 65, { "tonKmBagagemTotal", "tonKmUtilizadaTotal" }, true },
        { 66, { "tonKmBagagemTotal", "tonKmUtilizadaPaga" }, false },
        { 69, { "tonKmExcessBagagem", "tonKmOferecida" }, false },
        { 70, { "tonKmExcessBagagem", "tonKmUtilizadaTotal" }, false },
        { 71, { "tonKmExcessBagagem", "tonKmUtilizadaPaga" }, false },
    };
    return membros;
}

ResultadoRegra avalia(const Membro& m, const ContextoRegra& c)
{
    // The result starts as the row's own result, and an exempt row returns it unchanged.
    ResultadoRegra r = c.resultadoDaLinha();
    const bool isenta = m.isentaForaOperacao && c.foraDeOperacao();
    // Looked up for an exempt row too, so a Null revenue ends the run there as well; a negative
    // total is revenue.
    const bool comReceita = c.receitaTotal() != 0;
    if (isenta)
        return r;
    const double primeira = m.par.valorPrimeira(c.linha);
    const double segunda = m.par.valorSegunda(c.linha);
    // With revenue, equal values fail: 100 against 100 is an error. Without revenue, any nonzero
    // value fails: 0 and 5 is an error.
    r.erro = comReceita ? primeira >= segunda : primeira != 0 || segunda != 0;
    if (r.erro)
        r.mensagem
            = TextoFalha(comReceita ? QStringLiteral("A 1ª Conta abaixo possui valor superior ou igual à 2ª Conta: ")
                                    : QStringLiteral("Uma ou mais Contas abaixo possui valor diferente de zero: "),
                DadosEstatisticos(), { m.par.nomes });
    return r;
}

} // namespace

void registra(RegistroRegras& registro)
{
    for (const Membro& membro : Membros())
        registro.registra(membro.codigo, [&membro](const ContextoRegra& c) { return avalia(membro, c); });
}

} // namespace RegrasBagagem
