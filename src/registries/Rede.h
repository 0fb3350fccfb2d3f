#pragma once

#include "registries/TelaRegistroSimples.h"

// "Cadastro de Rede". No menu opens it: the networks come with the database.
class Rede : public TelaRegistroSimples {
    Q_OBJECT
public:
    explicit Rede(QWidget* pai = nullptr)
        : TelaRegistroSimples(MembroRegistro::redes(), pai)
    {
    }
};
