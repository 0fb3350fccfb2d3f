#pragma once

class ArquivoRelatorio;
class TabelaValores;

// The 19 item lines of a statistical section's body and the empty line after them: one cell per
// row of the values (fields named as the detail's columns) and a TOTAL cell. "Horas Voadas" takes
// two decimals, the other items their plain number text ("1234", "-5", "2,5").
void GravaItensEstatisticos(ArquivoRelatorio& arquivo, const TabelaValores& valores);
