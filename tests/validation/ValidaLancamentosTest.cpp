/*
 * Tests that ValidaLancamentos decides whether one company's entries for a month have economic and
 * statistical counterparts, and that the inconsistency message keeps its exact wording. Each case
 * is written through the TesteValidacao fixture's `amb` as headers plus detail rows, and all cases
 * are stored before any is checked. Each case gets its own company number and each header a fresh
 * code, so the cases cannot see one another's rows.
 */
#include "validation/ValidaLancamentos.h"
#include "MesTeste.h"

#include <SQLiteCpp/Database.h>

namespace {

const QString Marco = QStringLiteral("03/2007");
const QString Pax = QStringLiteral("PAX");
const QString Carga = QStringLiteral("Carga");

class ValidaLancamentosTest : public TesteValidacao { };

// One entry of a case: its kind, its key and its detail rows' equipment and type.
struct Entrada {
    TipoLancamento tipo;
    Cabecalho chave;
    QList<QPair<int, QString>> detalhes;
};

// The cases show the matching rules: the service, area, line and month of the key must agree, and
// the detail type must match regardless of case. The equipment number does not have to match. A
// header without detail rows counts as missing.
TEST_F(ValidaLancamentosTest, EntriesMustCorrespondByKeyAndType)
{
    constexpr auto Econ = TipoLancamento::Economico;
    constexpr auto Estat = TipoLancamento::Estatistico;
    // Only `codigo` is set here, and the loop below overwrites it, so every other key field keeps
    // its default.
    const Cabecalho domestica { .codigo = 0 };
    // `linha1` and `linha2` differ only in `linha`, which isolates the line as the reason the
    // "another line" case fails.
    const Cabecalho linha1 { .codigo = 0, .rede = 2, .area = 1, .linha = 1 };
    const Cabecalho linha2 { .codigo = 0, .rede = 2, .area = 1, .linha = 2 };
    // Each case is one company's month 03/2007; the company codes keep the cases apart.
    const struct {
        const char* caso;
        QList<Entrada> entradas;
        bool correspondem;
    } casos[] = {
        { "statistical entries only", { { Estat, domestica, { { 10, Pax } } } }, false },
        { "same key, no type in common",
            { { Econ, domestica, { { 10, Pax } } }, { Estat, domestica, { { 10, Carga } } } }, false },
        { "one pair, but another service's statistical type has no economic row",
            { { Econ, domestica, { { 10, Pax } } }, { Estat, domestica, { { 10, Pax } } },
                { Econ, { .codigo = 0, .servico = 2 }, { { 10, Pax } } },
                { Estat, { .codigo = 0, .servico = 2 }, { { 10, Carga } } } },
            false },
        { "a statistical row covered by another equipment of the same key and type",
            { { Econ, domestica, { { 10, Pax } } }, { Estat, domestica, { { 11, Pax } } } }, true },
        { "an economic entry without statistical counterpart beside a pair",
            { { Econ, domestica, { { 10, Pax } } }, { Estat, domestica, { { 10, Pax } } },
                { Econ, { .codigo = 0, .servico = 3 }, { { 10, Carga } } } },
            true },
        { "international entries of the same area and line",
            { { Econ, linha1, { { 10, Carga } } }, { Estat, linha1, { { 10, Carga } } } }, true },
        { "international entries of another line",
            { { Econ, linha1, { { 10, Pax } } }, { Estat, linha2, { { 10, Pax } } } }, false },
        { "economic entry of another month",
            { { Econ, { .codigo = 0, .mes = QStringLiteral("04/2007") }, { { 10, Pax } } },
                { Estat, domestica, { { 10, Pax } } } },
            false },
        { "an economic header without detail rows", { { Econ, domestica, {} }, { Estat, domestica, { { 10, Pax } } } },
            false },
        { "types written in other capitals, as the original database compared them",
            { { Econ, domestica, { { 10, Pax } } }, { Estat, domestica, { { 10, QStringLiteral("pax") } } } }, true },
    };
    int empresa = 0;
    // `codigo` runs across all cases, so every header in the database is unique. The first case's
    // header gets 1, and the second case's two headers get 2 and 3.
    int codigo = 0;
    for (const auto& c : casos) {
        ++empresa;
        for (const Entrada& e : c.entradas) {
            Cabecalho cabecalho = e.chave;
            cabecalho.codigo = ++codigo;
            cabecalho.empresa = empresa;
            insereCabecalho(amb, e.tipo, cabecalho);
            for (const auto& [ical, tipo] : e.detalhes)
                insereDetalhe(amb, e.tipo, codigo, ical, tipo);
        }
    }
    auto banco = amb.conexao();
    // Restarting at zero and incrementing in array order gives each case the same company number
    // it was stored under.
    empresa = 0;
    for (const auto& c : casos)
        EXPECT_EQ(ValidaLancamentos(*banco, ++empresa, Marco), c.correspondem) << c.caso;
}

TEST_F(ValidaLancamentosTest, MessageNamesTheMonthOnThreeLines)
{
    // The three sentences are joined by a bare carriage return, with no line feed and no trailing
    // separator.
    EXPECT_EQ(MensagemLancamentosInconsistentes(QStringLiteral("03/2007")),
        QStringLiteral("O lançamento referente ao Período: '03/2007' está inconsistente.\r"
                       "Não existe lançamento similar em Econômico e Estatístico para este período.\r"
                       "As pendências só poderão ser verificadas após acerto dos dados."));
}

} // namespace
