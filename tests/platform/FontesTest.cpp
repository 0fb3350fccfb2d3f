#include "platform/Fontes.h"
#include "support/QtGtest.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// The test program substitutes at start-up, as the program does: each Windows face the screens
// and printouts name is drawn with the face of its widths.
TEST(Fontes, WindowsFacesAreDrawnWithFacesOfTheirWidths)
{
    const struct {
        const char* pedida;
        const char* desenhada;
    } casos[] = {
        { "Arial", "Liberation Sans" },
        { "MS Sans Serif", "Liberation Sans" },
        { "Verdana", "DejaVu Sans" },
        { "Courier New", "Liberation Mono" },
        { "Courier", "Liberation Mono" },
    };
    const QString texto = QStringLiteral("Arrendamento de Aeronaves 4012860,00");
    for (const auto& c : casos) {
        const QString desenhada = QString::fromLatin1(c.desenhada);
        if (!QFontDatabase::hasFamily(desenhada))
            GTEST_SKIP() << c.desenhada << " is not installed (scripts/dependencias.sh installs it)";
        QFont pedida(QString::fromLatin1(c.pedida));
        pedida.setPointSizeF(8.25);
        QFont esperada(desenhada);
        esperada.setPointSizeF(8.25);
        EXPECT_EQ(QFontInfo(pedida).family(), desenhada) << c.pedida;
        EXPECT_EQ(QFontMetrics(pedida).horizontalAdvance(texto), QFontMetrics(esperada).horizontalAdvance(texto))
            << c.pedida;
    }
}

} // namespace
