/*
 * Exercises the statistical screen's save button from start to finish. Each test builds entries
 * through the fixture's helpers, drives the controls as a user would, then checks the messages
 * shown, the stored header and detail rows, the version table and the company's validated flag.
 * GravacaoEstatisticaTest adds company 5 beside the shared entries, and novaCinco types the new
 * domestic "Charter" key of 03/2007 that most inclusion tests build on. Failures are forced from
 * the database side, with triggers or a dropped table, so the save's rollback can be seen. The
 * economic counterpart question runs as a parameterised suite over CasoEconomico rows.
 */
#include "GravacaoEstatisticaTeste.h"
#include "entry/GravacaoLancamento.h"

#include <QCursor>

namespace {

namespace L = LancamentosTeste;

// The save's own messages.
const QString MsgPlanilhaVazia
    = QStringLiteral("Você não forneceu informações na Planilha, logo, o lançamento "
                     "atual não será salvo.\r\nDeseja realmente ignorar o lançamento atual?");
// Shown when a browse save finds its stored header gone.
const QString MsgNaoEncontrado = QStringLiteral("Não foram encontrados valores para a busca efetuada.");
const QString MsgDuplicado
    = QStringLiteral("Não foi possível salvar o formulário, você está tentando inserir um valor duplicado.");
const QString MsgOperacao = QStringLiteral("Não foi possível efetuar a operação.");

// A header's second detail row is refused.
const QString RecusaSegundoDetalhe = QStringLiteral(
    "CREATE TRIGGER recusa_segundo BEFORE INSERT ON dadosEstatisticoDetalhe "
    "WHEN (SELECT COUNT(*) FROM dadosEstatisticoDetalhe WHERE codDadoEstatistico = NEW.codDadoEstatistico) > 0 "
    "BEGIN SELECT RAISE(ABORT, 'recusado'); END");

// The question about a missing economic counterpart of a domestic "Charter" entry of 03/2007.
QString perguntaEconomico(const QString& equipamento)
{
    return QStringLiteral("Não existe cadastrado no Econômico um lançamento referente ao Período: '03/2007'\r"
                          "Rede: DOMÉSTICA\rServiço: Charter\rEquipamento e Tipo:")
        + equipamento + QStringLiteral("\rDeseja salvar este lançamento mesmo assim?");
}

// Company 5 "Cinco Linhas Aéreas" with A320 PAX and B737 PAX, typing a new entry.
class GravacaoEstatisticaTest : public GravacaoEstatisticaTeste {
protected:
    // Company 5 gets types on equipment 10 (B737) and 11 (A320), the codes registered by
    // insereEstatisticos.
    void SetUp() override
    {
        GravacaoEstatisticaTeste::SetUp();
        L::empresa(amb, 5, QStringLiteral("Cinco Linhas Aéreas"));
        L::tipo(amb, 5, 10, QStringLiteral("PAX"));
        L::tipo(amb, 5, 11, QStringLiteral("PAX"));
    }
    // Inclusion of company 5 (or another), 03/2007, domestic, "Charter"; the equipment item
    // (0 "Todos": columns 1 "A320  PAX", 2 "B737  PAX", 3 "Total").
    // A stored key is met while typing: the offer to open it is declined.
    void novaCinco(int indiceEquipamento = 0, int empresa = 5, bool existente = false)
    {
        // The screen opens once per test, so a second call such as the duplicate or Brisa case
        // reuses it.
        if (!tela)
            abre();
        escolhe("LstEmpresa", empresa);
        digitaMes(QStringLiteral("032007"));
        escolhe("LstRede", 1);
        // The existing-key question comes up when the service is chosen, so the No is queued
        // first; declining keeps the inclusion going.
        if (existente)
            amb.mensagens.respondeNao();
        escolhe("LstServico", 2);
        // Choosing the equipment item afresh is what builds the sheet, so the grid must be visible
        // after it.
        equipamento(indiceEquipamento);
        ASSERT_FALSE(grade()->isHidden());
    }
    // Only column "B737  PAX": 12,50 hours and 800 kilometres.
    void preencheB737()
    {
        // Row 1 holds horasVoada and row 2 quilometrosVoado; "12,5" uses the decimal comma and is
        // shown back as "12,50".
        escreve(1, 2, QStringLiteral("12,5"));
        escreve(2, 2, QStringLiteral("800"));
    }
    QVariant cabecalhoCinco()
    {
        // A domestic key stores no area or line, so the lookup demands both to be NULL.
        return amb.escalar(QStringLiteral(
            "SELECT codDadoEstatistico FROM dadoEstatisticoCabecalho WHERE codEmpresa = 5 AND mesAnoReferencia = "
            "'03/2007' AND codRede = 1 AND codArea IS NULL AND codLinha IS NULL AND codServico = 2"));
    }
};

// ---- Inclusion

TEST_F(GravacaoEstatisticaTest, NewEntryStoresHeaderOneDetailAndVersion)
{
    // An economic entry of the same key and company is stored first, so the save asks nothing.
    economico(5, QStringLiteral("03/2007"), 1, 2);
    validaEmpresa(5);
    auto banco = amb.conexao();
    // The version table is absent before the first inclusion; the save itself creates it.
    ASSERT_FALSE(banco->tableExists("dadoEstatistico_Versao"));
    novaCinco();
    preencheB737();
    amb.mensagens.limpa();
    clicaBotao("BtSalvar");

    // On failure, the messages shown are printed joined by "/".
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty()) << amb.mensagens.textos().join(u'/').toStdString();
    const QVariant codigo = cabecalhoCinco();
    ASSERT_TRUE(codigo.isValid());
    // The new header takes the highest code, above the six shared ones.
    EXPECT_EQ(
        codigo.toLongLong(), conta(QStringLiteral("SELECT MAX(codDadoEstatistico) FROM dadoEstatisticoCabecalho")));
    EXPECT_EQ(linhasDe(codigo.toLongLong()), QStringList { QStringLiteral("10 PAX") });
    // Every statistical column other than the two typed is stored as 0, not left empty.
    for (const QString& coluna : L::ColunasEstatisticas) {
        const double esperado = coluna == QStringLiteral("horasVoada") ? 12.5
            : coluna == QStringLiteral("quilometrosVoado")             ? 800
                                                                       : 0;
        EXPECT_EQ(valor(codigo.toLongLong(), 10, "PAX", coluna).toDouble(), esperado) << coluna.toStdString();
    }
    ASSERT_TRUE(banco->tableExists("dadoEstatistico_Versao"));
    // IFNULL turns NULL fields into 'nulo' so the whole row compares as one string: the new
    // header's code, with verGera, company and month empty.
    EXPECT_EQ(amb.escalar(QStringLiteral("SELECT verDigita || '/' || IFNULL(verGera, 'nulo') || '/' || "
                                         "codDadoEstatistico || '/' || IFNULL(codEmpresa, 'nulo') || '/' || "
                                         "IFNULL(mesAno, 'nulo') || '/' || dataHora FROM dadoEstatistico_Versao"))
                  .toString(),
        QStringLiteral("1.0.8/nulo/%1/nulo/nulo/2007-12-13 10:00:00").arg(codigo.toLongLong()));
    // One inclusion writes exactly one version row.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM dadoEstatistico_Versao")), 1);
    // Saving clears the company's validated flag.
    EXPECT_FALSE(validada(5));
    esperaInicio();
    // Once the screen is back at its start, the company list has the focus.
    EXPECT_EQ(QApplication::focusWidget(), lista("LstEmpresa"));
}

TEST_F(GravacaoEstatisticaTest, StoredKeyIsADuplicateOnlyForItsCompany)
{
    economico(5, QStringLiteral("03/2007"), 1, 2);
    // Brisa's economic entry with A320 PAX lets its own save below go through without the
    // question.
    economico(2, QStringLiteral("03/2007"), 1, 2, 0, 0, { { 11, QStringLiteral("PAX") } });
    novaCinco();
    preencheB737();
    clicaBotao("BtSalvar");
    ASSERT_TRUE(cabecalhoCinco().isValid());

    // The same key again: refused, nothing written, the screen as it was with its zeros.
    validaEmpresa(5);
    // The same key again: the question about the stored entry is declined, so the screen stays in
    // inclusion.
    novaCinco(0, 5, true);
    preencheB737();
    // The duplicate is refused with nothing written.
    semEfeito("BtSalvar", { MsgDuplicado }, Mensagem::Icone::Critico);
    EXPECT_TRUE(validada(5));
    EXPECT_TRUE(tela->FL_INCLUSAO_FORM);
    EXPECT_FALSE(grade()->isHidden());
    // The check filled the B737 column's empty rows with "0", while the untouched A320 column
    // stays empty.
    EXPECT_EQ(celula(3, 2), QStringLiteral("0"));
    EXPECT_EQ(celula(3, 1), QString());

    // The same key for company 2 is a new entry.
    tela->Form_Load();
    novaCinco(0, 2); // Brisa: columns 1 "A320  PAX", 2 "Total"
    escreve(1, 1, QStringLiteral("4"));
    amb.mensagens.limpa();
    clicaBotao("BtSalvar");
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty()) << amb.mensagens.textos().join(u'/').toStdString();
    // Three headers: company 1's shared "Charter" header 2, company 5's and Brisa's new ones.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM dadoEstatisticoCabecalho WHERE mesAnoReferencia = '03/2007' "
                                   "AND codRede = 1 AND codServico = 2")),
        3);
    // Each successful inclusion added a version row; the refused duplicate added none.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM dadoEstatistico_Versao")), 2);
}

// ---- The economic counterpart

struct CasoEconomico {
    // Used as the test name suffix and in failure output.
    const char* nome;
    // The economic entry stored (company 0: none) of 03/2007, domestic unless an area is given.
    int empresa, servico, area;
    // Detail rows of the stored economic entry as (equipment code, type) pairs.
    QList<std::pair<int, QString>> tipos;
    int equipamento; // item of LstEquipamento: 0 "Todos", 2 "B737  PAX"
    // Whether the save is expected to ask the question.
    bool pergunta;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const CasoEconomico& c, std::ostream* os)
{
    *os << c.nome;
}

class EconomicoTest : public GravacaoEstatisticaTest, public ::testing::WithParamInterface<CasoEconomico> { };

// A month saved without its own company's economic entry of the same key, with detail rows,
// asks first; No writes nothing and leaves the zeros of the check.
TEST_P(EconomicoTest, QuestionWhenTheCompanyHasNoEconomicCounterpart)
{
    const auto& c = GetParam();
    // The area code is passed as both area and line.
    if (c.empresa)
        economico(c.empresa, QStringLiteral("03/2007"), 1, c.servico, c.area, c.area, c.tipos);
    validaEmpresa(5);
    novaCinco(c.equipamento);
    const int coluna = c.equipamento ? 1 : 2;
    // Only hours are typed, so the check's zero lands in row 2, the kilometres.
    escreve(1, coluna, QStringLiteral("12,5"));
    if (!c.pergunta) {
        amb.mensagens.limpa();
        clicaBotao("BtSalvar");
        EXPECT_TRUE(amb.mensagens.mostradas().isEmpty()) << amb.mensagens.textos().join(u'/').toStdString();
        EXPECT_TRUE(cabecalhoCinco().isValid());
        return;
    }
    amb.mensagens.respondeNao();
    semEfeito("BtSalvar", { perguntaEconomico(c.equipamento ? QStringLiteral("B737  PAX") : QStringLiteral("Todos")) },
        Mensagem::Icone::Critico);
    ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
    EXPECT_EQ(amb.mensagens.mostradas()[0].botoes, Mensagem::Botoes::SimNao);
    EXPECT_TRUE(amb.mensagens.mostradas()[0].titulo.isEmpty());
    EXPECT_TRUE(validada(5));
    EXPECT_FALSE(grade()->isHidden());
    EXPECT_EQ(celula(2, coluna), QStringLiteral("0"));
    // Declining leaves no override cursor behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Yes saves.
    amb.mensagens.limpa();
    amb.mensagens.respondeSim();
    clicaBotao("BtSalvar");
    // The one message is the question itself; nothing follows the Yes.
    EXPECT_EQ(amb.mensagens.textos().size(), 1);
    EXPECT_TRUE(cabecalhoCinco().isValid());
    EXPECT_FALSE(validada(5));
}

const QList<std::pair<int, QString>> B737 { { 10, QStringLiteral("PAX") } };
const QList<std::pair<int, QString>> A320 { { 11, QStringLiteral("PAX") } };

INSTANTIATE_TEST_SUITE_P(Casos, EconomicoTest,
    ::testing::Values(CasoEconomico { "None", 0, 0, 0, {}, 0, true },
        CasoEconomico { "OtherCompanys", 1, 2, 0, B737, 0, true },
        CasoEconomico { "HeaderWithoutDetail", 5, 2, 0, {}, 0, true },
        CasoEconomico { "DomesticHeaderWithAreaAndLine", 5, 2, 1, B737, 0, true },
        CasoEconomico { "OtherService", 5, 1, 0, B737, 0, true }, CasoEconomico { "OtherType", 5, 2, 0, A320, 2, true },
        CasoEconomico { "AnyTypeForTodos", 5, 2, 0, A320, 0, false },
        CasoEconomico { "SameType", 5, 2, 0, B737, 2, false }),
    [](const auto& info) { return std::string(info.param.nome); });

// A lookup that fails is the save's failure, with the pointer back to normal.
TEST_F(GravacaoEstatisticaTest, FailingEconomicLookupIsAFailureWithTheNormalPointer)
{
    novaCinco();
    preencheB737();
    // Without the economic detail table the counterpart lookup fails inside the save.
    amb.executa(QStringLiteral("DROP TABLE dadoEconomicoDetalhe"));
    semEfeito("BtSalvar", { MsgOperacao }, Mensagem::Icone::Critico);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(grade()->isHidden());
}

// ---- Checks

// An empty sheet is no entry: No keeps it, its first cell current and the sheet focused, the
// editor closed; Yes drops it.
TEST_F(GravacaoEstatisticaTest, EmptySheetAsksWhetherToDropIt)
{
    novaCinco();
    // No first, so the sheet survives for the Yes pass that drops it.
    for (const bool larga : { false, true }) {
        SCOPED_TRACE(larga);
        if (larga)
            amb.mensagens.respondeSim();
        else
            amb.mensagens.respondeNao();
        semEfeito("BtSalvar", { MsgPlanilhaVazia }, Mensagem::Icone::Pergunta);
        if (!larga) {
            EXPECT_FALSE(editando());
            EXPECT_EQ(QPoint(grade()->Row(), grade()->Col()), QPoint(1, 1));
            EXPECT_EQ(QApplication::focusWidget(), grade());
            // No data was written into the first cell by the check.
            EXPECT_TRUE(celula(1, 1).isEmpty());
        }
    }
    // After Yes the screen returns to its start.
    esperaInicio();
}

// Each gap with its message; a stored domestic entry keeps the focus where it was for the
// service and the equipment.
TEST_F(GravacaoEstatisticaTest, HeaderChecksStopAtTheFirstGap)
{
    abre();
    escolhe("LstEmpresa", 5);
    lista("LstRede")->setFocus(); // the box is not left: its own check does not run
    // A partial month; the masked box shows the missing digits as underscores.
    mes()->setText(QStringLiteral("03/20"));
    const auto falta = [this](const char* texto) {
        semEfeito("BtSalvar", { QString::fromUtf8(texto) }, Mensagem::Icone::Informacao);
    };
    falta("Selecione a Rede.");
    EXPECT_EQ(mes()->displayText(), QStringLiteral("03/20__")); // untouched without a network

    escolhe("LstRede", 2);
    falta("Selecione a Área.");
    // Once a network is chosen, the check completes the year with zeros before stopping at the
    // area.
    EXPECT_EQ(mes()->displayText(), QStringLiteral("03/2000"));
    EXPECT_EQ(QApplication::focusWidget(), lista("LstArea"));

    // Browsing company 1's domestic entries: the month, then the service.
    busca(1, 32007);
    // Index -1 leaves no month selected.
    lista("LstMesAno")->setListIndex(-1);
    falta("Selecione o Mês/Ano.");
    EXPECT_EQ(QApplication::focusWidget(), lista("LstMesAno"));
    escolhe("LstMesAno", 32007);
    falta("Selecione o Serviço.");
    // On a stored domestic entry the service gap does not move the focus to the service list.
    EXPECT_NE(QApplication::focusWidget(), lista("LstServico"));
}

// Data in a column that names no equipment type is never left out of a save.
TEST_F(GravacaoEstatisticaTest, ColumnWithoutEquipmentTypeRefusesTheSave)
{
    economico(5, QStringLiteral("03/2007"), 1, 2);
    novaCinco();
    preencheB737();
    // Row 0 of column 2 is the head whose user data pairs the column with its equipment type.
    grade()->item(0, 2)->setData(Qt::UserRole, QVariant()); // the head lost its pair
    semEfeito("BtSalvar",
        { QStringLiteral("Não foi possível identificar o equipamento da coluna \"B737  PAX\" da Planilha; o "
                         "lançamento não foi salvo.") },
        Mensagem::Icone::Critico);
    EXPECT_FALSE(grade()->isHidden());
    EXPECT_TRUE(tela->FL_INCLUSAO_FORM);
}

// ---- Failure

TEST_F(GravacaoEstatisticaTest, FailureOnTheSecondDetailLeavesEveryTableAsBefore)
{
    economico(5, QStringLiteral("03/2007"), 1, 2);
    // Company 5 gets the two rows A320 and B737, so the trigger aborts the second insert.
    amb.executa(RecusaSegundoDetalhe);
    validaEmpresa(5);
    novaCinco();
    escreve(1, 1, QStringLiteral("3"));
    preencheB737();
    semEfeito("BtSalvar", { MsgOperacao }, Mensagem::Icone::Critico);
    // Even the version table's creation is rolled back with the rest.
    EXPECT_FALSE(amb.conexao()->tableExists("dadoEstatistico_Versao"));
    EXPECT_TRUE(validada(5));
    EXPECT_TRUE(tela->FL_INCLUSAO_FORM);
    EXPECT_FALSE(grade()->isHidden());
    // The typed value stays on the sheet as it was formatted.
    EXPECT_EQ(celula(1, 2), QStringLiteral("12,50"));
}

// ---- Browse mode

TEST_F(GravacaoEstatisticaTest, BrowseSaveReplacesAddsAndDropsColumns)
{
    economicosDeMarco();
    validaEmpresa(1);
    // Header 1 opens with columns 1 "A320  PAX", 2 "B737  Carga" and 3 "B737  PAX".
    abreLancamento();
    ASSERT_EQ(celula(1, 1), QStringLiteral("10,25"));
    // A320 PAX emptied, B737 Carga filled, B737 PAX changed.
    for (int l = 1; l < PlanilhaEstatistica::Linhas; ++l)
        escreve(l, 1, QString());
    // Row 2 is kilometres, so B737 Carga gets 70 km and 0 hours.
    escreve(2, 2, QStringLiteral("70"));
    escreve(1, 3, QStringLiteral("99,5"));
    ASSERT_EQ(celula(1, 1), QString());
    const int outras
        = conta(QStringLiteral("SELECT COUNT(*) FROM dadosEstatisticoDetalhe WHERE codDadoEstatistico <> 1"));
    amb.mensagens.limpa();
    clicaBotao("BtSalvar");

    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty()) << amb.mensagens.textos().join(u'/').toStdString();
    // The emptied A320 row is gone, B737 Carga is added and B737 PAX is kept.
    EXPECT_EQ(linhasDe(1), QStringList({ QStringLiteral("10 Carga"), QStringLiteral("10 PAX") }));
    EXPECT_EQ(valor(1, 10, "PAX", "horasVoada").toDouble(), 99.5);
    // The untouched kilometres of B737 PAX keep their stored 5000.
    EXPECT_EQ(valor(1, 10, "PAX", "quilometrosVoado").toDouble(), 5000.0);
    EXPECT_EQ(valor(1, 10, "Carga", "quilometrosVoado").toDouble(), 70.0);
    EXPECT_EQ(valor(1, 10, "Carga", "horasVoada").toDouble(), 0.0);
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) FROM dadosEstatisticoDetalhe WHERE codDadoEstatistico <> 1")), outras);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM dadoEstatisticoCabecalho")), 6);
    // A browse save writes no version row.
    EXPECT_FALSE(amb.conexao()->tableExists("dadoEstatistico_Versao"));
    EXPECT_FALSE(validada(1));
    esperaInicio();
}

TEST_F(GravacaoEstatisticaTest, BrowseSaveOfAnInternationalEntry)
{
    economicosDeMarco();
    // Mode 2, service 3 and Europa / GRU-LIS open header 3.
    abreLancamento(2, 3, 1, 1);
    ASSERT_EQ(celula(2, 2), QStringLiteral("9000"));
    escreve(2, 2, QStringLiteral("9100"));
    amb.mensagens.limpa();
    clicaBotao("BtSalvar");
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty()) << amb.mensagens.textos().join(u'/').toStdString();
    EXPECT_EQ(valor(3, 10, "Carga", "quilometrosVoado").toDouble(), 9100.0);
    EXPECT_EQ(linhasDe(3), QStringList { QStringLiteral("10 Carga") });
    esperaInicio();
}

TEST_F(GravacaoEstatisticaTest, BrowseSaveWithoutStoredHeaderWritesNothing)
{
    economicosDeMarco();
    validaEmpresa(1);
    abreLancamento();
    amb.executa(QStringLiteral("DELETE FROM dadosEstatisticoDetalhe WHERE codDadoEstatistico = 1"));
    // The header is removed behind the open screen, rows first.
    amb.executa(QStringLiteral("DELETE FROM dadoEstatisticoCabecalho WHERE codDadoEstatistico = 1"));
    escreve(3, 3, QStringLiteral("5"));
    semEfeito("BtSalvar", { MsgNaoEncontrado }, Mensagem::Icone::Informacao);
    EXPECT_TRUE(validada(1));
    EXPECT_FALSE(grade()->isHidden());
    EXPECT_EQ(tela->FL_OPCAO_BUSCA, 1);
    // The refused save keeps the typed cell on the sheet.
    EXPECT_EQ(celula(3, 3), QStringLiteral("5"));
}

// An edit that leaves the entry without rows removes its header too.
TEST_F(GravacaoEstatisticaTest, EditThatEmptiesTheEntryRemovesItsHeader)
{
    const GravacaoLancamento gravacao(PlanilhaEstatistica::Tabelas());
    // Company 1, 03/2007, domestic, no area or line, service 2: the key of header 2.
    const ChaveLancamento charter { 1, QStringLiteral("03/2007"), 1, {}, {}, 2 };
    // Naming a row the header lacks is still Feito and leaves its 10 PAX row.
    EXPECT_EQ(gravacao.altera(charter, {}, { { 11, 1, QStringLiteral("PAX") } }), GravacaoLancamento::Resultado::Feito);
    EXPECT_EQ(linhasDe(2), QStringList { QStringLiteral("10 PAX") });
    // Taking out the last row removes header 2 itself.
    EXPECT_EQ(gravacao.altera(charter, {}, { { 10, 3, QStringLiteral("PAX") } }), GravacaoLancamento::Resultado::Feito);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM dadoEstatisticoCabecalho WHERE codDadoEstatistico = 2")), 0);
    // The key no longer exists, so the change reports NaoEncontrado.
    EXPECT_EQ(gravacao.altera(charter, {}, {}), GravacaoLancamento::Resultado::NaoEncontrado);
}

// The existing-entry question opens the stored entry on either network.
TEST_F(GravacaoEstatisticaTest, StoredKeyMetWhileTypingOpensItOnEitherNetwork)
{
    const struct {
        int rede, area, linha, servico, modo;
        const char* titulo;
    } casos[] = {
        { 1, 0, 0, 1, 1, "Busca: Dados Domésticos" },
        { 2, 1, 1, 3, 2, "Busca: Dados Internacionais" },
    };
    abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        tela->Form_Load();
        amb.mensagens.limpa();
        escolhe("LstEmpresa", 1);
        digitaMes(QStringLiteral("032007"));
        escolhe("LstRede", c.rede);
        if (c.area) {
            escolhe("LstArea", c.area);
            escolhe("LstLinha", c.linha);
        }
        // Yes accepts the offer, and the screen switches to browsing the stored entry.
        amb.mensagens.respondeSim();
        escolhe("LstServico", c.servico);
        EXPECT_EQ(amb.mensagens.textos(),
            QStringList { QStringLiteral("Já existe um lançamento com estes dados no banco, deseja continuar?") });
        // Mode 1 for domestic and 2 for international, as busca uses them.
        EXPECT_EQ(tela->FL_OPCAO_BUSCA, c.modo);
        EXPECT_EQ(titulo(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(lista("LstMesAno")->dadoSelecionado(), 32007);
        EXPECT_EQ(lista("LstServico")->dadoSelecionado(), c.servico);
        EXPECT_EQ(lista("LstArea")->dadoSelecionado(), c.area);
        EXPECT_EQ(lista("LstLinha")->dadoSelecionado(), c.linha);
    }
}

} // namespace
