/*
 * Registers three scalar SQL functions, UCASE, YEAR and MONTH, on a connection's handle through
 * the SQLite C API. Each callback turns its one argument into a QString, works on it with Qt and
 * returns NULL for NULL input. YEAR and MONTH share one parser and differ only in which half of
 * its pair they return.
 */
#include "database/FuncoesSql.h"

#include <QRegularExpression>
#include <QString>
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace {

QString textoDe(sqlite3_value* v)
{
    // sqlite3_value_text is called before sqlite3_value_bytes so that the byte count is the count
    // of the UTF-8 form just produced, and the explicit length keeps text with embedded zeros
    // whole.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(bytes, sqlite3_value_bytes(v));
}

void ucase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray r = textoDe(argv[0]).toUpper().toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because r is destroyed when the callback
    // returns.
    sqlite3_result_text(ctx, r.constData(), r.size(), SQLITE_TRANSIENT);
}

// Month and year of "MM/YYYY", or of "YYYY-MM-DD..."; zero when the text is neither.
std::pair<int, int> mesAno(sqlite3_value* v)
{
    // "03/2024" and " 3/2024 " give (3, 2024) here. "2024-03-15 10:00" fails this pattern and
    // gives (3, 2024) through the second one, which allows anything after the day.
    static const QRegularExpression mesBarraAno(QStringLiteral("^\\s*(\\d{1,2})/(\\d{4})\\s*$"));
    static const QRegularExpression iso(QStringLiteral("^\\s*(\\d{4})-(\\d{2})-\\d{2}"));
    const QString t = textoDe(v);
    if (auto m = mesBarraAno.match(t); m.hasMatch())
        return { m.captured(1).toInt(), m.captured(2).toInt() };
    if (auto m = iso.match(t); m.hasMatch())
        return { m.captured(2).toInt(), m.captured(1).toInt() };
    return { 0, 0 };
}

void parteData(sqlite3_context* ctx, sqlite3_value* v, bool ano)
{
    if (sqlite3_value_type(v) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto [mes, a] = mesAno(v);
    // A month outside 1 to 12 gives NULL, and that includes the zero returned for text that parses
    // as neither form, e.g. "13/2024" or "abc". The year is never range-checked.
    if (mes < 1 || mes > 12) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_int(ctx, ano ? a : mes);
}

void year(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    parteData(ctx, argv[0], true);
}
void month(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    parteData(ctx, argv[0], false);
}

} // namespace

namespace FuncoesSql {

void registra(SQLite::Database& banco)
{
    // SQLITE_DETERMINISTIC tells SQLite that the same argument always gives the same result.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3* h = banco.getHandle();
    sqlite3_create_function_v2(h, "UCASE", 1, flags, nullptr, ucase, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "YEAR", 1, flags, nullptr, year, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "MONTH", 1, flags, nullptr, month, nullptr, nullptr, nullptr);
}

} // namespace FuncoesSql
