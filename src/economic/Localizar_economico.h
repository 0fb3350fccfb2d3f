#pragma once

#include "entry/LocalizarLancamento.h"

class EntradaDados;

// "Localizar dados econômicos": the search dialog of the economic screen.
class Localizar_economico : public LocalizarLancamento {
    Q_OBJECT
public:
    explicit Localizar_economico(EntradaDados& tela);
};
