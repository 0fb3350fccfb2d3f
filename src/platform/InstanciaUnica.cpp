#include "platform/InstanciaUnica.h"

#include <QDir>

InstanciaUnica::InstanciaUnica(const QString& arquivoTrava)
    : m_trava(std::make_unique<QLockFile>(arquivoTrava.isEmpty() ? travaPadrao() : arquivoTrava))
{
    // A lock whose process is gone is taken over; a live one never goes stale.
    m_trava->setStaleLockTime(0);
}

bool InstanciaUnica::adquire()
{
    return m_trava->isLocked() || m_trava->tryLock(0);
}

QString InstanciaUnica::travaPadrao()
{
    return QDir::temp().filePath(QStringLiteral("tabulor.lock"));
}
