/*
 * Creates the generic entry search dialog with the economic title.
 */
#include "economic/Localizar_economico.h"

#include "economic/EntradaDados.h"

Localizar_economico::Localizar_economico(EntradaDados& tela)
    : LocalizarLancamento(tela, QStringLiteral("Localizar dados econômicos"))
{
}
