/*
 * Checks RetornaDetalheErro, which turns a rule code and its result into the detail text a user
 * reads. A passed result gives a fixed sentence. A failed one gives a description taken from the
 * code's text, then the network, the area and line (international only), the service and the
 * equipment, then the rule's message. Names are read from the database on each call, and a name
 * that is not found drops its line. The overload that opens its own connection and the one given a
 * connection must return the same text, and a code outside the vocabulary throws
 * std::out_of_range.
 */
#include "validation/RetornaDetalheErro.h"
#include "PendenciaTeste.h"

#include <stdexcept>

namespace {

// Builds a failed result from its codes, type and message, in the order of the fields.
ResultadoRegra falha(int rede, int area, int linha, int servico, int ical, const QString& tipo, const QString& texto)
{
    return { .erro = true,
        .codRede = rede,
        .codArea = area,
        .codLinha = linha,
        .codServico = servico,
        .codICAL = ical,
        .tipo = tipo,
        .mensagem = texto };
}

class RetornaDetalheErroTest : public TesteValidacao {
protected:
    void SetUp() override
    {
        TesteValidacao::SetUp();
        // Loads the network, area, line, service and equipment names that the texts print.
        insereEmpresasPendencia(amb);
    }
};

TEST_F(RetornaDetalheErroTest, TextsOfEachKindOfResult)
{
    const QString msg41 = QStringLiteral("Descrição: Falha na regra de validação de Vôos Realizados.\r\n");
    const struct {
        const char* caso;
        int codigo;
        ResultadoRegra resultado;
        QString esperado;
    } casos[] = {
        { "passed, whatever its codes", 41, ResultadoRegra { .codRede = 1, .codServico = 99, .codICAL = 10 },
            QStringLiteral("Não ocorreu erro neste item.") },
        { "domestic: no area and line", 41, falha(1, 0, 0, 1, 10, "PAX", FalhaDeTeste),
            msg41 + "\r\nRede: DOMÉSTICA\r\nServiço: Regular\r\nEquipamento: A320  PAX\r\n\r\n" + FalhaDeTeste
                + "\r\n" },
        { "international: area and line", 41, falha(2, 5, 7, 2, 11, "PAX", FalhaDeTeste),
            msg41
                + "\r\nRede: INTERNACIONAL\r\nÁrea: EUROPA\r\nLinha: LIS-FRA\r\nServiço: Fretamento\r\n"
                  "Equipamento: B737  PAX\r\n\r\n"
                + FalhaDeTeste + "\r\n" },
        { "names that are gone drop their lines", 41, falha(2, 6, 8, 3, 11, "Carga", FalhaDeTeste),
            msg41 + "\r\nRede: INTERNACIONAL\r\n\r\n" + FalhaDeTeste + "\r\n" },
        { "area and line only on the international network", 41, falha(1, 5, 7, 1, 10, "PAX", QString()),
            msg41 + "\r\nRede: DOMÉSTICA\r\nServiço: Regular\r\nEquipamento: A320  PAX\r\n\r\n" },
        { "double blanks of a message kept", 59, falha(1, 0, 0, 1, 10, "PAX", QString()),
            QStringLiteral("Descrição: Ton.-Km Carga Total é superior a  Ton.-Km Utilizadas Total.\r\n\r\nRede: "
                           "DOMÉSTICA\r\nServiço: Regular\r\nEquipamento: A320  PAX\r\n\r\n") },
        { "a code without texts has no description", 23, falha(1, 0, 0, 1, 10, "PAX", QString()),
            QStringLiteral("\r\nRede: DOMÉSTICA\r\nServiço: Regular\r\nEquipamento: A320  PAX\r\n\r\n") },
    };
    // Both overloads run on each case and must agree.
    for (const auto& c : casos) {
        EXPECT_EQ(RetornaDetalheErro(c.codigo, c.resultado), c.esperado) << c.caso;
        auto banco = amb.conexao();
        EXPECT_EQ(RetornaDetalheErro(*banco, c.codigo, c.resultado), c.esperado) << c.caso;
    }
}

TEST_F(RetornaDetalheErroTest, NamesAreReadAfresh)
{
    const ResultadoRegra r = falha(1, 0, 0, 1, 10, "PAX", FalhaDeTeste);
    // The text reflects a rename made after setup, so service names are read on each call rather
    // than kept.
    amb.executa("UPDATE Servico SET servico = 'Regular Doméstico' WHERE codigo = 1");
    EXPECT_TRUE(RetornaDetalheErro(41, r).contains(QStringLiteral("\r\nServiço: Regular Doméstico\r\n")));
    // With company 1's type for equipment 10 gone, the equipment line is dropped entirely.
    amb.executa("DELETE FROM EmpresaEquipamentoTipo WHERE CodEquipamento = 10");
    EXPECT_FALSE(RetornaDetalheErro(41, r).contains(QStringLiteral("Equipamento: ")));
}

TEST_F(RetornaDetalheErroTest, CodeOutsideTheVocabularyIsAnError)
{
    // Codes 73 and -1 both fall outside the vocabulary, whether the result is passed or failed.
    EXPECT_THROW(RetornaDetalheErro(73, ResultadoRegra {}), std::out_of_range);
    EXPECT_THROW(RetornaDetalheErro(-1, falha(1, 0, 0, 1, 10, "PAX", QString())), std::out_of_range);
}

} // namespace
