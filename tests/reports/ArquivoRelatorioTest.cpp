/*
 * Tests ArquivoRelatorio, which writes lines to a work file and replaces the named file only when
 * confirma is called. If the object is dropped unconfirmed or a write fails, the older file stays
 * and no other file is left behind; fecha leaves the finished work file under "<name>.novo". The
 * fixture works in a temporary folder: anterior seeds an older file, conteudo reads a file back,
 * and arquivos lists what is there.
 */
#include "reports/ArquivoRelatorio.h"
#include "reports/ErroRelatorio.h"
#include "support/QtGtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class ArquivoRelatorioTest : public ::testing::Test {
protected:
    QString caminho(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }
    QByteArray conteudo(const QString& nome) const
    {
        QFile f(caminho(nome));
        // The "<ausente>" marker never matches expected content, so a missing file is not mistaken
        // for an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    // Hidden entries are listed too, so a leftover work file is counted even if it is hidden.
    QStringList arquivos() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }
    void anterior(const QString& nome) const
    {
        QFile f(caminho(nome));
        f.open(QIODevice::WriteOnly);
        f.write("anterior\r\n");
    }

    QTemporaryDir pasta;
};

// Until confirma the older content stays. Each escreve ends its line with CRLF, an empty string
// gives an empty line, and embedded CRLFs pass through as they are.
TEST_F(ArquivoRelatorioTest, LinesInWindows1252EndedByCrLfOnlyOnceConfirmed)
{
    anterior(QStringLiteral("ABC032007_RO1.txt"));
    ArquivoRelatorio arquivo(caminho(QStringLiteral("ABC032007_RO1.txt")));
    arquivo.escreve(QStringLiteral("SERVIÇO: AÇÃO € 10"));
    arquivo.escreve(QString());
    arquivo.escreve(QStringLiteral("linha 1\r\nlinha 2"));
    EXPECT_EQ(conteudo(QStringLiteral("ABC032007_RO1.txt")), QByteArray("anterior\r\n"));
    arquivo.confirma();
    EXPECT_EQ(conteudo(QStringLiteral("ABC032007_RO1.txt")),
        QByteArray("SERVI\xC7O: A\xC7\xC3O \x80 10\r\n\r\nlinha 1\r\nlinha 2\r\n"));
    EXPECT_EQ(arquivos(), QStringList({ QStringLiteral("ABC032007_RO1.txt") }));
}

// Leaving scope without confirma discards both works: RO1 keeps its older content and RO2 never
// appears.
TEST_F(ArquivoRelatorioTest, FileNotConfirmedLeavesTheOlderOneAndNoTemporaryFile)
{
    anterior(QStringLiteral("ABC032007_RO1.txt"));
    {
        ArquivoRelatorio arquivo(caminho(QStringLiteral("ABC032007_RO1.txt")));
        arquivo.escreve(QStringLiteral("nova"));
        ArquivoRelatorio outro(caminho(QStringLiteral("ABC032007_RO2.txt")));
        outro.escreve(QStringLiteral("nova"));
    }
    EXPECT_EQ(conteudo(QStringLiteral("ABC032007_RO1.txt")), QByteArray("anterior\r\n"));
    EXPECT_EQ(arquivos(), QStringList({ QStringLiteral("ABC032007_RO1.txt") }));
}

// The error quotes the first character that cannot be encoded, and the line written before it is
// discarded along with the rest.
TEST_F(ArquivoRelatorioTest, CharacterOutsideTheCodePageIsAnError)
{
    anterior(QStringLiteral("ABC032007_RO1.txt"));
    {
        ArquivoRelatorio arquivo(caminho(QStringLiteral("ABC032007_RO1.txt")));
        arquivo.escreve(QStringLiteral("AEROTESTE"));
        try {
            arquivo.escreve(QStringLiteral("ŁÓDŹ"));
            ADD_FAILURE() << "no error";
        } catch (const ErroRelatorio& e) {
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("\"Ł\""))) << e.what();
        }
    }
    EXPECT_EQ(conteudo(QStringLiteral("ABC032007_RO1.txt")), QByteArray("anterior\r\n"));
    EXPECT_EQ(arquivos(), QStringList({ QStringLiteral("ABC032007_RO1.txt") }));
}

TEST_F(ArquivoRelatorioTest, FolderThatCannotTakeTheFileIsAnError)
{
    // The constructor throws when the target folder does not exist.
    EXPECT_THROW(ArquivoRelatorio(caminho(QStringLiteral("falta/ABC032007_RO1.txt"))), ErroRelatorio);
}

// Closed for a replacement: whole and under its work name, which stays for the replacement to take.
TEST_F(ArquivoRelatorioTest, ClosedFileStaysWholeUnderItsWorkName)
{
    anterior(QStringLiteral("ABC032007_RO1.txt"));
    {
        ArquivoRelatorio arquivo(caminho(QStringLiteral("ABC032007_RO1.txt")));
        arquivo.escreve(QStringLiteral("econômico"));
        arquivo.fecha();
        // After fecha, any further write throws.
        EXPECT_THROW(arquivo.escreve(QStringLiteral("mais")), ErroRelatorio);
    }
    EXPECT_EQ(conteudo(QStringLiteral("ABC032007_RO1.txt")), QByteArray("anterior\r\n"));
    EXPECT_EQ(conteudo(QStringLiteral("ABC032007_RO1.txt.novo")), QByteArray("econ\xF4mico\r\n"));
}

} // namespace
