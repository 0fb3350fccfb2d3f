#pragma once

#include <QString>
#include <optional>

// The company record: the first company in name order is the one the system works for.
struct DadosEmpresa {
    std::optional<qint64> codigo; // none until the row is inserted
    QString nome;
    QString sigla;
    QString nomeSimplificado;
    QString nacionalidade;
    QString tipo;
};

// On a connection of each call's own. Failures throw.
namespace RepositorioEmpresa {

// The first company in name order, or none on an empty table. A column of it without a
// value is a failure.
std::optional<DadosEmpresa> primeira();
// Updates the row of the code, or inserts one when there is no code.
void grava(const DadosEmpresa& empresa);

} // namespace RepositorioEmpresa
