// Writes an older-layout database file: gerabanco ARQUIVO EMPRESAS MESES.
#include "GeradorBanco.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "uso: tabulor-gerabanco ARQUIVO EMPRESAS MESES\n");
        return 2;
    }
    // std::atoi gives 0 for text that is not a number, so a count such as "abc" fails the positive
    // check below with exit code 2.
    const GeradorBanco::Tamanho tamanho { std::atoi(argv[2]), std::atoi(argv[3]) };
    if (tamanho.empresas < 1 || tamanho.meses < 1) {
        std::fprintf(stderr, "tabulor-gerabanco: empresas e meses devem ser positivos\n");
        return 2;
    }
    try {
        GeradorBanco::gera(QString::fromLocal8Bit(argv[1]), tamanho);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tabulor-gerabanco: %s\n", e.what());
        return 1;
    }
    // Reached only when gera returned without throwing; exit code 1 means the generator failed and
    // 2 means bad arguments.
    std::printf("%d linhas estatísticas\n", tamanho.linhasEstatisticas());
    return 0;
}
