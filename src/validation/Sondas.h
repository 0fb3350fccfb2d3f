#pragma once

#include "validation/TipoLancamento.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace SQLite {
class Database;
}
class DadosMes;
struct ChaveLinha;
struct FiltroAreaLinha;

// The look-ups of the rules, answered from the month's rows read once (DadosMes), with the
// answers of the database queries they replace: the rows of the key are those of the same
// equipment, company, month, network and service whose area and line meet the row's filter;
// their type plays no part unless said. The out-of-operation lists and the equipment names are
// read once per run and kept for it.
class Sondas {
public:
    // The company and month of the run, whose entries the out-of-operation lists belong to.
    Sondas(SQLite::Database& banco, const DadosMes& dados, int codEmpresa, const QString& mesAno);

    // Some row of the kind and key holds the column above zero (Null is not). Throws
    // ErroValidacao for a column the kind does not have.
    bool existe(
        TipoLancamento tipo, const ChaveLinha& chave, const FiltroAreaLinha& filtro, const QString& coluna) const;

    // The type of the key's first economic row; nothing when the key has none. Throws
    // ErroValidacao when that type is Null.
    std::optional<QString> tipoEconomico(const ChaveLinha& chave, const FiltroAreaLinha& filtro) const;

    // totalReceita of the key's first economic row of the row's type (compared without regard to
    // case, as the database did); 0 when there is none. Throws ErroValidacao when it is Null.
    double receitaTotal(const ChaveLinha& chave, const FiltroAreaLinha& filtro) const;

    // The equipment type's name as the economic screen lists it among the equipment out of
    // operation: its ICAO code, a blank and the type as registered ("A320 PAX"); empty when no
    // company has that equipment with that type.
    QString nomeEquipamento(int codigo, const QString& tipo);

    // The names kept out of operation for the economic entry whose ini section is given, read
    // whole, in their order.
    QStringList equipamentosForaOperacao(const QString& secao);

    // The row's equipment type is out of operation on its economic entry: its name equals one of
    // the entry's listed names exactly (case and blanks count).
    bool foraDeOperacao(const ChaveLinha& chave);

private:
    SQLite::Database& m_banco;
    const DadosMes& m_dados;
    int m_codEmpresa;
    QString m_mesAno;
    QHash<QString, QStringList> m_listas;
    std::optional<QHash<QPair<int, QString>, QString>> m_nomes;
};
