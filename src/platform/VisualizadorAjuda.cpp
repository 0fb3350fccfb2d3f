/*
 * Opens a help file with the xchm viewer, either through the launcher set by defineLancador or as
 * a detached process; the launcher lives in one function-local static, empty until a test sets it.
 */
#include "platform/VisualizadorAjuda.h"

#include <QFileInfo>
#include <QProcess>

namespace {
VisualizadorAjuda::Lancador& lancadorAtual()
{
    static VisualizadorAjuda::Lancador l;
    return l;
}
} // namespace

namespace VisualizadorAjuda {

void abre(const QString& arquivo, std::optional<int> contexto)
{
    QString caminho = arquivo;
    // Only the part before the first ">" names the file: "ajuda.chm>principal" becomes
    // "ajuda.chm".
    const int janela = caminho.indexOf(u'>');
    if (janela >= 0)
        caminho = caminho.left(janela);
    // A missing help file is not reported: the viewer would open on nothing and complain.
    if (!QFileInfo(caminho).isFile())
        return;
    QStringList argumentos;
    if (contexto)
        argumentos << QStringLiteral("--contextid=%1").arg(*contexto);
    argumentos << caminho;
    if (lancadorAtual()) {
        lancadorAtual()(QStringLiteral("xchm"), argumentos);
        return;
    }
    QProcess::startDetached(QStringLiteral("xchm"), argumentos);
}

void defineLancador(Lancador lancador)
{
    lancadorAtual() = std::move(lancador);
}

} // namespace VisualizadorAjuda
