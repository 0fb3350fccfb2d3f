#pragma once

#include <QString>

// Database files in the older layout (the shipped tables without any index, no company
// equipment types, no statistical type), filled with copies of one realistic company-month, as
// a company with years of history brings them to its first start of this version.
namespace GeradorBanco {

// Each company-month: four entries (two domestic services, two international area and line
// pairs), with 10 statistical and 10 or 11 economic detail rows. Some months vary the rule of
// the type back-fill: an international entry without economic entry, a statistical equipment
// that its economic entry lacks, an equipment of the economic entry under both types.
struct Tamanho {
    int empresas = 1;
    int meses = 1; // from 01/1980 on; 0: the companies are registered only
    // Further companies, new ones, that hold 01/1980 alone.
    int empresasDeUmMes = 0;
    int linhasEstatisticas() const { return (empresas * meses + empresasDeUmMes) * 10; }
};

// Creates the file (which must not exist). Throws std::exception on failure.
void gera(const QString& arquivo, const Tamanho& tamanho);

} // namespace GeradorBanco
