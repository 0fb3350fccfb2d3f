/*
 * Tests ArquivoIni's reading and writing of an INI file, and the Windows1252 code page it encodes
 * with. Each ArquivoIniTest case gets a fresh temporary folder and a file path inside it that no
 * case creates beforehand. bruto and escreveBruto read and write that file's raw bytes, so a case
 * can check the exact bytes after ArquivoIni::grava or lay out a file before ArquivoIni::le. The
 * Windows1252 cases check encoding, decoding and the search for the first character the code page
 * cannot hold.
 */
#include "platform/ArquivoIni.h"
#include "platform/Windows1252.h"
#include "support/QtGtest.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ArquivoIniTest : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    // The path is built from pasta, so pasta must stay declared above it, because members are
    // initialised in declaration order.
    QString arquivo = pasta.filePath(QStringLiteral("Tabulor.ini"));

    QByteArray bruto()
    {
        QFile f(arquivo);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    void escreveBruto(const QByteArray& b)
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
};

TEST_F(ArquivoIniTest, MissingFileSectionOrKeyReadsEmpty)
{
    // A file that does not exist yet reads as a null QString, just as a missing section or key
    // does once the file is written.
    EXPECT_EQ(ArquivoIni::le(arquivo, "S", "K"), QString());
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "S", "K", QStringLiteral("v")));
    EXPECT_EQ(ArquivoIni::le(arquivo, "Outra", "K"), QString());
    EXPECT_EQ(ArquivoIni::le(arquivo, "S", "Outra"), QString());
}

TEST_F(ArquivoIniTest, SectionWithSlashAndValueWithSemicolonRoundTripInCp1252WithCrLf)
{
    const QString valor = QStringLiteral("B737 PAX;A320 Carga;Ç€");
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "503/200712", "EQUIPAMENTOS", valor));
    // The key is written in upper case and read in lower case, so the lookup ignores case, and a
    // section name with a slash is matched as written.
    EXPECT_EQ(ArquivoIni::le(arquivo, "503/200712", "equipamentos"), valor);
    QByteArray esperado;
    // The expected bytes are the header, the key line in the case grava was given, and CRLF line
    // ends, all encoded in the code page.
    ASSERT_TRUE(Windows1252::codifica(QStringLiteral("[503/200712]\r\nEQUIPAMENTOS=") + valor + "\r\n", esperado));
    EXPECT_EQ(bruto(), esperado);
    EXPECT_TRUE(esperado.contains('\x80')); // the euro sign's byte in the code page
}

TEST_F(ArquivoIniTest, LongValueComesBackWhole)
{
    // A 300-character value must come back whole, not cut.
    const QString valor(300, u'x');
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "S", "K", valor));
    EXPECT_EQ(ArquivoIni::le(arquivo, "S", "K"), valor);
}

TEST_F(ArquivoIniTest, AbsentValueRemovesKeyEmptyValueKeepsIt)
{
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "S", "A", QStringLiteral("1")));
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "S", "B", QStringLiteral("2")));
    // std::nullopt removes key A entirely, while the empty QString on the next line keeps B with
    // an empty value, so the section stays.
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "S", "A", std::nullopt));
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "S", "B", QString()));
    EXPECT_EQ(bruto(), QByteArray("[S]\r\nB=\r\n"));
}

TEST_F(ArquivoIniTest, KeepsOtherLinesAndMatchesNamesWithoutCase)
{
    // The starting file has a comment line before any section, a blank line between sections and
    // keys in lower case.
    escreveBruto("; comentario\r\n[Um]\r\nchave=velho\r\noutra=x\r\n\r\n[Dois]\r\nchave=2\r\n");
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "UM", "CHAVE", QStringLiteral("novo")));
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "um", "nova", QStringLiteral("n")));
    // The replaced key takes the case passed to grava ("CHAVE"), and the new key "nova" goes after
    // the last key of [Um], before the blank line. Every other byte is kept.
    EXPECT_EQ(
        bruto(), QByteArray("; comentario\r\n[Um]\r\nCHAVE=novo\r\noutra=x\r\nnova=n\r\n\r\n[Dois]\r\nchave=2\r\n"));
    EXPECT_EQ(ArquivoIni::le(arquivo, "dois", "Chave"), QStringLiteral("2"));
}

TEST_F(ArquivoIniTest, TextOutsideTheCodePageIsRefusedAndLeavesTheFile)
{
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "S", "K", QStringLiteral("v")));
    // "Ł" has no byte in the code page, so grava returns false and the earlier value stays.
    EXPECT_FALSE(ArquivoIni::grava(arquivo, "S", "K", QStringLiteral("Ł")));
    EXPECT_EQ(ArquivoIni::le(arquivo, "S", "K"), QStringLiteral("v"));
}

TEST_F(ArquivoIniTest, AnyFileRoundTripsByteForByte)
{
    // Every byte value in a comment (the line feed among them breaks it in two), a section
    // with LF ends only, and a last line without an end.
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        todos.append(char(b));
    // The layout is: [A] with CRLF ends; a comment line holding all 256 byte values, which its own
    // LF byte splits; [B] with LF-only ends, whose X holds five bytes the code page leaves
    // undefined; then "ultima" with no line end.
    const QByteArray original = QByteArray("[A]\r\nK=1\r\n;") + todos + "\r\n[B]\nX=\x81\x8D\x8F\x90\x9D\nultima";
    escreveBruto(original);

    // Each undefined byte decodes to the control character of the same number, so 0x81 becomes
    // U+0081.
    EXPECT_EQ(ArquivoIni::le(arquivo, "B", "X"), QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D"));
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "A", "K", QStringLiteral("2")));
    QByteArray esperado = original;
    esperado.replace("K=1", "K=2");
    EXPECT_EQ(bruto(), esperado);
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "A", "K", QStringLiteral("1")));
    // Writing the old value back restores the original exactly, so untouched lines, their LF ends
    // and the missing final end are all kept.
    EXPECT_EQ(bruto(), original);

    // A value read with those bytes is written back as it was read.
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "B", "X", ArquivoIni::le(arquivo, "B", "X")));
    EXPECT_EQ(bruto(), original);

    // A new section after a last line without an end gives that line one.
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "C", "Y", QStringLiteral("3")));
    // The new section is written with CRLF ends, and the unterminated last line first gets a CRLF
    // of its own.
    EXPECT_EQ(bruto(), original + "\r\n[C]\r\nY=3\r\n");
}

TEST_F(ArquivoIniTest, ValueWithALineBreakIsRefusedAndLeavesTheFile)
{
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "S", "K", QStringLiteral("v")));
    const QByteArray antes = bruto();
    // Each value holds CR, LF or both, any of which would split it into another line such as
    // OUTRA=1. grava must refuse it both for an existing key and for a new section.
    for (const QString& valor : { QStringLiteral("a\r\nOUTRA=1"), QStringLiteral("a\nb"), QStringLiteral("a\r") }) {
        EXPECT_FALSE(ArquivoIni::grava(arquivo, "S", "K", valor)) << valor.toStdString();
        EXPECT_FALSE(ArquivoIni::grava(arquivo, "Nova", "K", valor)) << valor.toStdString();
    }
    EXPECT_EQ(bruto(), antes);
}

TEST(Windows1252, EncodesTheCodePageAndRefusesTheRest)
{
    QByteArray b;
    ASSERT_TRUE(Windows1252::codifica(QStringLiteral("Vôo – “x” ação"), b));
    // The en dash and the curly quotes lie outside Latin-1, yet each takes a single byte in this
    // code page.
    EXPECT_EQ(b, QByteArray("V\xF4o \x96 \x93x\x94 a\xE7\xE3o"));
    EXPECT_EQ(Windows1252::decodifica(b), QStringLiteral("Vôo – “x” ação"));
    QChar invalido;
    // On refusal, the third argument receives the first character that could not be encoded, here
    // the check mark U+2713.
    EXPECT_FALSE(Windows1252::codifica(QStringLiteral("ok ✓"), b, &invalido));
    EXPECT_EQ(invalido, QChar(0x2713));
}

TEST(Windows1252, EveryByteDecodesAndEncodesBack)
{
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        todos.append(char(b));
    const QString texto = Windows1252::decodifica(todos);
    // The five undefined bytes decode to the code point of the same number, which is what lets all
    // 256 bytes encode back below.
    for (char16_t indefinido : { 0x81, 0x8D, 0x8F, 0x90, 0x9D })
        EXPECT_EQ(texto[indefinido], QChar(indefinido));
    QByteArray volta;
    ASSERT_TRUE(Windows1252::codifica(texto, volta));
    EXPECT_EQ(volta, todos);
    // An empty string from caractereInvalido means every character can be encoded.
    EXPECT_EQ(Windows1252::caractereInvalido(texto), QString());
}

TEST(Windows1252, FirstCharacterOutsideTheCodePageComesWhole)
{
    EXPECT_EQ(Windows1252::caractereInvalido(QStringLiteral("ação €")), QString());
    EXPECT_EQ(
        Windows1252::caractereInvalido(QString::fromUtf16(u"AB\U0001F600C\u2713")), QString::fromUtf16(u"\U0001F600"));
    EXPECT_EQ(Windows1252::caractereInvalido(QStringLiteral("ok ✓")), QStringLiteral("✓"));
    EXPECT_EQ(Windows1252::caractereInvalido(QString(QChar(0xD83D))), QString(QChar(0xD83D))) << "half a pair";
    // The character U+0080 is refused, because byte 0x80 decodes to the euro sign and not to
    // U+0080.
    EXPECT_EQ(Windows1252::caractereInvalido(QString(QChar(0x80))), QString(QChar(0x80))) << "0x80 is the euro";
}

} // namespace
