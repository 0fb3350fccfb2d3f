/*
 * Tests the fixed per-code texts of VocabularioRegras, the result lines that MontaLinhaLista
 * builds from them, and CamposValidacao's column display names. Text stability is checked in two
 * ways: a SHA-256 fingerprint over every code, and explicit cases whose irregular spacing,
 * abbreviations and wording must survive unchanged. Codes outside 0 to CodigoMaximo must throw
 * std::out_of_range, and an unknown column must throw ErroValidacao.
 */
#include "validation/VocabularioRegras.h"
#include "support/QtGtest.h"
#include "validation/CamposValidacao.h"
#include "validation/ErroValidacao.h"
#include "validation/ResultadoValidacao.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

using namespace VocabularioRegras;

namespace {

// Only the error flag is set, because that flag alone picks the "OK" or "ERRO" verdict in the
// tests below.
ResultadoRegra comErro(bool erro)
{
    ResultadoRegra r;
    r.erro = erro;
    return r;
}

TEST(VocabularioRegrasTest, EveryCodeKeepsItsTextsByteForByte)
{
    // Fingerprint of "code TAB title TAB message LF" for codes 0 to 72, as users know the texts.
    QByteArray todos;
    // Empty-text codes are included with their numbers, so moving a text to another code also
    // changes the fingerprint.
    for (int c = 0; c <= CodigoMaximo; ++c)
        todos += (QString::number(c) + u'\t' + TituloRegra(c) + u'\t' + MensagemRegra(c) + u'\n').toUtf8();
    EXPECT_EQ(QCryptographicHash::hash(todos, QCryptographicHash::Sha256).toHex(),
        QByteArray("b68d8a6457a9e234bf54a32a128a6040bb5c39823b53c95dd5ffd7a114b21f09"));
}

// Double spaces, missing spaces and titles that disagree with their messages are checked exactly,
// so that tidying the texts breaks this test.
TEST(VocabularioRegrasTest, OddTextsAreKept)
{
    const struct {
        int codigo;
        const char* titulo;
        const char* mensagem;
    } casos[] = {
        { 19, "Fretamento PAX", "Falha na regra de validação de Fretamento Pax." },
        { 27, "NUM  de Pousos", "Falha na regra de validação de NUM  de Pousos - econômico." },
        { 32, "NUM de Pax Emb.Total", "Falha na regra de validação de NUM de Pax Emb.Total - econômico." },
        { 33, "NUM de Pax Emb.Pago", "Falha na regra de validação de NUM de Pax Emb. Pagos - econômico." },
        { 38, "Ton.-Km Excesso Bagagem", "Falha na regra de validação de Ton.-Km Exces. Bagagem - econômico." },
        { 42, "NUM  de Pousos - estatístico", "Falha na regra de validação NUM de Pousos." },
        { 44, "Ass-Km Oferecidos estatístico", "Falha na regra de validação de Ass-Km Oferecidos." },
        { 46, "Assentos Km Oferecidos em relação a Pax-Km Transp.Total",
            "Ass.-Km Oferecidos é inferior a Pax-Km Transportados Total" },
        { 47, "Assentos Km Oferecidos em relação NUM de Pax. Emb. Total",
            "Ass.-Km Oferecidos é inferior a NUM de Pax. Emb. Total" },
        { 57, "Ton.-Km Carga Total-estatístico", "Falha na regra de validação de Ton.-Km Carga Total." },
        { 59, "Ton.-Km Carga Total em relação a Ton.-Km Utilizadas Total",
            "Ton.-Km Carga Total é superior a  Ton.-Km Utilizadas Total." },
        { 65, "Ton.-Km Bagagem Total em relação a Ton.-Km Utilizadas Total",
            "Ton.-Km Bagagem Total é superior ou igual a Ton.-Km UtilizadasTotal." },
        { 66, "Ton.-Km Bagagem Total em relação a Ton.-Km Utilizadas Paga",
            "Ton.-Km Bagagem Total é superior a Ton.-Km Utilizadas Pagas." },
        { 71, "Ton.-Km Excesso Bagagem em relação a Ton.-Km Utilizadas Pagas",
            "Ton.-Km Exces. Bagagem é superior a Ton.-Km Utilizada Paga." },
        { 72, "Velocidade Média: (Km Voados) / (Horas Voadas)", "Falha na validação de velocidade média." },
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TituloRegra(c.codigo), QString::fromUtf8(c.titulo)) << c.codigo;
        EXPECT_EQ(MensagemRegra(c.codigo), QString::fromUtf8(c.mensagem)) << c.codigo;
    }
}

TEST(VocabularioRegrasTest, CodesWithoutRulesOfTheirOwnHaveEmptyTextsAndTheRangeIsChecked)
{
    int comTextos = 0;
    for (int c = 0; c <= CodigoMaximo; ++c) {
        // Codes 0 to 14 and codes 23 and 24 have no texts. That leaves 73 - 15 - 2 = 56 codes with
        // texts, which is the count checked below.
        const bool vazio = c <= 14 || c == 23 || c == 24;
        EXPECT_EQ(TituloRegra(c).isEmpty(), vazio) << c;
        EXPECT_EQ(MensagemRegra(c).isEmpty(), vazio) << c;
        comTextos += vazio ? 0 : 1;
    }
    EXPECT_EQ(comTextos, 56);
    EXPECT_THROW(TituloRegra(-1), std::out_of_range);
    EXPECT_THROW(MensagemRegra(73), std::out_of_range);
}

TEST(VocabularioRegrasTest, ResultLinesFillTheTitleWithPointsTo75)
{
    const QString ok = MontaLinhaLista(15, comErro(false));
    // The title is padded with points to width 75 and then the verdict is appended: "Passagens"
    // has 9 characters, plus 66 points gives 75, plus "OK" gives 77.
    EXPECT_EQ(ok, QStringLiteral("Passagens") + QString(66, u'.') + QStringLiteral("OK"));
    EXPECT_EQ(ok.size(), 77);
    EXPECT_EQ(MontaLinhaLista(15, comErro(true)), QStringLiteral("Passagens") + QString(66, u'.') + "ERRO");
    // "ERRO" is two characters longer than "OK", so the same padding gives 79.
    EXPECT_EQ(MontaLinhaLista(60, comErro(true)).size(), 79);
    // The double space inside the title is kept and counted in the padding width.
    EXPECT_TRUE(MontaLinhaLista(27, comErro(false)).startsWith(QStringLiteral("NUM  de Pousos....")));
    // Every title leaves at least four points before the verdict.
    for (int c = 0; c <= CodigoMaximo; ++c) {
        // A title of at most 71 characters leaves room for at least four points. An empty title
        // becomes 75 points followed by "OK", so it still gives 77.
        EXPECT_LE(TituloRegra(c).size(), 71) << c;
        EXPECT_EQ(MontaLinhaLista(c, comErro(false)).size(), 77) << c;
    }
    EXPECT_THROW(MontaLinhaLista(73, comErro(false)), std::out_of_range);
}

TEST(CamposValidacaoTest, DisplayNamesAreTheValidationsOwn)
{
    // The size and the first and last columns pin down the list's length and its order at both
    // ends.
    EXPECT_EQ(CamposValidacao::Campos().size(), 51);
    EXPECT_EQ(CamposValidacao::Campos().front().coluna, QStringLiteral("tipo"));
    EXPECT_EQ(CamposValidacao::Campos().back().coluna, QStringLiteral("tonKmExcessBagagem"));
    const struct {
        const char* coluna;
        const char* descricao;
    } casos[] = {
        { "totalReceita", "Sub-Total Receitas" }, { "deprecEquipsVoo", "Deprec.Equips de Vôo" },
        { "seguroAeronave", "Seguros de Aeronaves" }, { "organizacaoTrafegoPax", "Organização Tráfego Pax" },
        { "subTotalDespesaOperacional", "Sub-Total Despesas Operacionais" }, { "receita", "Receitas" },
        { "nPousos", "NUM de Pousos" }, { "tonKmUtilizadaTotal", "Ton.-Km Utilizadas total" },
        { "tonKmExcessBagagem", "Ton.-Km Exces. Bagagem" },
        { "NPOUSOS", "NUM de Pousos" }, // column names ignore case, as the database does
    };
    for (const auto& c : casos)
        EXPECT_EQ(CamposValidacao::Descricao(QString::fromUtf8(c.coluna)), QString::fromUtf8(c.descricao)) << c.coluna;
    // An unknown column throws instead of returning an empty description.
    EXPECT_THROW(CamposValidacao::Descricao(QStringLiteral("totalCusto")), ErroValidacao);
}

} // namespace
