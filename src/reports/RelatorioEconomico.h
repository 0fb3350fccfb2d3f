#pragma once

#include <QString>
#include <array>

namespace SQLite {
class Database;
}
class ArquivoRelatorio;

// The section writers of the economic report file, in the order the file holds them. Each
// writes its sections of the company's month ("MM/YYYY") to the open file, with the company's
// nomeSimplificado in their headers, reading through the generation's connection. None handles
// errors: a failure throws and the file is not to be confirmed.
namespace RelatorioEconomico {

// "TOTAL GERAL - RESUMO POR EQUIPAMENTO": always.
void GravaEconomicoTotalGeral(SQLite::Database& banco, ArquivoRelatorio& arquivo, int codEmpresa, const QString& mesAno,
    const QString& nomeSimplificado);
// "REDE DOMÉSTICA - RESUMO POR EQUIPAMENTO": when the month has domestic economic detail rows.
void GravaEconomicoResumoDomestico(SQLite::Database& banco, ArquivoRelatorio& arquivo, int codEmpresa,
    const QString& mesAno, const QString& nomeSimplificado);
// "REDE DOMÉSTICA": one per service of the month's domestic headers.
void GravaEconomicoDomesticoServico(SQLite::Database& banco, ArquivoRelatorio& arquivo, int codEmpresa,
    const QString& mesAno, const QString& nomeSimplificado);
// "REDE INTERNACIONAL - RESUMO POR EQUIPAMENTO": when the month has international economic
// detail rows.
void GravaEconomicoResumoInternacional(SQLite::Database& banco, ArquivoRelatorio& arquivo, int codEmpresa,
    const QString& mesAno, const QString& nomeSimplificado);
// "REDE INTERNACIONAL": one per area, line and service of the month's international headers.
void GravaEconomicoInternacionalLinha(SQLite::Database& banco, ArquivoRelatorio& arquivo, int codEmpresa,
    const QString& mesAno, const QString& nomeSimplificado);

using EscritorSecao = void (*)(SQLite::Database&, ArquivoRelatorio&, int, const QString&, const QString&);
// The five writers above, in their order.
const std::array<EscritorSecao, 5>& Escritores();

} // namespace RelatorioEconomico
