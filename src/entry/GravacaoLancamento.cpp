/*
 * Turns sheet cells into detail rows and writes, edits or deletes an entry's header, detail and
 * version rows. Each public operation opens a connection and starts a SQLite::Transaction. It then
 * finds the header by key through ListasLancamento::CodigoCabecalho on that same connection. An
 * early return without commit lets the transaction's destructor roll everything back. The private
 * helpers take the caller's connection, so their statements join that transaction. Table and
 * column names come from TabelasLancamento and are placed into the SQL text; values are always
 * bound as parameters.
 */
#include "entry/GravacaoLancamento.h"

#include "database/Banco.h"
#include "database/TabelasVersao.h"
#include "entry/CelulasPlanilha.h"
#include "entry/ListasLancamento.h"
#include "platform/Relogio.h"
#include "shell/Global.h"
#include "shell/Numeros.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <optional>
#include <stdexcept>

namespace {

// An absent area or line becomes an empty QVariant rather than 0.
QVariant opcional(const std::optional<int>& codigo)
{
    return codigo ? QVariant(*codigo) : QVariant();
}

} // namespace

GravacaoLancamento::GravacaoLancamento(const TabelasLancamento& tabelas)
    : m_tabelas(tabelas)
{
}

QVector<DetalheLancamento> GravacaoLancamento::detalhes(
    const CelulasPlanilha& celulas, const QVector<ColunaEquipamento>& colunas, const QVector<int>& linhas)
{
    QVector<DetalheLancamento> resultado;
    // Columns are the outer loop and rows the inner one, so each detail's values follow the order
    // of linhas. For example, two columns and three rows give two details of three values each.
    // The first cell that is not a number throws, and nothing is returned.
    for (const auto& c : colunas) {
        DetalheLancamento d { c.codEquipamento, c.tipo, {} };
        for (int l : linhas) {
            const QString texto = celulas.TextMatrix(l, c.coluna);
            const auto valor = LeNumero(texto);
            if (!valor)
                throw std::invalid_argument("valor não numérico: " + texto.toStdString());
            d.valores << *valor;
        }
        resultado << d;
    }
    return resultado;
}

void GravacaoLancamento::insereDetalhe(
    SQLite::Database& banco, qint64 codCabecalho, const DetalheLancamento& detalhe) const
{
    // The placeholders and parameters are built from the detail columns. With 3 detail columns the
    // statement has 6 columns, 6 "?" marks and 6 values, so a short or long list is refused before
    // any SQL runs.
    if (detalhe.valores.size() != m_tabelas.colunas.size())
        throw std::invalid_argument("coluna incompleta");
    QStringList colunas { m_tabelas.ligacaoDetalhe, QStringLiteral("codIcal"), QStringLiteral("tipo") };
    colunas << m_tabelas.colunas;
    QVariantList parametros { codCabecalho, detalhe.codEquipamento, detalhe.tipo };
    for (double v : detalhe.valores)
        parametros << v;
    // One "?" per column, joined by ", "; for 6 columns this gives "?, ?, ?, ?, ?, ?".
    const QString marcas = QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    Banco::executa(banco,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(m_tabelas.detalhe, colunas.join(QStringLiteral(", ")), marcas),
        parametros);
}

void GravacaoLancamento::excluiDetalhe(
    SQLite::Database& banco, qint64 codCabecalho, int codEquipamento, const QString& tipo) const
{
    Banco::executa(banco,
        QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND codIcal = ? AND Tipo = ?")
            .arg(m_tabelas.detalhe, m_tabelas.ligacaoDetalhe),
        { codCabecalho, codEquipamento, tipo });
}

void GravacaoLancamento::excluiCabecalhoVazio(SQLite::Database& banco, qint64 codCabecalho) const
{
    // Any remaining detail row gives a value. Only when the query returns none, an invalid
    // QVariant, is the header deleted.
    const QVariant resta = Banco::escalar(banco,
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(m_tabelas.detalhe, m_tabelas.ligacaoDetalhe),
        { codCabecalho });
    if (!resta.isValid())
        Banco::executa(banco,
            QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_tabelas.cabecalho, m_tabelas.chaveCabecalho),
            { codCabecalho });
}

GravacaoLancamento::Resultado GravacaoLancamento::inclui(
    const ChaveLancamento& chave, const QVector<DetalheLancamento>& detalhes) const
{
    auto banco = Banco::abre();
    SQLite::Transaction transacao(*banco);
    // The duplicate check runs inside the transaction, before any write; returning here leaves
    // nothing to roll back.
    if (ListasLancamento(m_tabelas).CodigoCabecalho(*banco, chave))
        return Resultado::Duplicado;
    Banco::executa(*banco,
        QStringLiteral("INSERT INTO %1 (codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, codServico) "
                       "VALUES (?, ?, ?, ?, ?, ?)")
            .arg(m_tabelas.cabecalho),
        { chave.codEmpresa, chave.mesAno, chave.codRede, opcional(chave.codArea), opcional(chave.codLinha),
            chave.codServico });
    // The row id of the header insert is taken as the new header's key. It links the details and
    // the version row.
    const qint64 codigo = banco->getLastInsertRowid();
    for (const auto& d : detalhes)
        insereDetalhe(*banco, codigo, d);
    // The version table must exist before its row is inserted below.
    TabelasVersao::garante(*banco, m_tabelas.versao);
    // The version row keeps the program version, the header key and the current time. The
    // remaining columns are left NULL.
    Banco::executa(*banco,
        QStringLiteral("INSERT INTO %1 (verDigita, verGera, %2, codEmpresa, mesAno, dataHora) "
                       "VALUES (?, NULL, ?, NULL, NULL, ?)")
            .arg(m_tabelas.versao, m_tabelas.chaveCabecalho),
        { VersaoTexto(), codigo, Relogio::agora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) });
    transacao.commit();
    return Resultado::Feito;
}

GravacaoLancamento::Resultado GravacaoLancamento::altera(const ChaveLancamento& chave,
    const QVector<DetalheLancamento>& detalhes, const QVector<ColunaEquipamento>& semDados) const
{
    auto banco = Banco::abre();
    SQLite::Transaction transacao(*banco);
    const auto codigo = ListasLancamento(m_tabelas).CodigoCabecalho(*banco, chave);
    if (!codigo)
        return Resultado::NaoEncontrado;
    // Deleting before inserting replaces the stored row of that equipment and type. It also adds
    // one when none was stored.
    for (const auto& d : detalhes) {
        excluiDetalhe(*banco, *codigo, d.codEquipamento, d.tipo);
        insereDetalhe(*banco, *codigo, d);
    }
    for (const auto& c : semDados)
        excluiDetalhe(*banco, *codigo, c.codEquipamento, c.tipo);
    // Runs after all removals. For example, an edit with no detalhes and every column in semDados
    // deletes the whole entry, header included.
    excluiCabecalhoVazio(*banco, *codigo);
    transacao.commit();
    return Resultado::Feito;
}

GravacaoLancamento::Resultado GravacaoLancamento::exclui(
    const ChaveLancamento& chave, int codEquipamento, const QString& tipo) const
{
    auto banco = Banco::abre();
    SQLite::Transaction transacao(*banco);
    const auto codigo = ListasLancamento(m_tabelas).CodigoCabecalho(*banco, chave);
    if (!codigo)
        return Resultado::NaoEncontrado;
    // With codEquipamento 0 or below, every detail row of the header is deleted.
    // excluiCabecalhoVazio then finds none left and removes the header too.
    if (codEquipamento > 0)
        excluiDetalhe(*banco, *codigo, codEquipamento, tipo);
    else
        Banco::executa(*banco,
            QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_tabelas.detalhe, m_tabelas.ligacaoDetalhe),
            { *codigo });
    excluiCabecalhoVazio(*banco, *codigo);
    transacao.commit();
    return Resultado::Feito;
}
