#pragma once

#include "economic/ListasEconomicas.h"

#include <QList>

// What the generation screen's lists show. Each call reads through a connection of its own and
// throws on failure.
namespace ListasGeracao {

// Every company, in the order of the other company lists (by name), datum its code.
QList<ItemLista> Empresas();

// The company's months in date order, each once, in which an economic and a statistical header
// of the same service and network both have detail rows; datum the month code (32007 for
// 03/2007).
QList<ItemLista> MesesAno(int codEmpresa);

} // namespace ListasGeracao
