#pragma once

#include "shell/Sistema.h"
#include "support/AmbienteTeste.h"

// A database in the current layout, with the program knowing networks 1 (domestic) and 2
// (international) as the start-up would have read them.
class TesteComRedes : public TesteComBanco {
protected:
    void SetUp() override
    {
        amb.atualizaEsquema();
        Sistema::CodRedeDomestica() = 1;
        Sistema::CodRedeInternacional() = 2;
    }
    void TearDown() override
    {
        Sistema::CodRedeDomestica() = 0;
        Sistema::CodRedeInternacional() = 0;
    }
};
