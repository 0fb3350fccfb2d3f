/*
 * Formats result lines and picks the end message's icon: information only for an approved run, and
 * critical for a rejected, inconsistent or failed one.
 */
#include "validation/ResultadoValidacao.h"

#include "shell/Global.h"
#include "validation/VocabularioRegras.h"

QString MontaLinhaLista(int codigo, const ResultadoRegra& resultado)
{
    return CompletaDireita(VocabularioRegras::TituloRegra(codigo), 75, QStringLiteral("."))
        + (resultado.erro ? QStringLiteral("ERRO") : QStringLiteral("OK"));
}

Mensagem::Icone ResultadoValidacao::icone() const
{
    return desfecho == Desfecho::Aprovada ? Mensagem::Icone::Informacao : Mensagem::Icone::Critico;
}
