// Test tool: writes the generation's worked example, in the current layout, to a database file
// for the tests that run the real program on it; the file also gets the example's two report
// files' bytes beside it when asked ("--arquivos PASTA").
#include "support/AmbienteTeste.h"
#include "support/ExemploGeracao.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 1 && !(args.size() == 3 && args[1] == QStringLiteral("--arquivos"))) {
        std::fprintf(stderr, "uso: tabulor-exemplo ARQUIVO.db [--arquivos PASTA]\n");
        return 2;
    }
    {
        AmbienteTeste amb;
        amb.atualizaEsquema();
        ExemploGeracao::monta(amb);
        QFile::remove(args[0]);
        if (!QFile::copy(amb.arquivoBanco(), args[0])) {
            std::fprintf(stderr, "tabulor-exemplo: %s não foi gravado\n", qPrintable(args[0]));
            return 1;
        }
    }
    if (args.size() == 3) {
        // The two files that generating the example gives, to compare with.
        const QDir pasta(args[2]);
        for (const auto& [nome, bytes] :
            { std::pair { QStringLiteral("ABC032007_RO1.txt"), ExemploGeracao::Economico() },
                std::pair { QStringLiteral("ABC032007_RO2.txt"), ExemploGeracao::Estatistico() } }) {
            QFile f(pasta.filePath(nome));
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                return 1;
        }
    }
    return 0;
}
