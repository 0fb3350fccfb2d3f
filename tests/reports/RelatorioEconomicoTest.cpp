/*
 * Checks the economic report file end to end. A worked example is inserted into the test database,
 * the file is generated through geraEconomico, and its bytes are compared with the text laid out
 * below. arquivoEsperado turns that text into the expected bytes, and the same comparison is
 * repeated under several process locales. A company name the file's code page cannot hold must
 * fail the write while leaving the older file and the folder as they were.
 */
#include "RelatorioTeste.h"
#include "reports/ErroRelatorio.h"

#include <gtest/gtest.h>
#include <string>

using namespace LancamentosTeste;

namespace {

// The worked example, laid out by hand from the file's layout: the general total, the
// domestic summary and the section of the one domestic service, 53 lines each. A "|" ends each
// line (so that trailing blanks show); the file has CR LF there.
const char* const ArquivoEsperado = R"(DEMONSTRATIVO DO RELATÓRIO OPERACIONAL|
AEROTESTE|
03/2007|
R$|
TOTAL GERAL - RESUMO POR EQUIPAMENTO|
ÁREA: N/A|
LINHA: N/A|
SERVIÇO: N/A|
DISCRIMINAÇÃO                           A320 PAX            DC3  Carga          TOTAL               |
RECEITAS DE VÔO                         |
Passagens                                            1000,50                0,00             1000,50|
Excesso de Bagagem                                      0,00                0,00                0,00|
Carga                                                   0,00              250,00              250,00|
Mala Postal                                             0,00                0,00                0,00|
Fretamento Pax                                          0,00                0,00                0,00|
Fretamento Carga                                        0,00                0,00                0,00|
Rede Postal Noturna                                     0,00                0,00                0,00|
Suplementação Tarifária                                 0,00                0,00                0,00|
Outras Receitas de Vôo                                  0,00                0,00                0,00|
Sub-Total das Receitas                               1000,50              250,00             1250,50|
CUSTOS DIRETOS                          |
Tripulantes Técnicos                                    0,00                0,00                0,00|
Comissários de Bordo                                    0,00                0,00                0,00|
Combustível                                           400,25              300,00              700,25|
Deprec.Equips de Vôo                                    0,00                0,00                0,00|
Manutenções e Revisões                                  0,00                0,00                0,00|
Seguros de Aeronaves                                    0,00                0,00                0,00|
Arrendamento de Aeronaves                               0,00                0,00                0,00|
Tarifas Aeroportuárias                                  0,00                0,00                0,00|
Tarifas Aux. Navegação                                  0,00                0,00                0,00|
Sub-Total Custos Diretos                              400,25              300,00              700,25|
CUSTOS INDIRETOS                        |
Organização Terrestre                                   0,00                0,00                0,00|
Serviço de Bordo                                        0,00                0,00                0,00|
Outros Custos Indiretos                                 0,00                0,00                0,00|
Sub-Total Custos Indiretos                              0,00                0,00                0,00|
DESPESAS OPERACIONAIS                   |
Organização Tráfego Pax                                 0,00                0,00                0,00|
Organização Tráfego Carga                               0,00                0,00                0,00|
Administração Geral                                     0,00                0,00                0,00|
Outras Despesas                                         0,00                0,00                0,00|
Sub-Total Despesas Operacionais                         0,00                0,00                0,00|
|
TOTAL DOS CUSTOS                                      400,25              300,00              700,25|
RESULTADO DE VÔO                                      600,25             (50,00)              550,25|
|
OUTRAS OPERACIONAIS                     |
Outras Receitas Operacionais                                                                        |
Outras Despesas Operacionais                                                                  500,00|
Total Outras Operacionais                                                                   (500,00)|
|
RESULTADO                                             600,25             (50,00)               50,25|
|
DEMONSTRATIVO DO RELATÓRIO OPERACIONAL|
AEROTESTE|
03/2007|
R$|
REDE DOMÉSTICA - RESUMO POR EQUIPAMENTO|
ÁREA: N/A|
LINHA: N/A|
SERVIÇO: N/A|
DISCRIMINAÇÃO                           A320 PAX            DC3  Carga          TOTAL               |
RECEITAS DE VÔO                         |
Passagens                                            1000,50                0,00             1000,50|
Excesso de Bagagem                                      0,00                0,00                0,00|
Carga                                                   0,00              250,00              250,00|
Mala Postal                                             0,00                0,00                0,00|
Fretamento Pax                                          0,00                0,00                0,00|
Fretamento Carga                                        0,00                0,00                0,00|
Rede Postal Noturna                                     0,00                0,00                0,00|
Suplementação Tarifária                                 0,00                0,00                0,00|
Outras Receitas de Vôo                                  0,00                0,00                0,00|
Sub-Total das Receitas                               1000,50              250,00             1250,50|
CUSTOS DIRETOS                          |
Tripulantes Técnicos                                    0,00                0,00                0,00|
Comissários de Bordo                                    0,00                0,00                0,00|
Combustível                                           400,25              300,00              700,25|
Deprec.Equips de Vôo                                    0,00                0,00                0,00|
Manutenções e Revisões                                  0,00                0,00                0,00|
Seguros de Aeronaves                                    0,00                0,00                0,00|
Arrendamento de Aeronaves                               0,00                0,00                0,00|
Tarifas Aeroportuárias                                  0,00                0,00                0,00|
Tarifas Aux. Navegação                                  0,00                0,00                0,00|
Sub-Total Custos Diretos                              400,25              300,00              700,25|
CUSTOS INDIRETOS                        |
Organização Terrestre                                   0,00                0,00                0,00|
Serviço de Bordo                                        0,00                0,00                0,00|
Outros Custos Indiretos                                 0,00                0,00                0,00|
Sub-Total Custos Indiretos                              0,00                0,00                0,00|
DESPESAS OPERACIONAIS                   |
Organização Tráfego Pax                                 0,00                0,00                0,00|
Organização Tráfego Carga                               0,00                0,00                0,00|
Administração Geral                                     0,00                0,00                0,00|
Outras Despesas                                         0,00                0,00                0,00|
Sub-Total Despesas Operacionais                         0,00                0,00                0,00|
|
TOTAL DOS CUSTOS                                      400,25              300,00              700,25|
RESULTADO DE VÔO                                      600,25             (50,00)              550,25|
|
OUTRAS OPERACIONAIS                     |
Outras Receitas Operacionais                                                                        |
Outras Despesas Operacionais                                                                        |
Total Outras Operacionais                                                                           |
|
RESULTADO                                             600,25             (50,00)              550,25|
|
DEMONSTRATIVO DO RELATÓRIO OPERACIONAL|
AEROTESTE|
03/2007|
R$|
REDE DOMÉSTICA|
ÁREA: N/A|
LINHA: N/A|
SERVIÇO: REGULAR|
DISCRIMINAÇÃO                           A320 PAX            DC3  Carga          TOTAL               |
RECEITAS DE VÔO                         |
Passagens                                            1000,50                0,00             1000,50|
Excesso de Bagagem                                      0,00                0,00                0,00|
Carga                                                   0,00              250,00              250,00|
Mala Postal                                             0,00                0,00                0,00|
Fretamento Pax                                          0,00                0,00                0,00|
Fretamento Carga                                        0,00                0,00                0,00|
Rede Postal Noturna                                     0,00                0,00                0,00|
Suplementação Tarifária                                 0,00                0,00                0,00|
Outras Receitas de Vôo                                  0,00                0,00                0,00|
Sub-Total das Receitas                               1000,50              250,00             1250,50|
CUSTOS DIRETOS                          |
Tripulantes Técnicos                                    0,00                0,00                0,00|
Comissários de Bordo                                    0,00                0,00                0,00|
Combustível                                           400,25              300,00              700,25|
Deprec.Equips de Vôo                                    0,00                0,00                0,00|
Manutenções e Revisões                                  0,00                0,00                0,00|
Seguros de Aeronaves                                    0,00                0,00                0,00|
Arrendamento de Aeronaves                               0,00                0,00                0,00|
Tarifas Aeroportuárias                                  0,00                0,00                0,00|
Tarifas Aux. Navegação                                  0,00                0,00                0,00|
Sub-Total Custos Diretos                              400,25              300,00              700,25|
CUSTOS INDIRETOS                        |
Organização Terrestre                                   0,00                0,00                0,00|
Serviço de Bordo                                        0,00                0,00                0,00|
Outros Custos Indiretos                                 0,00                0,00                0,00|
Sub-Total Custos Indiretos                              0,00                0,00                0,00|
DESPESAS OPERACIONAIS                   |
Organização Tráfego Pax                                 0,00                0,00                0,00|
Organização Tráfego Carga                               0,00                0,00                0,00|
Administração Geral                                     0,00                0,00                0,00|
Outras Despesas                                         0,00                0,00                0,00|
Sub-Total Despesas Operacionais                         0,00                0,00                0,00|
|
TOTAL DOS CUSTOS                                      400,25              300,00              700,25|
RESULTADO DE VÔO                                      600,25             (50,00)              550,25|
|
OUTRAS OPERACIONAIS                     |
Outras Receitas Operacionais                                                                        |
Outras Despesas Operacionais                                                                        |
Total Outras Operacionais                                                                           |
|
RESULTADO                                             600,25             (50,00)              550,25|
|
)";

// Every line of the laid-out text, the last empty one included, ends with |, so replacing each |
// plus newline with CR LF terminates every line of the file.
QByteArray arquivoEsperado()
{
    // toLatin1 gives one byte per accented letter such as Ó or Ç, which is how the generated file
    // is compared.
    return QString::fromUtf8(ArquivoEsperado).replace(QStringLiteral("|\n"), QStringLiteral("\r\n")).toLatin1();
}

// exemploTrabalhado must run before the file is generated, and each test calls it first.
class RelatorioEconomicoTest : public RelatorioTeste {
protected:
    // Company 5 "AEROTESTE" in 03/2007: A320 (1) PAX and DC3 (2) Carga on one domestic entry of
    // the service 2 "Regular", and other operating results of 0 revenue and 500 expense.
    void exemploTrabalhado()
    {
        // Company 5 gets both a full name and AEROTESTE; the headers show AEROTESTE, the name
        // geraExemplo passes.
        empresa(amb, 5, QStringLiteral("Aero Teste Linhas Aéreas"), QStringLiteral("AEROTESTE"));
        equipamento(amb, 1, QStringLiteral("A320"));
        equipamento(amb, 2, QStringLiteral("DC3"));
        // Each equipment is registered with one type for company 5, giving the two columns A320
        // PAX and DC3 Carga that head every section.
        tipo(amb, 5, 1, QStringLiteral("PAX"));
        tipo(amb, 5, 2, QStringLiteral("Carga"));
        servico(amb, 2, QStringLiteral("Regular"));
        // One economic header of network 1 and service 2. With no international entry the file has
        // only three sections, the general total, the domestic summary and the REGULAR service, so
        // every section repeats the same figures.
        const auto cab = cabecalhoEconomico(amb, 5, QStringLiteral("03/2007"), 1, 2);
        // The totals stored with each row agree with its items: revenue 1000.5 and fuel 400.25
        // leave a flight result of 1000.5 - 400.25 = 600.25.
        detalheEconomico(amb, cab, 1, QStringLiteral("PAX"),
            { { "passagem", 1000.5 }, { "totalReceita", 1000.5 }, { "combustivel", 400.25 },
                { "subTotalCustoDireito", 400.25 }, { "totalCusto", 400.25 }, { "resultadoVoo", 600.25 } });
        // For the cargo row 250 - 300 = -50, printed as (50,00); the total column then shows
        // 600.25 - 50 = 550.25 as RESULTADO DE VÔO.
        detalheEconomico(amb, cab, 2, QStringLiteral("Carga"),
            { { "carga", 250.0 }, { "totalReceita", 250.0 }, { "combustivel", 300.0 },
                { "subTotalCustoDireito", 300.0 }, { "totalCusto", 300.0 }, { "resultadoVoo", -50.0 } });
        // These other operating results appear only in the general total section, where
        // RESULTADO's total becomes 550.25 - 500 = 50.25 while the per-column results stay 600,25
        // and (50,00). The domestic sections leave those three lines blank and repeat 550,25. The
        // zero revenue leaves its line blank in every section.
        amb.executa(QStringLiteral("INSERT INTO outraOperacional (codEmpresa, mesanoReferencia, receita, despesa, "
                                   "totalOutraOperacional) VALUES (5, '03/2007', 0, 500, -500)"));
    }

    // Generates company 5's economic file for 03/2007 with AEROTESTE as the name, and returns its
    // bytes.
    QByteArray geraExemplo() { return geraEconomico(5, QStringLiteral("03/2007"), QStringLiteral("AEROTESTE")); }
};

// Comparing the whole file makes any shifted blank, wrong separator or wrong byte of an accented
// letter fail the test.
TEST_F(RelatorioEconomicoTest, WorkedExampleIsWrittenByteForByte)
{
    exemploTrabalhado();
    const QByteArray bytes = geraExemplo();
    // 12072 bytes over 159 lines, three sections of 53 lines. Checking both counts before the full
    // comparison reports a wrong count separately from a wrong character.
    EXPECT_EQ(bytes.size(), 12072);
    EXPECT_EQ(linhas(bytes).size(), 159);
    EXPECT_EQ(bytes, arquivoEsperado());
}

// Runs the worked example once per process locale named by the parameter.
class RelatorioEconomicoLocaleTest : public RelatorioEconomicoTest,
                                     public ::testing::WithParamInterface<const char*> { };

TEST_P(RelatorioEconomicoLocaleTest, SameBytesWhateverTheHostLocale)
{
    // The rows are inserted before the locale changes, so only the generation runs under it.
    exemploTrabalhado();
    LocaleDoProcesso locale(GetParam());
    // A locale missing from the host skips the case instead of failing it.
    if (!locale.ok())
        GTEST_SKIP() << GetParam() << " is not installed (scripts/dependencias.sh generates it)";
    // The bytes must match under every locale, so the decimal comma and digits must not depend on
    // the host's number rules.
    EXPECT_EQ(geraExemplo(), arquivoEsperado());
}

// Names each case by the locale text before its first dot, so en_US.UTF-8 becomes en_US. C has no
// dot, so find returns npos and substr keeps the whole string.
INSTANTIATE_TEST_SUITE_P(Locales, RelatorioEconomicoLocaleTest, ::testing::Values("C", "en_US.UTF-8", "pt_BR.UTF-8"),
    [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

// A name that Windows-1252 cannot hold fails the file: the older file of that name stays as it
// was and no temporary file is left beside it.
TEST_F(RelatorioEconomicoTest, CharacterOutsideTheCodePageFailsTheWholeFile)
{
    exemploTrabalhado();
    {
        // The older file is written and closed in its own block, so its content is on disk before
        // the report starts.
        QFile antigo(caminho());
        antigo.open(QIODevice::WriteOnly);
        antigo.write("arquivo anterior\r\n");
    }
    // A fresh connection to the test database for the movement read below.
    auto banco = amb.conexao();
    {
        // The report file and the movement live in an inner block, so the report file is
        // destroyed, unconfirmed after the throw, before the checks below.
        ArquivoRelatorio arquivo(caminho());
        MovimentoRelatorio movimento(*banco, 5, QStringLiteral("03/2007"));
        // The last letter of the name is the one the code page lacks, and the general-total write
        // must throw ErroRelatorio.
        EXPECT_THROW(RelatorioEconomico::GravaEconomicoTotalGeral(movimento, arquivo, QStringLiteral("AEROTESTEŁ")),
            ErroRelatorio);
    }
    QFile f(caminho());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The path still holds the older bytes exactly.
    EXPECT_EQ(f.readAll(), QByteArray("arquivo anterior\r\n"));
    // Hidden files are listed too, so a leftover temporary file would show; the folder must hold
    // exactly these two names.
    EXPECT_EQ(QDir(amb.pasta()).entryList(QDir::Files | QDir::Hidden),
        QStringList({ QStringLiteral("TabulorHelp.chm"), QStringLiteral("TST032007_RO1.txt") }));
}

} // namespace
