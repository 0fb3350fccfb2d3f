/*
 * Writes an economic section's body in one table-driven pass. Each entry of Itens pairs a label
 * with a kind, and GravaItensEconomicos turns it into one line through the LayoutRelatorio
 * builders. Numbers come from TabelaValores by field name, or from OutrasOperacionais for the
 * other-operations lines. Lines are written in the table's order, so adding, moving or removing an
 * entry changes the file layout directly.
 */
#include "reports/ItensEconomicos.h"

#include "reports/ArquivoRelatorio.h"
#include "reports/LayoutRelatorio.h"
#include "reports/NumerosRelatorio.h"
#include "reports/TabelaValores.h"

namespace {

// Titulo writes the label alone, Valor one cell per values row plus TOTAL, and Vazia an empty
// line. Receita, Despesa and TotalOutras write a line without the rows' values whose TOTAL is
// taken from OutrasOperacionais. Resultado writes a values line that is also given the other
// operations' total.
enum class Tipo { Titulo, Valor, Vazia, Receita, Despesa, TotalOutras, Resultado };

struct Item {
    const char* rotulo; // UTF-8
    Tipo tipo;
    // Left null for the kinds that read no field. fromLatin1 then yields an empty text that those
    // kinds ignore.
    const char* campo = nullptr;
};

// There are 44 entries, the line count the header promises. Each Valor field is one of
// FamiliaLancamento::Economica's value columns, and RESULTADO reads resultadoVoo a second time.
constexpr Item Itens[] = {
    { "RECEITAS DE VÔO", Tipo::Titulo },
    { "Passagens", Tipo::Valor, "passagem" },
    { "Excesso de Bagagem", Tipo::Valor, "excessoBagagem" },
    { "Carga", Tipo::Valor, "carga" },
    { "Mala Postal", Tipo::Valor, "malaPostal" },
    { "Fretamento Pax", Tipo::Valor, "fretamentoPax" },
    { "Fretamento Carga", Tipo::Valor, "fretamentoCarga" },
    { "Rede Postal Noturna", Tipo::Valor, "redePostalNoturna" },
    { "Suplementação Tarifária", Tipo::Valor, "suplementacaoTarifaria" },
    { "Outras Receitas de Vôo", Tipo::Valor, "outrasReceitaVoo" },
    { "Sub-Total das Receitas", Tipo::Valor, "totalReceita" },
    { "CUSTOS DIRETOS", Tipo::Titulo },
    { "Tripulantes Técnicos", Tipo::Valor, "tripulanteTecnico" },
    { "Comissários de Bordo", Tipo::Valor, "comissarioBordo" },
    { "Combustível", Tipo::Valor, "combustivel" },
    { "Deprec.Equips de Vôo", Tipo::Valor, "deprecEquipsVoo" },
    { "Manutenções e Revisões", Tipo::Valor, "manutencaoRevisao" },
    { "Seguros de Aeronaves", Tipo::Valor, "seguroAeronave" },
    { "Arrendamento de Aeronaves", Tipo::Valor, "arrendamentoAeronave" },
    { "Tarifas Aeroportuárias", Tipo::Valor, "tarifaAeronautica" },
    { "Tarifas Aux. Navegação", Tipo::Valor, "tarifaAuxNavegacao" },
    { "Sub-Total Custos Diretos", Tipo::Valor, "subTotalCustoDireito" },
    { "CUSTOS INDIRETOS", Tipo::Titulo },
    { "Organização Terrestre", Tipo::Valor, "organizacaoTerrestre" },
    { "Serviço de Bordo", Tipo::Valor, "servicoBordo" },
    { "Outros Custos Indiretos", Tipo::Valor, "outroCustoIndireto" },
    { "Sub-Total Custos Indiretos", Tipo::Valor, "subTotalCustoIndireito" },
    { "DESPESAS OPERACIONAIS", Tipo::Titulo },
    { "Organização Tráfego Pax", Tipo::Valor, "organizacaoTrafegoPax" },
    { "Organização Tráfego Carga", Tipo::Valor, "organizacaoTrafegoCarga" },
    { "Administração Geral", Tipo::Valor, "administracaoGeral" },
    { "Outras Despesas", Tipo::Valor, "outraDespesa" },
    { "Sub-Total Despesas Operacionais", Tipo::Valor, "subTotalDespesaOperacional" },
    { "", Tipo::Vazia },
    { "TOTAL DOS CUSTOS", Tipo::Valor, "totalCusto" },
    { "RESULTADO DE VÔO", Tipo::Valor, "resultadoVoo" },
    { "", Tipo::Vazia },
    { "OUTRAS OPERACIONAIS", Tipo::Titulo },
    { "Outras Receitas Operacionais", Tipo::Receita },
    { "Outras Despesas Operacionais", Tipo::Despesa },
    { "Total Outras Operacionais", Tipo::TotalOutras },
    { "", Tipo::Vazia },
    { "RESULTADO", Tipo::Resultado, "resultadoVoo" },
    { "", Tipo::Vazia },
};

// The TOTAL cell of an other-operations line: blank when its value is 0.
QString totalOutras(double valor)
{
    // The comparison is exact, so only a value of exactly 0 gives a blank cell. For example, 0.004
    // is still formatted and written.
    return valor == 0 ? QString() : NumerosRelatorio::FormataValorArquivo(valor);
}

} // namespace

void GravaItensEconomicos(ArquivoRelatorio& arquivo, const TabelaValores& valores, const OutrasOperacionais& outras)
{
    using namespace LayoutRelatorio;
    // Every economic number uses this one formatter, RESULTADO included.
    const FormatoNumero formato = NumerosRelatorio::EscreveValorArquivo;
    for (const Item& item : Itens) {
        // The labels are UTF-8 literals with accented letters. escreve encodes them into
        // Windows-1252, which holds these letters.
        const QString rotulo = QString::fromUtf8(item.rotulo);
        const QString campo = QString::fromLatin1(item.campo);
        switch (item.tipo) {
        case Tipo::Titulo:
            arquivo.escreve(LinhaTitulo(rotulo));
            break;
        case Tipo::Valor:
            arquivo.escreve(LinhaValores(rotulo, valores, campo, formato));
            break;
        case Tipo::Vazia:
            arquivo.escreve(QString());
            break;
        case Tipo::Receita:
            // The row count comes from valores, so the blank cells line up under the same columns
            // as the value lines above.
            arquivo.escreve(LinhaSemValores(rotulo, valores.linhas(), totalOutras(outras.receita)));
            break;
        case Tipo::Despesa:
            arquivo.escreve(LinhaSemValores(rotulo, valores.linhas(), totalOutras(outras.despesa)));
            break;
        case Tipo::TotalOutras:
            arquivo.escreve(LinhaSemValores(rotulo, valores.linhas(), totalOutras(outras.total)));
            break;
        case Tipo::Resultado:
            // outras.total is passed as the extra TOTAL amount. With the default
            // OutrasOperacionais it is 0, so outside the general total RESULTADO adds nothing to
            // resultadoVoo.
            arquivo.escreve(LinhaValores(rotulo, valores, campo, formato, outras.total));
            break;
        }
    }
}
