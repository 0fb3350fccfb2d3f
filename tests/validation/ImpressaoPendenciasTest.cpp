#include "validation/ImpressaoPendencias.h"
#include "PendenciaTeste.h"
#include "platform/ImpressoraGravadora.h"

namespace {

const QString Cabecalho = ImpressaoPendencias::TextoCabecalho("Alfa Linhas", "03/2007");
const QString Tracos(110, u'-');

// A failed result of the A320 on the domestic "Regular" service of code 41.
LinhaResultado falhaDomestica()
{
    return { 41,
        { .erro = true, .codRede = 1, .codServico = 1, .codICAL = 10, .tipo = "PAX", .mensagem = FalhaDeTeste } };
}
LinhaResultado passou(int codigo)
{
    return { codigo, { .codRede = 1, .codServico = 1, .codICAL = 10, .tipo = "PAX" } };
}

// The printed lines of one entry of falhaDomestica (drawn texts only; the entry takes eleven
// text lines with its blank ones).
QStringList entradaDomestica()
{
    return { QStringLiteral("Vôos Realizados - estatístico") + QString(46, u'.') + "ERRO E41",
        "Descrição: Falha na regra de validação de Vôos Realizados.", "Rede: DOMÉSTICA", "Serviço: Regular",
        "Equipamento: A320  PAX", "Existem itens não preenchidos: ", "\tDados Estatísticos", "\t\tVôos Realizados" };
}
QStringList cabecalho()
{
    return { "ZEL - Tabulor 1.0.8 - 13/12/2007", "Relação de problemas encontrados na verificação de Pendências",
        "EMPRESA: Alfa Linhas     MÊS/ANO REFERÊNCIA: 03/2007", Tracos };
}
QStringList rodape(int pagina)
{
    return { Tracos, QStringLiteral("Página: %1").arg(pagina) };
}

// Lines as high as the font is large, so that measuring in another font than the printout's
// shows in its page breaks.
class ImpressoraPorFonte : public ImpressoraGravadora {
public:
    using ImpressoraGravadora::ImpressoraGravadora;

protected:
    double alturaLinha() const override { return fonteTamanho() * 25; }
};

class ImpressaoPendenciasTest : public TesteValidacao {
protected:
    void SetUp() override
    {
        TesteValidacao::SetUp();
        insereEmpresasPendencia(amb);
    }
};

TEST_F(ImpressaoPendenciasTest, OnlyFailedLinesInListOrderWithTheirDetail)
{
    ImpressoraGravadora imp;
    const std::vector<LinhaResultado> linhas { passou(15), falhaDomestica(), passou(42), falhaDomestica() };
    EXPECT_EQ(ImpressaoPendencias::imprime(imp, Cabecalho, linhas), 1);
    EXPECT_EQ(imp.linhas(1), cabecalho() + entradaDomestica() + entradaDomestica() + rodape(1));
    EXPECT_TRUE(imp.terminado());
    EXPECT_EQ(imp.fonteNome(), "Courier");
    EXPECT_EQ(imp.fonteTamanho(), 8);
    // Header of seven lines, then each entry eleven lines high, then the footer.
    EXPECT_DOUBLE_EQ(imp.paginas()[0].last().y, (7 + 2 * 11 + 1) * 200.0);
}

TEST_F(ImpressaoPendenciasTest, AnEntryThatWouldReachTheLastTwoLinesStartsANewPage)
{
    // Header 7 lines and one entry 11: the second entry starts on line 18 and needs 11 more and
    // the footer's 2, so it fits only on a page of at least 31 lines.
    const struct {
        double alturaPagina;
        int paginas;
    } casos[] = { { 31 * 200, 1 }, { 30 * 200, 2 } };
    for (const auto& c : casos) {
        // Measured in Courier 8 (200 per line here), whatever the printer had before.
        ImpressoraPorFonte imp(11000, c.alturaPagina);
        ASSERT_EQ(imp.fonteTamanho(), 10);
        EXPECT_EQ(ImpressaoPendencias::imprime(imp, Cabecalho, { falhaDomestica(), falhaDomestica() }), c.paginas)
            << c.alturaPagina;
        if (c.paginas == 1)
            continue;
        EXPECT_EQ(imp.linhas(1), cabecalho() + entradaDomestica() + rodape(1));
        EXPECT_EQ(imp.linhas(2), cabecalho() + entradaDomestica() + rodape(2));
    }
}

TEST_F(ImpressaoPendenciasTest, ThreePagesEndWithTheFooterOfPageThree)
{
    ImpressoraGravadora imp(11000, 30 * 200);
    EXPECT_EQ(
        ImpressaoPendencias::imprime(imp, Cabecalho, { falhaDomestica(), falhaDomestica(), falhaDomestica() }), 3);
    EXPECT_EQ(imp.linhas(3).mid(imp.linhas(3).size() - 2), rodape(3));
}

TEST_F(ImpressaoPendenciasTest, AFailureCancelsTheDocument)
{
    ImpressoraGravadora imp;
    imp.falhaNoProximoTexto();
    EXPECT_THROW(ImpressaoPendencias::imprime(imp, Cabecalho, { falhaDomestica() }), std::exception);
    EXPECT_TRUE(imp.cancelado());
    EXPECT_FALSE(imp.terminado());

    // A detail that cannot be read stops the printout the same way.
    ImpressoraGravadora semBanco;
    amb.executa("ALTER TABLE Servico RENAME TO ServicoAntigo");
    EXPECT_THROW(ImpressaoPendencias::imprime(semBanco, Cabecalho, { falhaDomestica() }), std::exception);
    EXPECT_TRUE(semBanco.cancelado());
}

} // namespace
