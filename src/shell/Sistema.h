#pragma once

#include <QString>

// What the start-up initialisation sets for the whole run.
namespace Sistema {

// Codes of the networks "DOMÉSTICA" and "INTERNACIONAL"; 0 until read.
int& CodRedeDomestica();
int& CodRedeInternacional();

// The help file beside the program, "TabulorHelp.chm".
QString ArquivoAjuda();
// The database file, Data/Tabulor.db beside the program.
QString ArquivoBancoPrograma();

} // namespace Sistema
