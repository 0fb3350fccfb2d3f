/*
 * Opens help through VisualizadorAjuda. Show joins the file and window name as "file>pane", and
 * MostraAjuda uses the shared object with the program's help file.
 */
#include "shell/vbhelp.h"

#include "platform/VisualizadorAjuda.h"
#include "shell/Sistema.h"

void vbhelp::Show(const QString& NewFile, const QString& WindowPane, std::optional<int> ContextID)
{
    QString arquivo = NewFile;
    // With an empty pane, the file name is passed on untrimmed.
    if (!WindowPane.isEmpty())
        arquivo = NewFile.trimmed() + u'>' + WindowPane.trimmed();
    VisualizadorAjuda::abre(arquivo, ContextID);
}

vbhelp& Ajuda()
{
    static vbhelp a;
    return a;
}

void MostraAjuda(int contexto)
{
    Ajuda().Show(Sistema::ArquivoAjuda(), QStringLiteral("TabulorHelp"), contexto);
}
