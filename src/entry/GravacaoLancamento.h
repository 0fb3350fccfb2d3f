#pragma once

#include "entry/ChaveLancamento.h"
#include "entry/ColunaEquipamento.h"
#include "entry/TabelasLancamento.h"

#include <QString>
#include <QVector>

class CelulasPlanilha;
namespace SQLite {
class Database;
}

// One equipment column of an entry as it is stored: the equipment type and the values of the
// sheet's stored rows, in the order of the detail columns.
struct DetalheLancamento {
    int codEquipamento = 0;
    QString tipo;
    QVector<double> valores;
};

// Writes and deletes the entries of one kind (its TabelasLancamento): a header per entry key,
// one detail row per equipment type, and a version row for each new entry. Each operation opens
// a connection of its own and runs in one transaction, so a failure leaves the database as it
// was; failures throw.
class GravacaoLancamento {
public:
    enum class Resultado {
        Feito,
        Duplicado, // a new entry whose key is stored already: nothing written
        NaoEncontrado, // no stored header has the key: nothing written
    };

    explicit GravacaoLancamento(const TabelasLancamento& tabelas);

    // The stored values of the columns, read from the sheet rows given (one per detail column).
    // Throws std::invalid_argument for a cell that holds no number.
    static QVector<DetalheLancamento> detalhes(
        const CelulasPlanilha& celulas, const QVector<ColunaEquipamento>& colunas, const QVector<int>& linhas);

    // A new entry: its header, a detail row per column and its version row (the version table
    // created when missing).
    Resultado inclui(const ChaveLancamento& chave, const QVector<DetalheLancamento>& detalhes) const;

    // A stored entry edited on the sheet: each column with data replaces its stored row, and the
    // columns left without data lose theirs; the header goes when no row is left.
    Resultado altera(const ChaveLancamento& chave, const QVector<DetalheLancamento>& detalhes,
        const QVector<ColunaEquipamento>& semDados) const;

    // Deletes one equipment type of the entry (the header goes when no row is left), or with
    // codEquipamento 0 the whole entry.
    Resultado exclui(const ChaveLancamento& chave, int codEquipamento = 0, const QString& tipo = {}) const;

private:
    void insereDetalhe(SQLite::Database& banco, qint64 codCabecalho, const DetalheLancamento& detalhe) const;
    void excluiDetalhe(SQLite::Database& banco, qint64 codCabecalho, int codEquipamento, const QString& tipo) const;
    // Removes the header when it has no detail row left.
    void excluiCabecalhoVazio(SQLite::Database& banco, qint64 codCabecalho) const;

    const TabelasLancamento& m_tabelas;
};
