/*
 * Reads one equipment column's stored economic values for a company and month by joining the
 * header and detail tables: either the first matching detail row or, in sum mode, the SUM of each
 * stored column over all matching rows. Optional network, area, line and service filters narrow
 * the match. The values come back in linhasGravadas order, one per stored row, so they line up
 * with the sheet rows.
 */
#include "economic/ValoresPlanilha.h"

#include "database/Banco.h"
#include "economic/PlanilhaEconomica.h"

#include <SQLiteCpp/Database.h>
#include <stdexcept>

namespace {

const QString SufixoSoma = QStringLiteral("_soma");

// The sum of every value column under its name with "_soma", "resultado" included.
QString listaSomas()
{
    QStringList somas;
    for (int l : PlanilhaEconomica::linhasGravadas()) {
        const QString coluna = QString::fromLatin1(PlanilhaEconomica::linha(l).coluna);
        somas << QStringLiteral("SUM(%1) AS %1%2").arg(coluna, SufixoSoma);
    }
    somas << QStringLiteral("SUM(resultado) AS resultado") + SufixoSoma;
    return somas.join(QStringLiteral(", "));
}

} // namespace

ValoresPlanilha::ValoresPlanilha(FiltroValores filtro)
    : m_filtro(std::move(filtro))
    , m_banco(Banco::abre())
{
}

ValoresPlanilha::~ValoresPlanilha() = default;

std::optional<QVector<double>> ValoresPlanilha::valores(int codEquipamento, const QString& tipo)
{
    const auto& f = m_filtro;
    // Sum mode aliases each column with the suffix, so the same names plus "_soma" are read back
    // below.
    QString sql
        = f.soma ? QStringLiteral("SELECT ") + listaSomas() + u' ' : QStringLiteral("SELECT dadoEconomicoDetalhe.* ");
    sql += QStringLiteral("FROM dadoEconomico_Cabecalho INNER JOIN dadoEconomicoDetalhe "
                          "ON dadoEconomico_Cabecalho.codDadosEconomico = dadoEconomicoDetalhe.codDadoEconomicoFK "
                          "WHERE dadoEconomico_Cabecalho.codEmpresa = ? "
                          "AND dadoEconomicoDetalhe.codIcal = ? AND dadoEconomicoDetalhe.tipo = ? "
                          "AND dadoEconomico_Cabecalho.mesAnoReferencia = ? ");
    // Placeholders bind by position, so each optional filter appends its clause and its parameter
    // together; with only codRede and codServico set there are six parameters.
    QVariantList parametros { f.codEmpresa, codEquipamento, tipo, f.mesAno };
    const struct {
        const std::optional<int>& codigo;
        const char* condicao;
    } condicoes[] = {
        { f.codRede, "AND dadoEconomico_Cabecalho.codRede = ? " },
        { f.codArea, "AND dadoEconomico_Cabecalho.codArea = ? " },
        { f.codLinha, "AND dadoEconomico_Cabecalho.codLinha = ? " },
        { f.codServico, "AND dadoEconomico_Cabecalho.codServico = ? " },
    };
    for (const auto& c : condicoes)
        if (c.codigo) {
            sql += QString::fromLatin1(c.condicao);
            parametros << *c.codigo;
        }

    Recordset r;
    r.abre(*m_banco, sql, parametros);
    // A sum over no rows is null: the column stays empty rather than showing zeros.
    if (r.eof() || r.valor(0).isNull())
        return std::nullopt;
    QVector<double> valores;
    for (int l : PlanilhaEconomica::linhasGravadas()) {
        QString coluna = QString::fromLatin1(PlanilhaEconomica::linha(l).coluna);
        if (f.soma)
            coluna += SufixoSoma;
        // A null in any stored column throws std::runtime_error naming that column.
        const QVariant v = r.valor(coluna);
        if (v.isNull())
            throw std::runtime_error("valor ausente em " + coluna.toStdString());
        valores << v.toDouble();
    }
    return valores;
}
