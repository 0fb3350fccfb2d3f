/*
 * Holds the revenue-item rule table and runs its members on economic rows. monta assembles each
 * member's economic and statistical lists from shared groups, Tabela keeps them, and registra
 * binds a closure per member. avalia gates on the revenue column and the row's type. It then
 * gathers into one message the missing economic accounts and, unless the exempt equipment is out
 * of operation, the missing statistical items.
 */
#include "validation/RegrasReceita.h"

#include "validation/RegistroRegras.h"

namespace RegrasReceita {

namespace {

std::vector<Membro> monta()
{
    const auto receita = Contas({ "totalReceita" });
    const auto receitaEPassagem = Contas({ "totalReceita", "passagem" });
    // The direct and indirect costs every member asks for after the revenue.
    const auto custos = Contas({ "subTotalCustoDireito", "tripulanteTecnico", "combustivel", "tarifaAeronautica",
        "tarifaAuxNavegacao", "subTotalCustoIndireito", "organizacaoTerrestre" });
    const auto despesas = Contas({ "subTotalDespesaOperacional" });
    const auto despesasEAdministracao = Contas({ "subTotalDespesaOperacional", "administracaoGeral" });
    const auto despesasPax = Contas({ "subTotalDespesaOperacional", "organizacaoTrafegoPax", "administracaoGeral" });
    // servicoBordo comes before the operating expenses, so members 15 and 16 check it right after
    // the costs. Members 19 and 22 use despesasPax and do not ask for it.
    const auto bordoEDespesasPax = Contas({ "servicoBordo" }) + despesasPax;

    const auto voo = Contas({ "horasVoada", "quilometrosVoado", "vooRealizado", "nPousos", "consumoCombustivel" });
    const auto passageiros = Contas({ "assKmOferecido", "paxKmTransportadosTotal", "paxKmTransportadosPagos",
        "nPaxEmbTotal", "nPaxEmbPagos", "tonKmOferecida", "tonKmUtilizadaTotal", "tonKmUtilizadaPaga" });
    const auto fretamentoEPostal = Contas({ "horasVoada", "quilometrosVoado", "nPousos", "consumoCombustivel",
        "tonKmOferecida", "tonKmUtilizadaTotal", "tonKmUtilizadaPaga", "tonKmCargaTotal" });

    const QString pax = QStringLiteral("PAX");
    const QString carga = QStringLiteral("Carga");
    // Code 16, for example, asks for 13 economic accounts and 14 statistical items. The accounts
    // are totalReceita, passagem, the seven costs, servicoBordo, subTotalDespesaOperacional,
    // organizacaoTrafegoPax and administracaoGeral. The items are voo's five, passageiros' eight
    // and tonKmExcessBagagem.
    return {
        { 15, "passagem", pax, false, receita + custos + bordoEDespesasPax, voo + passageiros },
        { 16, "excessoBagagem", pax, false, receitaEPassagem + custos + bordoEDespesasPax,
            voo + passageiros + Contas({ "tonKmExcessBagagem" }) },
        { 17, "carga", {}, true, receita + custos + despesas,
            voo + Contas({ "tonKmOferecida", "tonKmUtilizadaTotal", "tonKmCargaTotal" }) },
        { 18, "malaPostal", {}, true, receita + custos + despesasEAdministracao,
            voo + Contas({ "tonKmOferecida", "tonKmUtilizadaTotal", "tonKmCorreio" }) },
        { 19, "fretamentoPax", pax, false, receita + custos + despesasPax, voo + passageiros },
        { 20, "fretamentoCarga", carga, true, receita + custos + despesasEAdministracao, fretamentoEPostal },
        { 21, "redePostalNoturna", {}, true, receita + custos + despesasEAdministracao, fretamentoEPostal },
        { 22, "suplementacaoTarifaria", {}, true, receitaEPassagem + custos + despesasPax,
            Contas({ "horasVoada", "quilometrosVoado", "vooPrevisto", "vooRealizado", "nPousos", "consumoCombustivel" })
                + passageiros },
    };
}

} // namespace

const std::vector<Membro>& Tabela()
{
    // Built on the first call and kept, so the references the closures hold into it stay valid.
    static const std::vector<Membro> tabela = monta();
    return tabela;
}

ResultadoRegra avalia(const Membro& membro, const ContextoRegra& c)
{
    // The exemption is looked at before the gate, as any failure to read the list must end the
    // run whatever the row holds.
    const bool foraDeOperacao = membro.isentaForaOperacao && c.foraDeOperacao();
    const bool receita = c.linha.numero(membro.gatilho) > 0;
    // Types are compared in upper case, so a row typed "pax" meets member 15. Members 17, 18, 21
    // and 22 have no type and take any row.
    const bool doTipo = membro.tipo.isEmpty() || c.chave.tipo.toUpper() == membro.tipo.toUpper();
    if (!receita || !doTipo)
        return {};
    ResultadoRegra r = c.resultadoDaLinha();
    const QStringList economicas = ContasAusentes(membro.economicas, TipoLancamento::Economico, c);
    // Economic accounts are always checked. For an exempt member whose equipment is out of
    // operation, the statistical items are skipped as a whole, so only economic accounts can fail.
    const QStringList estatisticas
        = foraDeOperacao ? QStringList() : ContasAusentes(membro.estatisticas, TipoLancamento::Estatistico, c);
    // One message covers both kinds. erro is set only when some account of either kind is missing,
    // and a pass still carries the row's codes.
    r.mensagem = MensagemContasAusentes(economicas, estatisticas);
    r.erro = !r.mensagem.isEmpty();
    return r;
}

void registra(RegistroRegras& registro)
{
    // Each closure captures a reference into the static table, which outlives the registry.
    for (const Membro& membro : Tabela())
        registro.registra(membro.codigo, [&membro](const ContextoRegra& c) { return avalia(membro, c); });
}

} // namespace RegrasReceita
