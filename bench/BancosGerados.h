#pragma once

#include "GeradorBanco.h"

#include <QString>

// The files the benchmarks work on, made once per run in a folder of its own.
namespace BancosGerados {

// Companies and months of a generated file with that many statistical detail rows (10,000,
// 100,000 or 400,000; any other count spreads over 100 companies).
GeradorBanco::Tamanho tamanho(int linhasEstatisticas);

// The older-layout file, as generated.
QString original(int linhasEstatisticas);
// A fresh copy of it at Data/Tabulor.db in the benchmark's program folder, which the
// database module then uses.
QString copiaParaPrograma(int linhasEstatisticas);

// The file after the start-up upgrade, with every company's equipment types registered (as the
// user does next), and the shared connection pointing at it.
QString atualizado(const GeradorBanco::Tamanho& tamanho);

} // namespace BancosGerados
