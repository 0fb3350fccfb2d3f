/*
 * Reads, writes and deletes rows of outraOperacional with bound SQL parameters, each call on a
 * connection obtained from Banco::abre. carrega turns NULL amounts into empty optionals. grava
 * computes the total itself and picks UPDATE or INSERT from the key it is given. exclui deletes by
 * key.
 */
#include "economic/OutraOperacionalDados.h"

#include "database/Banco.h"

#include <SQLiteCpp/Database.h>

namespace OutraOperacionalDados {

namespace {
std::optional<double> numero(const Recordset& r, const QString& coluna)
{
    // NULL gives no value rather than 0, so the screen can show an empty box.
    if (r.nulo(coluna))
        return std::nullopt;
    return r.real(coluna);
}
} // namespace

std::optional<OutraOperacional> carrega(int codEmpresa, const QString& mesAno)
{
    // These inputs never reach the database.
    if (mesAno.isEmpty() || codEmpresa <= 0)
        return std::nullopt;
    auto banco = Banco::abre();
    Recordset r;
    // When a company has several rows for the month, the order by key makes the lowest key win.
    r.abre(*banco,
        QStringLiteral("SELECT codOutraOperacional, receita, despesa, totalOutraOperacional FROM outraOperacional "
                       "WHERE codEmpresa = ? AND mesanoReferencia = ? ORDER BY codOutraOperacional LIMIT 1"),
        { codEmpresa, mesAno });
    if (r.eof())
        return std::nullopt;
    return OutraOperacional { r.inteiro(QStringLiteral("codOutraOperacional")), numero(r, QStringLiteral("receita")),
        numero(r, QStringLiteral("despesa")), numero(r, QStringLiteral("totalOutraOperacional")) };
}

qint64 grava(std::optional<qint64> codigo, int codEmpresa, const QString& mesAno, double receita, double despesa)
{
    auto banco = Banco::abre();
    // Receita 100 and despesa 30 store a total of 70.
    const double total = receita - despesa;
    if (codigo) {
        // The update rewrites company and month from the arguments as well.
        Banco::executa(*banco,
            QStringLiteral("UPDATE outraOperacional SET codEmpresa = ?, mesanoReferencia = ?, receita = ?, "
                           "despesa = ?, totalOutraOperacional = ? WHERE codOutraOperacional = ?"),
            { codEmpresa, mesAno, receita, despesa, total, *codigo });
        return *codigo;
    }
    Banco::executa(*banco,
        QStringLiteral("INSERT INTO outraOperacional (codEmpresa, mesanoReferencia, receita, despesa, "
                       "totalOutraOperacional) VALUES (?, ?, ?, ?, ?)"),
        { codEmpresa, mesAno, receita, despesa, total });
    // The new key is read on the same connection that ran the insert.
    return banco->getLastInsertRowid();
}

void exclui(qint64 codigo)
{
    auto banco = Banco::abre();
    Banco::executa(*banco, QStringLiteral("DELETE FROM outraOperacional WHERE codOutraOperacional = ?"), { codigo });
}

} // namespace OutraOperacionalDados
