/*
 * Converts between QString and Windows-1252 one UTF-16 unit per byte, using one table for bytes
 * 0x80..0x9F both ways: byteDe searches it for a character, and decodifica indexes it by byte.
 */
#include "platform/Windows1252.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {
// Code points of bytes 0x80..0x9F; 0 where the code page leaves the byte undefined, which then
// stands for the code point of its own value.
constexpr std::array<char16_t, 32> Faixa80 = { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
    0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };

// Gives the byte of one UTF-16 unit, or nothing: ASCII and 0xA0..0xFF stand for themselves, a code
// point in 0x80..0x9F only when its own table entry is 0, and anything else is found by searching
// the table, its index added to 0x80.
inline std::optional<char> byteDe(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    if (u < 0xA0 && Faixa80[u - 0x80] == 0)
        return static_cast<char>(u);
    const auto achado = std::find(Faixa80.begin(), Faixa80.end(), u);
    if (achado == Faixa80.end())
        return std::nullopt;
    return static_cast<char>(0x80 + (achado - Faixa80.begin()));
}
} // namespace

namespace Windows1252 {

bool codifica(const QString& texto, QByteArray& saida, QChar* primeiroInvalido)
{
    // Sized at one byte per unit up front and filled through a raw pointer; on failure it is
    // cleared, so a caller never gets a partial encoding, and primeiroInvalido gets only the
    // failing unit, one half of a pair.
    saida.resize(texto.size());
    char* destino = saida.data();
    for (QChar c : texto) {
        const auto b = byteDe(c.unicode());
        if (!b) {
            saida.clear();
            if (primeiroInvalido)
                *primeiroInvalido = c;
            return false;
        }
        *destino++ = *b;
    }
    return true;
}

QString decodifica(const QByteArray& bytes)
{
    QString texto;
    texto.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F && Faixa80[u - 0x80] != 0)
            texto.append(QChar(Faixa80[u - 0x80]));
        else
            texto.append(QChar(u));
    }
    return texto;
}

QString caractereInvalido(const QString& texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (byteDe(texto[i].unicode()))
            continue;
        // A pair is returned whole so the message shows the real character; a lone half is
        // returned alone.
        const bool par = texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate();
        return texto.mid(i, par ? 2 : 1);
    }
    return {};
}

} // namespace Windows1252
