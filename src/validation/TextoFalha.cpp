/*
 * Builds the text by appending, so an empty list leaves only the heading and the data kind.
 */
#include "validation/TextoFalha.h"

QString TextoFalha(const QString& cabecalho, const QString& dados, const QStringList& linhas)
{
    QString texto = cabecalho + QStringLiteral("\r\n\t") + dados;
    for (const auto& linha : linhas)
        texto += QStringLiteral("\r\n\t\t") + linha;
    return texto;
}
