/*
 * Reads the stored values of one equipment type at a time for a sheet column. Each call builds a
 * query from the filter and from the table and column names in TabelasLancamento, and fills in
 * only the conditions the filter gives. The query returns either the detail row or, in sum mode,
 * the sums over every matching entry. The connection opened by the constructor serves every call
 * until the object is destroyed.
 */
#include "entry/ValoresPlanilha.h"

#include "database/Banco.h"

#include <SQLiteCpp/Database.h>
#include <stdexcept>

namespace {
// Appended to each sum's alias so that valores can read a sum back by the column's own name.
const QString SufixoSoma = QStringLiteral("_soma");
} // namespace

ValoresPlanilha::ValoresPlanilha(const TabelasLancamento& tabelas, FiltroValores filtro)
    : m_tabelas(tabelas)
    , m_filtro(std::move(filtro))
    , m_banco(Banco::abre())
{
}

ValoresPlanilha::~ValoresPlanilha() = default;

// The sum of every value column under its name with "_soma".
QString ValoresPlanilha::listaSomas() const
{
    QStringList somas;
    // Example: colunas {a, b} with no extras gives "SUM(a) AS a_soma, SUM(b) AS b_soma".
    for (const auto& coluna : m_tabelas.colunas + m_tabelas.somasExtras)
        somas << QStringLiteral("SUM(%1) AS %1%2").arg(coluna, SufixoSoma);
    return somas.join(QStringLiteral(", "));
}

std::optional<QVector<double>> ValoresPlanilha::valores(int codEquipamento, const QString& tipo)
{
    const auto& f = m_filtro;
    const auto& t = m_tabelas;
    // Sum mode selects the sums of the value columns and of somasExtras. Otherwise it selects
    // every column of the detail table, so the values are read by name.
    QString sql
        = f.soma ? QStringLiteral("SELECT ") + listaSomas() + u' ' : QStringLiteral("SELECT %1.* ").arg(t.detalhe);
    sql += QStringLiteral("FROM %1 INNER JOIN %2 ON %1.%3 = %2.%4 "
                          "WHERE %1.codEmpresa = ? AND %2.codIcal = ? AND %2.tipo = ? AND %1.mesAnoReferencia = ? ")
               .arg(t.cabecalho, t.detalhe, t.chaveCabecalho, t.ligacaoDetalhe);
    QVariantList parametros { f.codEmpresa, codEquipamento, tipo, f.mesAno };
    // Each code the filter gives adds one condition on the header table, in this order. Its value
    // goes into parametros in the same order as the placeholders, after the four fixed ones.
    const struct {
        const std::optional<int>& codigo;
        const char* coluna;
    } condicoes[] = {
        { f.codRede, "codRede" },
        { f.codArea, "codArea" },
        { f.codLinha, "codLinha" },
        { f.codServico, "codServico" },
    };
    for (const auto& c : condicoes)
        if (c.codigo) {
            sql += QStringLiteral("AND %1.%2 = ? ").arg(t.cabecalho, QString::fromLatin1(c.coluna));
            parametros << *c.codigo;
        }

    Recordset r;
    r.abre(*m_banco, sql, parametros);
    // A sum over no rows is null: the column stays empty rather than showing zeros.
    if (r.eof() || r.valor(0).isNull())
        return std::nullopt;
    QVector<double> valores;
    // The result follows the order of t.colunas. The somasExtras are summed in the query but are
    // not returned here.
    for (QString coluna : t.colunas) {
        if (f.soma)
            coluna += SufixoSoma;
        const QVariant v = r.valor(coluna);
        if (v.isNull())
            throw std::runtime_error("valor ausente em " + coluna.toStdString());
        valores << v.toDouble();
    }
    return valores;
}
