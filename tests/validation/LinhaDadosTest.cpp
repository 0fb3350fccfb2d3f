/*
 * Tests LinhaDados, one database row whose values are read by column name: as a raw value, an
 * integer, a number, text, or an integer that may be null. Reading a missing column, a null value
 * or an unconvertible value throws ErroValidacao. The tests also check acimaDeZero, which compares
 * a value with zero the way the database orders mixed types.
 */
#include "validation/LinhaDados.h"
#include "support/QtGtest.h"
#include "validation/ErroValidacao.h"

#include <gtest/gtest.h>

namespace {

LinhaDados linha()
{
    // codDadoEstatistico appears twice (4 and 9) to show which one a name lookup finds. codIcal
    // holds 3000000000, beyond 32 bits, and nPousos is null.
    auto colunas = std::make_shared<const LinhaDados::Colunas>(QStringList { "codDadoEstatistico", "codRede",
        "codDadoEstatistico", "Tipo", "horasVoada", "nPousos", "vooPrevisto", "codIcal", "texto" });
    return LinhaDados(colunas,
        { QVariant::fromValue<qint64>(4), QVariant::fromValue<qint64>(2), QVariant::fromValue<qint64>(9),
            QStringLiteral("PAX"), 12.5, QVariant(), -3.0, QVariant::fromValue<qint64>(3000000000),
            QStringLiteral("abc") });
}

TEST(LinhaDadosTest, ColumnsByNameWithoutRegardToCase)
{
    const LinhaDados l = linha();
    EXPECT_EQ(l.inteiro(QStringLiteral("CODREDE")), 2);
    EXPECT_EQ(l.texto(QStringLiteral("tipo")), QStringLiteral("PAX"));
    EXPECT_EQ(l.inteiro(QStringLiteral("codDadoEstatistico")), 4); // the first of two equal names
    EXPECT_TRUE(l.temColuna(QStringLiteral("HorasVoada")));
    EXPECT_FALSE(l.temColuna(QStringLiteral("passagem")));
    EXPECT_THROW(l.valor(QStringLiteral("passagem")), ErroValidacao);
}

TEST(LinhaDadosTest, NullsAndUnreadableValuesEndTheRunWhereANumberOrTextIsNeeded)
{
    const LinhaDados l = linha();
    EXPECT_EQ(l.numero(QStringLiteral("horasVoada")), 12.5);
    // An integer value reads as a number too.
    EXPECT_EQ(l.numero(QStringLiteral("codRede")), 2.0);
    EXPECT_THROW(l.numero(QStringLiteral("nPousos")), ErroValidacao);
    EXPECT_THROW(l.texto(QStringLiteral("nPousos")), ErroValidacao);
    EXPECT_THROW(l.inteiro(QStringLiteral("nPousos")), ErroValidacao);
    // The null-tolerant read returns nullopt where the other reads throw.
    EXPECT_EQ(l.inteiroOuNulo(QStringLiteral("nPousos")), std::nullopt);
    EXPECT_THROW(l.numero(QStringLiteral("texto")), ErroValidacao);
    EXPECT_THROW(l.inteiro(QStringLiteral("codIcal")), ErroValidacao); // beyond 32 bits
    EXPECT_TRUE(l.nulo(QStringLiteral("nPousos")));
}

TEST(LinhaDadosTest, AboveZeroAsTheDatabaseAnswers)
{
    const LinhaDados l = linha();
    // acimaDeZero takes a column index, found here through colunas().indice.
    const auto acima = [&l](const char* c) { return l.acimaDeZero(l.colunas().indice(QString::fromLatin1(c))); };
    EXPECT_TRUE(acima("horasVoada"));
    EXPECT_FALSE(acima("nPousos")); // Null
    EXPECT_FALSE(acima("vooPrevisto")); // negative
    EXPECT_TRUE(acima("texto")); // the database puts text after every number
}

} // namespace
