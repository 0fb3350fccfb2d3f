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
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    QStringList arquivos() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }
    void anterior(const QString& nome) const
    {
        QFile f(caminho(nome));
        f.open(QIODevice::WriteOnly);
        f.write("anterior\r\n");
    }

    QTemporaryDir pasta;
};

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
    EXPECT_THROW(ArquivoRelatorio(caminho(QStringLiteral("falta/ABC032007_RO1.txt"))), ErroRelatorio);
}

TEST_F(ArquivoRelatorioTest, FilesConfirmedTogether)
{
    anterior(QStringLiteral("ABC032007_RO2.txt"));
    ArquivoRelatorio economico(caminho(QStringLiteral("ABC032007_RO1.txt")));
    ArquivoRelatorio estatistico(caminho(QStringLiteral("ABC032007_RO2.txt")));
    economico.escreve(QStringLiteral("econômico"));
    estatistico.escreve(QStringLiteral("estatístico"));
    EXPECT_EQ(arquivos(), QStringList({ QStringLiteral("ABC032007_RO2.txt") }));
    ArquivoRelatorio::confirma({ &economico, &estatistico });
    EXPECT_EQ(conteudo(QStringLiteral("ABC032007_RO1.txt")), QByteArray("econ\xF4mico\r\n"));
    EXPECT_EQ(conteudo(QStringLiteral("ABC032007_RO2.txt")), QByteArray("estat\xEDstico\r\n"));
    // A file is confirmed once.
    EXPECT_THROW(economico.confirma(), ErroRelatorio);
}

// Files confirmed together go all or none: whatever fails after the first rename, the older
// files come back as they were and no new or temporary file stays.
TEST_F(ArquivoRelatorioTest, FilesConfirmedTogetherAllOrNone)
{
    const QString ro1 = QStringLiteral("ABC032007_RO1.txt");
    const QString ro2 = QStringLiteral("ABC032007_RO2.txt");
    struct Caso {
        const char* nome;
        bool anteriorRo2; // an older RO2 file (else a folder takes RO2's name once both are open)
        bool concluiFalha; // the caller's last step fails
    };
    const Caso casos[] = {
        { "last step fails", true, true },
        { "second rename fails", false, false },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QDir(pasta.path()).removeRecursively();
        QDir().mkpath(pasta.path());
        anterior(ro1);
        if (c.anteriorRo2)
            anterior(ro2);
        bool concluida = false;
        {
            ArquivoRelatorio economico(caminho(ro1));
            ArquivoRelatorio estatistico(caminho(ro2));
            economico.escreve(QStringLiteral("novo"));
            estatistico.escreve(QStringLiteral("novo"));
            if (!c.anteriorRo2)
                QDir(pasta.path()).mkdir(ro2);
            EXPECT_THROW(ArquivoRelatorio::confirma({ &economico, &estatistico },
                             [&] {
                                 concluida = true;
                                 if (c.concluiFalha)
                                     throw std::runtime_error("commit");
                             }),
                std::exception);
        }
        EXPECT_EQ(concluida, c.concluiFalha);
        EXPECT_EQ(conteudo(ro1), QByteArray("anterior\r\n"));
        if (c.anteriorRo2) {
            EXPECT_EQ(conteudo(ro2), QByteArray("anterior\r\n"));
        } else {
            EXPECT_TRUE(QFileInfo(caminho(ro2)).isDir());
        }
        EXPECT_EQ(arquivos(), c.anteriorRo2 ? QStringList({ ro1, ro2 }) : QStringList({ ro1 }));
    }
}

TEST_F(ArquivoRelatorioTest, OlderFilesGoOnlyOnceTheLastStepIsThrough)
{
    anterior(QStringLiteral("ABC032007_RO1.txt"));
    anterior(QStringLiteral("ABC032007_RO2.txt"));
    ArquivoRelatorio economico(caminho(QStringLiteral("ABC032007_RO1.txt")));
    ArquivoRelatorio estatistico(caminho(QStringLiteral("ABC032007_RO2.txt")));
    economico.escreve(QStringLiteral("econômico"));
    estatistico.escreve(QStringLiteral("estatístico"));
    QStringList vistos;
    ArquivoRelatorio::confirma({ &economico, &estatistico }, [&] {
        // Both new files stand; the older ones wait aside until this step returns.
        vistos << QString::fromLatin1(conteudo(QStringLiteral("ABC032007_RO1.txt")))
               << QString::fromLatin1(conteudo(QStringLiteral("ABC032007_RO2.txt")));
        EXPECT_EQ(arquivos().size(), 4) << arquivos().join(u' ').toStdString();
    });
    EXPECT_EQ(
        vistos, QStringList({ QString::fromLatin1("econ\xF4mico\r\n"), QString::fromLatin1("estat\xEDstico\r\n") }));
    EXPECT_EQ(arquivos(), QStringList({ QStringLiteral("ABC032007_RO1.txt"), QStringLiteral("ABC032007_RO2.txt") }));
}

} // namespace
