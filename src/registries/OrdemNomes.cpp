/*
 * Compares names with one Brazilian Portuguese collator, case-insensitive, built on the first call
 * and reused after.
 */
#include "registries/OrdemNomes.h"

#include <QCollator>

namespace OrdemNomes {

int compara(const QString& a, const QString& b)
{
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

} // namespace OrdemNomes
