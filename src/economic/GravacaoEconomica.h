#pragma once

#include "entry/ChaveLancamento.h"
#include "entry/ColunaEquipamento.h"

#include <QString>
#include <QVector>

class CelulasPlanilha;

// One equipment column of an economic entry as it is stored: the equipment type and the values
// of the sheet's stored rows (PlanilhaEconomica::linhasGravadas order).
struct DetalheEconomico {
    int codEquipamento = 0;
    QString tipo;
    QVector<double> valores;
};

// Writes and deletes economic entries: a header per entry key, one detail row per equipment
// type, and a version row for each new entry. Each operation opens a connection of its own and
// runs in one transaction, so a failure leaves the database as it was; failures throw.
namespace GravacaoEconomica {

enum class Resultado {
    Feito,
    Duplicado, // a new entry whose key is stored already: nothing written
    NaoEncontrado, // no stored header has the key: nothing written
};

// The stored values of the columns, read from the sheet's cells. Throws std::invalid_argument
// for a cell that holds no number.
QVector<DetalheEconomico> detalhes(const CelulasPlanilha& celulas, const QVector<ColunaEquipamento>& colunas);

// A new entry: its header, a detail row per column and its version row (the version table
// created when missing).
Resultado inclui(const ChaveLancamento& chave, const QVector<DetalheEconomico>& detalhes);

// A stored entry edited on the sheet: each column with data replaces its stored row, and the
// columns left without data lose theirs. The header stays as it is.
Resultado altera(const ChaveLancamento& chave, const QVector<DetalheEconomico>& detalhes,
    const QVector<ColunaEquipamento>& semDados);

// Deletes one equipment type of the entry (the header goes when no row is left), or with
// codEquipamento 0 the whole entry.
Resultado exclui(const ChaveLancamento& chave, int codEquipamento = 0, const QString& tipo = {});

} // namespace GravacaoEconomica
