/*
 * Tests the ListasEconomicas lookups against the registry rows that insereCadastro writes before
 * each test. They cover the plain registries, companies sorted by name regardless of accents and
 * letter case, months per company and network with their numeric codes, companies that have
 * entries, the services, areas and lines stored under a key, equipment items, acronyms, the
 * existence of an entry, and the failure when a name is NULL.
 */
#include "economic/ListasEconomicas.h"
#include "CadastroTeste.h"

#include <gtest/gtest.h>

using namespace ListasEconomicas;

namespace {

class ListasEconomicasTest : public TesteComBanco {
protected:
    void SetUp() override { insereCadastro(amb); }
};

// Reduces items to their texts where the codes are not under test.
QStringList textos(const QList<ItemLista>& itens)
{
    QStringList t;
    for (const auto& i : itens)
        t << i.texto;
    return t;
}

TEST_F(ListasEconomicasTest, RegistriesInTheirOrder)
{
    // Sorted by name, not by code: Brisa (3) comes before Zeta Aérea (2).
    EXPECT_EQ(Empresas(),
        (QList<ItemLista> { { QStringLiteral("Aerolinhas Sul"), 1 }, { QStringLiteral("Brisa"), 3 },
            { QStringLiteral("Zeta Aérea"), 2 } }));
    EXPECT_EQ(
        Redes(), (QList<ItemLista> { { QStringLiteral("DOMÉSTICA"), 1 }, { QStringLiteral("INTERNACIONAL"), 2 } }));
    // This order is not alphabetical, so areas keep the order the function gives them rather than
    // being sorted by name.
    EXPECT_EQ(textos(Areas()), QStringList({ QStringLiteral("Europa"), QStringLiteral("América") }));
    EXPECT_EQ(Linhas().at(1), (ItemLista { QStringLiteral("GRU-MIA"), 2 }));
    EXPECT_EQ(Servicos().size(), 3);
}

// Accents and letter case keep a name at its letter, in both company lists.
TEST_F(ListasEconomicasTest, CompaniesInAlphabeticalOrder)
{
    amb.executa(QStringLiteral("INSERT INTO Empresa (codigo, nomeEmpresa, sigla) VALUES "
                               "(4, 'Águia Linhas', 'AGU'), (5, 'asas do Sul', 'ASA'), (6, 'Ébano Aéreo', 'EBA')"));
    // Only companies 4 and 5 get network-1 headers, so company 6 must stay out of the list with
    // entries.
    amb.executa(
        QStringLiteral("INSERT INTO dadoEconomico_Cabecalho (codEmpresa, mesAnoReferencia, codRede, codServico) "
                       "VALUES (4, '03/2007', 1, 1), (5, '03/2007', 1, 1)"));
    EXPECT_EQ(textos(Empresas()),
        QStringList({ QStringLiteral("Aerolinhas Sul"), QStringLiteral("Águia Linhas"), QStringLiteral("asas do Sul"),
            QStringLiteral("Brisa"), QStringLiteral("Ébano Aéreo"), QStringLiteral("Zeta Aérea") }));
    EXPECT_EQ(textos(EmpresasComLancamento(1)),
        QStringList({ QStringLiteral("Aerolinhas Sul"), QStringLiteral("Águia Linhas"), QStringLiteral("asas do Sul"),
            QStringLiteral("Brisa") }));
}

TEST_F(ListasEconomicasTest, MonthsInCalendarOrderWithTheirCodes)
{
    // The code is the month times 10000 plus the year: 12/2006 → 122006 and 03/2007 → 32007.
    // Ordering is by calendar, so 12/2006 comes first even though its code is the largest. Network
    // 0 gives the union of networks 1 and 2.
    EXPECT_EQ(MesesAno(1, 0),
        (QList<ItemLista> { { QStringLiteral("12/2006"), 122006 }, { QStringLiteral("01/2007"), 12007 },
            { QStringLiteral("03/2007"), 32007 } }));
    EXPECT_EQ(textos(MesesAno(1, 1)), QStringList({ QStringLiteral("12/2006"), QStringLiteral("03/2007") }));
    EXPECT_EQ(textos(MesesAno(1, 2)), QStringList({ QStringLiteral("01/2007"), QStringLiteral("03/2007") }));
    // Company 0 and company 2, which has no entries, both give empty lists.
    EXPECT_TRUE(MesesAno(0, 1).isEmpty());
    EXPECT_TRUE(MesesAno(2, 0).isEmpty());
}

TEST_F(ListasEconomicasTest, CompaniesWithEntriesOncePerCompany)
{
    // Network 0 spans both networks, and a company with several headers is listed once.
    EXPECT_EQ(
        textos(EmpresasComLancamento(0)), QStringList({ QStringLiteral("Aerolinhas Sul"), QStringLiteral("Brisa") }));
    EXPECT_EQ(textos(EmpresasComLancamento(2)), QStringList({ QStringLiteral("Aerolinhas Sul") }));
}

TEST_F(ListasEconomicasTest, ServicesAreasAndLinesOfTheStoredHeaders)
{
    const QString mar = QStringLiteral("03/2007");
    EXPECT_EQ(
        textos(ServicosLancados(1, 1, mar)), QStringList({ QStringLiteral("Regular"), QStringLiteral("Charter") }));
    EXPECT_EQ(ServicosLancados(1, 2, mar), (QList<ItemLista> { { QStringLiteral("Cargueiro"), 3 } }));
    EXPECT_EQ(AreasLancadas(1, 2, mar), (QList<ItemLista> { { QStringLiteral("Europa"), 1 } }));
    EXPECT_EQ(LinhasLancadas(1, 2, QStringLiteral("01/2007")), (QList<ItemLista> { { QStringLiteral("GRU-MIA"), 2 } }));
    // An empty month, company 0 or network 0 gives an empty list instead of matching everything.
    EXPECT_TRUE(ServicosLancados(1, 1, QString()).isEmpty());
    EXPECT_TRUE(ServicosLancados(0, 1, mar).isEmpty());
    EXPECT_TRUE(AreasLancadas(1, 0, mar).isEmpty());
}

TEST_F(ListasEconomicasTest, EquipmentItemsByIcaoThenType)
{
    amb.executa(QStringLiteral("INSERT INTO Equipamento (codigo, icao) VALUES (12, 'A380800')"));
    amb.executa(QStringLiteral("INSERT INTO EmpresaEquipamentoTipo VALUES (1, 12, 'Carga')"));
    const auto itens = ItensEquipamento(EquipamentosEmpresa(1));
    EXPECT_EQ(itens,
        (QList<ItemLista> { { QStringLiteral("Todos"), 0 }, { QStringLiteral("A320  PAX"), 11 },
            { QStringLiteral("A3808 Carga"), 12 }, { QStringLiteral("B737  Carga"), 10 },
            { QStringLiteral("B737  PAX"), 10 } }));
    EXPECT_TRUE(ItensEquipamento(EquipamentosEmpresa(2)).isEmpty());
    EXPECT_TRUE(EquipamentosEmpresa(0).isEmpty());

    // Filtering by code and type keeps only the one matching row out of the two for code 10.
    const auto um = EquipamentosEmpresa(1, 10, QStringLiteral("PAX"));
    ASSERT_EQ(um.size(), 1);
    EXPECT_EQ(um[0].icao, QStringLiteral("B737"));
    EXPECT_EQ(um[0].tipo, QStringLiteral("PAX"));
    EXPECT_EQ(EquipamentosEmpresa(1, 12, QStringLiteral("Carga"))[0].icao, QStringLiteral("A380800"));
}

TEST_F(ListasEconomicasTest, Sigla)
{
    EXPECT_EQ(Sigla(1), QStringLiteral("ASU"));
    EXPECT_TRUE(Sigla(99).isEmpty());
    EXPECT_TRUE(Sigla(0).isEmpty());
}

TEST_F(ListasEconomicasTest, ExistingEntryByItsKey)
{
    // The whole key must match: changing only the last field, the first field or the fifth field
    // turns a stored entry into a missing one. Domestic keys leave the fourth and fifth fields
    // empty.
    EXPECT_TRUE(LancamentoExistente({ 1, QStringLiteral("03/2007"), 1, {}, {}, 2 }));
    EXPECT_FALSE(LancamentoExistente({ 1, QStringLiteral("03/2007"), 1, {}, {}, 3 }));
    EXPECT_FALSE(LancamentoExistente({ 3, QStringLiteral("03/2007"), 1, {}, {}, 1 }));
    EXPECT_TRUE(LancamentoExistente({ 1, QStringLiteral("03/2007"), 2, 1, 1, 3 }));
    EXPECT_FALSE(LancamentoExistente({ 1, QStringLiteral("03/2007"), 2, 1, 2, 3 }));
}

TEST_F(ListasEconomicasTest, AMissingNameIsAFailure)
{
    // A NULL name throws instead of producing an empty text.
    amb.executa(QStringLiteral("INSERT INTO Servico (codigo, servico) VALUES (9, NULL)"));
    EXPECT_ANY_THROW(Servicos());
}

} // namespace
