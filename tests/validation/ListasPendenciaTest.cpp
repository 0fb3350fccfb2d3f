/*
 * Tests the lists that ListasPendencia builds from the database. MesesAno gives a company's months
 * with entry rows as text and number pairs, Empresas gives every company sorted by name, and
 * VerificaTipoEquipamento tells whether a company has equipment types recorded.
 */
#include "validation/ListasPendencia.h"
#include "MesTeste.h"

namespace {

using Item = ListasPendencia::Item;

class ListasPendenciaTest : public TesteValidacao { };

TEST_F(ListasPendenciaTest, MonthsWithEntriesEachOnceInCalendarOrder)
{
    using E = TipoLancamento;
    // Economic rows in 03/2007; statistical rows in 03/2007, 04/2007 and 12/2006; an economic
    // header without rows in 05/2007; company 2 in 06/2007.
    insereCabecalho(amb, E::Economico, { .codigo = 1 });
    insereDetalhe(amb, E::Economico, 1, 10, QStringLiteral("PAX"));
    insereCabecalho(amb, E::Economico, { .codigo = 2, .mes = QStringLiteral("05/2007") });
    int codigo = 1;
    for (const char* mes : { "03/2007", "04/2007", "12/2006" }) {
        insereCabecalho(amb, E::Estatistico, { .codigo = codigo, .mes = QString::fromLatin1(mes) });
        insereDetalhe(amb, E::Estatistico, codigo++, 10, QStringLiteral("PAX"));
    }
    inserePar(amb, { .codigo = 9, .empresa = 2, .mes = QStringLiteral("06/2007") }, { { 10, QStringLiteral("PAX") } });

    // The number is the month followed by the year, so 03/2007 becomes 32007. The list follows the
    // calendar, not that number, since 122006 comes first. 05/2007 is absent because its header
    // has no rows.
    EXPECT_EQ(ListasPendencia::MesesAno(1),
        QList<Item>({ { QStringLiteral("12/2006"), 122006 }, { QStringLiteral("03/2007"), 32007 },
            { QStringLiteral("04/2007"), 42007 } }));
    EXPECT_EQ(ListasPendencia::MesesAno(2), QList<Item>({ { QStringLiteral("06/2007"), 62007 } }));
    EXPECT_TRUE(ListasPendencia::MesesAno(3).isEmpty());
}

TEST_F(ListasPendenciaTest, CompaniesByNameAndTheirEquipmentTypes)
{
    amb.executa(QStringLiteral("INSERT INTO Empresa (codigo, nomeEmpresa) VALUES "
                               "(1, 'Zeta'), (2, 'azul'), (3, 'Águia'), (40000, 'Beta')"));
    // The names sort without regard to case or accent: Águia, azul, Beta, Zeta.
    EXPECT_EQ(ListasPendencia::Empresas(),
        QList<Item>({ { QStringLiteral("Águia"), 3 }, { QStringLiteral("azul"), 2 }, { QStringLiteral("Beta"), 40000 },
            { QStringLiteral("Zeta"), 1 } }));

    amb.executa(QStringLiteral("INSERT INTO Equipamento (codigo, icao) VALUES (10, 'A320')"));
    // Only company 40000 gets a type row, so company 1 answers false.
    amb.executa(QStringLiteral("INSERT INTO EmpresaEquipamentoTipo VALUES (40000, 10, 'PAX')"));
    EXPECT_TRUE(ListasPendencia::VerificaTipoEquipamento(40000));
    EXPECT_FALSE(ListasPendencia::VerificaTipoEquipamento(1));
}

} // namespace
