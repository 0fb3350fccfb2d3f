#include "reports/NumerosRelatorio.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace NumerosRelatorio {
namespace {

// A number's absolute value as decimal digits, cut to 15 significant digits.
struct Decimal {
    std::string inteira = "0";
    std::string fracao; // without trailing zeros
};

Decimal decimal15(double valor)
{
    if (!std::isfinite(valor))
        throw std::domain_error("valor não finito");
    // "d.dddddddddddddde+XX": fifteen significant digits, written the same under every locale.
    char texto[64];
    const auto fim = std::to_chars(texto, texto + sizeof texto, std::fabs(valor), std::chars_format::scientific, 14);
    const std::string s(texto, fim.ptr);
    const auto e = s.find('e');
    std::string digitos = s.substr(0, 1) + s.substr(2, e - 2);
    const int expoente = std::stoi(s.substr(e + 1));
    while (digitos.size() > 1 && digitos.back() == '0')
        digitos.pop_back();

    Decimal d;
    if (digitos == "0")
        return d;
    if (expoente < 0) {
        d.fracao = std::string(-expoente - 1, '0') + digitos;
    } else if (digitos.size() <= size_t(expoente) + 1) {
        d.inteira = digitos + std::string(expoente + 1 - digitos.size(), '0');
    } else {
        d.inteira = digitos.substr(0, expoente + 1);
        d.fracao = digitos.substr(expoente + 1);
    }
    return d;
}

} // namespace

QString TextoNumero(double valor)
{
    const Decimal d = decimal15(valor);
    std::string t = d.inteira;
    if (!d.fracao.empty())
        t += ',' + d.fracao;
    if (valor < 0 && t != "0")
        t.insert(0, 1, '-');
    return QString::fromLatin1(t);
}

QString FormataValorArquivo(double valor)
{
    const Decimal d = decimal15(valor);
    const bool sobe = d.fracao.size() > 2 && d.fracao[2] >= '5';
    std::string digitos = d.inteira + (d.fracao + "00").substr(0, 2);
    if (sobe) {
        auto i = digitos.size();
        while (i > 0 && digitos[i - 1] == '9')
            digitos[--i] = '0';
        if (i == 0)
            digitos.insert(0, 1, '1');
        else
            ++digitos[i - 1];
    }
    const std::string t = digitos.substr(0, digitos.size() - 2) + ',' + digitos.substr(digitos.size() - 2);
    return QString::fromLatin1(valor < 0 ? '(' + t + ')' : t);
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
