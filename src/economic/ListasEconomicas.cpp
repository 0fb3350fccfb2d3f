/*
 * Forwards each query of the economic screen's lists to one ListasLancamento bound to the economic
 * tables, built on the first call to Lancamentos and kept for the rest of the run.
 */
#include "economic/ListasEconomicas.h"

#include "economic/PlanilhaEconomica.h"

namespace ListasEconomicas {

const ListasLancamento& Lancamentos()
{
    static const ListasLancamento listas(PlanilhaEconomica::Tabelas());
    return listas;
}

QList<ItemLista> EmpresasComLancamento(int codRede)
{
    return Lancamentos().EmpresasComLancamento(codRede);
}

QList<ItemLista> MesesAno(int codEmpresa, int codRede)
{
    return Lancamentos().MesesAno(codEmpresa, codRede);
}

QList<ItemLista> ServicosLancados(int codEmpresa, int codRede, const QString& mesAno)
{
    return Lancamentos().ServicosLancados(codEmpresa, codRede, mesAno);
}

QList<ItemLista> AreasLancadas(int codEmpresa, int codRede, const QString& mesAno)
{
    return Lancamentos().AreasLancadas(codEmpresa, codRede, mesAno);
}

QList<ItemLista> LinhasLancadas(int codEmpresa, int codRede, const QString& mesAno)
{
    return Lancamentos().LinhasLancadas(codEmpresa, codRede, mesAno);
}

std::optional<qint64> CodigoCabecalho(SQLite::Database& banco, const ChaveLancamento& chave)
{
    return Lancamentos().CodigoCabecalho(banco, chave);
}

bool LancamentoExistente(const ChaveLancamento& chave)
{
    return Lancamentos().LancamentoExistente(chave);
}

} // namespace ListasEconomicas
