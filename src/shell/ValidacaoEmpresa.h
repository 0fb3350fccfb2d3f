#pragma once

#include <QString>
#include <optional>

// What the last validation run said of each company; kept in memory only, so every company
// must be validated again after a restart.
struct SituacaoValidacao {
    bool validado = false; // the last run passed and nothing has consumed or cleared it since
    int codEmpresa = 0; // the company of the run that wrote the record; 0 when none did
    QString mesAnoReferencia; // the validated month, "MM/YYYY"
};

namespace ValidacaoEmpresa {

// The company's record; nothing when no run has stored one for it.
std::optional<SituacaoValidacao> situacao(int codEmpresa);
// A run's verdict for the company and month (replaces the company's earlier record).
void registra(int codEmpresa, const QString& mesAnoReferencia, bool validado);
// Forgets every record (the state of a fresh start).
void esvazia();

} // namespace ValidacaoEmpresa

// Clears the company's validated flag; a company without a record is left alone.
void ZeraValidacaoEmpresa(int codEmpresa);
