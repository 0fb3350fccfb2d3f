/*
 * Registers, for each Windows face in the table, the faces Qt tries in order when that face is not
 * installed.
 */
#include "platform/Fontes.h"

#include <QFont>
#include <QStringList>

namespace Fontes {

void substituiAusentes()
{
    const QString sans = QStringLiteral("Liberation Sans");
    const QString mono = QStringLiteral("Liberation Mono");
    const struct {
        const char* nome;
        QStringList substitutas;
    } tabela[] = {
        { "Arial", { sans } },
        { "MS Sans Serif", { sans } },
        { "Verdana", { QStringLiteral("DejaVu Sans"), sans } },
        { "Courier New", { mono } },
        { "Courier", { mono } },
    };
    // Substitutions go into Qt's process-wide table, so they apply to any QFont asking for one of
    // these faces.
    for (const auto& t : tabela)
        QFont::insertSubstitutions(QString::fromLatin1(t.nome), t.substitutas);
}

} // namespace Fontes
