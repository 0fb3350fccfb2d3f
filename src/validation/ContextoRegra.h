#pragma once

#include "validation/ChaveLinha.h"
#include "validation/FiltroAreaLinha.h"
#include "validation/LinhaDados.h"
#include "validation/ResultadoRegra.h"
#include "validation/Sondas.h"

#include <functional>

// What the run hands a rule for the data row under validation: the row (every column by name),
// its key, its area-and-line condition and the look-ups. A rule reads the row through linha's
// throwing readers (numero, texto, inteiro), so a Null it needs ends the run.
struct ContextoRegra {
    const LinhaDados& linha;
    const ChaveLinha& chave;
    const FiltroAreaLinha& filtro;
    Sondas& sondas;

    // The row's codes and type, erro false: the start of a result that applies to the row.
    ResultadoRegra resultadoDaLinha() const { return chave.resultado(); }

    // Some economic (statistical) row of the row's key and area-and-line condition, of any
    // type, holds the column above zero.
    bool existeEconomico(const QString& coluna) const
    {
        return sondas.existe(TipoLancamento::Economico, chave, filtro, coluna);
    }
    bool existeEstatistico(const QString& coluna) const
    {
        return sondas.existe(TipoLancamento::Estatistico, chave, filtro, coluna);
    }
    // Type of the key's first economic row (nothing when none); throws when it is Null.
    std::optional<QString> tipoEconomico() const { return sondas.tipoEconomico(chave, filtro); }
    // totalReceita of the key's first economic row of the row's own type, 0 when none.
    double receitaTotal() const { return sondas.receitaTotal(chave, filtro); }
    // The row's equipment type is listed out of operation on the run's economic entry of the key.
    bool foraDeOperacao() const { return sondas.foraDeOperacao(chave); }
};

// The one signature of every rule. A rule that throws ends the run.
using Regra = std::function<ResultadoRegra(const ContextoRegra&)>;
