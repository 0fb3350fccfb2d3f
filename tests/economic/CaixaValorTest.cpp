/*
 * Checks the two text forms of CaixaValor. textoSimples turns a double into plain comma-decimal
 * text, which LeNumero must read back within 1e-9. A box shows the text it was given in a
 * two-decimal value format, while text() keeps that text unchanged.
 */
#include "support/QtGtest.h"

#include "economic/CaixaValor.h"
#include "shell/Numeros.h"

#include <gtest/gtest.h>

namespace {

TEST(CaixaValor, PlainTextKeepsTheNumber)
{
    // 0.3 - 0.1 is not exactly 0.2 in binary, yet it must print as 0,2. Negative zero prints with
    // no sign, and 1e15 must stay out of exponent notation.
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        { 1300.5, "1300,5" },
        { 0.3 - 0.1, "0,2" },
        { -50, "-50" },
        { 0, "0" },
        { -0.0, "0" },
        { 123456789.125, "123456789,125" },
        { 1e15, "1000000000000000" },
        { 0.000125, "0,000125" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString texto = CaixaValor::textoSimples(c.valor);
        EXPECT_EQ(texto, c.texto);
        // What the box holds reads back as the same amount.
        ASSERT_TRUE(LeNumero(texto));
        EXPECT_NEAR(*LeNumero(texto), c.valor, 1e-9);
    }
}

TEST(CaixaValor, ShowsNumbersInTheValueFormat)
{
    // A dot before three digits groups thousands ("1.500" shows 1500,00), but "1.5" and unreadable
    // text are shown just as they were set.
    const struct {
        const char* texto;
        bool parenteses;
        const char* exibido;
    } casos[] = {
        { "-50", true, "(50,00)" },
        { "-50", false, "-50,00" },
        { "1.500", false, "1500,00" },
        { "-0,001", true, "0,00" },
        { "abc", true, "abc" },
        { "1.5", false, "1.5" },
        { "", true, "" },
    };
    // A single box serves every case, and each case sets both the parentheses flag and the text
    // before reading them back.
    CaixaValor caixa;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        caixa.setNegativoEntreParenteses(c.parenteses);
        caixa.setText(QString::fromUtf8(c.texto));
        EXPECT_EQ(caixa.textoExibido(), c.exibido);
        EXPECT_EQ(caixa.text(), c.texto);
    }
}

} // namespace
