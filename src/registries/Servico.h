#pragma once

#include "registries/TelaRegistroSimples.h"

// "Cadastro de Serviço".
class Servico : public TelaRegistroSimples {
    Q_OBJECT
public:
    explicit Servico(QWidget* pai = nullptr)
        : TelaRegistroSimples(MembroRegistro::servicos(), pai)
    {
    }
};
