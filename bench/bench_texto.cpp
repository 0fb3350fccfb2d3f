// Filling of fixed-width fields, as the report files do for every value they write.
#include "shell/Global.h"

#include <benchmark/benchmark.h>

static void CompletaCampos(benchmark::State& estado)
{
    const QString valor = QStringLiteral("12345,67");
    for (auto _ : estado) {
        QString linha;
        for (int i = 0; i < 40; ++i)
            linha += CompletaEsquerda(valor, 20, QStringLiteral(" "));
        benchmark::DoNotOptimize(linha);
    }
}
BENCHMARK(CompletaCampos);
