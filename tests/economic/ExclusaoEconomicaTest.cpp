/*
 * Tests the delete button. A parametrized suite designates stored entries through the header
 * lists, then checks which detail rows of that header remain, that the header goes with its last
 * row, that other headers keep their rows, and that the company's validation is cleared. Separate
 * tests cover a No answer, missing selections named per network, an entry gone from the database,
 * and a trigger-forced failure that must leave every row in place.
 */
#include "GravacaoTelaTeste.h"

namespace {

const QString MsgConfirma = QStringLiteral("Confirma exclusão do lançamento informado?");

// What the header lists designate, and which stored rows of the header stay.
struct CasoExclusao {
    // Names the generated test instance and is the only thing PrintTo shows for the parameter.
    const char* nome;
    // Passed to busca as its first argument (1 domestic, 2 international in the cases below).
    int modo;
    int area, linha; // 0: not chosen
    // Item index in LstServico.
    int servico;
    const char* equipamento; // "" for "Todos"
    // codDadosEconomico of the stored header the lists are expected to designate.
    int cabecalho;
    QStringList restantes; // "codIcal tipo" of the header's rows left
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const CasoExclusao& c, std::ostream* os)
{
    *os << c.nome;
}

class ExclusaoEconomicaTest : public GravacaoTelaTeste, public ::testing::WithParamInterface<CasoExclusao> {
protected:
    // Lists the header's remaining detail rows as "codIcal tipo", sorted so the comparison with
    // restantes does not depend on row order.
    QStringList linhasDe(int cabecalho)
    {
        auto banco = amb.conexao();
        SQLite::Statement s(
            *banco, "SELECT codIcal || ' ' || tipo FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK = ? ORDER BY 1");
        s.bind(1, cabecalho);
        QStringList linhas;
        while (s.executeStep())
            linhas << QString::fromStdString(s.getColumn(0).getString());
        return linhas;
    }
    // The stored entry designated as the case says, its sheet built.
    void designa(const CasoExclusao& c)
    {
        // Area and line are chosen only when the case gives them, since 0 means the list is left
        // unselected.
        abre();
        busca(c.modo, 32007);
        if (c.area)
            escolhe("LstArea", c.area);
        if (c.linha)
            escolhe("LstLinha", c.linha);
        escolhe("LstServico", c.servico);
        const QString equipamento = QString::fromUtf8(c.equipamento);
        escolheEquipamento(equipamento.isEmpty() ? 0 : itemEquipamento(equipamento));
        ASSERT_FALSE(grade()->isHidden());
    }
};

TEST_P(ExclusaoEconomicaTest, RemovesWhatTheHeaderDesignates)
{
    const auto& c = GetParam();
    validaEmpresa(1);
    designa(c);
    // Counted before deleting, so the later equality shows that no other header lost a row.
    const int outras = conta(
        QStringLiteral("SELECT COUNT(*) FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK <> ?"), { c.cabecalho });
    amb.mensagens.respondeSim();
    clicaBotao("BtExcluir");

    EXPECT_EQ(amb.mensagens.textos(), QStringList { MsgConfirma });
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Pergunta);
    EXPECT_EQ(linhasDe(c.cabecalho), c.restantes);
    // The header goes with its last row.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM dadoEconomico_Cabecalho WHERE codDadosEconomico = ?"),
                  { c.cabecalho }),
        c.restantes.isEmpty() ? 0 : 1);
    // The fixture holds six headers; exactly one goes only when its last row was removed.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM dadoEconomico_Cabecalho")), c.restantes.isEmpty() ? 5 : 6);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK <> ?"),
                  { c.cabecalho }),
        outras);
    // A successful delete clears the company's validation.
    EXPECT_FALSE(validada(1));
    esperaInicio();
}

INSTANTIATE_TEST_SUITE_P(Casos, ExclusaoEconomicaTest,
    ::testing::Values(CasoExclusao { "OneTypeOfTwo", 1, 0, 0, 1, "B737  PAX", 1, { "11 PAX" } },
        CasoExclusao { "TheLastType", 1, 0, 0, 2, "B737  PAX", 2, {} }, CasoExclusao { "Todos", 1, 0, 0, 1, "", 1, {} },
        CasoExclusao { "TypeWithoutRow", 1, 0, 0, 1, "B737  Carga", 1, { "10 PAX", "11 PAX" } },
        CasoExclusao { "International", 2, 1, 1, 3, "B737  Carga", 3, {} }),
    [](const auto& info) { return std::string(info.param.nome); });

class ExclusaoTelaTest : public GravacaoTelaTeste { };

// A No answer leaves the database, the validation, the built sheet and browse mode 1 untouched.
TEST_F(ExclusaoTelaTest, AnsweredNoChangesNothing)
{
    validaEmpresa(1);
    abreLancamento();
    const auto antes = estadoBanco();
    amb.mensagens.respondeNao();
    clicaBotao("BtExcluir");
    EXPECT_EQ(amb.mensagens.textos(), QStringList { MsgConfirma });
    EXPECT_EQ(estadoBanco(), antes);
    EXPECT_TRUE(validada(1));
    EXPECT_FALSE(grade()->isHidden());
    EXPECT_EQ(tela->FL_OPCAO_BUSCA, 1);
}

// The equipment is never chosen. After the confirmation, a second message names every required
// selection, and the international network adds Área and Linha.
TEST_F(ExclusaoTelaTest, MissingSelectionsAreNamedForTheNetwork)
{
    abre();
    const auto antes = estadoBanco();
    const struct {
        int modo;
        const char* mensagem;
    } casos[] = {
        { 1, "Selecione a Empresa, Mes/Ano, Serviço e Equipamento para exclusão." },
        { 2, "Selecione a Empresa, Mes/Ano, Área, Linha, Serviço e Equipamento para exclusão." },
    };
    for (const auto& c : casos) {
        busca(c.modo, 32007);
        // Service item 3 is used for the international network and 1 for the domestic one.
        escolhe("LstServico", c.modo == 1 ? 1 : 3);
        amb.mensagens.limpa();
        amb.mensagens.respondeSim();
        clicaBotao("BtExcluir");
        ASSERT_EQ(amb.mensagens.textos().size(), 2) << c.modo;
        EXPECT_EQ(amb.mensagens.textos()[1], QString::fromUtf8(c.mensagem));
        EXPECT_EQ(amb.mensagens.mostradas()[1].icone, Mensagem::Icone::Informacao);
        EXPECT_EQ(tela->FL_OPCAO_BUSCA, c.modo);
    }
    EXPECT_EQ(estadoBanco(), antes);
}

TEST_F(ExclusaoTelaTest, EntryNotFoundStillReloads)
{
    validaEmpresa(1);
    abreLancamento();
    // The header is removed behind the screen's back, so the designated entry no longer exists
    // when the button is clicked.
    amb.executa(QStringLiteral("DELETE FROM dadoEconomico_Cabecalho WHERE codDadosEconomico = 1"));
    const auto antes = estadoBanco();
    amb.mensagens.respondeSim();
    clicaBotao("BtExcluir");
    ASSERT_EQ(amb.mensagens.textos().size(), 2);
    EXPECT_EQ(amb.mensagens.textos()[1], QStringLiteral("Não foi possível localizar o lançamento para exclusão."));
    EXPECT_EQ(amb.mensagens.mostradas()[1].icone, Mensagem::Icone::Informacao);
    EXPECT_EQ(estadoBanco(), antes);
    EXPECT_TRUE(validada(1));
    esperaInicio();
}

TEST_F(ExclusaoTelaTest, FailureKeepsEveryRowAndTheScreen)
{
    validaEmpresa(1);
    abreLancamento();
    // The trigger aborts every header delete, so the delete fails after its detail deletes have
    // run.
    amb.executa(QStringLiteral("CREATE TRIGGER falha_cabecalho BEFORE DELETE ON dadoEconomico_Cabecalho "
                               "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END"));
    const auto antes = estadoBanco();
    amb.mensagens.respondeSim();
    clicaBotao("BtExcluir");
    ASSERT_EQ(amb.mensagens.textos().size(), 2);
    EXPECT_EQ(amb.mensagens.textos()[1], QStringLiteral("Não foi possível excluir o lançamento."));
    EXPECT_EQ(amb.mensagens.mostradas()[1].icone, Mensagem::Icone::Critico);
    // The detail rows deleted before the failure are back, and the sheet, browse mode and
    // validation stay as they were.
    EXPECT_EQ(estadoBanco(), antes);
    EXPECT_TRUE(validada(1));
    EXPECT_FALSE(grade()->isHidden());
    EXPECT_EQ(tela->FL_OPCAO_BUSCA, 1);
}

} // namespace
