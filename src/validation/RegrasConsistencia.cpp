/*
 * Registers the three statistical consistency families into one registry, presence first, then
 * comparison, then baggage, each adding its own codes.
 */
#include "validation/RegrasConsistencia.h"

#include "validation/RegrasBagagem.h"
#include "validation/RegrasComparacao.h"
#include "validation/RegrasPresenca.h"

namespace RegrasConsistencia {

void registra(RegistroRegras& registro)
{
    RegrasPresenca::registra(registro);
    RegrasComparacao::registra(registro);
    RegrasBagagem::registra(registro);
}

} // namespace RegrasConsistencia
