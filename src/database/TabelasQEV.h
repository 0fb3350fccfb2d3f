#pragma once

#include "database/EsquemaBanco.h"

// The company equipment types and the statistical detail's type, added to an older file.
namespace TabelasQEV {

// Creates what is missing of EmpresaEquipamentoTipo (table, fields, key, both relations) and the
// column Tipo of dadosEstatisticoDetalhe, each element checked on its own. On a connection from
// EsquemaBanco::abreParaEsquema, inside the caller's transaction; throws when the layout is not
// complete afterwards.
void CriaTabsQEV(SQLite::Database& banco, const EsquemaBanco::Progresso& progresso = {});

// True when every element above is in place.
bool esquemaAtual(SQLite::Database& banco);

// Statistical detail rows without a type take the type of the economic entry of the same key,
// preferring the detail row of the same equipment, then the first in key order; "PAX" when
// the entry has none. Creates the indexes of the tables it reads first, when missing. Throws;
// the caller runs it in a transaction.
void AtualizaTipo(SQLite::Database& banco);

} // namespace TabelasQEV
