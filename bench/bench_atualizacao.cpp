// The start-up upgrade of older-layout files of growing size, against a plain VACUUM of the same
// file: the upgrade should grow about linearly and stay within a few VACUUMs.
#include "BancosGerados.h"

#include "database/AtualizacaoBanco.h"
#include "database/Banco.h"

#include <SQLiteCpp/Database.h>
#include <benchmark/benchmark.h>

namespace {

void tamanhos(benchmark::internal::Benchmark* b)
{
    b->Arg(10000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
}

// Times the work on a fresh copy of the generated file, each iteration.
template <typename Trabalho> void mede(benchmark::State& estado, Trabalho trabalho)
{
    const int linhas = int(estado.range(0));
    for (auto _ : estado) {
        estado.PauseTiming();
        const QString arquivo = BancosGerados::copiaParaPrograma(linhas);
        estado.ResumeTiming();
        trabalho(estado, arquivo);
    }
    estado.counters["linhas"] = linhas;
}

// Backup copy, schema change, compaction, type back-fill and indexes, as the first start does.
void AtualizacaoInicial(benchmark::State& estado)
{
    mede(estado, [](benchmark::State& e, const QString& arquivo) {
        if (!AtualizacaoBanco(arquivo).executa())
            e.SkipWithError("a atualização falhou");
    });
}
BENCHMARK(AtualizacaoInicial)->Apply(tamanhos);

void VacuumSimples(benchmark::State& estado)
{
    mede(estado, [](benchmark::State&, const QString& arquivo) {
        SQLite::Database banco(arquivo.toStdString(), SQLite::OPEN_READWRITE);
        banco.exec("VACUUM");
    });
}
BENCHMARK(VacuumSimples)->Apply(tamanhos);

} // namespace
