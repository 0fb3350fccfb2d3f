/*
 * "Cadastro de Área": a TelaRegistroSimples bound to MembroRegistro::areas().
 */
#pragma once

#include "registries/TelaRegistroSimples.h"

// "Cadastro de Área".
class Area : public TelaRegistroSimples {
    Q_OBJECT
public:
    explicit Area(QWidget* pai = nullptr)
        : TelaRegistroSimples(MembroRegistro::areas(), pai)
    {
    }
};
