/*
 * Keeps the program's process-wide database state in function-local statics: one shared
 * connection, one shared record set, one SQL text, the pending error, the pulse and the fatal
 * handler. Every connection comes from abre(), which sets a busy timeout, turns foreign keys on
 * and registers the SQL functions. When a pulse is set, abre() also hooks it to SQLite's progress
 * callback. AbreRecordset turns exceptions into the pending error. erroFatal hands the stop to the
 * installed handler, or else closes the shared connection and ends the program.
 */
#include "database/Banco.h"

#include "database/FuncoesSql.h"
#include "platform/Programa.h"

#include <QElapsedTimer>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace Banco {
namespace {
std::unique_ptr<SQLite::Database>& conexaoCompartilhada()
{
    static std::unique_ptr<SQLite::Database> c;
    return c;
}
TratadorFatal& tratadorFatal()
{
    static TratadorFatal t;
    return t;
}
Pulso& pulsoDefinido()
{
    static Pulso p;
    return p;
}
int aoProgredir(void*)
{
    pulsa();
    return 0; // never interrupts the statement
}
} // namespace

QString& StringConexao()
{
    static QString s;
    return s;
}

std::unique_ptr<SQLite::Database> abre(const QString& arquivo)
{
    // Never creates the file: a missing database is the caller's failure to report.
    auto banco = std::make_unique<SQLite::Database>(arquivo.toStdString(), SQLite::OPEN_READWRITE);
    banco->setBusyTimeout(2000);
    banco->exec("PRAGMA foreign_keys = ON");
    FuncoesSql::registra(*banco);
    // The handler is attached only when a pulse was set before this connection opened; a pulse set
    // later does not reach connections already open. 1000 is the count of virtual-machine steps
    // between calls, and pulsa() throttles further to 50 ms.
    if (pulsoDefinido())
        sqlite3_progress_handler(banco->getHandle(), 1000, &aoProgredir, nullptr);
    return banco;
}

std::unique_ptr<SQLite::Database> abre()
{
    return abre(StringConexao());
}

SQLite::Database& Conexao()
{
    if (!conexaoCompartilhada())
        throw SQLite::Exception("a conexão não está aberta", SQLITE_MISUSE);
    return *conexaoCompartilhada();
}

bool conexaoAberta()
{
    return conexaoCompartilhada() != nullptr;
}

bool AbreConexao()
{
    // Closing first also closes the shared query, which must not outlive the connection it was
    // opened on.
    if (conexaoCompartilhada())
        FechaConexao();
    try {
        conexaoCompartilhada() = abre(StringConexao());
    } catch (const SQLite::Exception& e) {
        // erroFatal() is called with the empty text, so the handler has this pending error to show
        // instead.
        ErroPendente() = { e.getErrorCode(), QString::fromUtf8(e.what()) };
        erroFatal();
        return false;
    }
    return true;
}

void FechaConexao()
{
    // The query goes before the connection, so no statement is left prepared on a closed database.
    Consulta().fecha();
    conexaoCompartilhada().reset();
}

Recordset& Consulta()
{
    static Recordset r;
    return r;
}

QString& ComandoSQL()
{
    static QString s;
    return s;
}

bool AbreRecordset(const QString& sql, const QVariantList& parametros, Recordset* recordset)
{
    try {
        (recordset ? *recordset : Consulta()).abre(Conexao(), sql, parametros);
        return true;
    } catch (const SQLite::Exception& e) {
        // A code of 0 is replaced by SQLITE_ERROR, so the noted number is never 0.
        ErroPendente() = { e.getErrorCode() ? e.getErrorCode() : SQLITE_ERROR, QString::fromUtf8(e.what()) };
    } catch (const std::exception& e) {
        ErroPendente() = { SQLITE_ERROR, QString::fromUtf8(e.what()) };
    }
    // The shared query is closed even when it was a caller's own record set that failed.
    Consulta().fecha();
    return false;
}

void FechaRecordset(Recordset* recordset)
{
    (recordset ? *recordset : Consulta()).fecha();
}

int executa(SQLite::Database& banco, const QString& sql, const QVariantList& parametros)
{
    SQLite::Statement comando(banco, sql.toStdString());
    vinculaParametros(comando, parametros);
    return comando.exec();
}

QVariant escalar(SQLite::Database& banco, const QString& sql, const QVariantList& parametros)
{
    Recordset r;
    r.abre(banco, sql, parametros);
    // Only the first row is read; an empty result gives an invalid QVariant, which callers test
    // with isValid().
    return r.eof() ? QVariant() : r.valor(0);
}

Erro& ErroPendente()
{
    static Erro e;
    return e;
}

void LimpaErro()
{
    ErroPendente() = {};
}

void definePulso(Pulso pulso)
{
    pulsoDefinido() = std::move(pulso);
}

void pulsa()
{
    static QElapsedTimer desde;
    static bool pulsando = false;
    // Nothing happens with no pulse set, when called from inside the pulse itself, or within 50 ms
    // of the last call; the first call always runs because the timer starts invalid.
    if (!pulsoDefinido() || pulsando || (desde.isValid() && desde.elapsed() < 50))
        return;
    // The guard clears pulsando in its destructor, so a pulse that throws does not block every
    // later pulse.
    struct Pulsando {
        Pulsando() { pulsando = true; }
        ~Pulsando() { pulsando = false; }
    } emCurso;
    // The timer restarts before the call, so the 50 ms counts from the start of the previous
    // pulse.
    desde.start();
    pulsoDefinido()();
}

void defineErroFatal(TratadorFatal tratador)
{
    tratadorFatal() = std::move(tratador);
}

void erroFatal(const QString& texto)
{
    if (tratadorFatal()) {
        tratadorFatal()(texto);
        return;
    }
    // Without a handler, the shared connection is closed before ending with code 1.
    FechaConexao();
    Programa::encerra(1);
}

} // namespace Banco
