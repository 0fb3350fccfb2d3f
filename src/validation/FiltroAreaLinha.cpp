/*
 * Builds a row's area-and-line look-up condition from its key.
 */
#include "validation/FiltroAreaLinha.h"

#include "shell/Sistema.h"
#include "validation/ChaveLinha.h"

FiltroAreaLinha FiltroAreaLinha::daChave(const ChaveLinha& chave)
{
    // On the domestic network the filter is Null, whatever area or line is stored.
    if (chave.codRede == Sistema::CodRedeDomestica())
        return {};
    return { chave.codArea, chave.codLinha };
}
