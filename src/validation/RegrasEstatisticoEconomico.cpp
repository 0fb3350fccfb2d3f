/*
 * Holds the table of statistical-to-economic rules and runs one member on a statistical row. monta
 * builds the member lists, Tabela builds them once and keeps them for the program's life, and
 * registra hands the registry a closure for each member whose code the run calls on statistical
 * rows. Each closure calls avalia, which gates on the row's trigger item and, for the PAX members,
 * on the key's economic type. It then asks ContasAusentes which required economic accounts are
 * missing.
 */
#include "validation/RegrasEstatisticoEconomico.h"

#include "validation/RegistroRegras.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace RegrasEstatisticoEconomico {

namespace {

std::vector<Membro> monta()
{
    const QStringList custos { "subTotalCustoDireito", "tripulanteTecnico", "combustivel", "tarifaAeronautica",
        "tarifaAuxNavegacao", "subTotalCustoIndireito", "organizacaoTerrestre", "subTotalDespesaOperacional" };
    const auto administracao = QStringList { "administracaoGeral" };
    // The nine cost accounts; with the passenger or the cargo traffic organisation before the
    // general administration, the ten passenger and the ten cargo cost accounts.
    const auto nove = Contas(custos + administracao);
    const auto dezPax = Contas(custos + QStringList { "organizacaoTrafegoPax" } + administracao);
    const auto dezCarga = Contas(custos + QStringList { "organizacaoTrafegoCarga" } + administracao);

    const auto receita = Contas({ "totalReceita" });
    const auto passageiros = ContasExigidas { ContaExigida::Par("passagem", "fretamentoPax") } + receita;
    const auto passageirosOuCarga = ContasExigidas { ContaExigida::Par("passagem", "carga") } + receita;

    // Lists joined with + keep their order, so code 38, for example, checks the passageiros pair
    // first, then totalReceita, excessoBagagem and the nine cost accounts, in that order.
    return {
        { 25, "horasVoada", false, nove },
        { 26, "vooRealizado", false, nove },
        { 27, "nPousos", false, nove },
        { 28, "consumoCombustivel", false, nove },
        { 29, "assKmOferecido", true, passageiros + dezPax },
        { 30, "paxKmTransportadosTotal", true, dezPax },
        { 31, "paxKmTransportadosPagos", true, passageiros + dezPax },
        { 32, "nPaxEmbTotal", false, dezPax },
        { 33, "nPaxEmbPagos", false, passageiros + dezPax },
        { 34, "tonKmOferecida", false, receita + nove },
        { 35, "tonKmCargaTotal", false, dezCarga },
        { 36, "tonKmCorreio", false, passageirosOuCarga + Contas({ "malaPostal" }) + nove },
        { 37, "tonKmBagagemTotal", false, passageiros + nove },
        { 38, "tonKmExcessBagagem", false, passageiros + Contas({ "excessoBagagem" }) + nove },
    };
}

} // namespace

const std::vector<Membro>& Tabela()
{
    // Built on the first call and never rebuilt, so the references that registra's closures hold
    // into this vector stay valid.
    static const std::vector<Membro> tabela = monta();
    return tabela;
}

const Membro& membro(int codigo)
{
    const auto& t = Tabela();
    // A linear search over the fourteen members. Codes 25 to 38 each appear once, so at most one
    // member matches.
    const auto i = std::find_if(t.begin(), t.end(), [codigo](const Membro& m) { return m.codigo == codigo; });
    if (i == t.end())
        throw std::out_of_range("nenhuma regra estatístico-econômica com o código " + std::to_string(codigo));
    return *i;
}

ResultadoRegra avalia(const Membro& membro, const ContextoRegra& c)
{
    // The type is looked up before the item is read, so a Null type ends the run whatever the
    // item holds.
    std::optional<QString> tipoEconomico;
    if (membro.soEconomicoPax)
        tipoEconomico = c.tipoEconomico();
    const bool acimaDeZero = c.linha.numero(membro.gatilho) > 0;
    const bool economicoPax
        = !membro.soEconomicoPax || (tipoEconomico && tipoEconomico->toUpper() == QStringLiteral("PAX"));
    if (!acimaDeZero || !economicoPax)
        return {};
    // The row's codes are filled in before the check, so a passing row still yields a result that
    // carries them.
    ResultadoRegra r = c.resultadoDaLinha();
    r.mensagem = MensagemContasAusentes(ContasAusentes(membro.contas, TipoLancamento::Economico, c));
    // erro follows the text: when no account is missing, the message is empty and the row passes.
    r.erro = !r.mensagem.isEmpty();
    return r;
}

void registra(RegistroRegras& registro)
{
    // Only codes on the statistical list get a closure. A member left out of the registry can
    // still be reached through membro and Tabela.
    const auto& chamados = RegistroRegras::Codigos(TipoLancamento::Estatistico);
    for (const Membro& m : Tabela())
        if (std::find(chamados.begin(), chamados.end(), m.codigo) != chamados.end()) // not 35
            registro.registra(m.codigo, [&m](const ContextoRegra& c) { return avalia(m, c); });
}

} // namespace RegrasEstatisticoEconomico
