// What the economic screen reads to show a stored entry in browse mode, and its company and
// month lists, on the upgraded 400,000-row file and on one holding only that company-month (the
// same registries, no other entry): with the indexes, the big file should cost about the same.
// The company-month is that of a new company of the big file, which holds that month alone, so
// both files give the same answers but for the list of companies with entries; the month list
// of a company with the file's whole history is measured too, for its growth.
#include "BancosGerados.h"

#include "database/Banco.h"
#include "economic/ListasEconomicas.h"
#include "economic/PlanilhaEconomica.h"
#include "entry/ValoresPlanilha.h"

#include <benchmark/benchmark.h>

namespace {

const GeradorBanco::Tamanho Grande = [] {
    GeradorBanco::Tamanho t = BancosGerados::tamanho(400000);
    t.empresasDeUmMes = 1;
    return t;
}();
const GeradorBanco::Tamanho UmMes { Grande.empresas, 0, 1 };
const int Empresa = Grande.empresas + 1;

// The company-month: 01/1980, the domestic "Regular" entry, of the company that holds it alone.
constexpr int Rede = 1;
constexpr int Servico = 1;
const QString Mes = QStringLiteral("01/1980");

void arquivos(benchmark::internal::Benchmark* b)
{
    b->ArgName("grande")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
}

void abre(benchmark::State& estado)
{
    BancosGerados::atualizado(estado.range(0) ? Grande : UmMes);
}

void ListaEmpresas(benchmark::State& estado)
{
    abre(estado);
    for (auto _ : estado)
        benchmark::DoNotOptimize(ListasEconomicas::Empresas());
}
BENCHMARK(ListaEmpresas)->Apply(arquivos);

void ListaEmpresasComLancamento(benchmark::State& estado)
{
    abre(estado);
    for (auto _ : estado)
        benchmark::DoNotOptimize(ListasEconomicas::EmpresasComLancamento(Rede));
}
BENCHMARK(ListaEmpresasComLancamento)->Apply(arquivos);

void ListaMeses(benchmark::State& estado)
{
    abre(estado);
    for (auto _ : estado)
        benchmark::DoNotOptimize(ListasEconomicas::MesesAno(Empresa, Rede));
}
BENCHMARK(ListaMeses)->Apply(arquivos);

// Company 1 of the big file: its 400 months.
void ListaMesesHistoriaInteira(benchmark::State& estado)
{
    BancosGerados::atualizado(Grande);
    for (auto _ : estado)
        benchmark::DoNotOptimize(ListasEconomicas::MesesAno(1, Rede));
}
BENCHMARK(ListaMesesHistoriaInteira)->Unit(benchmark::kMicrosecond);

// The header lists of the chosen month, the entry's key, and the values of each equipment type.
void CarregaLancamento(benchmark::State& estado)
{
    abre(estado);
    for (auto _ : estado) {
        benchmark::DoNotOptimize(ListasEconomicas::ServicosLancados(Empresa, Rede, Mes));
        const auto equipamentos = ListasEconomicas::EquipamentosEmpresa(Empresa);
        {
            auto banco = Banco::abre();
            benchmark::DoNotOptimize(
                ListasEconomicas::CodigoCabecalho(*banco, { Empresa, Mes, Rede, {}, {}, Servico }));
        }
        ValoresPlanilha valores(PlanilhaEconomica::Tabelas(), { false, Empresa, Mes, Rede, {}, {}, Servico });
        for (const auto& e : equipamentos)
            benchmark::DoNotOptimize(valores.valores(e.codigo, e.tipo));
    }
}
BENCHMARK(CarregaLancamento)->Apply(arquivos);

} // namespace
