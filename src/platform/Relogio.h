#pragma once

#include <QDateTime>

// The program's clock; tests fix it.
namespace Relogio {

QDateTime agora();
QDate hoje();
// An invalid date-time gives the system clock back.
void fixa(const QDateTime& momento);

} // namespace Relogio
