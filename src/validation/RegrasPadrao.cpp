#include "validation/RegrasPadrao.h"

#include "validation/RegrasEstatisticoEconomico.h"
#include "validation/RegrasReceita.h"

RegistroRegras RegrasPadrao()
{
    RegistroRegras registro;
    // Each family adds its registration call here, e.g. RegrasReceita::registra(registro).
    RegrasReceita::registra(registro);
    RegrasEstatisticoEconomico::registra(registro);
    return registro;
}
