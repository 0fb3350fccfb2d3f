/*
 * Holds run-wide values: two network codes kept as function-local statics, returned by reference
 * so the start-up can assign them, and file paths built from the program's folder.
 */
#include "shell/Sistema.h"

#include "platform/Programa.h"

#include <QDir>

namespace Sistema {

int& CodRedeDomestica()
{
    static int c = 0;
    return c;
}

int& CodRedeInternacional()
{
    static int c = 0;
    return c;
}

QString ArquivoAjuda()
{
    return QDir(Programa::pasta()).filePath(QStringLiteral("TabulorHelp.chm"));
}

QString ArquivoBancoPrograma()
{
    return QDir(Programa::pasta()).filePath(QStringLiteral("Data/Tabulor.db"));
}

} // namespace Sistema
