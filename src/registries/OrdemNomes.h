#pragma once

#include <QString>

// Order of names in the registries' lists: alphabetical in Portuguese, letter case ignored,
// accents after the plain letter (a, Á, b), as the lists always read. SQLite's own order
// would put "Ásia" after "beta" and every capital before the small letters.
namespace OrdemNomes {

// Negative, zero or positive as a comes before, with or after b.
int compara(const QString& a, const QString& b);

} // namespace OrdemNomes
