/*
 * The search dialog for the statistical screen: LocalizarLancamento with its own title, bound to
 * the given screen.
 */
#include "statistical/Localizar_estatistico.h"

#include "statistical/Estatisticos.h"

Localizar_estatistico::Localizar_estatistico(Estatisticos& tela)
    : LocalizarLancamento(tela, QStringLiteral("Localizar dados estatísticos"))
{
}
