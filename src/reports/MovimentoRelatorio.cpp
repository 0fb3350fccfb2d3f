#include "reports/MovimentoRelatorio.h"

#include "database/Recordset.h"
#include "reports/FamiliaLancamento.h"
#include "reports/NumerosRelatorio.h"
#include "shell/Sistema.h"

#include <QHash>
#include <SQLiteCpp/Database.h>
#include <stdexcept>

namespace MovimentoRelatorio {
namespace {

// Detail rows of the family joined to their headers.
QString juncao(const FamiliaLancamento& f)
{
    return QStringLiteral("FROM %1 C INNER JOIN %2 D ON C.%3 = D.%4 ")
        .arg(f.cabecalho, f.detalhe, f.chaveCabecalho, f.chaveDetalhe);
}

// An equipment type as the detail rows name it: equipment code and type in capitals.
using ChaveColuna = QPair<qint64, QString>;

ChaveColuna chaveLida(const Recordset& r)
{
    return { r.valor(0).toLongLong(), r.valor(1).toString() };
}

// The values of each column's row, read from a query whose rows start with the equipment code
// and the type in capitals, followed by the family's numeric columns. The first row of a key
// counts.
TabelaValores porColuna(Recordset& r, const FamiliaLancamento& f, const QList<ColunaRelatorio>& colunas)
{
    QHash<ChaveColuna, QList<std::optional<double>>> lidas;
    for (; !r.eof(); r.moveNext()) {
        if (r.valor(0).isNull() || r.valor(1).isNull())
            continue;
        const ChaveColuna chave = chaveLida(r);
        if (lidas.contains(chave))
            continue;
        QList<std::optional<double>> valores;
        valores.reserve(f.colunasValor.size());
        for (int i = 0; i < f.colunasValor.size(); ++i)
            valores.append(NumerosRelatorio::Numero(r.valor(i + 2)));
        lidas.insert(chave, valores);
    }

    TabelaValores tabela(f.colunasValor);
    for (const auto& c : colunas) {
        const int linha = tabela.adicionaLinha();
        const auto achada = lidas.constFind({ c.codigo, c.tipo.toUpper() });
        if (achada == lidas.cend())
            continue;
        for (int i = 0; i < achada->size(); ++i)
            tabela.define(linha, i, achada->at(i));
    }
    return tabela;
}

qint64 codigoObrigatorio(const Recordset& r, int coluna)
{
    if (r.valor(coluna).isNull())
        throw std::runtime_error("lançamento sem código em " + r.nomeColuna(coluna).toStdString());
    return r.valor(coluna).toLongLong();
}

} // namespace

bool ExisteMovimento(SQLite::Database& banco, int codEmpresa, const QString& mesAno, bool economico, bool domestico)
{
    const auto& f = economico ? FamiliaLancamento::Economica() : FamiliaLancamento::Estatistica();
    const int codRede = domestico ? Sistema::CodRedeDomestica() : Sistema::CodRedeInternacional();
    Recordset r;
    r.abre(banco,
        QStringLiteral("SELECT 1 ") + juncao(f)
            + QStringLiteral("WHERE C.codEmpresa = ? AND C.mesAnoReferencia = ? AND C.codRede = ? LIMIT 1"),
        { codEmpresa, mesAno, codRede });
    return !r.eof();
}

QList<GrupoLancamento> Grupos(SQLite::Database& banco, const FamiliaLancamento& familia, int codEmpresa,
    const QString& mesAno, qint64 codRede, bool internacional)
{
    const QString codigos
        = internacional ? QStringLiteral("codArea, codLinha, codServico") : QStringLiteral("codServico");
    Recordset r;
    r.abre(banco,
        QStringLiteral("SELECT %1 FROM %2 WHERE codEmpresa = ? AND mesAnoReferencia = ? AND codRede = ? "
                       "GROUP BY %1 ORDER BY %1")
            .arg(codigos, familia.cabecalho),
        { codEmpresa, mesAno, codRede });
    QList<GrupoLancamento> grupos;
    for (; !r.eof(); r.moveNext()) {
        GrupoLancamento g;
        if (internacional) {
            g.codArea = codigoObrigatorio(r, 0);
            g.codLinha = codigoObrigatorio(r, 1);
        }
        g.codServico = codigoObrigatorio(r, internacional ? 2 : 0);
        grupos.append(g);
    }
    return grupos;
}

TabelaValores SomasPorColuna(SQLite::Database& banco, const FamiliaLancamento& familia, int codEmpresa,
    const QString& mesAno, std::optional<qint64> codRede, const QList<ColunaRelatorio>& colunas)
{
    QStringList somas;
    for (const auto& c : familia.colunasValor)
        somas << QStringLiteral("SUM(D.%1)").arg(c);
    QString sql = QStringLiteral("SELECT D.codIcal, UCASE(D.Tipo), ") + somas.join(QStringLiteral(", "))
        + QLatin1Char(' ') + juncao(familia) + QStringLiteral("WHERE C.codEmpresa = ? AND C.mesAnoReferencia = ? ");
    QVariantList parametros { codEmpresa, mesAno };
    if (codRede) {
        sql += QStringLiteral("AND C.codRede = ? ");
        parametros << *codRede;
    }
    sql += QStringLiteral("GROUP BY D.codIcal, UCASE(D.Tipo)");
    Recordset r;
    r.abre(banco, sql, parametros);
    return porColuna(r, familia, colunas);
}

TabelaValores ValoresDoGrupo(SQLite::Database& banco, const FamiliaLancamento& familia, int codEmpresa,
    const QString& mesAno, qint64 codRede, const GrupoLancamento& grupo, const QList<ColunaRelatorio>& colunas)
{
    QStringList campos;
    for (const auto& c : familia.colunasValor)
        campos << QStringLiteral("D.") + c;
    QString sql = QStringLiteral("SELECT D.codIcal, UCASE(D.Tipo), ") + campos.join(QStringLiteral(", "))
        + QLatin1Char(' ') + juncao(familia)
        + QStringLiteral("WHERE C.codEmpresa = ? AND C.mesAnoReferencia = ? AND C.codRede = ? ");
    QVariantList parametros { codEmpresa, mesAno, codRede };
    if (grupo.internacional()) {
        sql += QStringLiteral("AND C.codArea = ? AND C.codLinha = ? ");
        parametros << *grupo.codArea << *grupo.codLinha;
    }
    sql += QStringLiteral("AND C.codServico = ? ORDER BY C.%1, D.rowid").arg(familia.chaveCabecalho);
    parametros << grupo.codServico;
    Recordset r;
    r.abre(banco, sql, parametros);
    return porColuna(r, familia, colunas);
}

} // namespace MovimentoRelatorio
