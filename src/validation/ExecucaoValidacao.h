#pragma once

#include "validation/RegistroRegras.h"
#include "validation/ResultadoValidacao.h"

#include <QString>

// The validation run of one company-month ("Pendências"), without its window: the
// correspondence check, then every registered rule on every economic row and then on every
// statistical row, in call order, one result per rule and row. A run that reaches its verdict
// stores it for the company (ValidacaoEmpresa); one stopped by the check or by an error stores
// nothing and keeps the lines made so far. The month is read once, on a connection of the run's
// own; the rules' look-ups are answered from it.
namespace ExecucaoValidacao {

// mesAno: the month as the list shows it, "MM/YYYY".
ResultadoValidacao executa(int codEmpresa, const QString& mesAno, const RegistroRegras& regras);

} // namespace ExecucaoValidacao
