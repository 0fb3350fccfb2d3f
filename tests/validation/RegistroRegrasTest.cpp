/*
 * Checks how RegistroRegras sorts rules by kind of entry. Each kind has a fixed list of codes in
 * call order. Registered rules come back in that order, and codes with no rule are left out.
 * Registration rejects codes outside the lists, a code given twice and an empty rule.
 */
#include "validation/RegistroRegras.h"

#include <gtest/gtest.h>

namespace {

// A rule that returns a default ResultadoRegra whatever the context, so only its code matters.
Regra passa()
{
    return [](const ContextoRegra&) { return ResultadoRegra {}; };
}

// Codes of the entries in the order regras gives them.
std::vector<int> codigos(const std::vector<RegistroRegras::Entrada>& entradas)
{
    std::vector<int> c;
    for (const auto& e : entradas)
        c.push_back(e.codigo);
    return c;
}

TEST(RegistroRegrasTest, SlotsOfEachKindOfRowInCallOrder)
{
    EXPECT_EQ(RegistroRegras::Codigos(TipoLancamento::Economico), std::vector<int>({ 15, 16, 17, 18, 19, 20, 21, 22 }));
    const auto& estatisticos = RegistroRegras::Codigos(TipoLancamento::Estatistico);
    ASSERT_EQ(estatisticos.size(), 43u);
    EXPECT_EQ(estatisticos.front(), 25);
    EXPECT_EQ(estatisticos[10], 36);
    EXPECT_EQ(estatisticos.back(), 71);
    EXPECT_TRUE(std::is_sorted(estatisticos.begin(), estatisticos.end()));
    // The statistical list runs from 25 to 71 with these four codes left out: 47 values less 4
    // gives the 43 checked above.
    for (int semRegra : { 35, 40, 57, 68 })
        EXPECT_EQ(std::count(estatisticos.begin(), estatisticos.end(), semRegra), 0) << semRegra;
}

TEST(RegistroRegrasTest, RulesComeInCallOrderAndEmptySlotsAreSkipped)
{
    RegistroRegras r;
    EXPECT_TRUE(r.regras(TipoLancamento::Estatistico).empty());
    // Registered out of order and across both kinds: regras must sort them back into call order
    // and split them by kind.
    for (int codigo : { 71, 25, 39, 17, 15 })
        r.registra(codigo, passa());
    EXPECT_EQ(codigos(r.regras(TipoLancamento::Economico)), std::vector<int>({ 15, 17 }));
    EXPECT_EQ(codigos(r.regras(TipoLancamento::Estatistico)), std::vector<int>({ 25, 39, 71 }));
    EXPECT_TRUE(r.contem(39));
    EXPECT_FALSE(r.contem(41));
}

TEST(RegistroRegrasTest, OnlyCalledCodesTakeARuleAndOnlyOnce)
{
    RegistroRegras r;
    for (int codigo : { 0, 14, 23, 24, 35, 40, 57, 68, 72, 73 })
        EXPECT_THROW(r.registra(codigo, passa()), std::invalid_argument) << codigo;
    r.registra(20, passa());
    EXPECT_THROW(r.registra(20, passa()), std::invalid_argument);
    // A default-built Regra is empty and is rejected like a bad code.
    EXPECT_THROW(r.registra(21, Regra()), std::invalid_argument);
    // Only the first registration of 20 remains; the rejected 20 and 21 left nothing behind.
    EXPECT_EQ(codigos(r.regras(TipoLancamento::Economico)), std::vector<int>({ 20 }));
}

} // namespace
