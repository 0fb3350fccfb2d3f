#include "shell/EixoGrade.h"

#include <gtest/gtest.h>

namespace {

// One fixed section of 10 pixels, then 20, 20, 30, a hidden one, 20 and 20, in a view 60 long:
// 50 pixels for the scrollable ones. They start at 10, 30, 50, 80, 80, 100 and end at 120.
EixoGrade eixoMisto()
{
    return EixoGrade({ 10, 20, 20, 30, 0, 20, 20 }, 1, 60);
}

TEST(EixoGrade, FirstSectionsAndTheirOffsets)
{
    const EixoGrade e = eixoMisto();
    EXPECT_EQ(e.primeiraMinima(), 1);
    // From section 5 on (100 - 80 + 20 = 40 pixels) everything fits; from 3 on it does not.
    EXPECT_EQ(e.primeiraMaxima(), 5);
    EXPECT_EQ(e.deslocamento(1), 0);
    EXPECT_EQ(e.deslocamento(3), 40);
    EXPECT_EQ(e.deslocamento(5), 70);
    EXPECT_EQ(e.deslocamento(6), 70) << "beyond the last first section";
    EXPECT_EQ(e.limita(4), 5) << "a hidden section is never first";
    EXPECT_EQ(e.limita(0), 1) << "nor a fixed one";
}

TEST(EixoGrade, OffsetsTakenToWholeSections)
{
    const EixoGrade e = eixoMisto();
    const struct {
        int deslocamento, sentido, primeira;
    } casos[] = {
        { 25, -1, 2 },
        { 25, 1, 3 },
        { 25, 0, 2 },
        { 35, 0, 3 },
        { 40, -1, 3 },
        { 40, 1, 3 },
        { 41, 1, 5 },
        { 69, -1, 3 },
        { -5, 0, 1 },
        { 999, 0, 5 },
        { 999, 1, 5 },
        { -5, -1, 1 },
    };
    for (const auto& c : casos)
        EXPECT_EQ(e.primeiraEm(c.deslocamento, c.sentido), c.primeira) << c.deslocamento << " " << c.sentido;
}

TEST(EixoGrade, StepsAndPages)
{
    const EixoGrade e = eixoMisto();
    EXPECT_EQ(e.seguinte(1), 2);
    EXPECT_EQ(e.seguinte(3), 5);
    EXPECT_EQ(e.seguinte(5), 5);
    EXPECT_EQ(e.anterior(5), 3);
    EXPECT_EQ(e.anterior(1), 1);
    // From 1, sections 1 and 2 are shown whole and 3 is cut: the next page starts at 3.
    EXPECT_EQ(e.paginaSeguinte(1), 3);
    EXPECT_EQ(e.paginaSeguinte(3), 5);
    // Back from 5: sections 2 and 3 (50 pixels) fill the view.
    EXPECT_EQ(e.paginaAnterior(5), 2);
    EXPECT_EQ(e.paginaAnterior(2), 1);
}

TEST(EixoGrade, BringingASectionIntoView)
{
    const EixoGrade e = eixoMisto();
    using L = EixoGrade::Lugar;
    EXPECT_EQ(e.mostra(2, 1, L::Visivel), 1) << "already whole in view";
    EXPECT_EQ(e.mostra(3, 1, L::Visivel), 2) << "only as far as needed";
    EXPECT_EQ(e.mostra(6, 1, L::Visivel), 5);
    EXPECT_EQ(e.mostra(2, 5, L::Visivel), 2) << "a section above comes first";
    EXPECT_EQ(e.mostra(0, 3, L::Visivel), 3) << "a fixed section moves nothing";
    EXPECT_EQ(e.mostra(2, 1, L::Inicio), 2);
    EXPECT_EQ(e.mostra(6, 1, L::Inicio), 5);
    EXPECT_EQ(e.mostra(3, 5, L::Fim), 2);
    EXPECT_EQ(e.mostra(6, 1, L::Centro), 5);
}

TEST(EixoGrade, SectionsLargerThanTheViewOrNoneToScroll)
{
    // A section longer than the room is shown from its start.
    const EixoGrade grande({ 10, 100, 20 }, 1, 60);
    EXPECT_EQ(grande.primeiraMaxima(), 2);
    EXPECT_EQ(grande.mostra(1, 2, EixoGrade::Lugar::Visivel), 1);
    EXPECT_EQ(grande.mostra(1, 1, EixoGrade::Lugar::Fim), 1);

    const EixoGrade cabe({ 10, 20, 20 }, 1, 100);
    EXPECT_EQ(cabe.primeiraMaxima(), 1);
    EXPECT_EQ(cabe.deslocamento(cabe.primeiraMaxima()), 0);

    const EixoGrade soFixas({ 10 }, 1, 100);
    EXPECT_EQ(soFixas.primeiraMinima(), 1);
    EXPECT_EQ(soFixas.deslocamento(3), 0);
    const EixoGrade vazio({}, 1, 100);
    EXPECT_EQ(vazio.deslocamento(1), 0);
    EXPECT_EQ(vazio.primeiraEm(50, 1), 0);
}

} // namespace
