/*
 * Holds a pair of column names and their joint description. The description is built once, in the
 * constructor, and the values are read on demand from a LinhaDados row.
 */
#include "validation/ParContas.h"

#include "validation/CamposValidacao.h"
#include "validation/LinhaDados.h"

ParContas::ParContas(const QString& primeira, const QString& segunda)
    : primeira(primeira)
    , segunda(segunda)
    , nomes(CamposValidacao::Descricao(primeira) + QStringLiteral(" e ") + CamposValidacao::Descricao(segunda))
{
}

double ParContas::valorPrimeira(const LinhaDados& linha) const
{
    // Goes through LinhaDados::numero, so a Null, a non-numeric text or a missing column throws.
    return linha.numero(primeira);
}

double ParContas::valorSegunda(const LinhaDados& linha) const
{
    return linha.numero(segunda);
}
