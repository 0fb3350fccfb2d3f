#pragma once

#include "entry/EquipamentoEmpresa.h"
#include "entry/ItemLista.h"

#include <QList>
#include <QVariantList>

// What the entry screens' header lists offer of the registries, read from the database. Each
// call opens and closes its own connection (the equipment types use the shared one) and throws
// on failure.
namespace ListasCadastro {

// Every row of a registry: companies by name, networks, areas, lines and services by code.
QList<ItemLista> Empresas();
QList<ItemLista> Redes();
QList<ItemLista> Areas();
QList<ItemLista> Linhas();
QList<ItemLista> Servicos();

// The company's equipment types by ICAO code and type; with an equipment code above 0 only
// that equipment of that type. Read on the shared connection.
QList<EquipamentoEmpresa> EquipamentosEmpresa(int codEmpresa, int codEquipamento = 0, const QString& tipo = {});
// "Todos" (datum 0) and one item per equipment type; empty when the company has none.
QList<ItemLista> ItensEquipamento(const QList<EquipamentoEmpresa>& equipamentos);

// The company's sigla, or empty.
QString Sigla(int codEmpresa);

// One item per row of the query, run on a connection of its own; a null text or code throws.
QList<ItemLista> Itens(
    const QString& sql, const QVariantList& parametros, const QString& colunaTexto, const QString& colunaDado);
// Names in the user's alphabetical order: letter case and accents do not move a name away
// from its letter ("Águia" before "Azul"), which no collation of the database gives.
QList<ItemLista> PorNome(QList<ItemLista> itens);

} // namespace ListasCadastro
