#pragma once

#include "validation/LinhaDados.h"
#include "validation/TipoLancamento.h"

#include <QString>
#include <unordered_map>
#include <vector>

namespace SQLite {
class Database;
}
struct FiltroAreaLinha;

// Every economic and every statistical data row of one company-month, read once, in the order
// the run walks them (company, month, network, area, line, service, then the header's key and
// the detail rows' insertion order), with the rows of each equipment and key at hand for the
// rules' look-ups.
class DadosMes {
public:
    // Throws SQLite::Exception when a query fails.
    DadosMes(SQLite::Database& banco, int codEmpresa, const QString& mesAno);

    const std::vector<LinhaDados>& linhas(TipoLancamento tipo) const { return parte(tipo).linhas; }
    const LinhaDados::Colunas& colunas(TipoLancamento tipo) const { return *parte(tipo).colunas; }

    // Indexes (into linhas) of the rows with the equipment, network and service whose area and
    // line meet the filter, in walking order: the rows an SQL look-up "codICAL = ? AND
    // codRede = ? AND codServico = ?" plus the filter would find in this month.
    const std::vector<int>& daChave(
        TipoLancamento tipo, int codICAL, int codRede, int codServico, const FiltroAreaLinha& filtro) const;

private:
    struct Chave {
        qint64 codICAL;
        qint64 codRede;
        qint64 codServico;
        std::optional<qint64> codArea;
        std::optional<qint64> codLinha;
        bool operator==(const Chave&) const = default;
    };
    struct HashChave {
        size_t operator()(const Chave& c) const;
    };
    struct Parte {
        std::shared_ptr<const LinhaDados::Colunas> colunas;
        std::vector<LinhaDados> linhas;
        std::unordered_map<Chave, std::vector<int>, HashChave> porChave;
    };
    const Parte& parte(TipoLancamento tipo) const
    {
        return tipo == TipoLancamento::Economico ? m_economico : m_estatistico;
    }
    static Parte carrega(SQLite::Database& banco, const QString& sql, int codEmpresa, const QString& mesAno);

    Parte m_economico;
    Parte m_estatistico;
};
