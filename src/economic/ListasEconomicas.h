#pragma once

#include "entry/ListasCadastro.h"
#include "entry/ListasLancamento.h"

// What the economic screen's header lists show: the registries, and what the stored economic
// entries hold. Each call opens and closes its own connection and throws on failure.
namespace ListasEconomicas {

using ListasCadastro::Areas;
using ListasCadastro::Empresas;
using ListasCadastro::EquipamentosEmpresa;
using ListasCadastro::ItensEquipamento;
using ListasCadastro::Linhas;
using ListasCadastro::Redes;
using ListasCadastro::Servicos;
using ListasCadastro::Sigla;

// The lists of the stored economic entries (ListasLancamento on the economic tables).
const ListasLancamento& Lancamentos();

QList<ItemLista> EmpresasComLancamento(int codRede);
QList<ItemLista> MesesAno(int codEmpresa, int codRede);
QList<ItemLista> ServicosLancados(int codEmpresa, int codRede, const QString& mesAno);
QList<ItemLista> AreasLancadas(int codEmpresa, int codRede, const QString& mesAno);
QList<ItemLista> LinhasLancadas(int codEmpresa, int codRede, const QString& mesAno);
std::optional<qint64> CodigoCabecalho(SQLite::Database& banco, const ChaveLancamento& chave);
bool LancamentoExistente(const ChaveLancamento& chave);

} // namespace ListasEconomicas
