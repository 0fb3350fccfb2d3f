// Build step: makes Data/Tabulor.db when it is absent; an existing file is never touched.
#include "BancoEntregue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: tabulor-criabanco ARQUIVO\n");
        return 2;
    }
    const QString arquivo = QString::fromLocal8Bit(argv[1]);
    if (QFileInfo::exists(arquivo))
        return 0;
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QString erro;
    if (!BancoEntregue::cria(arquivo, &erro)) {
        std::fprintf(stderr, "tabulor-criabanco: %s\n", qPrintable(erro));
        return 1;
    }
    return 0;
}
