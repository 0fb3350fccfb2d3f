/*
 * Returns the fixed moment when one is set, otherwise the system time; hoje follows it, so fixing
 * the clock fixes the date.
 */
#include "platform/Relogio.h"

namespace {
QDateTime& fixado()
{
    static QDateTime m;
    return m;
}
} // namespace

namespace Relogio {

QDateTime agora()
{
    return fixado().isValid() ? fixado() : QDateTime::currentDateTime();
}

QDate hoje()
{
    return agora().date();
}

void fixa(const QDateTime& momento)
{
    fixado() = momento;
}

} // namespace Relogio
