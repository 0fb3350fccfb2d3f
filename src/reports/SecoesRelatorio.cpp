#include "reports/SecoesRelatorio.h"

#include "reports/ArquivoRelatorio.h"
#include "reports/ColunasRelatorio.h"
#include "reports/LayoutRelatorio.h"
#include "reports/MovimentoRelatorio.h"

#include <QHash>
#include <SQLiteCpp/Database.h>

namespace SecoesRelatorio {
namespace {

// The header block and the column line; the values are read only for a section with columns.
void gravaSecao(ArquivoRelatorio& arquivo, const QString& cabecalho, const QList<ColunaRelatorio>& colunas,
    bool preencheIcao, const std::function<TabelaValores()>& valores, const Corpo& corpo)
{
    arquivo.escreve(cabecalho);
    arquivo.escreve(LayoutRelatorio::LinhaColunas(colunas, preencheIcao));
    if (!colunas.isEmpty())
        corpo(valores());
}

} // namespace

void GravaResumo(SQLite::Database& banco, ArquivoRelatorio& arquivo, const FamiliaLancamento& familia, int codEmpresa,
    const QString& mesAno, const QString& cabecalho, std::optional<qint64> codRede, bool equipamentoEconomico,
    const Corpo& corpo)
{
    const auto colunas = ColunasRelatorio::ColunasSecao(
        banco, codEmpresa, mesAno, { .tipos = &familia, .equipamentoEconomico = equipamentoEconomico });
    gravaSecao(
        arquivo, cabecalho, colunas, true,
        [&] { return MovimentoRelatorio::SomasPorColuna(banco, familia, codEmpresa, mesAno, codRede, colunas); },
        corpo);
}

void GravaGrupos(SQLite::Database& banco, ArquivoRelatorio& arquivo, const FamiliaLancamento& familia, int codEmpresa,
    const QString& mesAno, qint64 codRede, bool internacional,
    const std::function<QString(const NomesRegistro::NomesGrupo& nomes)>& cabecalho, bool preencheIcao,
    const Corpo& corpo)
{
    // Every group of a service lists the same columns: they are read once per service.
    QHash<qint64, QList<ColunaRelatorio>> colunasDoServico;
    for (const GrupoLancamento& g :
        MovimentoRelatorio::Grupos(banco, familia, codEmpresa, mesAno, codRede, internacional)) {
        const QString bloco = cabecalho(NomesRegistro::RetornaNomes(banco, g));
        auto colunas = colunasDoServico.constFind(g.codServico);
        if (colunas == colunasDoServico.cend())
            colunas = colunasDoServico.insert(g.codServico,
                ColunasRelatorio::ColunasSecao(banco, codEmpresa, mesAno,
                    { .tipos = &familia, .equipamentoEconomico = true, .codServico = g.codServico }));
        gravaSecao(
            arquivo, bloco, *colunas, preencheIcao,
            [&] {
                return MovimentoRelatorio::ValoresDoGrupo(banco, familia, codEmpresa, mesAno, codRede, g, *colunas);
            },
            corpo);
    }
}

} // namespace SecoesRelatorio
