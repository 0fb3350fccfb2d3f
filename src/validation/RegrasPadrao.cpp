#include "validation/RegrasPadrao.h"

#include "validation/RegrasConsistencia.h"

RegistroRegras RegrasPadrao()
{
    RegistroRegras registro;
    // Each family adds its registration call here, e.g. RegrasReceita::registra(registro).
    RegrasConsistencia::registra(registro);
    return registro;
}
