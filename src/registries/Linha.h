/*
 * The lines' registry screen: the shared one-field screen given the lines' member.
 */
#pragma once

#include "registries/TelaRegistroSimples.h"

// "Cadastro de Linha".
class Linha : public TelaRegistroSimples {
    Q_OBJECT
public:
    explicit Linha(QWidget* pai = nullptr)
        : TelaRegistroSimples(MembroRegistro::linhas(), pai)
    {
    }
};
