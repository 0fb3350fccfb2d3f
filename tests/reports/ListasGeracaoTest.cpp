/*
 * Checks the two lists offered for generating a report, against a test database with three
 * companies. Empresas lists every company ordered by name, and case and accents do not set the
 * order. MesesAno lists the months in which one company has an economic and a statistical entry of
 * the same network and service, both with detail rows. These months come in date order, each keyed
 * by its month and year read as one number, as 03/2007 gives 32007.
 */
#include "reports/ListasGeracao.h"
#include "support/AmbienteTeste.h"
#include "support/LancamentosTeste.h"

#include <gtest/gtest.h>

using namespace LancamentosTeste;

namespace {

// Each test starts from an updated schema with companies 1 to 3 and equipment 1; par then adds one
// pair of entries per call.
class ListasGeracaoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        amb.atualizaEsquema();
        empresa(amb, 1, QStringLiteral("Zênite Aérea"));
        empresa(amb, 2, QStringLiteral("aerolinhas Sul"));
        empresa(amb, 3, QStringLiteral("Águia Táxi Aéreo"));
        equipamento(amb, 1, QStringLiteral("A320"));
    }

    // An economic and a statistical entry of the company, each with a detail row or not.
    void par(const QString& mes, int redeEcon, int servicoEcon, bool detalheEcon, int redeEstat, int servicoEstat,
        bool detalheEstat, int codEmpresa = 1)
    {
        const int area = redeEcon == 2 ? 1 : 0;
        const auto econ = cabecalhoEconomico(amb, codEmpresa, mes, redeEcon, servicoEcon, area, area);
        if (detalheEcon)
            detalheEconomico(amb, econ, 1, QStringLiteral("PAX"));
        // The statistical entry of another area and line: they are not compared.
        const int outra = redeEstat == 2 ? 2 : 0;
        const auto estat = cabecalhoEstatistico(amb, codEmpresa, mes, redeEstat, servicoEstat, outra, outra);
        if (detalheEstat)
            detalheEstatistico(amb, estat, 1, QStringLiteral("PAX"));
    }
};

TEST_F(ListasGeracaoTest, EveryCompanyByName)
{
    EXPECT_EQ(ListasGeracao::Empresas(),
        (QList<ItemLista> { { QStringLiteral("aerolinhas Sul"), 2 }, { QStringLiteral("Águia Táxi Aéreo"), 3 },
            { QStringLiteral("Zênite Aérea"), 1 } }));
}

TEST_F(ListasGeracaoTest, MonthsWithCorrespondingEntriesInDateOrder)
{
    par(QStringLiteral("03/2007"), 1, 1, true, 1, 1, true);
    par(QStringLiteral("12/2007"), 2, 2, true, 2, 2, true);
    par(QStringLiteral("12/2006"), 1, 1, true, 1, 1, true);
    par(QStringLiteral("06/2007"), 1, 1, true, 1, 1, true);
    par(QStringLiteral("06/2007"), 2, 1, true, 2, 1, true);
    par(QStringLiteral("06/2007"), 1, 2, true, 1, 2, true);
    // Not listed: another service, another network, a side without detail rows.
    par(QStringLiteral("01/2007"), 1, 1, true, 1, 2, true);
    par(QStringLiteral("02/2007"), 1, 1, true, 2, 1, true);
    par(QStringLiteral("04/2007"), 1, 1, true, 1, 1, false);
    par(QStringLiteral("05/2007"), 1, 1, false, 1, 1, true);
    // Another company's month.
    par(QStringLiteral("07/2007"), 1, 1, true, 1, 1, true, 2);

    // 12/2006 comes first although its key 122006 is larger than 32007: the order follows year
    // then month, not the key.
    EXPECT_EQ(ListasGeracao::MesesAno(1),
        (QList<ItemLista> { { QStringLiteral("12/2006"), 122006 }, { QStringLiteral("03/2007"), 32007 },
            { QStringLiteral("06/2007"), 62007 }, { QStringLiteral("12/2007"), 122007 } }));
    EXPECT_EQ(ListasGeracao::MesesAno(2), (QList<ItemLista> { { QStringLiteral("07/2007"), 72007 } }));
    // Company 3 has no entries, so its list is empty.
    EXPECT_EQ(ListasGeracao::MesesAno(3), QList<ItemLista>());
}

} // namespace
