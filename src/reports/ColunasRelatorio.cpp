#include "reports/ColunasRelatorio.h"

#include "database/Recordset.h"
#include "reports/FamiliaLancamento.h"

#include <SQLiteCpp/Database.h>

namespace ColunasRelatorio {
namespace {

// Rows of one family's entries of the company and month (and service).
QString linhasDoMes(const FamiliaLancamento& f, const QString& coluna, const Filtro& filtro, QVariantList& parametros,
    int codEmpresa, const QString& mesAno)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2 C INNER JOIN %3 D ON C.%4 = D.%5 "
                                 "WHERE C.codEmpresa = ? AND C.mesAnoReferencia = ?")
                      .arg(coluna, f.cabecalho, f.detalhe, f.chaveCabecalho, f.chaveDetalhe);
    parametros << codEmpresa << mesAno;
    if (filtro.codServico) {
        sql += QStringLiteral(" AND C.codServico = ?");
        parametros << *filtro.codServico;
    }
    return sql;
}

} // namespace

QList<ColunaRelatorio> ColunasSecao(
    SQLite::Database& banco, int codEmpresa, const QString& mesAno, const Filtro& filtro)
{
    QVariantList parametros { codEmpresa };
    QString sql = QStringLiteral("SELECT E.codigo, E.icao, T.Tipo FROM Equipamento E "
                                 "INNER JOIN EmpresaEquipamentoTipo T ON E.codigo = T.CodEquipamento "
                                 "WHERE T.CodEmpresa = ? AND UCASE(T.Tipo) IN (")
        + linhasDoMes(*filtro.tipos, QStringLiteral("UCASE(D.Tipo)"), filtro, parametros, codEmpresa, mesAno)
        + QStringLiteral(") ");
    if (filtro.equipamentoEconomico)
        sql += QStringLiteral("AND E.codigo IN (")
            + linhasDoMes(
                FamiliaLancamento::Economica(), QStringLiteral("D.codIcal"), filtro, parametros, codEmpresa, mesAno)
            + QStringLiteral(") ");
    sql += QStringLiteral("ORDER BY UCASE(E.icao), UCASE(T.Tipo), E.codigo, T.Tipo");

    Recordset r;
    r.abre(banco, sql, parametros);
    QList<ColunaRelatorio> colunas;
    for (; !r.eof(); r.moveNext())
        colunas.append(
            { r.inteiro(QStringLiteral("codigo")), r.texto(QStringLiteral("icao")), r.texto(QStringLiteral("Tipo")) });
    return colunas;
}

} // namespace ColunasRelatorio
