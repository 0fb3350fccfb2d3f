#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// Numbers as the report files write them: always the decimal comma, whatever the host's
// settings, and no thousands grouping.
namespace NumerosRelatorio {

// The number rounded to 15 significant digits, without trailing zeros or exponent: 1234.5
// gives "1234,5", -0.1 gives "-0,1", 0 gives "0". Throws std::domain_error for an infinite
// value or NaN.
QString TextoNumero(double valor);

// "#0.00;(#0.00)": the 15-digit text rounded to two decimals, a half away from zero; a value
// below zero in parentheses without its sign (-0.001 gives "(0,00)"). Throws as TextoNumero.
QString FormataValorArquivo(double valor);

// The two forms above written into a buffer of TamanhoTexto characters, for the value cells;
// they return the text's length.
inline constexpr int TamanhoTexto = 700;
int EscreveNumero(double valor, char* destino);
int EscreveValorArquivo(double valor, char* destino);

// A stored value as a number: null stays without value; a whole or real number is taken as it
// is. Throws std::invalid_argument for anything else (a text the column should not hold).
std::optional<double> Numero(const QVariant& valor);

// A value without value counts as 0.
inline double TrataNulo(const std::optional<double>& valor)
{
    return valor.value_or(0.0);
}

} // namespace NumerosRelatorio
