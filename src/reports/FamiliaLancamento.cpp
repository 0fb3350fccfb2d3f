/*
 * Defines the two entry families that the report queries read, economic and statistical. Each is a
 * function-local static built on its first call and returned by reference, so a caller may hold
 * the reference for the program's life. A family names a header table, the header's key, the
 * detail table, the detail's column holding that key, and the detail's numeric columns. Those
 * columns are listed in the order the report lines use.
 */
#include "reports/FamiliaLancamento.h"

const FamiliaLancamento& FamiliaLancamento::Economica()
{
    // There are 31 value columns, from passagem through the subtotals and totalCusto to
    // resultadoVoo. They follow the order of the value lines in ItensEconomicos. Here the header
    // key and the detail's key column have different names.
    static const FamiliaLancamento f { QStringLiteral("dadoEconomico_Cabecalho"), QStringLiteral("codDadosEconomico"),
        QStringLiteral("dadoEconomicoDetalhe"), QStringLiteral("codDadoEconomicoFK"),
        { QStringLiteral("passagem"), QStringLiteral("excessoBagagem"), QStringLiteral("carga"),
            QStringLiteral("malaPostal"), QStringLiteral("fretamentoPax"), QStringLiteral("fretamentoCarga"),
            QStringLiteral("redePostalNoturna"), QStringLiteral("suplementacaoTarifaria"),
            QStringLiteral("outrasReceitaVoo"), QStringLiteral("totalReceita"), QStringLiteral("tripulanteTecnico"),
            QStringLiteral("comissarioBordo"), QStringLiteral("combustivel"), QStringLiteral("deprecEquipsVoo"),
            QStringLiteral("manutencaoRevisao"), QStringLiteral("seguroAeronave"),
            QStringLiteral("arrendamentoAeronave"), QStringLiteral("tarifaAeronautica"),
            QStringLiteral("tarifaAuxNavegacao"), QStringLiteral("subTotalCustoDireito"),
            QStringLiteral("organizacaoTerrestre"), QStringLiteral("servicoBordo"),
            QStringLiteral("outroCustoIndireto"), QStringLiteral("subTotalCustoIndireito"),
            QStringLiteral("organizacaoTrafegoPax"), QStringLiteral("organizacaoTrafegoCarga"),
            QStringLiteral("administracaoGeral"), QStringLiteral("outraDespesa"),
            QStringLiteral("subTotalDespesaOperacional"), QStringLiteral("totalCusto"),
            QStringLiteral("resultadoVoo") } };
    // Every call returns the same object, so its address can serve as a family's identity.
    return f;
}

const FamiliaLancamento& FamiliaLancamento::Estatistica()
{
    // Both the header and the detail use codDadoEstatistico as the key column. The 19 value
    // columns match the 19 statistical report lines one to one, starting with horasVoada.
    static const FamiliaLancamento f { QStringLiteral("dadoEstatisticoCabecalho"), QStringLiteral("codDadoEstatistico"),
        QStringLiteral("dadosEstatisticoDetalhe"), QStringLiteral("codDadoEstatistico"),
        { QStringLiteral("horasVoada"), QStringLiteral("quilometrosVoado"), QStringLiteral("vooPrevisto"),
            QStringLiteral("vooRealizado"), QStringLiteral("vooExtra"), QStringLiteral("nPousos"),
            QStringLiteral("consumoCombustivel"), QStringLiteral("assKmOferecido"),
            QStringLiteral("paxKmTransportadosTotal"), QStringLiteral("paxKmTransportadosPagos"),
            QStringLiteral("nPaxEmbTotal"), QStringLiteral("nPaxEmbPagos"), QStringLiteral("tonKmOferecida"),
            QStringLiteral("tonKmUtilizadaTotal"), QStringLiteral("tonKmUtilizadaPaga"),
            QStringLiteral("tonKmCargaTotal"), QStringLiteral("tonKmCorreio"), QStringLiteral("tonKmBagagemTotal"),
            QStringLiteral("tonKmExcessBagagem") } };
    return f;
}
