/*
 * Keeps the program folder and the end action in function-local statics that replacements override
 * until reset.
 */
#include "platform/Programa.h"

#include <QCoreApplication>
#include <cstdlib>

namespace {
QString& pastaDefinida()
{
    static QString pasta;
    return pasta;
}
std::function<void(int)>& encerramentoDefinido()
{
    static std::function<void(int)> f;
    return f;
}
} // namespace

namespace Programa {

QString pasta()
{
    // An empty setting means none, so definePasta with an empty string brings back the
    // executable's folder.
    if (!pastaDefinida().isEmpty())
        return pastaDefinida();
    return QCoreApplication::applicationDirPath();
}

void definePasta(const QString& p)
{
    pastaDefinida() = p;
}

void encerra(int codigo)
{
    // std::_Exit ends without running atexit handlers or static destructors.
    if (encerramentoDefinido())
        encerramentoDefinido()(codigo);
    // The replacement must not return; if it does, end anyway.
    std::_Exit(codigo);
}

void defineEncerramento(std::function<void(int)> f)
{
    encerramentoDefinido() = std::move(f);
}

} // namespace Programa
