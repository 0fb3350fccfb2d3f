#pragma once

#include "economic/ChaveLancamento.h"

#include <QList>
#include <QString>
#include <SQLiteCpp/Database.h>
#include <optional>

// An item of a selection list: the text shown and its datum (a code or a month code).
struct ItemLista {
    QString texto;
    int dado = 0;
    bool operator==(const ItemLista&) const = default;
};

// One equipment type of a company: the equipment's code and ICAO code, and "Carga" or "PAX".
struct EquipamentoEmpresa {
    int codigo = 0;
    QString icao;
    QString tipo;
};

// The same equipment type: equipment code and type, whatever the texts shown for them.
inline bool mesmoPar(const EquipamentoEmpresa& a, const EquipamentoEmpresa& b)
{
    return a.codigo == b.codigo && a.tipo == b.tipo;
}

// What the economic screen's header lists show, read from the database. Each call opens and
// closes its own connection (the equipment types use the shared one) and throws on failure.
namespace ListasEconomicas {

// Every row of a registry: companies by name, networks, areas, lines and services by code.
QList<ItemLista> Empresas();
QList<ItemLista> Redes();
QList<ItemLista> Areas();
QList<ItemLista> Linhas();
QList<ItemLista> Servicos();

// Companies with at least one economic entry, once each, by name; a network above 0 keeps
// those with an entry on it.
QList<ItemLista> EmpresasComLancamento(int codRede);
// The company's entry months in calendar order (datum: the month code). With both codes above
// 0, the months on that network; otherwise on every network.
QList<ItemLista> MesesAno(int codEmpresa, int codRede);
// Services, areas and lines that the company's entries of that network and month use; empty
// (and nothing read) for an empty month or a code of 0 or below.
QList<ItemLista> ServicosLancados(int codEmpresa, int codRede, const QString& mesAno);
QList<ItemLista> AreasLancadas(int codEmpresa, int codRede, const QString& mesAno);
QList<ItemLista> LinhasLancadas(int codEmpresa, int codRede, const QString& mesAno);

// The company's equipment types by ICAO code and type; with an equipment code above 0 only
// that equipment of that type. Read on the shared connection.
QList<EquipamentoEmpresa> EquipamentosEmpresa(int codEmpresa, int codEquipamento = 0, const QString& tipo = {});
// "Todos" (datum 0) and one item per equipment type; empty when the company has none.
QList<ItemLista> ItensEquipamento(const QList<EquipamentoEmpresa>& equipamentos);

// The company's sigla, or empty.
QString Sigla(int codEmpresa);

// Key of the first stored entry header with the key (the area and line count only when given).
std::optional<qint64> CodigoCabecalho(SQLite::Database& banco, const ChaveLancamento& chave);
// True when an entry header with the key is stored.
bool LancamentoExistente(const ChaveLancamento& chave);

} // namespace ListasEconomicas
