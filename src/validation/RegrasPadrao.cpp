/*
 * Builds the run's registry: the revenue, statistical-to-economic and consistency families
 * register into one RegistroRegras, in that order, and it is returned.
 */
#include "validation/RegrasPadrao.h"

#include "validation/RegrasConsistencia.h"
#include "validation/RegrasEstatisticoEconomico.h"
#include "validation/RegrasReceita.h"

RegistroRegras RegrasPadrao()
{
    RegistroRegras registro;
    RegrasReceita::registra(registro);
    RegrasEstatisticoEconomico::registra(registro);
    RegrasConsistencia::registra(registro);
    return registro;
}
