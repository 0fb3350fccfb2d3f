#include "validation/RegrasPadrao.h"

RegistroRegras RegrasPadrao()
{
    RegistroRegras registro;
    // Each family adds its registration call here, e.g. RegrasReceita::registra(registro).
    return registro;
}
