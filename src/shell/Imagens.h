#pragma once

// Makes the program's pictures (":/imagens/...") available; the screens call it before they
// load one. Safe to call more than once.
void CarregaImagens();
