/*
 * Checks the two number texts of the report files and the conversions of database values.
 * FormataValorArquivo gives two decimals after a comma and parentheses for negatives; it rounds
 * half away from zero the 15-significant-digit text of the value. TextoNumero gives up to 15
 * significant digits, with trailing zeros dropped and a minus sign, never an exponent.
 */
#include "reports/NumerosRelatorio.h"
#include "support/QtGtest.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using namespace NumerosRelatorio;

namespace {

struct Caso {
    double valor;
    const char* texto;
};

TEST(NumerosRelatorioTest, ValueFormatWithDecimalCommaAndParentheses)
{
    // Negative zero prints 0,00, yet -0.001 prints (0,00): the sign comes from the value before
    // rounding. 0.125 rounds up to 0,13.
    const Caso casos[] = {
        { 0, "0,00" },
        { -0.0, "0,00" },
        { 1234.5, "1234,50" },
        { -1234.5, "(1234,50)" },
        { -2, "(2,00)" },
        { 0.125, "0,13" },
        { -0.125, "(0,13)" },
        { -0.001, "(0,00)" },
        { 0.004999, "0,00" },
        { 0.995, "1,00" },
        { 999.995, "1000,00" },
        { -99.999, "(100,00)" },
        // Rounded as their 15-digit texts read, not as their binary values lie.
        { 1.005, "1,01" },
        { 2.675, "2,68" },
        { 1.004 + 1.004, "2,01" },
        { 1234567.891, "1234567,89" },
        { 1e21, "1000000000000000000000,00" },
        { 0.1 + 0.2, "0,30" },
        // Whole numbers and cents, as most cells hold them.
        { 1234.56, "1234,56" },
        { -0.05, "(0,05)" },
        { 0.07, "0,07" },
        { 7, "7,00" },
        { 99999999999.99, "99999999999,99" },
        { 12345678901234.5, "12345678901234,50" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(FormataValorArquivo(c.valor), QString::fromLatin1(c.texto));
    }
}

TEST(NumerosRelatorioTest, NumberTextHasFifteenSignificantDigits)
{
    // 123456789012345678 keeps 15 significant digits, 123456789012346, and fills the rest with
    // zeros; 1/3 gives 15 digits after the comma.
    const Caso casos[] = {
        { 0, "0" },
        { 1234, "1234" },
        { -5, "-5" },
        { 1234.5, "1234,5" },
        { -0.1, "-0,1" },
        { 0.1 + 0.2, "0,3" },
        { 0.00001, "0,00001" },
        { 123456789012345678.0, "123456789012346000" },
        { 1.0 / 3.0, "0,333333333333333" },
        { 2.5, "2,5" },
        { -0.05, "-0,05" },
        { 1234.56, "1234,56" },
        { 0.07, "0,07" },
        { 1000000, "1000000" },
        { 12345678901234.5, "12345678901234,5" },
        { 1234567890123456.0, "1234567890123460" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(TextoNumero(c.valor), QString::fromLatin1(c.texto));
    }
}

TEST(NumerosRelatorioTest, NoNumberIsAnError)
{
    // Infinity and NaN throw std::domain_error. Numero turns a null QVariant into std::nullopt and
    // an integer or double into a double, but throws on text. TrataNulo reads null as 0.
    EXPECT_THROW(FormataValorArquivo(std::numeric_limits<double>::infinity()), std::domain_error);
    EXPECT_THROW(TextoNumero(std::numeric_limits<double>::quiet_NaN()), std::domain_error);
    EXPECT_EQ(Numero(QVariant()), std::nullopt);
    EXPECT_EQ(Numero(QVariant::fromValue<qint64>(7)), 7.0);
    EXPECT_EQ(Numero(QVariant(2.5)), 2.5);
    EXPECT_THROW(Numero(QVariant(QStringLiteral("12,5"))), std::invalid_argument);
    EXPECT_EQ(TrataNulo(std::nullopt), 0.0);
}

} // namespace
