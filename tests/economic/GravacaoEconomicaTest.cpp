/*
 * Tests saving economic entries at three levels. ConferenciaGravacao checks the header gaps in
 * order, rewrites a typed month and finds the equipment columns holding data. GravacaoEconomica
 * includes, alters and deletes entries, returning a result code for refusals and throwing on
 * database failures while leaving the database unchanged. The screen save ties these together
 * through GravacaoTelaTeste and shows its outcome as messages. It covers new entries with their
 * version row, browse edits that replace, add and drop columns, duplicate and missing keys,
 * failures midway, a failed ini write, the first header gap, and an empty sheet.
 */
#include "economic/GravacaoEconomica.h"
#include "GravacaoTelaTeste.h"
#include "economic/ConferenciaGravacao.h"
#include "shell/Global.h"

#include <SQLiteCpp/Exception.h>

namespace {

using namespace ConferenciaGravacao;

const QString MsgOperacao = QStringLiteral("Não foi possível efetuar a operação.");
const QString MsgDuplicado
    = QStringLiteral("Não foi possível salvar o formulário, você está tentando inserir um valor duplicado.");
const QString MsgNaoEncontrado = QStringLiteral("Não foram encontrados valores para a busca efetuada.");
const QString MsgPlanilhaVazia
    = QStringLiteral("Você não forneceu informações na Planilha, logo, o lançamento "
                     "atual não será salvo.\r\nDeseja realmente ignorar o lançamento atual?");

// Refuses every detail row of a header after its first.
const QString FalhaNoSegundoDetalhe = QStringLiteral(
    "CREATE TRIGGER falha_segundo_detalhe BEFORE INSERT ON dadoEconomicoDetalhe "
    "WHEN EXISTS (SELECT 1 FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK = NEW.codDadoEconomicoFK) "
    "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END");

// ---- The header check, without the screen

TEST(ConferenciaGravacao, HeaderGapsComeInTheirOrder)
{
    // Complete headers: inclusion on the domestic network, browse on the international one.
    Cabecalho dom { true, 1, 1, true, QStringLiteral("03/2007"), false, false, false, true, true };
    // Complete headers give no gap. Each case below removes one or two fields from one of them.
    Cabecalho intl { false, 2, 1, true, QString(), true, true, true, true, true };
    EXPECT_FALSE(faltaNoCabecalho(dom));
    EXPECT_FALSE(faltaNoCabecalho(intl));

    // Takes the header by value and sets one member through a member pointer, so each case differs
    // from a complete header only in the fields it names.
    const auto sem = [](Cabecalho c, auto campo, auto valor) {
        c.*campo = valor;
        return c;
    };
    // Only the first gap in the check order is reported. For example, an international header
    // missing both area and equipment reports Área.
    const struct {
        Cabecalho cabecalho;
        Controle controle;
        const char* mensagem;
    } casos[] = {
        // No network: nothing else is looked at.
        { sem(Cabecalho {}, &Cabecalho::rede, std::optional<int> {}), Controle::Rede, "Selecione a Rede." },
        { sem(dom, &Cabecalho::empresa, false), Controle::Empresa, "Selecione a Empresa." },
        { sem(dom, &Cabecalho::mesDigitado, QStringLiteral("__/____")), Controle::TxMesAno,
            "Preencha o Mês/Ano corretamente." },
        { sem(dom, &Cabecalho::mesDigitado, QStringLiteral("13/2007")), Controle::TxMesAno,
            "Preencha o Mês/Ano corretamente." },
        { sem(dom, &Cabecalho::servico, false), Controle::Servico, "Selecione o Serviço." },
        { sem(dom, &Cabecalho::equipamento, false), Controle::Equipamento, "Selecione o Equipamento." },
        // Inclusion on the international network asks for area and line before the service.
        { sem(sem(dom, &Cabecalho::rede, std::optional<int>(2)), &Cabecalho::servico, false), Controle::Area,
            "Selecione a Área." },
        { sem(intl, &Cabecalho::mesEscolhido, false), Controle::LstMesAno, "Selecione o Mês/Ano." },
        { sem(intl, &Cabecalho::linha, false), Controle::Linha, "Selecione a Linha." },
        { sem(sem(intl, &Cabecalho::area, false), &Cabecalho::equipamento, false), Controle::Area,
            "Selecione a Área." },
        // Browse mode reads the month list, not the box.
        { sem(sem(intl, &Cabecalho::mesDigitado, QStringLiteral("__/____")), &Cabecalho::servico, false),
            Controle::Servico, "Selecione o Serviço." },
    };
    // faltaNoCabecalho returns an optional gap carrying the control to focus and the message to
    // show.
    for (const auto& c : casos) {
        const auto falta = faltaNoCabecalho(c.cabecalho);
        ASSERT_TRUE(falta) << c.mensagem;
        EXPECT_EQ(falta->controle, c.controle) << c.mensagem;
        EXPECT_EQ(falta->mensagem, QString::fromUtf8(c.mensagem));
    }
    // The domestic network never asks for area or line.
    EXPECT_FALSE(faltaNoCabecalho(sem(sem(intl, &Cabecalho::rede, std::optional<int>(1)), &Cabecalho::area, false)));
}

TEST(ConferenciaGravacao, TypedMonthReadsBlanksAsZeros)
{
    // Blanks become zeros once a digit was typed ("1_/2007" gives "10/2007"). A wholly blank box
    // is returned as is, and "13/2007" passes through unchanged; the header check refuses it
    // instead.
    EXPECT_EQ(reescreveMes(QStringLiteral("05/20__")), QStringLiteral("05/2000"));
    EXPECT_EQ(reescreveMes(QStringLiteral("03/2007")), QStringLiteral("03/2007"));
    EXPECT_EQ(reescreveMes(QStringLiteral("__/____")), QStringLiteral("__/____"));
    EXPECT_EQ(reescreveMes(QStringLiteral("1_/2007")), QStringLiteral("10/2007"));
    EXPECT_EQ(reescreveMes(QStringLiteral("13/2007")), QStringLiteral("13/2007"));
}

TEST(ConferenciaGravacao, ColumnsWithDataAreListedAndCompleted)
{
    // Labels, four equipment columns and Total; column 4 repeats column 1's type.
    TabelaPlanilha folha(PlanilhaEconomica::Linhas, 6);
    // Index 0 is the label column and has no pair. Columns 1 and 4 both hold (11, PAX).
    const QVector<std::optional<EquipamentoEmpresa>> pares { {}, EquipamentoEmpresa { 11, "A320", "PAX" },
        EquipamentoEmpresa { 10, "B737", "Carga" }, EquipamentoEmpresa { 10, "B737", "PAX" },
        EquipamentoEmpresa { 11, "A320", "PAX" } };
    const auto equipamento = [&](int c) { return pares.value(c); };
    // Row 12 is computed, so a "0,00" there does not make a column count as holding data.
    for (int c = 1; c < 5; ++c)
        folha.setTextMatrix(12, c, QStringLiteral("0,00")); // computed cells never count
    EXPECT_TRUE(ColunasComDados(folha, equipamento).isEmpty());
    EXPECT_FALSE(ColunaPreenchida(folha, 1));

    folha.setTextMatrix(33, 1, QStringLiteral("0,00")); // a single "0,00" is data
    folha.setTextMatrix(14, 3, QStringLiteral("5,00"));
    folha.setTextMatrix(3, 4, QStringLiteral("1,00"));
    const auto colunas = ColunasComDados(folha, equipamento);
    // Column 4 has data but repeats column 1's pair, so only the first column with a given pair is
    // listed, and column 2 has no data.
    const QVector<ColunaEquipamento> esperadas { { 11, 1, QStringLiteral("PAX") }, { 10, 3, QStringLiteral("PAX") } };
    EXPECT_EQ(colunas, esperadas);
    EXPECT_TRUE(ExisteColuna(colunas, 10, QStringLiteral("PAX")));
    EXPECT_FALSE(ExisteColuna(colunas, 10, QStringLiteral("Carga")));
    // The type comparison is case-sensitive.
    EXPECT_FALSE(ExisteColuna(colunas, 10, QStringLiteral("pax")));

    // Columns with data, including the repeated column 4, get every input row filled, while column
    // 2 keeps only its computed row.
    for (int l = 0; l < PlanilhaEconomica::Linhas; ++l) {
        const bool entrada = PlanilhaEconomica::linhaEntrada(l);
        for (int c : { 1, 3, 4 })
            if (entrada) {
                EXPECT_FALSE(folha.TextMatrix(l, c).isEmpty()) << l << "," << c;
            }
        EXPECT_EQ(folha.TextMatrix(l, 2), l == 12 ? QStringLiteral("0,00") : QString()) << l;
    }
    EXPECT_EQ(folha.TextMatrix(3, 1), QStringLiteral("0,00"));
    EXPECT_EQ(folha.TextMatrix(14, 3), QStringLiteral("5,00"));
    EXPECT_TRUE(folha.TextMatrix(13, 1).isEmpty()); // headings are not filled
    EXPECT_TRUE(folha.TextMatrix(3, 5).isEmpty()); // nor the Total column
}

// ---- Writing and deleting, without the screen

class GravacaoEconomicaTest : public GravacaoTelaTeste {
protected:
    // Builds a detail row with a zero for every stored line, except the first, which takes the
    // given value.
    static DetalheEconomico detalhe(int codIcal, const QString& tipo, double passagem)
    {
        DetalheEconomico d { codIcal, tipo, QVector<double>(PlanilhaEconomica::linhasGravadas().size(), 0.0) };
        d.valores[0] = passagem;
        return d;
    }
    // No stored entry uses this key, so alter and delete find nothing and include creates a new
    // header.
    const ChaveLancamento novaDomestica { 1, QStringLiteral("05/2007"), 1, {}, {}, 1 };
};

TEST_F(GravacaoEconomicaTest, VersionRowsOnlyForNewEntries)
{
    auto banco = amb.conexao();
    // The version table does not exist before the first inclusion; the inclusion creates it.
    ASSERT_FALSE(banco->tableExists("dadoEconomico_Versao"));
    using GravacaoEconomica::Resultado;
    EXPECT_EQ(GravacaoEconomica::inclui(novaDomestica, { detalhe(11, "PAX", 1) }), Resultado::Feito);
    const int primeiro = conta(QStringLiteral("SELECT MAX(codDadosEconomico) FROM dadoEconomico_Cabecalho"));
    ChaveLancamento internacional { 1, QStringLiteral("05/2007"), 2, 1, 2, 1 };
    EXPECT_EQ(GravacaoEconomica::inclui(internacional, { detalhe(10, "Carga", 2) }), Resultado::Feito);
    EXPECT_EQ(GravacaoEconomica::altera(novaDomestica, { detalhe(11, "PAX", 3) }, {}), Resultado::Feito);

    ASSERT_TRUE(banco->tableExists("dadoEconomico_Versao"));
    // Two inclusions add two version rows, and the alteration adds none.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM dadoEconomico_Versao")), 2);
    EXPECT_EQ(amb.escalar(QStringLiteral("SELECT verDigita || '/' || IFNULL(verGera, 'nulo') || '/' || "
                                         "IFNULL(codEmpresa, 'nulo') || '/' || IFNULL(mesAno, 'nulo') || '/' || "
                                         "dataHora FROM dadoEconomico_Versao WHERE codDadosEconomico = ?"),
                     { primeiro })
                  .toString(),
        QStringLiteral("1.0.8/nulo/nulo/nulo/2007-12-13 10:00:00"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM dadoEconomico_Cabecalho WHERE codRede = 2 AND codArea = 1 "
                                   "AND codLinha = 2 AND mesAnoReferencia = '05/2007'")),
        1);
    // The alteration replaced the stored value 1 with 3 in the existing detail row.
    EXPECT_EQ(valor(primeiro, 11, "PAX", "passagem").toDouble(), 3.0);
}

TEST_F(GravacaoEconomicaTest, RefusalsWriteNothing)
{
    const auto antes = estadoBanco();
    using GravacaoEconomica::Resultado;
    // Key 03/2007 on network 1, service 1 is already stored, so inclusion is refused as a
    // duplicate.
    EXPECT_EQ(GravacaoEconomica::inclui({ 1, QStringLiteral("03/2007"), 1, {}, {}, 1 }, { detalhe(11, "PAX", 1) }),
        Resultado::Duplicado);
    EXPECT_EQ(GravacaoEconomica::altera(novaDomestica, { detalhe(11, "PAX", 1) }, {}), Resultado::NaoEncontrado);
    EXPECT_EQ(GravacaoEconomica::exclui(novaDomestica), Resultado::NaoEncontrado);
    EXPECT_EQ(estadoBanco(), antes);
}

TEST_F(GravacaoEconomicaTest, FailureMidwayLeavesTheDatabaseAsItWas)
{
    // From here on, each header accepts one detail row, so any write that inserts a second detail
    // row into the same header fails.
    amb.executa(FalhaNoSegundoDetalhe);
    const auto antes = estadoBanco();
    // A new entry whose second detail row is refused.
    EXPECT_THROW(
        GravacaoEconomica::inclui(novaDomestica, { detalhe(11, "PAX", 1), detalhe(10, "PAX", 2) }), SQLite::Exception);
    // The first detail row and the new header inserted before the failure are rolled back too.
    EXPECT_EQ(estadoBanco(), antes);
    // An edit whose replacement row is refused keeps the stored row it had deleted.
    EXPECT_THROW(GravacaoEconomica::altera({ 1, QStringLiteral("03/2007"), 1, {}, {}, 1 }, { detalhe(11, "PAX", 7) },
                     { { 10, 3, QStringLiteral("PAX") } }),
        SQLite::Exception);
    EXPECT_EQ(estadoBanco(), antes);
    // A delete whose header removal is refused keeps the detail rows too.
    amb.executa(QStringLiteral("CREATE TRIGGER falha_cabecalho BEFORE DELETE ON dadoEconomico_Cabecalho "
                               "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END"));
    EXPECT_THROW(GravacaoEconomica::exclui({ 1, QStringLiteral("03/2007"), 1, {}, {}, 1 }), SQLite::Exception);
    EXPECT_EQ(estadoBanco(), antes);
}

// ---- The save on the screen

class GravacaoTelaTest : public GravacaoTelaTeste { };

TEST_F(GravacaoTelaTest, NewEntryStoresHeaderDetailAndVersion)
{
    validaEmpresa(1);
    inclusaoTodos();
    // Row 3 is a revenue input of column 1 (A320 PAX, codIcal 11).
    escreve(3, 1, QStringLiteral("150"));
    clicaBotao("BtSalvar");

    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty()) << amb.mensagens.textos().join(u'/').toStdString();
    const QVariant codigo = amb.escalar(QStringLiteral(
        "SELECT codDadosEconomico FROM dadoEconomico_Cabecalho WHERE codEmpresa = 1 AND mesAnoReferencia = '05/2007' "
        "AND codRede = 1 AND codArea IS NULL AND codLinha IS NULL AND codServico = 1"));
    ASSERT_TRUE(codigo.isValid());
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK = ?"), { codigo }), 1);
    const int h = codigo.toInt();
    for (int l : PlanilhaEconomica::linhasGravadas()) {
        const QString coluna = QString::fromLatin1(PlanilhaEconomica::linha(l).coluna);
        const bool receita = l == 3 || l == 12 || l == 36;
        EXPECT_EQ(valor(h, 11, "PAX", coluna).toDouble(), receita ? 150.0 : 0.0) << coluna.toStdString();
    }
    EXPECT_EQ(valor(h, 11, "PAX", "resultado").toDouble(), 0.0);
    EXPECT_EQ(amb.escalar(QStringLiteral("SELECT verDigita FROM dadoEconomico_Versao WHERE codDadosEconomico = ?"),
                     { codigo })
                  .toString(),
        QStringLiteral("1.0.8"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM dadoEconomico_Versao")), 1);
    // Saving clears the company's validation, as deleting does.
    EXPECT_FALSE(validada(1));
    esperaInicio();
}

TEST_F(GravacaoTelaTest, OnlyColumnsWithDataAreWritten)
{
    inclusaoTodos();
    // Only column 2 (codIcal 10, Carga) holds data, so exactly one detail row is added.
    escreve(14, 2, QStringLiteral("300"));
    const auto antes = conta(QStringLiteral("SELECT COUNT(*) FROM dadoEconomicoDetalhe"));
    clicaBotao("BtSalvar");
    ASSERT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM dadoEconomicoDetalhe")), antes + 1);
    const int h = conta(QStringLiteral("SELECT MAX(codDadosEconomico) FROM dadoEconomico_Cabecalho"));
    EXPECT_EQ(valor(h, 10, "Carga", "tripulanteTecnico").toDouble(), 300.0);
    EXPECT_EQ(valor(h, 10, "Carga", "passagem").toDouble(), 0.0);
    // With no revenue, a cost of 300 leaves a flight result of -300.
    EXPECT_EQ(valor(h, 10, "Carga", "resultadoVoo").toDouble(), -300.0);
}

TEST_F(GravacaoTelaTest, StoredKeyIsRefusedAsDuplicate)
{
    // The stored entry's section marks A320 PAX; a tick is added before the save.
    ASSERT_TRUE(GravaIni(
        QStringLiteral("103/200711"), QStringLiteral("EQUIPAMENTOS"), QStringLiteral("A320 PAX"), amb.arquivoIni()));
    abre();
    escolhe("LstEmpresa", 1);
    auto* mes = tela->findChild<QLineEdit*>(QStringLiteral("TxMesAno"));
    mes->setFocus();
    mes->setCursorPosition(0);
    QTest::keyClicks(mes, QStringLiteral("032007"));
    escolhe("LstRede", 1);
    // Typing a stored key asks whether to continue; answering No is consumed by that question.
    amb.mensagens.respondeNao(); // "Já existe um lançamento com estes dados no banco, deseja continuar?"
    escolhe("LstServico", 1);
    escolheEquipamento(0);
    escreve(14, 3, QStringLiteral("40"));
    amb.mensagens.respondeSim();
    // The tick adds B737 PAX to the section's stored A320 PAX in memory. After the refusal, the
    // ini must still hold only A320 PAX.
    marca(itemForaOperacao(QStringLiteral("B737 PAX")));
    validaEmpresa(1);
    const auto antes = estadoBanco();
    const auto ini = conteudoIni();
    amb.mensagens.limpa();

    clicaBotao("BtSalvar");
    // The duplicate is refused before anything is written, so neither the database nor the ini
    // changes.
    ASSERT_EQ(amb.mensagens.textos(), QStringList { MsgDuplicado });
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
    EXPECT_EQ(estadoBanco(), antes);
    EXPECT_EQ(conteudoIni(), ini);
    EXPECT_TRUE(validada(1));
    // The screen as it was, with the zeros the check wrote into the columns with data.
    EXPECT_TRUE(tela->FL_INCLUSAO_FORM);
    EXPECT_FALSE(grade()->isHidden());
    // Column 3 had data, so the check filled its empty input cells with zeros. Columns 1 and 2 had
    // none and stay empty.
    EXPECT_EQ(celula(14, 3), QStringLiteral("40,00"));
    EXPECT_EQ(celula(15, 3), QStringLiteral("0,00"));
    EXPECT_EQ(celula(33, 3), QStringLiteral("0,00"));
    EXPECT_EQ(celula(15, 1), QString()); // columns without data stay empty
    EXPECT_EQ(celula(15, 2), QString());
}

TEST_F(GravacaoTelaTest, FailureOnTheSecondDetailLeavesDatabaseAndIniAsBefore)
{
    // The mark for this new entry's section is already in the ini, so it comes back ticked when
    // the sheet opens.
    ASSERT_TRUE(GravaIni(
        QStringLiteral("105/200711"), QStringLiteral("EQUIPAMENTOS"), QStringLiteral("A320 PAX"), amb.arquivoIni()));
    amb.executa(FalhaNoSegundoDetalhe);
    validaEmpresa(1);
    inclusaoTodos();
    ASSERT_TRUE(foraOperacao()->Checked(itemForaOperacao(QStringLiteral("A320 PAX"))));
    // Two columns with data make two detail rows, and the trigger refuses the second.
    escreve(14, 1, QStringLiteral("10"));
    amb.mensagens.respondeSim();
    marca(itemForaOperacao(QStringLiteral("B737 PAX")));
    escreve(14, 3, QStringLiteral("20"));
    const auto antes = estadoBanco();
    const auto ini = conteudoIni();
    amb.mensagens.limpa();

    clicaBotao("BtSalvar");
    // The database failure shows the generic operation message. The ini merge is not written, and
    // the screen keeps the typed values in inclusion mode.
    ASSERT_EQ(amb.mensagens.textos(), QStringList { MsgOperacao });
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
    EXPECT_EQ(estadoBanco(), antes);
    EXPECT_EQ(conteudoIni(), ini);
    EXPECT_TRUE(validada(1));
    EXPECT_FALSE(grade()->isHidden());
    EXPECT_EQ(celula(14, 3), QStringLiteral("20,00"));
    EXPECT_TRUE(tela->FL_INCLUSAO_FORM);
}

TEST_F(GravacaoTelaTest, InternationalEntryKeepsAreaLineAndItsMarks)
{
    abre();
    escolhe("LstEmpresa", 1);
    auto* mes = tela->findChild<QLineEdit*>(QStringLiteral("TxMesAno"));
    mes->setFocus();
    mes->setCursorPosition(0);
    QTest::keyClicks(mes, QStringLiteral("052007"));
    escolhe("LstRede", 2);
    escolhe("LstArea", 1);
    escolhe("LstLinha", 2);
    escolhe("LstServico", 1);
    escolheEquipamento(0);
    escreve(5, 2, QStringLiteral("80"));
    amb.mensagens.respondeSim();
    // Ticking A320 PAX zeroes its revenue, which makes its column count as data and yields a
    // second detail row.
    marca(itemForaOperacao(QStringLiteral("A320 PAX")));
    amb.mensagens.limpa();
    clicaBotao("BtSalvar");

    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty()) << amb.mensagens.textos().join(u'/').toStdString();
    const int h = conta(QStringLiteral("SELECT codDadosEconomico FROM dadoEconomico_Cabecalho WHERE codEmpresa = 1 "
                                       "AND mesAnoReferencia = '05/2007' AND codRede = 2 AND codArea = 1 "
                                       "AND codLinha = 2 AND codServico = 1"));
    ASSERT_GT(h, 0);
    EXPECT_EQ(valor(h, 10, "Carga", "carga").toDouble(), 80.0);
    // The zeroed revenue of the equipment out of operation counts as data.
    EXPECT_EQ(valor(h, 11, "PAX", "totalReceita").toDouble(), 0.0);
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK = ?"), { h }), 2);
    EXPECT_EQ(LeIni(QStringLiteral("105/20072121"), QStringLiteral("EQUIPAMENTOS"), amb.arquivoIni()),
        QStringLiteral("A320 PAX"));
    esperaInicio();
}

TEST_F(GravacaoTelaTest, BrowseSaveReplacesAddsAndDropsColumns)
{
    validaEmpresa(1);
    abreLancamento();
    // A320 PAX emptied, B737 Carga filled, B737 PAX changed.
    for (int l = 3; l <= 33; ++l)
        if (PlanilhaEconomica::linhaEntrada(l))
            escreve(l, 1, QString());
    escreve(5, 2, QStringLiteral("70"));
    // Column 1 is emptied, column 2 is filled, and column 3 is changed.
    escreve(3, 3, QStringLiteral("2000"));
    ASSERT_EQ(celula(3, 1), QString());
    amb.mensagens.limpa();
    clicaBotao("BtSalvar");

    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty()) << amb.mensagens.textos().join(u'/').toStdString();
    // The emptied column's row is removed and the filled column's row is added, so header 1 still
    // has two rows.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK = 1")), 2);
    EXPECT_FALSE(valor(1, 11, "PAX", "passagem").isValid());
    EXPECT_EQ(valor(1, 10, "PAX", "passagem").toDouble(), 2000.0);
    // Stored lines not typed on screen keep their stored values: excess baggage 50 plus the new
    // 2000 gives a total revenue of 2050.
    EXPECT_EQ(valor(1, 10, "PAX", "excessoBagagem").toDouble(), 50.0);
    EXPECT_EQ(valor(1, 10, "PAX", "totalReceita").toDouble(), 2050.0);
    EXPECT_EQ(valor(1, 10, "Carga", "carga").toDouble(), 70.0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM dadoEconomico_Cabecalho")), 6);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK <> 1")), 2);
    // Saving a browsed entry is an alteration, so no version table is created.
    EXPECT_FALSE(amb.conexao()->tableExists("dadoEconomico_Versao"));
    EXPECT_FALSE(validada(1));
    esperaInicio();
}

TEST_F(GravacaoTelaTest, BrowseSaveWithoutStoredHeaderWritesNothing)
{
    validaEmpresa(1);
    abreLancamento();
    // The stored entry is removed behind the screen, so the browse save finds no header to alter.
    amb.executa(QStringLiteral("DELETE FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK = 1"));
    amb.executa(QStringLiteral("DELETE FROM dadoEconomico_Cabecalho WHERE codDadosEconomico = 1"));
    amb.mensagens.respondeSim();
    marca(itemForaOperacao(QStringLiteral("B737 PAX")));
    escreve(14, 3, QStringLiteral("5"));
    const auto antes = estadoBanco();
    amb.mensagens.limpa();

    clicaBotao("BtSalvar");
    ASSERT_EQ(amb.mensagens.textos(), QStringList { MsgNaoEncontrado });
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Informacao);
    EXPECT_EQ(estadoBanco(), antes);
    // The tick's mark is not written either, so the ini stays empty.
    EXPECT_TRUE(conteudoIni().isEmpty());
    EXPECT_TRUE(validada(1));
    EXPECT_FALSE(grade()->isHidden());
    EXPECT_EQ(tela->FL_OPCAO_BUSCA, 1);
    EXPECT_EQ(celula(14, 3), QStringLiteral("5,00"));
}

TEST_F(GravacaoTelaTest, FailedIniWriteIsReportedAfterTheSave)
{
    // A directory at the ini path makes the ini write fail while the database save still succeeds.
    QDir().mkpath(amb.arquivoIni()); // a folder where the ini file should be
    validaEmpresa(1);
    inclusaoTodos();
    escreve(14, 3, QStringLiteral("10"));
    amb.mensagens.respondeSim();
    marca(itemForaOperacao(QStringLiteral("B737 PAX")));
    amb.mensagens.limpa();
    clicaBotao("BtSalvar");

    ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
    // A single critical message reports the failed mark write. The entry is already stored, and
    // the validation has already been cleared.
    EXPECT_TRUE(amb.mensagens.ultimoTexto().contains(QStringLiteral("equipamentos fora de operação")));
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) FROM dadoEconomico_Cabecalho WHERE mesAnoReferencia = '05/2007'")), 1);
    EXPECT_FALSE(validada(1));
    esperaInicio();
}

TEST_F(GravacaoTelaTest, HeaderChecksStopAtTheFirstGap)
{
    abre();
    escolhe("LstEmpresa", 1);
    auto* mes = tela->findChild<QLineEdit*>(QStringLiteral("TxMesAno"));
    escolhe("LstServico", 1);
    // The masked box shows the unfilled positions as "_".
    mes->setText(QStringLiteral("05/20"));
    ASSERT_EQ(mes->displayText(), QStringLiteral("05/20__"));
    const auto antes = estadoBanco();

    botao("BtSalvar")->click();
    EXPECT_EQ(amb.mensagens.textos(), QStringList { QStringLiteral("Selecione a Rede.") });
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Informacao);
    // The network gap stops the check before the month is rewritten.
    EXPECT_EQ(mes->displayText(), QStringLiteral("05/20__"));

    // Choosing the network clears the service, so the next gap is the service.
    escolhe("LstRede", 1); // clears the service
    amb.mensagens.limpa();
    botao("BtSalvar")->click();
    EXPECT_EQ(amb.mensagens.textos(), QStringList { QStringLiteral("Selecione o Serviço.") });
    // Once past the network, the month box is rewritten with zeros, and focus moves to the control
    // named by the gap.
    EXPECT_EQ(mes->displayText(), QStringLiteral("05/2000"));
    EXPECT_EQ(QApplication::focusWidget(), lista("LstServico"));
    EXPECT_EQ(estadoBanco(), antes);
}

TEST_F(GravacaoTelaTest, EmptySheetIsKeptOrDropped)
{
    inclusaoTodos();
    tecla(Qt::Key_Escape);
    const auto antes = estadoBanco();

    // No keeps the empty sheet, and the cursor waits on the first input cell (3, 1) with the
    // editor closed.
    amb.mensagens.respondeNao();
    clicaBotao("BtSalvar");
    ASSERT_EQ(amb.mensagens.textos(), QStringList { MsgPlanilhaVazia });
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Pergunta);
    // The first input cell waits, the editor closed, for a value typed on the sheet.
    EXPECT_FALSE(editorAberto());
    EXPECT_EQ(grade()->Row(), 3);
    EXPECT_EQ(grade()->Col(), 1);
    EXPECT_EQ(QApplication::focusWidget(), grade());
    EXPECT_EQ(celula(3, 1), QString());
    digita(QStringLiteral("5"));
    EXPECT_TRUE(editorAberto());
    EXPECT_EQ(caixa()->text(), QStringLiteral("5"));
    tecla(Qt::Key_Escape);

    // Yes drops the entry without writing anything and returns the screen to its start.
    amb.mensagens.respondeSim();
    clicaBotao("BtSalvar");
    EXPECT_EQ(amb.mensagens.textos().size(), 2);
    esperaInicio();
    EXPECT_EQ(estadoBanco(), antes);
}

} // namespace
