#pragma once

#include "entry/LocalizarLancamento.h"

class Estatisticos;

// "Localizar dados estatísticos": the search dialog of the statistical screen.
class Localizar_estatistico : public LocalizarLancamento {
    Q_OBJECT
public:
    explicit Localizar_estatistico(Estatisticos& tela);
};
