#pragma once

class RegistroRegras;

// The statistical comparison rules (codes 46, 47, 49, 50, 54 to 56, 58 to 60 and 63): two items
// of the same statistical row, the first of which must not lie strictly below (or, by the rule,
// above) the second. Equal values pass. The result carries the row's codes whatever the outcome.
namespace RegrasComparacao {

void registra(RegistroRegras& registro);

} // namespace RegrasComparacao
