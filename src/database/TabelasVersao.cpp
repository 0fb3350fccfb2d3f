/*
 * Creates on demand one of the two version log tables, chosen by exact match against the names in
 * TabelasVersao.h; any other name throws std::invalid_argument before any statement runs.
 */
#include "database/TabelasVersao.h"

#include "database/Banco.h"

#include <SQLiteCpp/Database.h>
#include <stdexcept>

namespace TabelasVersao {

void garante(SQLite::Database& banco, const QString& tabela)
{
    // TEXT columns: a month "032007" must stay text.
    if (tabela == Economico) {
        // IF NOT EXISTS leaves an existing table and its rows as they are, so calling this before
        // every write is enough.
        banco.exec("CREATE TABLE IF NOT EXISTS dadoEconomico_Versao (verDigita TEXT, verGera TEXT, "
                   "codDadosEconomico INTEGER, codEmpresa INTEGER, mesAno TEXT, dataHora TEXT)");
    } else if (tabela == Estatistico) {
        banco.exec("CREATE TABLE IF NOT EXISTS dadoEstatistico_Versao (verDigita TEXT, verGera TEXT, "
                   "codDadoEstatistico INTEGER, codEmpresa INTEGER, mesAno TEXT, dataHora TEXT)");
    } else {
        throw std::invalid_argument("tabela de versão desconhecida");
    }
}

} // namespace TabelasVersao
