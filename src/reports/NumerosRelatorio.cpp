#include "reports/NumerosRelatorio.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace NumerosRelatorio {
namespace {

// A number's absolute value as decimal digits, cut to 15 significant digits, in buffers of their
// own (a double's integer part has at most 309 digits, its fraction at most 323 zeros before the
// digits): every value cell of a report goes through here.
struct Decimal {
    char inteira[320];
    int nInteira = 0;
    char fracao[352]; // without trailing zeros
    int nFracao = 0;
};

// The digits of a whole number of hundredths: the value has at most two decimals.
void centesimos(long long k, Decimal& d)
{
    char texto[24] = {};
    const auto fim = std::to_chars(texto, texto + sizeof texto, k < 0 ? -k : k);
    const int n = int(fim.ptr - texto);
    d.nInteira = 0;
    if (n <= 2)
        d.inteira[d.nInteira++] = '0';
    for (int i = 0; i < n - 2; ++i)
        d.inteira[d.nInteira++] = texto[i];
    d.fracao[0] = n >= 2 ? texto[n - 2] : '0';
    d.fracao[1] = texto[n - 1];
    d.nFracao = 2;
    while (d.nFracao > 0 && d.fracao[d.nFracao - 1] == '0')
        --d.nFracao;
}

void decimal15(double valor, Decimal& d)
{
    if (!std::isfinite(valor))
        throw std::domain_error("valor não finito");
    // Most values are whole or in cents: when the value is the double nearest to a number of
    // hundredths of at most 15 digits, those digits are its 15-digit text.
    if (std::fabs(valor) < 1e13) {
        const double k = std::nearbyint(valor * 100);
        if (k / 100 == valor) {
            centesimos((long long)k, d);
            return;
        }
    }
    // "d.dddddddddddddde+XX": fifteen significant digits, written the same under every locale.
    char texto[32];
    const auto fim = std::to_chars(texto, texto + sizeof texto, std::fabs(valor), std::chars_format::scientific, 14);
    char digitos[15];
    int n = 0;
    const char* p = texto;
    digitos[n++] = *p++;
    for (++p; *p != 'e'; ++p)
        digitos[n++] = *p;
    ++p;
    if (*p == '+')
        ++p;
    int expoente = 0;
    std::from_chars(p, fim.ptr, expoente);
    while (n > 1 && digitos[n - 1] == '0')
        --n;

    d.nInteira = 0;
    d.nFracao = 0;
    auto inteira = [&d](char c) { d.inteira[d.nInteira++] = c; };
    auto fracao = [&d](char c) { d.fracao[d.nFracao++] = c; };
    if (n == 1 && digitos[0] == '0') {
        inteira('0');
    } else if (expoente < 0) {
        inteira('0');
        for (int i = 0; i < -expoente - 1; ++i)
            fracao('0');
        for (int i = 0; i < n; ++i)
            fracao(digitos[i]);
    } else {
        for (int i = 0; i <= expoente; ++i)
            inteira(i < n ? digitos[i] : '0');
        for (int i = expoente + 1; i < n; ++i)
            fracao(digitos[i]);
    }
}

} // namespace

int EscreveNumero(double valor, char* destino)
{
    Decimal d;
    decimal15(valor, d);
    int n = 0;
    if (valor < 0 && !(d.nInteira == 1 && d.inteira[0] == '0' && d.nFracao == 0))
        destino[n++] = '-';
    for (int i = 0; i < d.nInteira; ++i)
        destino[n++] = d.inteira[i];
    if (d.nFracao > 0) {
        destino[n++] = ',';
        for (int i = 0; i < d.nFracao; ++i)
            destino[n++] = d.fracao[i];
    }
    return n;
}

int EscreveValorArquivo(double valor, char* destino)
{
    Decimal d;
    decimal15(valor, d);
    // Room in front for a carry and the parenthesis.
    char t[sizeof d.inteira + 6];
    char* digitos = t + 2;
    int n = 0;
    for (int i = 0; i < d.nInteira; ++i)
        digitos[n++] = d.inteira[i];
    for (int i = 0; i < 2; ++i)
        digitos[n++] = i < d.nFracao ? d.fracao[i] : '0';
    if (d.nFracao > 2 && d.fracao[2] >= '5') {
        int i = n;
        while (i > 0 && digitos[i - 1] == '9')
            digitos[--i] = '0';
        if (i == 0) {
            *--digitos = '1';
            ++n;
        } else {
            ++digitos[i - 1];
        }
    }
    // The comma goes before the last two digits.
    digitos[n] = digitos[n - 1];
    digitos[n - 1] = digitos[n - 2];
    digitos[n - 2] = ',';
    ++n;
    if (valor < 0) {
        *--digitos = '(';
        digitos[n + 1] = ')';
        n += 2;
    }
    std::memcpy(destino, digitos, n);
    return n;
}

QString TextoNumero(double valor)
{
    char texto[TamanhoTexto];
    return QString::fromLatin1(texto, EscreveNumero(valor, texto));
}

QString FormataValorArquivo(double valor)
{
    char texto[TamanhoTexto];
    return QString::fromLatin1(texto, EscreveValorArquivo(valor, texto));
}

std::optional<double> Numero(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return std::nullopt;
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
        return valor.toDouble();
    default:
        throw std::invalid_argument("valor não numérico: " + valor.toString().toStdString());
    }
}

} // namespace NumerosRelatorio
