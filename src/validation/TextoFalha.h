#pragma once

#include <QString>
#include <QStringList>

// The failure text of a rule as the problem detail shows it: the family's heading (ending in a
// colon and a blank), then on a line of its own, one tab in, the kind of data ("Dados
// Econômicos" or "Dados Estatísticos"), then each line naming accounts, two tabs in. Lines are
// joined by CR LF and nothing follows the last one.
QString TextoFalha(const QString& cabecalho, const QString& dados, const QStringList& linhas);

// The kind of data of the statistical rows' texts.
inline QString DadosEstatisticos()
{
    return QStringLiteral("Dados Estatísticos");
}
