#pragma once

class ArquivoRelatorio;
class TabelaValores;

// The company's other operating results of the month; all 0 outside the general total.
struct OutrasOperacionais {
    double receita = 0;
    double despesa = 0;
    double total = 0;
};

// The 44 lines of an economic section's body, from "RECEITAS DE VÔO" to "RESULTADO" and the
// empty line after it: one cell per row of the values (fields named as the detail's columns)
// and a TOTAL cell. The other operating results fill the TOTAL cells of "OUTRAS OPERACIONAIS"
// (blank for 0) and add their total to that of "RESULTADO".
void GravaItensEconomicos(
    ArquivoRelatorio& arquivo, const TabelaValores& valores, const OutrasOperacionais& outras = {});
