#pragma once

#include "reports/ColunaRelatorio.h"
#include "reports/GrupoLancamento.h"
#include "reports/NomesRegistro.h"
#include "reports/TabelaValores.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace SQLite {
class Database;
}
struct FamiliaLancamento;

// What the report sections read of a company's entries of one month ("MM/YYYY"), economic or
// statistical by the family given, through the generation's connection. Each family's headers
// and detail rows are read once, on first use, and every section is served from them, so that a
// file costs about one pass over the month's rows. The entries must not change while it lives.
// Every function throws on a database failure.
class MovimentoRelatorio {
public:
    MovimentoRelatorio(SQLite::Database& banco, int codEmpresa, const QString& mesAno);

    SQLite::Database& banco() const { return m_banco; }
    int codEmpresa() const { return m_codEmpresa; }
    const QString& mesAno() const { return m_mesAno; }

    // True when the company has at least one detail row of the month on the network: economic or
    // statistical rows, on the domestic or the international network (the start-up's codes).
    bool ExisteMovimento(bool economico, bool domestico);

    // One group per distinct service (domestic) or area, line and service (international) of the
    // month's headers on the network, also of headers without detail rows; in ascending order of
    // those codes. Throws std::runtime_error for a header whose code is missing.
    QList<GrupoLancamento> Grupos(const FamiliaLancamento& familia, qint64 codRede, bool internacional);

    // One row per column, in the columns' order: each numeric column of the family summed over
    // the month's detail rows of that equipment and type (type letter case ignored), on the
    // network given or on every network. A column without rows, or whose rows hold no value in a
    // field, gets no value there.
    TabelaValores SomasPorColuna(
        const FamiliaLancamento& familia, std::optional<qint64> codRede, const QList<ColunaRelatorio>& colunas);

    // One row per column, in the columns' order: the values of the group's detail row of that
    // equipment and type (the first stored, should there be more), or a row without values.
    TabelaValores ValoresDoGrupo(const FamiliaLancamento& familia, qint64 codRede, const GrupoLancamento& grupo,
        const QList<ColunaRelatorio>& colunas);

    // The area, line and service texts of a group's section header (NomesRegistro), each code
    // looked up once.
    NomesRegistro::NomesGrupo Nomes(const GrupoLancamento& grupo);

    // A detail row of the month with its header's codes; the type in capitals.
    struct Linha {
        std::optional<qint64> codRede, codArea, codLinha, codServico;
        std::optional<qint64> codIcal;
        std::optional<QString> tipo;
        QList<std::optional<double>> valores; // the family's numeric columns, in their order
    };
    // The company's equipment types, in the order of the ICAO code, then the type, letter case
    // ignored, then the equipment code.
    const QList<ColunaRelatorio>& TiposRegistrados();

    // What occurs among the family's detail rows of the month (of one service, or of all).
    struct Ocorrencias {
        QSet<QString> tipos; // in capitals
        QSet<qint64> equipamentos;
    };
    const Ocorrencias& OcorrenciasDoMes(const FamiliaLancamento& familia, std::optional<qint64> codServico);

private:
    struct Cabecalho {
        std::optional<qint64> codRede, codArea, codLinha, codServico;
    };
    struct Dados {
        QList<Cabecalho> cabecalhos;
        QList<Linha> linhas;
        // The rows of each network and service, in the rows' order.
        QHash<QPair<qint64, qint64>, QList<qsizetype>> porServico;
        Ocorrencias ocorrencias;
        QHash<qint64, Ocorrencias> ocorrenciasPorServico;
    };
    const Dados& dados(const FamiliaLancamento& familia);
    // The family's detail rows of the month, in the order of their headers' keys and then as
    // stored.
    const QList<Linha>& Linhas(const FamiliaLancamento& familia) { return dados(familia).linhas; }

    SQLite::Database& m_banco;
    int m_codEmpresa;
    QString m_mesAno;
    QHash<QString, Dados> m_dados; // by detail table
    std::optional<QList<ColunaRelatorio>> m_tipos;
    QHash<QString, QString> m_nomes; // of areas, lines and services
};
