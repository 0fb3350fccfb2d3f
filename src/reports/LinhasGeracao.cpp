/*
 * Records a generation run as one row in each of the two version tables and returns a JSON proof
 * of it. For each table, the proof holds the values written and how many matching rows the table
 * held right after the insert. gravadas later counts those rows again from the proof. It answers
 * true only when every table still holds at least the recorded count, which tells whether the
 * caller's transaction was committed. The order of Tabelas fixes both the insert order and the
 * order of the proof's array, and gravadas checks each entry against it by position.
 */
#include "reports/LinhasGeracao.h"

#include "database/Banco.h"
#include "database/EsquemaBanco.h"
#include "database/TabelasVersao.h"
#include "platform/Relogio.h"
#include "shell/Global.h"

#include <QJsonArray>
#include <QJsonObject>
#include <SQLiteCpp/Database.h>
#include <stdexcept>

namespace LinhasGeracao {
namespace {

struct Tabela {
    // A reference to the TabelasVersao name; colunaEntrada is the table's entry column, which
    // generation rows leave NULL.
    const QString& nome;
    const char* colunaEntrada;
};
const Tabela Tabelas[] = {
    { TabelasVersao::Economico, "codDadosEconomico" },
    { TabelasVersao::Estatistico, "codDadoEstatistico" },
};

// Generation rows alike: no entry, the same version, company, month and moment.
int iguais(SQLite::Database& banco, const QString& tabela, const QString& versao, qint64 codEmpresa,
    const QString& mesAno, const QString& dataHora)
{
    // A table not yet created holds no such rows, so the count is 0 and no query is run on it.
    if (!EsquemaBanco::existeTabela(banco, tabela))
        return 0;
    return Banco::escalar(banco,
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE verDigita IS NULL AND verGera = ? AND codEmpresa = ? "
                       "AND mesAno = ? AND dataHora = ?")
            .arg(tabela),
        { versao, codEmpresa, mesAno, dataHora })
        .toInt();
}

} // namespace

QJsonValue grava(SQLite::Database& banco, int codEmpresa, const QString& digitosMes)
{
    QJsonArray prova;
    for (const auto& t : Tabelas) {
        TabelasVersao::garante(banco, t.nome);
        // The clock is read anew for each row.
        const QString dataHora = Relogio::agora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // verDigita is written NULL because iguais counts only rows with a NULL verDigita.
        Banco::executa(banco,
            QStringLiteral("INSERT INTO %1 (verDigita, verGera, %2, codEmpresa, mesAno, dataHora) "
                           "VALUES (NULL, ?, NULL, ?, ?, ?)")
                .arg(t.nome, QLatin1String(t.colunaEntrada)),
            { VersaoTexto(), codEmpresa, digitosMes, dataHora });
        // The count runs after the insert, inside the same transaction, so it includes this row:
        // it is at least 1, and more if an earlier run wrote the same version, company, month and
        // second.
        prova.append(QJsonObject { { QStringLiteral("tabela"), t.nome }, { QStringLiteral("verGera"), VersaoTexto() },
            { QStringLiteral("codEmpresa"), codEmpresa }, { QStringLiteral("mesAno"), digitosMes },
            { QStringLiteral("dataHora"), dataHora },
            { QStringLiteral("linhas"), iguais(banco, t.nome, VersaoTexto(), codEmpresa, digitosMes, dataHora) } });
    }
    return prova;
}

bool gravadas(SQLite::Database& banco, const QJsonValue& prova)
{
    const QJsonArray linhas = prova.toArray();
    // Exactly one entry per table is required; a value that is not an array reads as empty and is
    // refused too.
    if (linhas.size() != std::size(Tabelas))
        throw std::invalid_argument("prova de geração ilegível");
    bool todas = true;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QJsonObject l = linhas[i].toObject();
        // Only the two version tables are ever read, whatever the record says.
        if (l.value(QStringLiteral("tabela")).toString() != Tabelas[i].nome
            || !l.value(QStringLiteral("linhas")).isDouble())
            throw std::invalid_argument("prova de geração ilegível");
        // Rows written by other runs can only raise the count, hence >=; a rolled-back insert
        // leaves it below the recorded number. After one table fails, && skips the remaining
        // queries, though the shape of every entry is still checked.
        todas = todas
            && iguais(banco, Tabelas[i].nome, l.value(QStringLiteral("verGera")).toString(),
                   qint64(l.value(QStringLiteral("codEmpresa")).toDouble()),
                   l.value(QStringLiteral("mesAno")).toString(), l.value(QStringLiteral("dataHora")).toString())
                >= l.value(QStringLiteral("linhas")).toInt();
    }
    return todas;
}

} // namespace LinhasGeracao
