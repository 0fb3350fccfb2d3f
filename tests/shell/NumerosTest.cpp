/*
 * Pins the number and month helpers used with Portuguese text. LeNumero reads a comma decimal with
 * an optional dot thousands separator. FormataDecimal and FormataInteiro write numbers without
 * grouping and without a negative zero, and TrocaVirgulaPorPonto turns the comma into a point for
 * SQL. The month functions convert, validate and widen MM/YYYY text. The string overloads of the
 * formatters return an empty string for blank text and throw std::invalid_argument on text such as
 * 1.5 or 15.00.
 */
#include "shell/Numeros.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct CasoNumero {
    const char* texto;
    std::optional<double> valor;
};

TEST(NumerosTest, ReadsPortugueseNumbersWithTheirThousandsSeparatorInPlace)
{
    // A dot is accepted only as a thousands separator: 1.500 and 12.345.678,9 are read, while 1.5,
    // 12.34, 1234.567 and 0.500 are refused. Spaces are trimmed at the ends only, and a lone sign,
    // comma or blank gives no number.
    const CasoNumero casos[] = {
        { "10,5", 10.5 },
        { "1234,50", 1234.5 },
        { "-5,00", -5 },
        { "+7", 7 },
        { " 42 ", 42 },
        { ",5", 0.5 },
        { "5,", 5 },
        { "1.500", 1500 },
        { "1.234,5", 1234.5 },
        { "12.345.678,9", 12345678.9 },
        { "1.5", std::nullopt },
        { "12.34", std::nullopt },
        { "1234.567", std::nullopt },
        { "0.500", std::nullopt },
        { "1,2,3", std::nullopt },
        { "1 000", std::nullopt },
        { "abc", std::nullopt },
        { "-", std::nullopt },
        { ",", std::nullopt },
        { "", std::nullopt },
        { "   ", std::nullopt },
        { "1e5", std::nullopt },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto v = LeNumero(QString::fromUtf8(c.texto));
        ASSERT_EQ(v.has_value(), c.valor.has_value());
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.valor);
        }
    }
}

TEST(NumerosTest, FormatsWithTwoDecimalsAndNoGrouping)
{
    EXPECT_EQ(FormataDecimal(1234.5), QStringLiteral("1234,50"));
    EXPECT_EQ(FormataDecimal(0.0), QStringLiteral("0,00"));
    EXPECT_EQ(FormataDecimal(-150.0), QStringLiteral("-150,00"));
    // Rounded to two places: 1234567.891 gives 1234567,89, and -0.001 rounds to zero and is
    // written without a sign.
    EXPECT_EQ(FormataDecimal(1234567.891), QStringLiteral("1234567,89"));
    EXPECT_EQ(FormataDecimal(-0.001), QStringLiteral("0,00"));
    EXPECT_EQ(FormataDecimal(0.1 + 0.2 - 0.3), QStringLiteral("0,00"));

    EXPECT_EQ(FormataDecimal(QStringLiteral("1.234,5")), QStringLiteral("1234,50"));
    EXPECT_EQ(FormataDecimal(QStringLiteral("10,5")), QStringLiteral("10,50"));
    EXPECT_EQ(FormataDecimal(QString()), QString());
    EXPECT_EQ(FormataDecimal(QStringLiteral("  ")), QString());
    EXPECT_THROW(FormataDecimal(QStringLiteral("1.5")), std::invalid_argument);
}

TEST(NumerosTest, WholeNumbersRoundedWithoutGroupingNorANegativeZero)
{
    EXPECT_EQ(FormataInteiro(1500.0), QStringLiteral("1500"));
    EXPECT_EQ(FormataInteiro(1234567.0), QStringLiteral("1234567"));
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, while -0.4 gives 0 with no sign.
    EXPECT_EQ(FormataInteiro(2.5), QStringLiteral("3"));
    EXPECT_EQ(FormataInteiro(2.4), QStringLiteral("2"));
    EXPECT_EQ(FormataInteiro(-2.5), QStringLiteral("-3"));
    EXPECT_EQ(FormataInteiro(-0.4), QStringLiteral("0"));
    EXPECT_EQ(FormataInteiro(0.1 + 0.2 - 0.3), QStringLiteral("0"));

    EXPECT_EQ(FormataInteiro(QStringLiteral("1.500")), QStringLiteral("1500"));
    EXPECT_EQ(FormataInteiro(QStringLiteral(" 7 ")), QStringLiteral("7"));
    EXPECT_EQ(FormataInteiro(QStringLiteral("  ")), QString());
    EXPECT_THROW(FormataInteiro(QStringLiteral("15.00")), std::invalid_argument);
}

TEST(NumerosTest, CommaBecomesPointForSql)
{
    EXPECT_EQ(TrocaVirgulaPorPonto(QStringLiteral("1234,50")), QStringLiteral("1234.50"));
    EXPECT_EQ(TrocaVirgulaPorPonto(QStringLiteral("-5,00")), QStringLiteral("-5.00"));
}

TEST(NumerosTest, MonthCodesGoBothWays)
{
    // The code is month times 10000 plus the year, e.g. 3 × 10000 + 2007 = 32007; FormataMesAno
    // pads the month back to two digits.
    EXPECT_EQ(CodigoMesAno(QStringLiteral("03/2007")), 32007);
    EXPECT_EQ(CodigoMesAno(QStringLiteral("12/2006")), 122006);
    EXPECT_EQ(FormataMesAno(32007), QStringLiteral("03/2007"));
    EXPECT_EQ(FormataMesAno(122007), QStringLiteral("12/2007"));
    EXPECT_EQ(FormataMesAno(QStringLiteral("03/2007")), QStringLiteral("03/2007"));
}

TEST(NumerosTest, CompleteMonthNeedsEveryDigitAndARealMonth)
{
    EXPECT_TRUE(MesAnoValido(QStringLiteral("03/2007")));
    EXPECT_TRUE(MesAnoValido(QStringLiteral("12/1999")));
    // Every mask position must hold a digit, the month must be 1 to 12, and year 0000 is refused.
    for (const char* t : { "__/____", "00/2007", "13/2007", "1_/2007", "03/20_7", "03/0000", "3/2007", "" })
        EXPECT_FALSE(MesAnoValido(QString::fromUtf8(t))) << t;
}

TEST(NumerosTest, MonthIsTheWholeText)
{
    // A trailing newline or space, or a fifth year digit, all fail: the whole text must match.
    for (const char* t : { "03/2007\n", "03/2007\r\n", "03/2007 ", " 03/2007", "\n03/2007", "03/20077" })
        EXPECT_FALSE(MesAnoValido(QString::fromUtf8(t))) << t;
    EXPECT_EQ(MesAnoDigitado(QStringLiteral("03/2007\n")), std::nullopt);
}

TEST(NumerosTest, TypedMonthIsWidenedOrRefused)
{
    // Two typed year digits are widened to a century: 07 gives 2007, 29 gives 2029 and 45 gives
    // 1945; a single year digit is refused.
    const struct {
        const char* caixa;
        const char* resultado; // nullptr: refused
    } casos[] = {
        { "03/07__", "03/2007" },
        { "03/45__", "03/1945" },
        { "12/29__", "12/2029" },
        { "03/2007", "03/2007" },
        { "03/200_", "03/3200" },
        { "13/2007", nullptr },
        { "00/2007", nullptr },
        { "03/7___", nullptr },
        { "1_/2007", nullptr },
        { "__/____", nullptr },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa);
        const auto r = MesAnoDigitado(QString::fromUtf8(c.caixa));
        ASSERT_EQ(r.has_value(), c.resultado != nullptr);
        if (r) {
            EXPECT_EQ(*r, QString::fromUtf8(c.resultado));
        }
    }
}

} // namespace
