#pragma once

#include "entry/ChaveLancamento.h"
#include "entry/ItemLista.h"
#include "entry/TabelasLancamento.h"

#include <QList>
#include <optional>

namespace SQLite {
class Database;
}

// What the header lists offer of the stored entries of one kind (the header table of its
// TabelasLancamento), read from the database. Each call opens and closes its own connection
// and throws on failure.
class ListasLancamento {
public:
    explicit ListasLancamento(const TabelasLancamento& tabelas);

    // Companies with at least one entry, once each, by name; a network above 0 keeps those
    // with an entry on it.
    QList<ItemLista> EmpresasComLancamento(int codRede) const;
    // The company's entry months in calendar order (datum: the month code). With both codes
    // above 0, the months on that network; otherwise on every network.
    QList<ItemLista> MesesAno(int codEmpresa, int codRede) const;
    // Services, areas and lines that the company's entries of that network and month use;
    // empty (and nothing read) for an empty month or a code of 0 or below.
    QList<ItemLista> ServicosLancados(int codEmpresa, int codRede, const QString& mesAno) const;
    QList<ItemLista> AreasLancadas(int codEmpresa, int codRede, const QString& mesAno) const;
    QList<ItemLista> LinhasLancadas(int codEmpresa, int codRede, const QString& mesAno) const;

    // Key of the first stored header with the key (the area and line count only when given).
    std::optional<qint64> CodigoCabecalho(SQLite::Database& banco, const ChaveLancamento& chave) const;
    // True when a header with the key is stored.
    bool LancamentoExistente(const ChaveLancamento& chave) const;
    // True when an entry of exactly the key (no area or line: a header without them) has a
    // detail row, of the equipment type when codEquipamento is above 0.
    bool LancamentoComDetalhes(const ChaveLancamento& chave, int codEquipamento, const QString& tipo) const;

private:
    // The entries of a company, network and month joined to one registry.
    QList<ItemLista> lancados(const QString& selecao, const QString& juncao, int codEmpresa, int codRede,
        const QString& mesAno, const QString& colunaTexto, const QString& colunaDado) const;

    const TabelasLancamento& m_tabelas;
};
