#pragma once

#include "validation/TipoLancamento.h"

#include <QString>
#include <QStringList>
#include <vector>

struct ContextoRegra;

// One check of the rules that require accounts (or statistical items) of the row's key above
// zero: a single column, or a pair of which either will do, listed as one entry "A e B".
struct ContaExigida {
    QString coluna;
    QString alternativa; // empty for a single column
    QString descricao; // what the failure text lists when the check is not met

    static ContaExigida Conta(const QString& coluna);
    static ContaExigida Par(const QString& coluna, const QString& alternativa);

    // Some row of the kind and of the row's key, of any type, holds the column (or the
    // alternative) above zero.
    bool atendida(TipoLancamento tipo, const ContextoRegra& c) const;
};

using ContasExigidas = std::vector<ContaExigida>;

// The checks of a, then those of b.
ContasExigidas operator+(ContasExigidas a, const ContasExigidas& b);

// Each of the columns as a single check, in their order.
ContasExigidas Contas(const QStringList& colunas);

// The descriptions of the checks not met, in the order of the checks.
QStringList ContasAusentes(const ContasExigidas& contas, TipoLancamento tipo, const ContextoRegra& c);

// The failure text of the missing economic accounts and statistical items: the heading, then
// under "Dados Econômicos" and "Dados Estatísticos" one entry per line. Empty when nothing is
// missing. The economic block ends with a line break and a tab, the statistical one with its
// last entry.
QString MensagemContasAusentes(const QStringList& economicas, const QStringList& estatisticas = {});
