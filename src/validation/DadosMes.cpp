/*
 * Loads every economic and every statistical row of one company-month, each kind with a single
 * joined query ordered the way the run walks the rows. While loading, it indexes every row by
 * equipment, network, service, area and line. daChave then answers each rule look-up with a hash
 * search instead of a query. All rows of one kind share a single column list. Codes are normalised
 * the way the database compares them with a whole number, so a row whose code is not whole stays
 * in the walk but is never found.
 */
#include "validation/DadosMes.h"

#include "database/Recordset.h"
#include "validation/FiltroAreaLinha.h"

#include <cmath>
#include <functional>

namespace {

// The two parameters are bound in order: company, then month. The final sort key is the detail
// rowid, so the details of one header keep their insertion order.
const QString SqlEconomico
    = QStringLiteral("SELECT dadoEconomico_Cabecalho.*, dadoEconomicoDetalhe.* "
                     "FROM dadoEconomico_Cabecalho INNER JOIN dadoEconomicoDetalhe "
                     "ON dadoEconomico_Cabecalho.codDadosEconomico = dadoEconomicoDetalhe.codDadoEconomicoFK "
                     "WHERE codEmpresa = ? AND mesAnoReferencia = ? "
                     "ORDER BY codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, codServico, "
                     "dadoEconomico_Cabecalho.codDadosEconomico, dadoEconomicoDetalhe.rowid");

const QString SqlEstatistico
    = QStringLiteral("SELECT dadoEstatisticoCabecalho.*, dadosEstatisticoDetalhe.* "
                     "FROM dadoEstatisticoCabecalho INNER JOIN dadosEstatisticoDetalhe "
                     "ON dadoEstatisticoCabecalho.codDadoEstatistico = dadosEstatisticoDetalhe.codDadoEstatistico "
                     "WHERE codEmpresa = ? AND mesAnoReferencia = ? "
                     "ORDER BY codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, codServico, "
                     "dadoEstatisticoCabecalho.codDadoEstatistico, dadosEstatisticoDetalhe.rowid");

// A code as the database compares it with a whole number: nothing when Null or not whole
// (such a row is never found by "= code").
std::optional<qint64> codigo(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    // A code stored as an integer is taken as it is.
    if (v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // A real code such as 12.0 becomes 12, while 12.5 gives nothing. The 9.0e18 bound keeps
        // the cast inside qint64's range, which is about 9.22e18.
        if (std::trunc(d) == d && std::abs(d) < 9.0e18)
            return qint64(d);
    }
    // Any other storage, such as text, gives nothing, so the row cannot be found by that code.
    return std::nullopt;
}

// An empty vector with static lifetime, so daChave can return a reference when no key matches.
const std::vector<int> Nenhuma;

} // namespace

size_t DadosMes::HashChave::operator()(const Chave& c) const
{
    // Starts from codICAL and folds in each further code by multiplying by 1000003 and then
    // XOR-ing. An absent area or line is folded in as -1. A Null and a real -1 therefore hash
    // alike, but Chave's == still tells them apart.
    size_t h = std::hash<qint64>()(c.codICAL);
    const auto junta = [&h](qint64 v) { h = h * 1000003u ^ std::hash<qint64>()(v); };
    junta(c.codRede);
    junta(c.codServico);
    junta(c.codArea.value_or(-1));
    junta(c.codLinha.value_or(-1));
    return h;
}

// The members are built in declaration order, economic before statistical. A failing query throws
// out of the constructor, leaving no object.
DadosMes::DadosMes(SQLite::Database& banco, int codEmpresa, const QString& mesAno)
    : m_economico(carrega(banco, SqlEconomico, codEmpresa, mesAno))
    , m_estatistico(carrega(banco, SqlEstatistico, codEmpresa, mesAno))
{
}

DadosMes::Parte DadosMes::carrega(SQLite::Database& banco, const QString& sql, int codEmpresa, const QString& mesAno)
{
    Parte p;
    Recordset r;
    r.abre(banco, sql, { codEmpresa, mesAno });
    QStringList nomes;
    for (int i = 0; i < r.colunas(); ++i)
        nomes << r.nomeColuna(i);
    // A single column list is shared by every row of the part.
    p.colunas = std::make_shared<const LinhaDados::Colunas>(nomes);
    // The code columns are located once, before the rows, rather than once per row.
    const int ical = p.colunas->indiceObrigatorio(QStringLiteral("codICAL"));
    const int rede = p.colunas->indiceObrigatorio(QStringLiteral("codRede"));
    const int servico = p.colunas->indiceObrigatorio(QStringLiteral("codServico"));
    const int area = p.colunas->indiceObrigatorio(QStringLiteral("codArea"));
    const int linha = p.colunas->indiceObrigatorio(QStringLiteral("codLinha"));
    for (; !r.eof(); r.moveNext()) {
        QVariantList valores;
        valores.reserve(nomes.size());
        for (int i = 0; i < nomes.size(); ++i)
            valores << r.valor(i);
        const auto c = codigo(valores[ical]), d = codigo(valores[rede]), s = codigo(valores[servico]);
        const auto a = codigo(valores[area]), l = codigo(valores[linha]);
        // A code that is there but no whole number matches no condition.
        const bool achavel = c && d && s && (a || valores[area].isNull()) && (l || valores[linha].isNull());
        if (achavel)
            p.porChave[{ *c, *d, *s, a, l }].push_back(int(p.linhas.size()));
        // Every row is kept for the walk, whether or not it could be found.
        p.linhas.emplace_back(p.colunas, std::move(valores));
    }
    return p;
}

const std::vector<int>& DadosMes::daChave(
    TipoLancamento tipo, int codICAL, int codRede, int codServico, const FiltroAreaLinha& filtro) const
{
    const Parte& p = parte(tipo);
    // A nothing in the filter becomes a nothing in the key. That key matches the rows indexed with
    // a Null area or line, as "IS NULL" would.
    const Chave chave { codICAL, codRede, codServico,
        filtro.codArea ? std::optional<qint64>(*filtro.codArea) : std::nullopt,
        filtro.codLinha ? std::optional<qint64>(*filtro.codLinha) : std::nullopt };
    const auto i = p.porChave.find(chave);
    // When the key is missing, the result is the shared empty vector, never a new one.
    return i == p.porChave.end() ? Nenhuma : i->second;
}
