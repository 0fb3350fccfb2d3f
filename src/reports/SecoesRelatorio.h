#pragma once

#include "reports/LayoutRelatorio.h"
#include "reports/NomesRegistro.h"

#include <QString>
#include <functional>

class ArquivoRelatorio;
class MovimentoRelatorio;
class TabelaValores;
struct FamiliaLancamento;

// The sections both report files write, apart from their header blocks and bodies: a header
// block, the column line and, when the section has columns, the body over one row of values per
// column. Everything throws on failure.
namespace SecoesRelatorio {

// Where a section is being written: the company's month and the kind of section.
struct Secao {
    MovimentoRelatorio& movimento;
    LayoutRelatorio::TipoSecao tipo;
};

// What sets one report file apart from the other.
struct ModeloArquivo {
    // The economic or the statistical entries.
    bool economico = true;
    // A section's header block from the company's nomeSimplificado, the month, the title and the
    // area, line and service texts.
    std::function<QString(
        const QString& nome, const QString& mesAno, const QString& titulo, const NomesRegistro::NomesGrupo& nomes)>
        cabecalho;
    // Whether the column heads of a domestic per-service section fill the ICAO code to 4.
    bool icaoPreenchidoPorServico = true;
    // Writes a section's body from its values.
    std::function<void(ArquivoRelatorio& arquivo, const TabelaValores& valores, const Secao& secao)> corpo;

    const FamiliaLancamento& familia() const;
};

// The sections of one kind, in the file's layout:
// - the general total, always: the company's types that occur among the family's rows of the
//   month, summed over every network;
// - a network summary, when the month has detail rows of the family on that network: the same
//   types summed over the network (on the international network only equipment that has
//   economic rows in the month);
// - one section per service (domestic) or area, line and service (international) of the
//   family's headers of the month on the network, in ascending order of the codes: the types of
//   the service's rows among the family's and the equipment of its economic rows, each with the
//   group's row.
void GravaSecoes(LayoutRelatorio::TipoSecao tipo, const ModeloArquivo& modelo, MovimentoRelatorio& movimento,
    ArquivoRelatorio& arquivo, const QString& nomeSimplificado);

} // namespace SecoesRelatorio
