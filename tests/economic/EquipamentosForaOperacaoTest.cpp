/*
 * Tests for the out-of-operation equipment marks, first without the screen and then on the sheet.
 * The first group covers three steps: building the ini section name from an entry key, writing and
 * reading back the semicolon-joined list of names, and merging stored marks with the ticks of the
 * types on screen. The second group drives the screen through PlanilhaTelaTeste. It ticks items in
 * the out-of-operation list and answers the queued confirmation. It then checks that revenue cells
 * are zeroed and locked, that marks are saved per entry and restored without zeroing, and that the
 * totals views disable the list.
 */
#include "economic/EquipamentosForaOperacao.h"
#include "PlanilhaTelaTeste.h"
#include "shell/Global.h"

#include <QFile>

using namespace EquipamentosForaOperacao;

namespace {

// Returns the file's raw bytes, or an empty array when it cannot be opened, so tests can compare
// exact content (CRLF line ends included) and check that a refused write left it byte for byte as
// before.
QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- The section, the value and the merge, without the screen

class EquipamentosForaOperacaoTest : public TesteComBanco {
protected:
    // Secao includes area and line only when the key's network equals this code, so the key cases
    // below depend on network 2 being international; TearDown puts back 0 so later tests do not
    // inherit it.
    void SetUp() override { Sistema::CodRedeInternacional() = 2; }
    void TearDown() override { Sistema::CodRedeInternacional() = 0; }
};

// The key fields are joined with no separator: {1, "03/2007", 2, 1, 12, 3} gives "1" + "03/2007" +
// "2" + "1" + "12" + "3" = "103/200721123".
TEST_F(EquipamentosForaOperacaoTest, SectionJoinsTheEntryKey)
{
    const struct {
        ChaveLancamento chave;
        const char* secao;
    } casos[] = {
        { { 5, QStringLiteral("03/2007"), 1, {}, {}, 2 }, "503/200712" },
        { { 1, QStringLiteral("03/2007"), 2, 1, 12, 3 }, "103/200721123" },
        { { 12, QStringLiteral("11/2006"), 2, 4, 7, 10 }, "1211/200624710" },
        // Area and line count only on the international network.
        { { 5, QStringLiteral("03/2007"), 1, 4, 7, 2 }, "503/200712" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Secao(c.chave), QString::fromUtf8(c.secao));
}

TEST_F(EquipamentosForaOperacaoTest, NamesAreWrittenJoinedAndReadBackInOrder)
{
    const QString ini = amb.arquivoIni();
    // Reading a section from a missing file yields an empty list, not a failure.
    EXPECT_TRUE(RetornaEquipamentosForaOperacao(QStringLiteral("503/200712")).isEmpty()); // no file yet

    ASSERT_TRUE(GravaEquipamentosForaOperacao(
        QStringLiteral("503/200712"), { QStringLiteral("B737 PAX"), QStringLiteral("A320 Carga") }));
    ASSERT_TRUE(GravaEquipamentosForaOperacao(QStringLiteral("603/200712"), { QStringLiteral("E195LR Carga") }));
    // The file is checked byte for byte: a bracketed section line, then the EQUIPAMENTOS key with
    // the names joined by ";", both ending in CRLF.
    EXPECT_TRUE(conteudo(ini).contains("[503/200712]\r\nEQUIPAMENTOS=B737 PAX;A320 Carga\r\n"));
    EXPECT_EQ(LeIni(QStringLiteral("503/200712"), QStringLiteral("EQUIPAMENTOS"), ini),
        QStringLiteral("B737 PAX;A320 Carga"));
    EXPECT_EQ(RetornaEquipamentosForaOperacao(QStringLiteral("503/200712")),
        QStringList({ QStringLiteral("B737 PAX"), QStringLiteral("A320 Carga") }));

    // Nothing ticked: the key goes, the other sections stay.
    ASSERT_TRUE(GravaEquipamentosForaOperacao(QStringLiteral("503/200712"), {}));
    EXPECT_FALSE(conteudo(ini).contains("B737 PAX"));
    EXPECT_TRUE(RetornaEquipamentosForaOperacao(QStringLiteral("503/200712")).isEmpty());
    EXPECT_EQ(
        RetornaEquipamentosForaOperacao(QStringLiteral("603/200712")), QStringList { QStringLiteral("E195LR Carga") });
}

// Each refused list would come back different from what was written: a ";" splits one name into
// two, outer blanks are trimmed, an embedded CRLF would start a new key line, and an empty name
// disappears.
TEST_F(EquipamentosForaOperacaoTest, ListThatWouldNotReadBackIsNotWritten)
{
    const QString secao = QStringLiteral("503/200712");
    ASSERT_TRUE(GravaEquipamentosForaOperacao(secao, { QStringLiteral("B737 PAX") }));
    const QByteArray antes = conteudo(amb.arquivoIni());
    const QList<QStringList> recusadas {
        { QStringLiteral("B7;37 PAX") }, // read back as two names
        { QStringLiteral(" B737 PAX") }, // the leading blank is lost on reading
        { QStringLiteral("A320 Carga"), QStringLiteral("B737 PAX ") },
        { QStringLiteral("B737\r\nEQUIPAMENTOS=A320 PAX") },
        { QString() },
    };
    // A refusal returns false and leaves the file exactly as before, so the previously stored list
    // survives the refused write.
    for (const QStringList& nomes : recusadas) {
        EXPECT_FALSE(GravaEquipamentosForaOperacao(secao, nomes)) << nomes.join(u'|').toStdString();
        EXPECT_EQ(conteudo(amb.arquivoIni()), antes);
    }
    EXPECT_EQ(RetornaEquipamentosForaOperacao(secao), QStringList { QStringLiteral("B737 PAX") });

    // Inner blanks read back as they are.
    const QStringList comBrancos { QStringLiteral("A320 Carga"), QStringLiteral(" B737  PAX") };
    ASSERT_TRUE(GravaEquipamentosForaOperacao(secao, comBrancos));
    EXPECT_EQ(RetornaEquipamentosForaOperacao(secao), comBrancos);
}

// Stored names whose type is not on screen are kept in their stored order, and the ticked names
// are appended after them. Case three: stored {a320, b737} minus shown {a320} leaves {b737}, and
// ticked {a320} follows, giving {b737, a320}.
TEST_F(EquipamentosForaOperacaoTest, MergeKeepsTheMarksOfTypesNotShown)
{
    const QString b737 = QStringLiteral("B737 PAX"), a320 = QStringLiteral("A320 Carga");
    const struct {
        QStringList armazenados, mostrados, marcados, esperado;
    } casos[] = {
        { { b737 }, { a320 }, { a320 }, { b737, a320 } },
        { { b737, a320 }, { a320 }, {}, { b737 } },
        { { a320, b737 }, { a320 }, { a320 }, { b737, a320 } },
        { { b737 }, { b737 }, {}, {} },
        { {}, { a320, b737 }, { a320, b737 }, { a320, b737 } },
    };
    for (const auto& c : casos)
        EXPECT_EQ(Mescla(c.armazenados, c.mostrados, c.marcados), c.esperado) << c.armazenados.join(u';').toStdString();
}

// ---- The list on the screen: ticks, the question, the zeroing and the lock

const QString MsgForaOperacao
    = QStringLiteral("Ao Selecionar este equipamento, todos os dados de receitas serão perdidos. Deseja continuar?");

class ForaOperacaoTelaTest : public PlanilhaTelaTeste {
protected:
    // The stored domestic entry 03/2007 "Regular" of company 1 (section 103/200711).
    void abreLancamento()
    {
        abre();
        busca(1, 32007);
        escolhe("LstServico", 1);
        escolheEquipamento();
        grade()->setFocus();
    }
    // Probes whether a cell is locked: it types "5" at the cell and reports whether an editor
    // opened. Escape then closes the editor so the probe leaves no open edit behind.
    bool abreEditorEm(int linha, int coluna)
    {
        vaiPara(linha, coluna);
        grade()->setFocus();
        digita(QStringLiteral("5"));
        const bool aberto = editorAberto();
        if (aberto)
            tecla(Qt::Key_Escape);
        return aberto;
    }
};

TEST_F(ForaOperacaoTelaTest, ConfirmedTickZeroesAndLocksTheRevenue)
{
    abreLancamento();
    vaiPara(4, 3);
    // The editor opened here must be closed by the tick, which the later editorAberto check
    // confirms.
    digita(QStringLiteral("9")); // an open edit is dropped by the tick
    // The Yes answer is queued before the tick because the tick shows a question that this answer
    // satisfies.
    amb.mensagens.respondeSim();
    marca(itemForaOperacao(QStringLiteral("B737 PAX")));

    ASSERT_EQ(amb.mensagens.textos(), QStringList { MsgForaOperacao });
    const auto& pedido = amb.mensagens.mostradas()[0];
    EXPECT_EQ(pedido.icone, Mensagem::Icone::Informacao);
    EXPECT_EQ(pedido.botoes, Mensagem::Botoes::SimNao);
    EXPECT_EQ(pedido.padrao, Mensagem::Resposta::Sim);
    EXPECT_FALSE(editorAberto());
    // Column 3 is B737 PAX. Its revenue input rows 3–11 become "0,00" and row 12 follows them.
    // Column 4 and cost row 14 keep their values, and the cursor ends on the last zeroed row, 11.
    for (int l = 3; l <= 11; ++l)
        EXPECT_EQ(celula(l, 3), QStringLiteral("0,00")) << l;
    EXPECT_EQ(celula(12, 3), QStringLiteral("0,00"));
    EXPECT_EQ(celula(36, 3), QStringLiteral("-600,00"));
    EXPECT_EQ(celula(3, 4), QStringLiteral("10,50"));
    EXPECT_EQ(celula(14, 3), QStringLiteral("300,00"));
    EXPECT_EQ(grade()->Row(), 11);
    EXPECT_EQ(grade()->Col(), 3);
    EXPECT_EQ(QApplication::focusWidget(), grade());
    EXPECT_TRUE(tela->FL_PLANILHA_ALTERADA);

    // The zeroed revenue rows refuse the editor, while cost rows (14, 33) and the other equipment
    // columns stay editable.
    for (int l : { 3, 7, 11 })
        EXPECT_FALSE(abreEditorEm(l, 3)) << l;
    EXPECT_TRUE(abreEditorEm(14, 3));
    EXPECT_TRUE(abreEditorEm(33, 3));
    EXPECT_TRUE(abreEditorEm(3, 1));
    EXPECT_TRUE(abreEditorEm(3, 2));
}

TEST_F(ForaOperacaoTelaTest, TickAnsweredNoIsUndone)
{
    abreLancamento();
    // A No answer unticks the item and leaves the sheet unchanged and unflagged.
    amb.mensagens.respondeNao();
    marca(itemForaOperacao(QStringLiteral("B737 PAX")));
    EXPECT_EQ(amb.mensagens.textos(), QStringList { MsgForaOperacao });
    EXPECT_FALSE(foraOperacao()->Checked(itemForaOperacao(QStringLiteral("B737 PAX"))));
    EXPECT_EQ(celula(3, 3), QStringLiteral("1000,00"));
    EXPECT_FALSE(tela->FL_PLANILHA_ALTERADA);
    EXPECT_TRUE(abreEditorEm(3, 3));
}

// Stored marks come back ticked without a question; unticking asks nothing, changes no cell and
// opens the revenue rows again.
TEST_F(ForaOperacaoTelaTest, UntickAsksNothing)
{
    // The mark is written straight into the entry's section before the screen opens, so it arrives
    // through the restore path and not through a tick.
    GravaEquipamentosForaOperacao(QStringLiteral("103/200711"), { QStringLiteral("B737 PAX") });
    abreLancamento();
    const int item = itemForaOperacao(QStringLiteral("B737 PAX"));
    ASSERT_TRUE(foraOperacao()->Checked(item));
    EXPECT_EQ(celula(3, 3), QStringLiteral("1000,00"));
    EXPECT_FALSE(abreEditorEm(3, 3));
    EXPECT_FALSE(tela->FL_PLANILHA_ALTERADA);

    marca(item);
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    EXPECT_FALSE(foraOperacao()->Checked(item));
    EXPECT_EQ(celula(3, 3), QStringLiteral("1000,00"));
    EXPECT_TRUE(tela->FL_PLANILHA_ALTERADA);
    EXPECT_TRUE(abreEditorEm(3, 3));
}

// Each type shown alone keeps the marks of the others; a later build of all types ticks them
// all again, and saving with nothing ticked removes the key.
TEST_F(ForaOperacaoTelaTest, MarksAreStoredPerEntryAndReadBack)
{
    // Adds the Carga type of equipment 11 for company 1, so the sheet and the list offer "A320
    // Carga" as a separate column and item.
    amb.executa(QStringLiteral("INSERT INTO EmpresaEquipamentoTipo VALUES (1, 11, 'Carga')"));
    abreLancamento();
    escolheEquipamento(itemEquipamento(QStringLiteral("B737  PAX")));
    ASSERT_EQ(celula(0, 1), QStringLiteral("B737  PAX"));
    amb.mensagens.respondeSim();
    // With a single type shown, the list holds one item, so index 0 is that type.
    marca(0);
    const QString secao = tela->SecaoLancamento();
    EXPECT_EQ(secao, QStringLiteral("103/200711"));
    ASSERT_TRUE(tela->GravaEquipamentosForaOperacao(secao));

    // This answer is consumed by the equipment change, which asks before discarding the changed
    // sheet.
    amb.mensagens.respondeSim(); // the changed sheet may go
    escolheEquipamento(itemEquipamento(QStringLiteral("A320  Carga")));
    ASSERT_EQ(celula(0, 1), QStringLiteral("A320  Carga"));
    ASSERT_FALSE(foraOperacao()->Checked(0));
    amb.mensagens.respondeSim();
    marca(0);
    ASSERT_TRUE(tela->GravaEquipamentosForaOperacao(secao));
    // The second save merges: B737 PAX is not shown now, so its stored mark is kept and A320 Carga
    // is appended after it.
    EXPECT_EQ(LeIni(secao, QStringLiteral("EQUIPAMENTOS"), amb.arquivoIni()), QStringLiteral("B737 PAX;A320 Carga"));
    // No queued answer is left over, so each tick and the equipment change asked exactly once.
    EXPECT_FALSE(amb.mensagens.respostasPendentes());

    // Rebuilding the screen drops every in-memory tick, so the marks seen next can only come from
    // the ini file.
    tela.reset();
    abreLancamento();
    QStringList marcados;
    for (int i = 0; i < foraOperacao()->ListCount(); ++i)
        if (foraOperacao()->Checked(i))
            marcados << foraOperacao()->List(i);
    EXPECT_EQ(marcados, QStringList({ QStringLiteral("A320 Carga"), QStringLiteral("B737 PAX") }));
    EXPECT_EQ(celula(3, 4), QStringLiteral("1000,00")); // restored marks zero nothing
    EXPECT_FALSE(abreEditorEm(3, 4));

    // Another entry of the same month has marks of its own.
    busca(1, 32007);
    // Service 2 is a different entry of the same company and month, so its section differs and
    // nothing is ticked.
    escolhe("LstServico", 2);
    escolheEquipamento();
    for (int i = 0; i < foraOperacao()->ListCount(); ++i)
        EXPECT_FALSE(foraOperacao()->Checked(i)) << i;

    busca(1, 32007);
    escolhe("LstServico", 1);
    escolheEquipamento();
    // Unticking asks no question, so no answer is queued before these two clicks.
    marca(itemForaOperacao(QStringLiteral("A320 Carga")));
    marca(itemForaOperacao(QStringLiteral("B737 PAX")));
    ASSERT_TRUE(tela->GravaEquipamentosForaOperacao(secao));
    EXPECT_FALSE(conteudo(amb.arquivoIni()).contains("EQUIPAMENTOS"));
}

// Items and columns meet on their (equipment, type) pair: an ICAO code longer than five
// characters, cut in the head, is still found and locked.
TEST_F(ForaOperacaoTelaTest, LongIcaoCodeIsFoundByItsPair)
{
    // The ICAO code has six characters, but the column heading shows only five ("E195L Carga").
    // The list item keeps the full code, so matching must go by the code and type pair, not by the
    // heading text.
    amb.executa(QStringLiteral("INSERT INTO Equipamento (codigo, fabricante, modelo, icao) "
                               "VALUES (12, 'Embraer', '195', 'E195LR')"));
    amb.executa(QStringLiteral("INSERT INTO EmpresaEquipamentoTipo VALUES (3, 12, 'Carga')"));
    abre();
    escolhe("LstEmpresa", 3);
    tela->findChild<QLineEdit*>(QStringLiteral("TxMesAno"))->setText(QStringLiteral("05/2007"));
    escolhe("LstRede", 1);
    escolhe("LstServico", 1);
    escolheEquipamento();
    ASSERT_EQ(celula(0, 2), QStringLiteral("E195L Carga"));
    tecla(Qt::Key_Escape);
    // The value is written straight into the grid, without an editor, to give the zeroing a
    // nonzero cell to clear.
    grade()->setTextMatrix(5, 2, QStringLiteral("40,00"));

    amb.mensagens.respondeSim();
    marca(itemForaOperacao(QStringLiteral("E195LR Carga")));
    EXPECT_EQ(celula(5, 2), QStringLiteral("0,00"));
    // Only the matched column is touched; the other column's empty cell stays empty.
    EXPECT_TRUE(celula(5, 1).isEmpty());
    EXPECT_FALSE(abreEditorEm(5, 2));
    EXPECT_TRUE(abreEditorEm(5, 1));
}

// An ICAO code stored before the registry refused ";" cannot be kept in the list: the save
// reports the failed write rather than losing the mark silently.
TEST_F(ForaOperacaoTelaTest, MarkThatCannotBeReadBackIsAFailedWrite)
{
    // Equipment 10 gets an ICAO code containing ";", so its list item reads "B7;37 PAX" and cannot
    // round-trip through the joined list.
    amb.executa(QStringLiteral("UPDATE Equipamento SET icao = 'B7;37' WHERE codigo = 10"));
    abreLancamento();
    amb.mensagens.respondeSim();
    marca(itemForaOperacao(QStringLiteral("B7;37 PAX")));
    EXPECT_FALSE(tela->GravaEquipamentosForaOperacao(tela->SecaoLancamento()));
    EXPECT_TRUE(RetornaEquipamentosForaOperacao(tela->SecaoLancamento()).isEmpty());
}

TEST_F(ForaOperacaoTelaTest, TotalsViewsTakeNoMarks)
{
    GravaEquipamentosForaOperacao(QStringLiteral("103/200711"), { QStringLiteral("B737 PAX") });
    abre();
    // Mode 3 is a totals view. The list is disabled and shows all three types unticked, even
    // though section 103/200711 stores a mark.
    busca(3, 32007);
    escolheEquipamento();
    EXPECT_FALSE(foraOperacao()->isEnabled());
    ASSERT_EQ(foraOperacao()->ListCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(foraOperacao()->Checked(i)) << i;

    // Back in an entry the list is usable again.
    busca(1, 32007);
    // Choosing service 1 returns to the stored entry, where the list is enabled again and the
    // stored mark is restored.
    escolhe("LstServico", 1);
    escolheEquipamento();
    EXPECT_TRUE(foraOperacao()->isEnabled());
    EXPECT_TRUE(foraOperacao()->Checked(itemForaOperacao(QStringLiteral("B737 PAX"))));
}

} // namespace
