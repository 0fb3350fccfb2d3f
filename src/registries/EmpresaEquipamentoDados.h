#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace SQLite {
class Database;
}

// The SQL work of the company equipment types screen, without widgets. Every probe and write
// takes the connection to run on; failures come out as SQLite::Exception.
//
// "In use" always means: an economic or statistical detail row of the same company carries
// the equipment (and, for a pair, the type).
class EmpresaEquipamentoDados {
public:
    struct Empresa {
        qint64 codigo = 0;
        QString nome;
    };
    struct Equipamento {
        qint64 codigo = 0;
        QString linha; // the 61-character line of the tick list
    };
    enum class Ordem { Padrao, Fabricante, Modelo, Icao };

    // One line of the tick list as the checks see it.
    struct Marcado {
        qint64 codigo = 0;
        bool marcado = false;
    };
    // One row of the type grid.
    struct LinhaTipo {
        QString icao;
        qint64 codigo = 0;
        bool carga = false;
        bool pax = false;
    };
    // A cleared type that entries use: kept, and told to the user.
    struct Recusa {
        QString icao;
        QString tipo;
    };

    static inline const QString Carga = QStringLiteral("Carga");
    static inline const QString Pax = QStringLiteral("PAX");

    // Maker in 20, 2 blanks, model in 27, 2 blanks, ICAO in 10: each filled or cut.
    static QString linhaLista(const QString& fabricante, const QString& modelo, const QString& icao);
    // The ICAO code of a list line: its last 10 characters without surrounding blanks.
    static QString icaoDaLinha(const QString& linha);

    static QList<Empresa> empresas(SQLite::Database& banco);
    static QList<Equipamento> equipamentos(SQLite::Database& banco, Ordem ordem);
    // The company's stored equipment, or its older untyped list when it has no stored pair.
    // An equipment stored with both types comes twice.
    static QList<qint64> equipamentosDaEmpresa(SQLite::Database& banco, qint64 empresa);
    // The stored types of one equipment of the company, in order of type.
    static QStringList tipos(SQLite::Database& banco, qint64 empresa, qint64 equipamento);

    // Linked equipment of the company that the company's entries use / do not use.
    static QList<qint64> equipamentosEmUso(SQLite::Database& banco, qint64 empresa);
    static QList<qint64> equipamentosLivres(SQLite::Database& banco, qint64 empresa);
    static void desvinculaEquipamento(SQLite::Database& banco, qint64 empresa, qint64 equipamento);

    // The stored pair, when the company's entries use it / do not use it.
    static bool parEmUso(SQLite::Database& banco, qint64 empresa, qint64 equipamento, const QString& tipo);
    static bool parLivre(SQLite::Database& banco, qint64 empresa, qint64 equipamento, const QString& tipo);
    static void apagaPar(SQLite::Database& banco, qint64 empresa, qint64 equipamento, const QString& tipo);
    static bool parGravado(SQLite::Database& banco, qint64 empresa, qint64 equipamento, const QString& tipo);
    static void gravaPar(SQLite::Database& banco, qint64 empresa, qint64 equipamento, const QString& tipo);

    // Index in the list of the first unticked line whose equipment the company's entries use.
    static std::optional<int> ValidaEquipamento(SQLite::Database& banco, qint64 empresa, const QList<Marcado>& linhas);
    // Unlinks, in one transaction, every equipment of the company that its entries do not use.
    static void ApagaEquipamento(SQLite::Database& banco, qint64 empresa);
    // Stores the grid in one transaction: the company keeps exactly the marked pairs plus the
    // cleared ones its entries use, which come back as refusals in grid order.
    static QList<Recusa> Grava(SQLite::Database& banco, qint64 empresa, const QList<LinhaTipo>& linhas);

private:
    static QList<qint64> codigos(SQLite::Database& banco, const QString& sql, const QVariantList& parametros);
};
