/*
 * Builds the SQL behind the header lists and key lookups of one kind of entry, using the table
 * names of its TabelasLancamento. The list queries go through ListasCadastro::Itens, which opens
 * its own connection for each call. CodigoCabecalho instead uses the caller's connection, which
 * lets GravacaoLancamento run it inside its transaction. Optional filters are added to the SQL in
 * the same order as their parameters are pushed, so each "?" meets its own value.
 */
#include "entry/ListasLancamento.h"

#include "database/Banco.h"
#include "entry/ListasCadastro.h"

#include <SQLiteCpp/Database.h>

using ListasCadastro::Itens;

ListasLancamento::ListasLancamento(const TabelasLancamento& tabelas)
    : m_tabelas(tabelas)
{
}

QList<ItemLista> ListasLancamento::EmpresasComLancamento(int codRede) const
{
    // One search per company in the headers' index, rather than a walk over every header.
    QString sql = QStringLiteral("SELECT Empresa.codigo, Empresa.nomeEmpresa FROM Empresa WHERE EXISTS "
                                 "(SELECT 1 FROM %1 WHERE %1.codEmpresa = Empresa.codigo ")
                      .arg(m_tabelas.cabecalho);
    QVariantList parametros;
    if (codRede > 0) {
        // Added inside the EXISTS subquery, before the parenthesis is closed below, so it
        // restricts which headers count for a company.
        sql += QStringLiteral("AND %1.codRede = ? ").arg(m_tabelas.cabecalho);
        parametros << codRede;
    }
    sql += QStringLiteral(") ORDER BY Empresa.nomeEmpresa COLLATE NOCASE");
    return ListasCadastro::PorNome(Itens(sql, parametros, QStringLiteral("nomeEmpresa"), QStringLiteral("codigo")));
}

QList<ItemLista> ListasLancamento::MesesAno(int codEmpresa, int codRede) const
{
    // The month code is the month text's digits read as a number ("03/2007" gives 32007).
    QString sql = QStringLiteral("SELECT DISTINCT mesAnoReferencia, "
                                 "CAST(REPLACE(mesAnoReferencia, '/', '') AS INTEGER) AS codigoMes, "
                                 "YEAR(mesAnoReferencia), MONTH(mesAnoReferencia) FROM %1 ")
                      .arg(m_tabelas.cabecalho);
    QVariantList parametros;
    // Both codes are needed for the network filter. Otherwise only the company filters, and its
    // code is bound even when it is 0 or below.
    if (codEmpresa > 0 && codRede > 0) {
        sql += QStringLiteral("WHERE codRede = ? AND codEmpresa = ? ");
        parametros << codRede << codEmpresa;
    } else {
        sql += QStringLiteral("WHERE codEmpresa = ? ");
        parametros << codEmpresa;
    }
    // Sorting by the text would put "03/2007" before "12/2006", so the year and month order the
    // list instead.
    sql += QStringLiteral("ORDER BY YEAR(mesAnoReferencia), MONTH(mesAnoReferencia)");
    return Itens(sql, parametros, QStringLiteral("mesAnoReferencia"), QStringLiteral("codigoMes"));
}

QList<ItemLista> ListasLancamento::lancados(const QString& selecao, const QString& juncao, int codEmpresa, int codRede,
    const QString& mesAno, const QString& colunaTexto, const QString& colunaDado) const
{
    if (mesAno.isEmpty() || codEmpresa <= 0 || codRede <= 0)
        return {};
    // The join text carries %1 for the header table. ORDER BY 1 sorts by the first selected
    // column, the registry code.
    return Itens(selecao + juncao.arg(m_tabelas.cabecalho)
            + QStringLiteral("WHERE %1.codEmpresa = ? AND %1.codRede = ? AND %1.mesAnoReferencia = ? ORDER BY 1")
                  .arg(m_tabelas.cabecalho),
        { codEmpresa, codRede, mesAno }, colunaTexto, colunaDado);
}

QList<ItemLista> ListasLancamento::ServicosLancados(int codEmpresa, int codRede, const QString& mesAno) const
{
    return lancados(QStringLiteral("SELECT DISTINCT Servico.codigo, Servico.servico "),
        QStringLiteral("FROM Servico INNER JOIN %1 ON Servico.codigo = %1.codServico "), codEmpresa, codRede, mesAno,
        QStringLiteral("servico"), QStringLiteral("codigo"));
}

QList<ItemLista> ListasLancamento::AreasLancadas(int codEmpresa, int codRede, const QString& mesAno) const
{
    return lancados(QStringLiteral("SELECT DISTINCT Area.codigo, Area.Descricao "),
        QStringLiteral("FROM Area INNER JOIN %1 ON Area.codigo = %1.codArea "), codEmpresa, codRede, mesAno,
        QStringLiteral("Descricao"), QStringLiteral("codigo"));
}

QList<ItemLista> ListasLancamento::LinhasLancadas(int codEmpresa, int codRede, const QString& mesAno) const
{
    return lancados(QStringLiteral("SELECT DISTINCT Linha.codlinha, Linha.Descricao "),
        QStringLiteral("FROM Linha INNER JOIN %1 ON Linha.codlinha = %1.codLinha "), codEmpresa, codRede, mesAno,
        QStringLiteral("Descricao"), QStringLiteral("codlinha"));
}

std::optional<qint64> ListasLancamento::CodigoCabecalho(SQLite::Database& banco, const ChaveLancamento& chave) const
{
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE codEmpresa = ? AND mesAnoReferencia = ? AND codRede = ? ")
                      .arg(m_tabelas.chaveCabecalho, m_tabelas.cabecalho);
    QVariantList parametros { chave.codEmpresa, chave.mesAno, chave.codRede };
    // The area is filtered only when given, so a key without an area matches headers with any
    // area; the line works the same way.
    if (chave.codArea) {
        sql += QStringLiteral("AND codArea = ? ");
        parametros << *chave.codArea;
    }
    if (chave.codLinha) {
        sql += QStringLiteral("AND codLinha = ? ");
        parametros << *chave.codLinha;
    }
    // When several headers match, the lowest key is the one returned.
    sql += QStringLiteral("AND codServico = ? ORDER BY %1 LIMIT 1").arg(m_tabelas.chaveCabecalho);
    parametros << chave.codServico;
    const QVariant codigo = Banco::escalar(banco, sql, parametros);
    // Both no row and a NULL key give nothing.
    if (!codigo.isValid() || codigo.isNull())
        return std::nullopt;
    return codigo.toLongLong();
}

bool ListasLancamento::LancamentoExistente(const ChaveLancamento& chave) const
{
    auto banco = Banco::abre();
    return CodigoCabecalho(*banco, chave).has_value();
}

bool ListasLancamento::LancamentoComDetalhes(
    const ChaveLancamento& chave, int codEquipamento, const QString& tipo) const
{
    // An absent code adds IS NULL and no parameter. A present one pushes its value as it adds its
    // "?", so the calls below must run in SQL order: area, line, then service.
    const auto igual = [](const char* coluna, const std::optional<int>& codigo, QVariantList& parametros) {
        if (!codigo)
            return QStringLiteral("AND C.%1 IS NULL ").arg(QLatin1String(coluna));
        parametros << *codigo;
        return QStringLiteral("AND C.%1 = ? ").arg(QLatin1String(coluna));
    };
    QVariantList parametros { chave.codEmpresa, chave.mesAno, chave.codRede };
    QString sql = QStringLiteral("SELECT 1 FROM %1 C INNER JOIN %2 D ON C.%3 = D.%4 "
                                 "WHERE C.codEmpresa = ? AND C.mesAnoReferencia = ? AND C.codRede = ? ")
                      .arg(m_tabelas.cabecalho, m_tabelas.detalhe, m_tabelas.chaveCabecalho, m_tabelas.ligacaoDetalhe);
    sql += igual("codArea", chave.codArea, parametros);
    sql += igual("codLinha", chave.codLinha, parametros);
    sql += QStringLiteral("AND C.codServico = ? ");
    parametros << chave.codServico;
    // A code of 0 or below leaves out this filter, so any detail row of the header counts.
    if (codEquipamento > 0) {
        sql += QStringLiteral("AND D.codIcal = ? AND D.Tipo = ? ");
        parametros << codEquipamento << tipo;
    }
    auto banco = Banco::abre();
    // LIMIT 1 stops at the first match; a valid result means at least one detail row exists.
    return Banco::escalar(*banco, sql + QStringLiteral("LIMIT 1"), parametros).isValid();
}
