#pragma once

#include "database/Recordset.h"

#include <QString>
#include <QVariantList>
#include <SQLiteCpp/Database.h>
#include <functional>
#include <memory>

// Database access: one shared connection, one shared query and one shared SQL text, opened
// and closed around each piece of work, plus connections of a screen's own. Every value
// goes in as a bound parameter.
namespace Banco {

// Path of the database file, set once at start-up.
QString& StringConexao();

// A connection of the caller's own to the file (which must exist), with the program's SQL
// functions and foreign keys on. Throws SQLite::Exception.
std::unique_ptr<SQLite::Database> abre(const QString& arquivo);
std::unique_ptr<SQLite::Database> abre();

// The shared connection; Conexao() throws SQLite::Exception when it is not open.
SQLite::Database& Conexao();
bool conexaoAberta();
// Opens the shared connection (closing it first when left open). A failure is a fatal stop.
bool AbreConexao();
void FechaConexao();

// The shared query and SQL text.
Recordset& Consulta();
QString& ComandoSQL();

// Opens the given record set, or the shared query, on the shared connection. On failure:
// false, the shared query closed and the error left pending. Never throws.
bool AbreRecordset(const QString& sql, const QVariantList& parametros = {}, Recordset* recordset = nullptr);
void FechaRecordset(Recordset* recordset = nullptr);

// Runs one write; returns the rows changed. Throws SQLite::Exception.
int executa(SQLite::Database& banco, const QString& sql, const QVariantList& parametros = {});
// First column of the first row, or an invalid QVariant when there is no row. Throws.
QVariant escalar(SQLite::Database& banco, const QString& sql, const QVariantList& parametros = {});

// The error left by the last failed AbreRecordset (or noted by the caller).
struct Erro {
    int numero = 0;
    QString descricao;
    bool pendente() const { return numero != 0 || !descricao.isEmpty(); }
};
Erro& ErroPendente();
void LimpaErro();

// Long work keeps the windows alive through the pulse: while one is set, connections opened by
// abre() call it now and then (about every 50 ms) as their statements run, and so do the
// backup copy and the compaction. None by default; the pulse must not use the database.
using Pulso = std::function<void()>;
void definePulso(Pulso pulso);
// Calls the pulse when one is set and it is due.
void pulsa();

// What a fatal stop does: shows the fixed message with the text (or the pending error) and
// ends the program. The shell installs it; by default the program just ends.
using TratadorFatal = std::function<void(const QString& texto)>;
void defineErroFatal(TratadorFatal tratador);
void erroFatal(const QString& texto = QString());

} // namespace Banco
