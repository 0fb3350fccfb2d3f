/*
 * Holds the fixed vocabulary of data-row columns, each paired with the name the failure texts give
 * it, and turns a column name into that display name. Campos builds the list once, on its first
 * call. Descricao builds a second structure once, a lower-cased index over that same list, and
 * answers every look-up from it. Because the index comes from the list, the two always agree, and
 * a name is matched whatever its case. A column outside the list stops the caller with
 * ErroValidacao rather than giving an empty name.
 */
#include "validation/CamposValidacao.h"

#include "validation/ErroValidacao.h"

#include <QHash>

namespace CamposValidacao {

// The list is a function-local static, built on the first call and kept for the rest of the
// program. Every call returns a reference to that same list, so a caller may keep the reference.
const QList<Campo>& Campos()
{
    // Each coluna must stay distinct from every other one without regard to case. Descricao's
    // index is keyed by the lower-cased column, so two entries that differ only in case would
    // leave only the later one's description.
    static const QList<Campo> campos {
        { QStringLiteral("tipo"), QStringLiteral("Tipo") },
        { QStringLiteral("totalReceita"), QStringLiteral("Sub-Total Receitas") },
        { QStringLiteral("passagem"), QStringLiteral("Passagens") },
        { QStringLiteral("excessoBagagem"), QStringLiteral("Excesso de Bagagem") },
        { QStringLiteral("carga"), QStringLiteral("Carga") },
        { QStringLiteral("malaPostal"), QStringLiteral("Mala Postal") },
        { QStringLiteral("fretamentoPax"), QStringLiteral("Fretamento Pax") },
        { QStringLiteral("fretamentoCarga"), QStringLiteral("Fretamento Carga") },
        { QStringLiteral("redePostalNoturna"), QStringLiteral("Rede Postal Noturna") },
        { QStringLiteral("suplementacaoTarifaria"), QStringLiteral("Suplementação Tarifária") },
        { QStringLiteral("outrasReceitaVoo"), QStringLiteral("Outras Receitas de Vôo") },
        { QStringLiteral("subTotalCustoDireito"), QStringLiteral("Sub-Total Custos Diretos") },
        { QStringLiteral("tripulanteTecnico"), QStringLiteral("Tripulantes Técnicos") },
        { QStringLiteral("comissarioBordo"), QStringLiteral("Comissários de Bordo") },
        { QStringLiteral("combustivel"), QStringLiteral("Combustível") },
        { QStringLiteral("deprecEquipsVoo"), QStringLiteral("Deprec.Equips de Vôo") },
        { QStringLiteral("manutencaoRevisao"), QStringLiteral("Manutenções e Revisões") },
        { QStringLiteral("seguroAeronave"), QStringLiteral("Seguros de Aeronaves") },
        { QStringLiteral("arrendamentoAeronave"), QStringLiteral("Arrendamento de Aeronaves") },
        { QStringLiteral("tarifaAeronautica"), QStringLiteral("Tarifas Aeroportuárias") },
        { QStringLiteral("tarifaAuxNavegacao"), QStringLiteral("Tarifas Aux. Navegação") },
        { QStringLiteral("subTotalCustoIndireito"), QStringLiteral("Sub-Total Custos Indiretos") },
        { QStringLiteral("organizacaoTerrestre"), QStringLiteral("Organização Terrestre") },
        { QStringLiteral("servicoBordo"), QStringLiteral("Serviço de Bordo") },
        { QStringLiteral("outroCustoIndireto"), QStringLiteral("Outros Custos Indiretos") },
        { QStringLiteral("subTotalDespesaOperacional"), QStringLiteral("Sub-Total Despesas Operacionais") },
        { QStringLiteral("organizacaoTrafegoPax"), QStringLiteral("Organização Tráfego Pax") },
        { QStringLiteral("organizacaoTrafegoCarga"), QStringLiteral("Organização Tráfego Carga") },
        { QStringLiteral("administracaoGeral"), QStringLiteral("Administração Geral") },
        { QStringLiteral("outraDespesa"), QStringLiteral("Outras Despesas") },
        { QStringLiteral("receita"), QStringLiteral("Receitas") },
        { QStringLiteral("despesa"), QStringLiteral("Despesas") },
        { QStringLiteral("horasVoada"), QStringLiteral("Horas Voadas") },
        { QStringLiteral("quilometrosVoado"), QStringLiteral("Quilômetros Voados") },
        { QStringLiteral("vooPrevisto"), QStringLiteral("Vôos Previstos") },
        { QStringLiteral("vooRealizado"), QStringLiteral("Vôos Realizados") },
        { QStringLiteral("vooExtra"), QStringLiteral("Vôos Extras") },
        { QStringLiteral("nPousos"), QStringLiteral("NUM de Pousos") },
        { QStringLiteral("consumoCombustivel"), QStringLiteral("Consumo de Combustível") },
        { QStringLiteral("assKmOferecido"), QStringLiteral("Ass-Km Oferecidos") },
        { QStringLiteral("paxKmTransportadosTotal"), QStringLiteral("Pax-Km Transportados Total") },
        { QStringLiteral("paxKmTransportadosPagos"), QStringLiteral("Pax-Km Transportados Pagos") },
        { QStringLiteral("nPaxEmbTotal"), QStringLiteral("NUM de Pax. Emb. Total") },
        { QStringLiteral("nPaxEmbPagos"), QStringLiteral("NUM de Pax. Emb. Pagos") },
        { QStringLiteral("tonKmOferecida"), QStringLiteral("Ton.-Km Oferecidas") },
        { QStringLiteral("tonKmUtilizadaTotal"), QStringLiteral("Ton.-Km Utilizadas total") },
        { QStringLiteral("tonKmUtilizadaPaga"), QStringLiteral("Ton.-Km Utilizadas Pagas") },
        { QStringLiteral("tonKmCargaTotal"), QStringLiteral("Ton.-Km Carga Total") },
        { QStringLiteral("tonKmCorreio"), QStringLiteral("Ton.-Km Correio") },
        { QStringLiteral("tonKmBagagemTotal"), QStringLiteral("Ton.-Km Bagagem Total") },
        { QStringLiteral("tonKmExcessBagagem"), QStringLiteral("Ton.-Km Exces. Bagagem") },
    };
    // The result is a reference to the static list, never a copy built per call.
    return campos;
}

QString Descricao(const QString& coluna)
{
    // The immediately invoked lambda runs only once, on the first call. It lower-cases every
    // column while it fills the hash, so each later call costs a single hash look-up.
    static const QHash<QString, QString> porColuna = [] {
        QHash<QString, QString> h;
        // When two keys collided, QHash::insert would replace the earlier value with the later
        // one.
        for (const auto& c : Campos())
            h.insert(c.coluna.toLower(), c.descricao);
        return h;
    }();
    // The argument is lower-cased like the keys. For example, "TotalReceita" and "totalreceita"
    // both find "Sub-Total Receitas".
    const auto i = porColuna.constFind(coluna.toLower());
    // An unknown name ends the caller with ErroValidacao. The text quotes the name with its case
    // exactly as it was passed in.
    if (i == porColuna.cend())
        throw ErroValidacao(QStringLiteral("coluna fora do vocabulário: ") + coluna);
    return *i;
}

} // namespace CamposValidacao
