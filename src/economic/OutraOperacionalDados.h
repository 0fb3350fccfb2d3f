#pragma once

#include <QString>
#include <optional>

// A company's other operating revenue and expense of one month, and their difference.
struct OutraOperacional {
    qint64 codigo = 0;
    std::optional<double> receita;
    std::optional<double> despesa;
    std::optional<double> total;
};

// The rows of outraOperacional, one per company and month. Each call opens and closes a
// connection of its own and throws on failure.
namespace OutraOperacionalDados {

// The company's row for the month (the first, should there be more); nothing when none is
// stored, when the month is empty or when the code is 0 or below.
std::optional<OutraOperacional> carrega(int codEmpresa, const QString& mesAno);
// Updates the row with the key, or inserts one when there is none; the total stored is the
// revenue minus the expense. Returns the row's key.
qint64 grava(std::optional<qint64> codigo, int codEmpresa, const QString& mesAno, double receita, double despesa);
void exclui(qint64 codigo);

} // namespace OutraOperacionalDados
