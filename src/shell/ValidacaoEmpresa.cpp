/*
 * Keeps the validation records in one process-wide map keyed by company code. registra overwrites
 * the record, situacao returns a copy or nothing, and esvazia removes every record.
 */
#include "shell/ValidacaoEmpresa.h"

#include <map>

namespace {
// By company code; a code that no run stored has no record.
std::map<int, SituacaoValidacao>& registros()
{
    static std::map<int, SituacaoValidacao> r;
    return r;
}
} // namespace

namespace ValidacaoEmpresa {

std::optional<SituacaoValidacao> situacao(int codEmpresa)
{
    const auto i = registros().find(codEmpresa);
    if (i == registros().end())
        return std::nullopt;
    return i->second;
}

void registra(int codEmpresa, const QString& mesAnoReferencia, bool validado)
{
    registros()[codEmpresa] = SituacaoValidacao { validado, codEmpresa, mesAnoReferencia };
}

void esvazia()
{
    registros().clear();
}

} // namespace ValidacaoEmpresa

void ZeraValidacaoEmpresa(int codEmpresa)
{
    const auto i = registros().find(codEmpresa);
    // Only the flag changes: the month and company stay, and no record is created for an unknown
    // code.
    if (i != registros().end())
        i->second.validado = false;
}
