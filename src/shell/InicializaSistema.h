#pragma once

// The start-up initialisation: the database path for every connection and the codes of the
// networks "DOMÉSTICA" and "INTERNACIONAL" (any letter case; of several matching rows the last
// one read wins). A file that cannot be read, or a network missing, shows "Não foi possível
// carregar o sistema." and ends the program.
void InicializaSistema();
