#include "database/IndicesConsulta.h"

#include "database/Banco.h"
#include "database/DefinicaoTabela.h"
#include "database/EsquemaBanco.h"

#include <SQLiteCpp/Database.h>

namespace IndicesConsulta {
namespace {

const QStringList& chaveLancamento()
{
    static const QStringList c { QStringLiteral("codEmpresa"), QStringLiteral("mesAnoReferencia"),
        QStringLiteral("codRede"), QStringLiteral("codArea"), QStringLiteral("codLinha"),
        QStringLiteral("codServico") };
    return c;
}

bool mesmoNome(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// True when an index of the table (its key included) has these columns first.
bool coberto(SQLite::Database& banco, const Indice& indice)
{
    QStringList nomes;
    {
        // The index list is read to its end in its own scope, so its statement is finalized before
        // any index's columns are queried.
        Recordset r;
        r.abre(banco, QStringLiteral("SELECT name FROM pragma_index_list(?)"), { indice.tabela });
        for (; !r.eof(); r.moveNext())
            nomes << r.texto(QStringLiteral("name"));
    }
    for (const QString& nome : std::as_const(nomes)) {
        Recordset r;
        r.abre(banco, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), { nome });
        qsizetype i = 0;
        // Compares the index's columns with the wanted ones position by position. i stops at the
        // first mismatch or when either list runs out. E.g. wanted (a, b) against an index (a, b,
        // c) reaches i == 2 and counts as covered; against an index (a) it stops at 1 and does
        // not.
        for (; !r.eof() && i < indice.colunas.size(); r.moveNext(), ++i)
            if (!mesmoNome(r.texto(QStringLiteral("name")), indice.colunas[i]))
                break;
        if (i == indice.colunas.size())
            return true;
    }
    return false;
}

bool temColunas(SQLite::Database& banco, const Indice& indice)
{
    if (!EsquemaBanco::existeTabela(banco, indice.tabela))
        return false;
    for (const QString& c : indice.colunas)
        if (!EsquemaBanco::existeCampo(banco, indice.tabela, c))
            return false;
    return true;
}

// An index or table of another shape under the name stays as it is.
bool nomeOcupado(SQLite::Database& banco, const QString& nome)
{
    // Any sqlite_master row of any kind whose name matches without regard to case counts as
    // occupying the name.
    return Banco::escalar(banco, QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE"), { nome })
        .isValid();
}

} // namespace

const QList<Indice>& todos()
{
    static const QList<Indice> indices {
        { QStringLiteral("dadoEconomico_CabecalhoChave"), QStringLiteral("dadoEconomico_Cabecalho"),
            chaveLancamento() },
        { QStringLiteral("dadoEstatisticoCabecalhoChave"), QStringLiteral("dadoEstatisticoCabecalho"),
            chaveLancamento() },
        { QStringLiteral("dadoEconomicoDetalheChave"), QStringLiteral("dadoEconomicoDetalhe"),
            { QStringLiteral("codDadoEconomicoFK"), QStringLiteral("codIcal"), QStringLiteral("tipo") } },
        { QStringLiteral("dadosEstatisticoDetalheChave"), QStringLiteral("dadosEstatisticoDetalhe"),
            { QStringLiteral("codDadoEstatistico"), QStringLiteral("codIcal"), QStringLiteral("Tipo") } },
        { QStringLiteral("EmpresaEquipamentoTipoEmpresa"), QStringLiteral("EmpresaEquipamentoTipo"),
            { QStringLiteral("CodEmpresa") } },
    };
    return indices;
}

int CriaFaltantes(SQLite::Database& banco, const QStringList& tabelas)
{
    int criados = 0;
    for (const Indice& indice : todos()) {
        // An empty list selects every table, and the match ignores case.
        if (!tabelas.isEmpty() && !tabelas.contains(indice.tabela, Qt::CaseInsensitive))
            continue;
        if (!temColunas(banco, indice) || coberto(banco, indice) || nomeOcupado(banco, indice.nome))
            continue;
        QStringList colunas;
        for (const QString& c : indice.colunas)
            colunas << identificador(c);
        Banco::executa(banco,
            QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                .arg(identificador(indice.nome), identificador(indice.tabela), colunas.join(QStringLiteral(", "))));
        ++criados;
    }
    return criados;
}

} // namespace IndicesConsulta
