/*
 * Writes a statistical section's body. There is one values line per Itens entry, in table order,
 * each with a cell per TabelaValores row and a TOTAL, followed by one empty line. The fields are
 * named as the statistical detail's value columns, in FamiliaLancamento::Estatistica's order.
 */
#include "reports/ItensEstatisticos.h"

#include "reports/ArquivoRelatorio.h"
#include "reports/LayoutRelatorio.h"
#include "reports/NumerosRelatorio.h"
#include "reports/TabelaValores.h"

namespace {

struct Item {
    const char* rotulo; // UTF-8
    const char* campo;
};

// There are 19 entries, one per statistical value column. Reordering them reorders the file's
// lines.
constexpr Item Itens[] = {
    { "Horas Voadas", "horasVoada" },
    { "Quilômetros Voados", "quilometrosVoado" },
    { "Vôos Previstos", "vooPrevisto" },
    { "Vôos Realizados", "vooRealizado" },
    { "Vôos Extras", "vooExtra" },
    { "NUM de Pousos", "nPousos" },
    { "Consumo de Combustível", "consumoCombustivel" },
    { "Ass-Km Oferecidos", "assKmOferecido" },
    { "Pax-Km Transportados Total", "paxKmTransportadosTotal" },
    { "Pax-Km Transportados Pagos", "paxKmTransportadosPagos" },
    { "NUM de Pax. Emb. Total", "nPaxEmbTotal" },
    { "NUM de Pax. Emb. Pagos", "nPaxEmbPagos" },
    { "Ton.-Km Oferecidas", "tonKmOferecida" },
    { "Ton.-Km Utilizadas Total", "tonKmUtilizadaTotal" },
    { "Ton.-Km Utilizadas Pagas", "tonKmUtilizadaPaga" },
    { "Ton.-Km Carga Total", "tonKmCargaTotal" },
    { "Ton.-Km Correio", "tonKmCorreio" },
    { "Ton.-Km Bagagem Total", "tonKmBagagemTotal" },
    { "Ton.-Km Exces. Bagagem", "tonKmExcessBagagem" },
};

} // namespace

void GravaItensEstatisticos(ArquivoRelatorio& arquivo, const TabelaValores& valores)
{
    using namespace LayoutRelatorio;
    const FormatoNumero duasCasas = NumerosRelatorio::EscreveValorArquivo;
    const FormatoNumero simples = NumerosRelatorio::EscreveNumero;
    // &item == Itens holds only for the first entry, Horas Voadas, which uses EscreveValorArquivo.
    // Every other statistic uses EscreveNumero, so moving an entry to the front changes its
    // format.
    for (const Item& item : Itens)
        arquivo.escreve(LinhaValores(QString::fromUtf8(item.rotulo), valores, QString::fromLatin1(item.campo),
            &item == Itens ? duasCasas : simples));
    // The empty line ends the section, making 20 lines in all.
    arquivo.escreve(QString());
}
