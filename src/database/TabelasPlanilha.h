#pragma once

#include "database/EsquemaBanco.h"

// The cost-sheet and account-map families of tables, with their initial rows. On a connection
// from EsquemaBanco::abreParaEsquema, inside the caller's transaction; they throw on failure.
namespace TabelasPlanilha {

// Linha_Planilha, Planilha_Custo_Cabecalho, Planilha_Custo_Detalhe, Coluna_Planilha.
void CriaTabsPlanilha(SQLite::Database& banco, const EsquemaBanco::Progresso& progresso = {});
// Conta, GrupoColuna, Coluna_Planilha.CodGrupo, EmpresaConta, OutraConta_Cabecalho,
// OutraConta_Detalhe; needs the cost-sheet family.
void CriaTabsMapa(SQLite::Database& banco, const EsquemaBanco::Progresso& progresso = {});

// Gives the rows of a seed key ("Linha_Planilha", "Coluna_Planilha", "GrupoColuna",
// "Coluna_Planilha_Mapa", "Linha_Planilha_OutraConta", "Coluna_Planilha_Desp", or a table
// name) when its probe finds none.
void InsereDadosIniciais(SQLite::Database& banco, const QString& chave, int sistema);

} // namespace TabelasPlanilha
