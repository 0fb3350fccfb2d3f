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
    QString arquivo = pasta.filePath(QStringLiteral("Tabulor.ini"));

    QByteArray bruto()
    {
        QFile f(arquivo);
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
    EXPECT_EQ(ArquivoIni::le(arquivo, "S", "K"), QString());
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "S", "K", QStringLiteral("v")));
    EXPECT_EQ(ArquivoIni::le(arquivo, "Outra", "K"), QString());
    EXPECT_EQ(ArquivoIni::le(arquivo, "S", "Outra"), QString());
}

TEST_F(ArquivoIniTest, SectionWithSlashAndValueWithSemicolonRoundTripInCp1252WithCrLf)
{
    const QString valor = QStringLiteral("B737 PAX;A320 Carga;Ç€");
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "503/200712", "EQUIPAMENTOS", valor));
    EXPECT_EQ(ArquivoIni::le(arquivo, "503/200712", "equipamentos"), valor);
    QByteArray esperado;
    ASSERT_TRUE(Windows1252::codifica(QStringLiteral("[503/200712]\r\nEQUIPAMENTOS=") + valor + "\r\n", esperado));
    EXPECT_EQ(bruto(), esperado);
    EXPECT_TRUE(esperado.contains('\x80')); // the euro sign's byte in the code page
}

TEST_F(ArquivoIniTest, LongValueComesBackWhole)
{
    const QString valor(300, u'x');
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "S", "K", valor));
    EXPECT_EQ(ArquivoIni::le(arquivo, "S", "K"), valor);
}

TEST_F(ArquivoIniTest, AbsentValueRemovesKeyEmptyValueKeepsIt)
{
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "S", "A", QStringLiteral("1")));
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "S", "B", QStringLiteral("2")));
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "S", "A", std::nullopt));
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "S", "B", QString()));
    EXPECT_EQ(bruto(), QByteArray("[S]\r\nB=\r\n"));
}

TEST_F(ArquivoIniTest, KeepsOtherLinesAndMatchesNamesWithoutCase)
{
    escreveBruto("; comentario\r\n[Um]\r\nchave=velho\r\noutra=x\r\n\r\n[Dois]\r\nchave=2\r\n");
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "UM", "CHAVE", QStringLiteral("novo")));
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "um", "nova", QStringLiteral("n")));
    EXPECT_EQ(
        bruto(), QByteArray("; comentario\r\n[Um]\r\nCHAVE=novo\r\noutra=x\r\nnova=n\r\n\r\n[Dois]\r\nchave=2\r\n"));
    EXPECT_EQ(ArquivoIni::le(arquivo, "dois", "Chave"), QStringLiteral("2"));
}

TEST_F(ArquivoIniTest, TextOutsideTheCodePageIsRefusedAndLeavesTheFile)
{
    ASSERT_TRUE(ArquivoIni::grava(arquivo, "S", "K", QStringLiteral("v")));
    EXPECT_FALSE(ArquivoIni::grava(arquivo, "S", "K", QStringLiteral("Ł")));
    EXPECT_EQ(ArquivoIni::le(arquivo, "S", "K"), QStringLiteral("v"));
}

TEST(Windows1252, EncodesTheCodePageAndRefusesTheRest)
{
    QByteArray b;
    ASSERT_TRUE(Windows1252::codifica(QStringLiteral("Vôo – “x” ação"), b));
    EXPECT_EQ(b, QByteArray("V\xF4o \x96 \x93x\x94 a\xE7\xE3o"));
    EXPECT_EQ(Windows1252::decodifica(b), QStringLiteral("Vôo – “x” ação"));
    QChar invalido;
    EXPECT_FALSE(Windows1252::codifica(QStringLiteral("ok ✓"), b, &invalido));
    EXPECT_EQ(invalido, QChar(0x2713));
}

} // namespace
