/*
 * Answers the rules' look-ups about a month's entries. existe, tipoEconomico and receitaTotal scan
 * the row indices that DadosMes gives for a key, and stop at the first row that answers.
 * foraDeOperacao draws on two caches filled on demand. One holds the out-of-operation list of each
 * entry section. The other holds the names of every company's equipment types, read by one query
 * on first need and kept for the object's life.
 */
#include "validation/Sondas.h"

#include "database/Recordset.h"
#include "economic/EquipamentosForaOperacao.h"
#include "validation/ChaveLinha.h"
#include "validation/DadosMes.h"
#include "validation/ErroValidacao.h"
#include "validation/FiltroAreaLinha.h"

namespace {

const std::vector<int>& daChave(
    const DadosMes& dados, TipoLancamento tipo, const ChaveLinha& chave, const FiltroAreaLinha& filtro)
{
    // The key's type is not passed on, so rows of every type count. The filter narrows area and
    // line.
    return dados.daChave(tipo, chave.codICAL, chave.codRede, chave.codServico, filtro);
}

} // namespace

Sondas::Sondas(SQLite::Database& banco, const DadosMes& dados, int codEmpresa, const QString& mesAno)
    : m_banco(banco)
    , m_dados(dados)
    , m_codEmpresa(codEmpresa)
    , m_mesAno(mesAno)
{
}

bool Sondas::existe(
    TipoLancamento tipo, const ChaveLinha& chave, const FiltroAreaLinha& filtro, const QString& coluna) const
{
    // The column is resolved to its index before the scan, so an unknown column throws even when
    // the key has no rows.
    const int indice = m_dados.colunas(tipo).indiceObrigatorio(coluna);
    const auto& linhas = m_dados.linhas(tipo);
    for (int i : daChave(m_dados, tipo, chave, filtro))
        if (linhas[i].acimaDeZero(indice))
            return true;
    return false;
}

std::optional<QString> Sondas::tipoEconomico(const ChaveLinha& chave, const FiltroAreaLinha& filtro) const
{
    const auto& indices = daChave(m_dados, TipoLancamento::Economico, chave, filtro);
    if (indices.empty())
        return std::nullopt;
    // Only the first index is read; the other rows' types play no part.
    return m_dados.linhas(TipoLancamento::Economico)[indices.front()].texto(QStringLiteral("tipo"));
}

double Sondas::receitaTotal(const ChaveLinha& chave, const FiltroAreaLinha& filtro) const
{
    const auto& linhas = m_dados.linhas(TipoLancamento::Economico);
    for (int i : daChave(m_dados, TipoLancamento::Economico, chave, filtro)) {
        const QVariant tipo = linhas[i].valor(QStringLiteral("tipo"));
        // Rows with a Null type are passed over. The first row whose type matches without regard
        // to case gives the revenue: a key typed "pax" matches a row typed "PAX".
        if (!tipo.isNull() && tipo.toString().compare(chave.tipo, Qt::CaseInsensitive) == 0)
            return linhas[i].numero(QStringLiteral("totalReceita"));
    }
    return 0;
}

QString Sondas::nomeEquipamento(int codigo, const QString& tipo)
{
    // The map is filled on the first call only; later calls read the kept map and run no query.
    if (!m_nomes) {
        // Every company's types, the lowest company first where several register the same one.
        QHash<QPair<int, QString>, QString> nomes;
        Recordset r;
        r.abre(m_banco,
            QStringLiteral("SELECT E.codigo, E.icao, T.Tipo FROM Equipamento E "
                           "INNER JOIN EmpresaEquipamentoTipo T ON E.codigo = T.CodEquipamento "
                           "WHERE T.Tipo IS NOT NULL ORDER BY T.CodEmpresa, T.Tipo"));
        for (; !r.eof(); r.moveNext()) {
            const QPair<int, QString> chave { int(r.inteiro(QStringLiteral("codigo"))),
                r.texto(QStringLiteral("Tipo")).toUpper() };
            // Rows come ordered by company, so the first insert for a code and upper-cased type
            // wins. Later companies' spellings of that type are ignored.
            if (!nomes.contains(chave))
                nomes.insert(chave, r.texto(QStringLiteral("icao")) + u' ' + r.texto(QStringLiteral("Tipo")));
        }
        m_nomes = std::move(nomes);
    }
    // The type is upper-cased on both sides, so the look-up ignores case while the name keeps the
    // registered spelling. An unknown pair gives an empty string.
    return m_nomes->value({ codigo, tipo.toUpper() });
}

QStringList Sondas::equipamentosForaOperacao(const QString& secao)
{
    // Each section's list is read at most once per Sondas object. An empty list is kept too, so it
    // is not read again.
    const auto i = m_listas.constFind(secao);
    if (i != m_listas.cend())
        return *i;
    return *m_listas.insert(secao, EquipamentosForaOperacao::RetornaEquipamentosForaOperacao(secao));
}

bool Sondas::foraDeOperacao(const ChaveLinha& chave)
{
    // The entry comes from the run's company and month and the row's network, area, line and
    // service. Equipment and type are left to the name comparison.
    ChaveLancamento entrada { m_codEmpresa, m_mesAno, chave.codRede, chave.codArea, chave.codLinha, chave.codServico };
    const QStringList lista = equipamentosForaOperacao(EquipamentosForaOperacao::Secao(entrada));
    // An empty list answers false before any name is looked up, so the equipment query runs only
    // once some entry lists names.
    if (lista.isEmpty())
        return false;
    return lista.contains(nomeEquipamento(chave.codICAL, chave.tipo), Qt::CaseSensitive);
}
