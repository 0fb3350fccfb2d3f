#pragma once

#include "entry/TabelasLancamento.h"

#include <QString>
#include <QVector>
#include <memory>
#include <optional>

namespace SQLite {
class Database;
}

// Which stored rows an equipment column of a sheet shows: the browsed entry's detail row, or
// in the totals views the sum over the entries of the company and month (and of the network,
// area, line and service given). Only the parts given become conditions.
struct FiltroValores {
    bool soma = false;
    int codEmpresa = 0;
    QString mesAno; // "MM/YYYY"
    std::optional<int> codRede;
    std::optional<int> codArea;
    std::optional<int> codLinha;
    std::optional<int> codServico;
};

// Reads the stored values of a sheet's columns from the entry tables, one query per equipment
// type, on a connection of its own held for the whole build.
class ValoresPlanilha {
public:
    ValoresPlanilha(const TabelasLancamento& tabelas, FiltroValores filtro);
    ~ValoresPlanilha();

    // The values of the sheet's columns (TabelasLancamento::colunas order) for the equipment
    // type; nothing when no row matches (or its first field is null). Throws for a null among
    // the values or a failing query.
    std::optional<QVector<double>> valores(int codEquipamento, const QString& tipo);

private:
    QString listaSomas() const;

    const TabelasLancamento& m_tabelas;
    FiltroValores m_filtro;
    std::unique_ptr<SQLite::Database> m_banco;
};
