/*
 * Tests check EmpresaEquipamentoDados against a live connection opened after the base fixture's
 * data is in place. They cover the fixed-width line format of the equipment list, the four sort
 * orders, and where a company's equipment and types come from. They also cover which equipment and
 * pairs count as in use, the refusal of an unticked line in use, and how Grava and
 * ApagaEquipamento keep or drop pairs. Injected triggers show that a failing save or unlink
 * changes no pair.
 */
#include "registries/Empresa_EquipamentoApoio.h"
#include "support/QtGtest.h"

#include "registries/EmpresaEquipamentoDados.h"

#include <SQLiteCpp/Exception.h>

namespace {

using Dados = EmpresaEquipamentoDados;

// The fields are 20, 27 and 10 wide, joined by two spaces, so 20 + 2 + 27 + 2 + 10 = 61. "Boeing"
// gets 14 spaces of padding, and "737-700" gets 20. Longer texts are cut: "Modelo de nome muito
// comprido demais" keeps 27 characters, "Modelo de nome muito compri". icaoDaLinha returns the
// last field without its padding.
TEST(EmpresaEquipamentoLinha, FillsOrCutsEachFieldTo61Characters)
{
    const QString linha = Dados::linhaLista("Boeing", "737-700", "B737");
    EXPECT_EQ(linha, "Boeing" + QString(14, u' ') + "  737-700" + QString(20, u' ') + "  B737" + QString(6, u' '));
    const QString cortada
        = Dados::linhaLista("Construtora Aeronáutica Longa", "Modelo de nome muito comprido demais", "ABCDEFGHIJKL");
    EXPECT_EQ(cortada, "Construtora Aeronáut  Modelo de nome muito compri  ABCDEFGHIJ");
    for (const QString& l : { linha, cortada, Dados::linhaLista({}, {}, {}) })
        EXPECT_EQ(l.size(), 61);
    EXPECT_EQ(Dados::icaoDaLinha(linha), "B737");
    EXPECT_EQ(Dados::icaoDaLinha(cortada), "ABCDEFGHIJ");
}

class EmpresaEquipamentoDadosTest : public EmpresaEquipamentoBase {
protected:
    void SetUp() override
    {
        EmpresaEquipamentoBase::SetUp();
        // The connection opens after the base SetUp, so it sees the seeded rows.
        banco = amb.conexao();
    }
    QStringList icaos(Dados::Ordem ordem)
    {
        QStringList r;
        for (const auto& e : Dados::equipamentos(*banco, ordem))
            r << Dados::icaoDaLinha(e.linha);
        return r;
    }
    std::unique_ptr<SQLite::Database> banco;
};

TEST_F(EmpresaEquipamentoDadosTest, EquipmentListSortsByEachHeadIgnoringCase)
{
    // Padrao gives the same order as Fabricante. Sorted by manufacturer without case, the order is
    // Aerospatiale, airbus, ATR, Boeing, Embraer. Sorted by model as text, "190" < "72" <
    // "737-700" < "A319" < "ATR 42", with digits before letters.
    const std::pair<Dados::Ordem, QStringList> casos[] = {
        { Dados::Ordem::Padrao, { "AT43", "A319", "AT72", "B737", "E190" } },
        { Dados::Ordem::Fabricante, { "AT43", "A319", "AT72", "B737", "E190" } },
        { Dados::Ordem::Modelo, { "E190", "AT72", "B737", "A319", "AT43" } },
        { Dados::Ordem::Icao, { "A319", "AT43", "AT72", "B737", "E190" } },
    };
    for (const auto& [ordem, esperado] : casos)
        EXPECT_EQ(icaos(ordem), esperado) << int(ordem);
}

TEST_F(EmpresaEquipamentoDadosTest, CompanyEquipmentComeFromPairsElseFromTheOlderList)
{
    par(alfa, b737, "Carga");
    par(alfa, b737, "PAX");
    par(alfa, a319, "PAX");
    listaAntiga(alfa, e190); // ignored: the company has pairs
    listaAntiga(beta, at72);
    // Each pair gives one entry, so B737 appears twice. The result has no order, so both sides are
    // sorted before comparing.
    auto ordenados = [](QList<qint64> l) {
        std::sort(l.begin(), l.end());
        return l;
    };
    EXPECT_EQ(ordenados(Dados::equipamentosDaEmpresa(*banco, alfa)), ordenados({ b737, b737, a319 }));
    EXPECT_EQ(Dados::equipamentosDaEmpresa(*banco, beta), QList<qint64> { at72 });
    EXPECT_TRUE(Dados::equipamentosDaEmpresa(*banco, empresa("Gama")).isEmpty());
    EXPECT_EQ(Dados::tipos(*banco, alfa, b737), (QStringList { "Carga", "PAX" }));
}

// The company condition covers both the economic and the statistical test.
TEST_F(EmpresaEquipamentoDadosTest, UseProbesCountOnlyTheCompanysOwnEntries)
{
    // Each entry here uses equipment that the same company has not linked. So neither of them may
    // count as in use.
    par(alfa, b737, "PAX");
    par(beta, a319, "PAX");
    lancaEconomico(alfa, a319, "PAX"); // used by alfa, linked to beta only
    lancaEstatistico(beta, b737, "PAX"); // linked to alfa, used by beta only
    EXPECT_TRUE(Dados::equipamentosEmUso(*banco, alfa).isEmpty());
    EXPECT_EQ(Dados::equipamentosLivres(*banco, alfa), QList<qint64> { b737 });
    EXPECT_FALSE(Dados::parEmUso(*banco, alfa, b737, "PAX"));
    EXPECT_TRUE(Dados::parLivre(*banco, alfa, b737, "PAX"));
    EXPECT_FALSE(Dados::parEmUso(*banco, beta, a319, "PAX"));

    // An entry by the company itself, with another type. That marks the equipment as in use, but
    // not the stored PAX pair.
    lancaEstatistico(alfa, b737, "Carga");
    EXPECT_EQ(Dados::equipamentosEmUso(*banco, alfa), QList<qint64> { b737 });
    EXPECT_TRUE(Dados::equipamentosLivres(*banco, alfa).isEmpty());
    // Used with another type than the stored one: the stored pair is free.
    EXPECT_FALSE(Dados::parEmUso(*banco, alfa, b737, "PAX"));
    EXPECT_TRUE(Dados::parLivre(*banco, alfa, b737, "PAX"));
    // Carried but not stored: no pair to be in use.
    EXPECT_FALSE(Dados::parEmUso(*banco, alfa, b737, "Carga"));
    EXPECT_FALSE(Dados::parLivre(*banco, alfa, b737, "Carga"));

    lancaEconomico(alfa, b737, "PAX");
    EXPECT_TRUE(Dados::parEmUso(*banco, alfa, b737, "PAX"));
    EXPECT_FALSE(Dados::parLivre(*banco, alfa, b737, "PAX"));
}

TEST_F(EmpresaEquipamentoDadosTest, FirstUntickedLineInUseIsRefused)
{
    par(alfa, b737, "PAX");
    par(alfa, a319, "PAX");
    lancaEconomico(alfa, b737, "PAX");
    // B737 is in use through an economic entry. A319 is unticked but unused, so the list with B737
    // ticked passes. Unticking B737 refuses its index, 1.
    const QList<Dados::Marcado> linhas { { a319, false }, { b737, true }, { e190, false } };
    EXPECT_EQ(Dados::ValidaEquipamento(*banco, alfa, linhas), std::nullopt);
    const QList<Dados::Marcado> semB737 { { a319, true }, { b737, false } };
    EXPECT_EQ(Dados::ValidaEquipamento(*banco, alfa, semB737), 1);
}

TEST_F(EmpresaEquipamentoDadosTest, SaveKeepsMarkedPairsAndRefusedOnesOnly)
{
    par(alfa, b737, "Carga");
    par(alfa, b737, "PAX");
    par(alfa, a319, "PAX");
    par(alfa, at72, "Carga"); // not in the grid: dropped
    par(beta, b737, "PAX"); // another company: untouched
    lancaEstatistico(alfa, b737, "PAX");
    lancaEconomico(alfa, a319, "Carga"); // a type neither stored nor marked: stays unstored

    // By the expected pairs, the first flag stands for Carga and the second for PAX. B737 PAX is
    // unticked but used by a statistical entry, so it is kept and reported. A319 PAX is unticked
    // and unused, so it is dropped.
    const auto recusas = Dados::Grava(
        *banco, alfa, { { "B737", b737, true, false }, { "A319", a319, true, false }, { "E190", e190, true, true } });

    ASSERT_EQ(recusas.size(), 1);
    EXPECT_EQ(recusas[0].icao, "B737");
    EXPECT_EQ(recusas[0].tipo, "PAX");
    EXPECT_EQ(pares(alfa), (QStringList { "A319/Carga", "B737/Carga", "B737/PAX", "E190/Carga", "E190/PAX" }));
    EXPECT_EQ(pares(beta), QStringList { "B737/PAX" });
}

TEST_F(EmpresaEquipamentoDadosTest, FailedSaveOrUnlinkLeavesEveryPair)
{
    par(alfa, b737, "Carga");
    par(alfa, a319, "PAX");
    const QStringList antes = pares(alfa);
    falhaAoGravarPar();
    // The insert fails after the old pairs would be replaced. The stored pairs must still match
    // antes, so the deletes roll back with it.
    EXPECT_THROW(Dados::Grava(*banco, alfa, { { "B737", b737, false, true } }), SQLite::Exception);
    EXPECT_EQ(pares(alfa), antes);

    // The second delete fails, after the first went through.
    amb.executa("CREATE TRIGGER falhaApaga BEFORE DELETE ON EmpresaEquipamentoTipo WHEN OLD.Tipo = 'PAX' "
                "BEGIN SELECT RAISE(ABORT, 'falha provocada'); END");
    // The trigger lets the Carga delete pass and aborts the PAX one. The first delete is undone
    // too, so the pairs still match antes.
    EXPECT_THROW(Dados::ApagaEquipamento(*banco, alfa), SQLite::Exception);
    EXPECT_EQ(pares(alfa), antes);
}

TEST_F(EmpresaEquipamentoDadosTest, UnlinkingAllKeepsWhatEntriesUse)
{
    par(alfa, b737, "Carga");
    par(alfa, a319, "PAX");
    par(beta, a319, "PAX");
    // The entry uses B737 with PAX, not with the stored Carga type. The B737/Carga pair stays
    // anyway, so use is judged by equipment here. Beta's pair is left alone.
    lancaEconomico(alfa, b737, "PAX");
    Dados::ApagaEquipamento(*banco, alfa);
    EXPECT_EQ(pares(alfa), QStringList { "B737/Carga" });
    EXPECT_EQ(pares(beta), QStringList { "A319/PAX" });
}

} // namespace
