/*
 * Checks the company validation registry, keyed by company code, which keeps the month and whether
 * the last run passed, and ZeraValidacaoEmpresa, which clears only the pass flag of a company
 * already recorded.
 */
#include "shell/ValidacaoEmpresa.h"

#include <gtest/gtest.h>

namespace {

class ValidacaoEmpresaTest : public ::testing::Test {
protected:
    // The registry outlives each test, so it is emptied before and after to keep tests apart.
    void SetUp() override { ValidacaoEmpresa::esvazia(); }
    void TearDown() override { ValidacaoEmpresa::esvazia(); }
};

TEST_F(ValidacaoEmpresaTest, ClearingACompanyWithoutRecordChangesNothing)
{
    ZeraValidacaoEmpresa(7);
    EXPECT_FALSE(ValidacaoEmpresa::situacao(7));
    ValidacaoEmpresa::registra(3, QStringLiteral("03/2007"), true);
    // A code never recorded, such as 70000, stays absent, and company 3's record is untouched.
    ZeraValidacaoEmpresa(70000);
    EXPECT_FALSE(ValidacaoEmpresa::situacao(70000));
    EXPECT_TRUE(ValidacaoEmpresa::situacao(3)->validado);
}

TEST_F(ValidacaoEmpresaTest, ClearingKeepsCompanyAndMonth)
{
    ValidacaoEmpresa::registra(40000, QStringLiteral("03/2007"), true);
    ValidacaoEmpresa::registra(2, QStringLiteral("04/2007"), true);
    ZeraValidacaoEmpresa(40000);
    const auto s = ValidacaoEmpresa::situacao(40000);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->validado);
    EXPECT_EQ(s->codEmpresa, 40000);
    EXPECT_EQ(s->mesAnoReferencia, QStringLiteral("03/2007"));
    EXPECT_TRUE(ValidacaoEmpresa::situacao(2)->validado);
}

TEST_F(ValidacaoEmpresaTest, AFailedRunReplacesAnEarlierPass)
{
    ValidacaoEmpresa::registra(5, QStringLiteral("03/2007"), true);
    // A second registra for one company replaces both month and flag; the earlier pass is not
    // kept.
    ValidacaoEmpresa::registra(5, QStringLiteral("04/2007"), false);
    EXPECT_FALSE(ValidacaoEmpresa::situacao(5)->validado);
    EXPECT_EQ(ValidacaoEmpresa::situacao(5)->mesAnoReferencia, QStringLiteral("04/2007"));
}

} // namespace
