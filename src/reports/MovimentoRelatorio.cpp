/*
 * Loads a company's month of entries once per family and serves every report query from memory.
 * dados runs two queries per family, headers first and then the joined detail rows. It keeps the
 * result in m_dados, keyed by detail table, with indexes built in that same pass: row positions
 * per network and service, and sets of types and equipment, overall and per service. Grupos,
 * SomasPorColuna, ValoresDoGrupo and OcorrenciasDoMes read only these structures. porColuna turns
 * per-equipment values into a TabelaValores ordered by the requested columns. The equipment list
 * and the area, line and service names are cached in the object too.
 */
#include "reports/MovimentoRelatorio.h"

#include "database/Recordset.h"
#include "reports/FamiliaLancamento.h"
#include "reports/NumerosRelatorio.h"
#include "shell/Sistema.h"

#include <QSet>
#include <SQLiteCpp/Database.h>
#include <set>
#include <stdexcept>
#include <tuple>

namespace {

std::optional<qint64> codigo(const QVariant& v)
{
    // A null code stays empty instead of becoming 0, so a header or row without a network never
    // equals a network code.
    return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

// An equipment type as the detail rows name it: equipment code and type in capitals.
using ChaveColuna = QPair<qint64, QString>;

std::optional<ChaveColuna> chave(const MovimentoRelatorio::Linha& l)
{
    // Rows lacking equipment or type have no column key, so they are left out of both the sums and
    // the group values.
    if (!l.codIcal || !l.tipo)
        return std::nullopt;
    return ChaveColuna { *l.codIcal, *l.tipo };
}

qint64 codigoObrigatorio(const std::optional<qint64>& codigo, const char* coluna)
{
    if (!codigo)
        throw std::runtime_error(std::string("lançamento sem código em ") + coluna);
    return *codigo;
}

// One row per column, in the columns' order, from the values found per equipment type.
TabelaValores porColuna(const FamiliaLancamento& f, const QHash<ChaveColuna, QList<std::optional<double>>>& achados,
    const QList<ColunaRelatorio>& colunas)
{
    TabelaValores tabela(f.colunasValor);
    for (const auto& c : colunas) {
        // A row is added even when nothing is found, so row i always belongs to column i; an
        // unmatched column's row stays without values.
        const int linha = tabela.adicionaLinha();
        // The key uses the column's type in capitals, as the row keys do, so a column typed "Pax"
        // meets rows typed "PAX".
        const auto achada = achados.constFind({ c.codigo, c.tipo.toUpper() });
        if (achada == achados.cend())
            continue;
        // Values are set by position: the found list follows f.colunasValor, the same order as the
        // table's fields.
        for (int i = 0; i < achada->size(); ++i)
            tabela.define(linha, i, achada->at(i));
    }
    return tabela;
}

} // namespace

MovimentoRelatorio::MovimentoRelatorio(SQLite::Database& banco, int codEmpresa, const QString& mesAno)
    : m_banco(banco)
    , m_codEmpresa(codEmpresa)
    , m_mesAno(mesAno)
{
}

const MovimentoRelatorio::Dados& MovimentoRelatorio::dados(const FamiliaLancamento& f)
{
    const auto pronto = m_dados.constFind(f.detalhe);
    if (pronto != m_dados.cend())
        return *pronto;

    Dados d;
    QHash<qint64, qsizetype> porChave;
    Recordset c;
    c.abre(m_banco,
        QStringLiteral("SELECT %1, codRede, codArea, codLinha, codServico FROM %2 "
                       "WHERE codEmpresa = ? AND mesAnoReferencia = ? ORDER BY %1")
            .arg(f.chaveCabecalho, f.cabecalho),
        { m_codEmpresa, m_mesAno });
    for (; !c.eof(); c.moveNext()) {
        // porChave maps each header key to its index in cabecalhos, so each detail row finds its
        // header's codes without another query.
        porChave.insert(c.valor(0).toLongLong(), d.cabecalhos.size());
        d.cabecalhos.append({ codigo(c.valor(1)), codigo(c.valor(2)), codigo(c.valor(3)), codigo(c.valor(4)) });
    }

    QStringList campos;
    for (const auto& coluna : f.colunasValor)
        campos << QStringLiteral("D.") + coluna;
    Recordset r;
    // Ordering by header key and then rowid keeps the rows of each header in stored order, which
    // lets ValoresDoGrupo take the first row of a type.
    r.abre(m_banco,
        QStringLiteral("SELECT C.%1, D.codIcal, D.Tipo, %2 FROM %3 C INNER JOIN %4 D ON C.%1 = D.%5 "
                       "WHERE C.codEmpresa = ? AND C.mesAnoReferencia = ? ORDER BY C.%1, D.rowid")
            .arg(f.chaveCabecalho, campos.join(QStringLiteral(", ")), f.cabecalho, f.detalhe, f.chaveDetalhe),
        { m_codEmpresa, m_mesAno });
    const int colunas = int(f.colunasValor.size());
    for (; !r.eof(); r.moveNext()) {
        const Cabecalho& cab = d.cabecalhos.at(porChave.value(r.valor(0).toLongLong()));
        Linha l { cab.codRede, cab.codArea, cab.codLinha, cab.codServico, codigo(r.valor(1)), std::nullopt, {} };
        // The type is put in capitals once here, so every later key and set compares in capitals.
        if (const QVariant tipo = r.valor(2); !tipo.isNull())
            l.tipo = tipo.toString().toUpper();
        l.valores.reserve(colunas);
        for (int i = 0; i < colunas; ++i)
            l.valores.append(NumerosRelatorio::Numero(r.valor(i + 3)));
        // Only rows with both a network and a service enter porServico; ValoresDoGrupo never sees
        // the others.
        if (l.codRede && l.codServico)
            d.porServico[{ *l.codRede, *l.codServico }].append(d.linhas.size());
        // Each row feeds the month-wide sets and, when it has a service, that service's sets; the
        // nullptr entry skips the second for rows without one.
        for (Ocorrencias* o : { &d.ocorrencias, l.codServico ? &d.ocorrenciasPorServico[*l.codServico] : nullptr }) {
            if (!o)
                continue;
            if (l.tipo)
                o->tipos.insert(*l.tipo);
            if (l.codIcal)
                o->equipamentos.insert(*l.codIcal);
        }
        d.linhas.append(std::move(l));
    }
    return *m_dados.insert(f.detalhe, std::move(d));
}

const QList<ColunaRelatorio>& MovimentoRelatorio::TiposRegistrados()
{
    if (!m_tipos) {
        Recordset r;
        r.abre(m_banco,
            QStringLiteral("SELECT E.codigo, E.icao, T.Tipo FROM Equipamento E "
                           "INNER JOIN EmpresaEquipamentoTipo T ON E.codigo = T.CodEquipamento "
                           "WHERE T.CodEmpresa = ? AND T.Tipo IS NOT NULL "
                           "ORDER BY UCASE(E.icao), UCASE(T.Tipo), E.codigo, T.Tipo"),
            { m_codEmpresa });
        QList<ColunaRelatorio> tipos;
        for (; !r.eof(); r.moveNext())
            tipos.append({ r.inteiro(QStringLiteral("codigo")), r.texto(QStringLiteral("icao")),
                r.texto(QStringLiteral("Tipo")) });
        m_tipos = std::move(tipos);
    }
    return *m_tipos;
}

bool MovimentoRelatorio::ExisteMovimento(bool economico, bool domestico)
{
    const auto& f = economico ? FamiliaLancamento::Economica() : FamiliaLancamento::Estatistica();
    const qint64 codRede = domestico ? Sistema::CodRedeDomestica() : Sistema::CodRedeInternacional();
    // Any row on the network counts, whether or not it holds values.
    for (const Linha& l : Linhas(f))
        if (l.codRede == codRede)
            return true;
    return false;
}

QList<GrupoLancamento> MovimentoRelatorio::Grupos(const FamiliaLancamento& familia, qint64 codRede, bool internacional)
{
    // The set drops duplicate groups and sorts them by area, line and service; domestic groups use
    // 0 and 0, so only the service orders them.
    std::set<std::tuple<qint64, qint64, qint64>> codigos;
    for (const Cabecalho& c : dados(familia).cabecalhos) {
        if (c.codRede != codRede)
            continue;
        if (internacional)
            codigos.insert({ codigoObrigatorio(c.codArea, "codArea"), codigoObrigatorio(c.codLinha, "codLinha"),
                codigoObrigatorio(c.codServico, "codServico") });
        else
            codigos.insert({ 0, 0, codigoObrigatorio(c.codServico, "codServico") });
    }
    QList<GrupoLancamento> grupos;
    for (const auto& [area, linha, servico] : codigos) {
        GrupoLancamento g;
        if (internacional) {
            g.codArea = area;
            g.codLinha = linha;
        }
        g.codServico = servico;
        grupos.append(g);
    }
    return grupos;
}

TabelaValores MovimentoRelatorio::SomasPorColuna(
    const FamiliaLancamento& familia, std::optional<qint64> codRede, const QList<ColunaRelatorio>& colunas)
{
    QHash<ChaveColuna, QList<std::optional<double>>> somas;
    for (const Linha& l : Linhas(familia)) {
        const auto k = chave(l);
        // With no codRede, every network is summed; with one, rows whose network is null or
        // different are skipped.
        if (!k || (codRede && l.codRede != codRede))
            continue;
        // For one key, field values of 2, null and 3 give 5, while a field null in every row stays
        // null.
        auto& soma = somas[*k];
        // The list is sized at the key's first row, one entry per numeric column of the family.
        if (soma.isEmpty())
            soma.resize(l.valores.size());
        // A field without any value stays without value, as SQL's SUM leaves it.
        for (qsizetype i = 0; i < l.valores.size(); ++i)
            if (l.valores[i])
                soma[i] = soma[i].value_or(0.0) + *l.valores[i];
    }
    return porColuna(familia, somas, colunas);
}

TabelaValores MovimentoRelatorio::ValoresDoGrupo(const FamiliaLancamento& familia, qint64 codRede,
    const GrupoLancamento& grupo, const QList<ColunaRelatorio>& colunas)
{
    QHash<ChaveColuna, QList<std::optional<double>>> primeiras;
    const Dados& d = dados(familia);
    // Only the rows of this network and service are walked; a pair with no rows yields an empty
    // list.
    for (const qsizetype i : d.porServico.value({ codRede, grupo.codServico })) {
        const Linha& l = d.linhas.at(i);
        const auto k = chave(l);
        if (!k)
            continue;
        // Domestic groups match on the service alone; international groups also need the row's
        // area and line to match.
        if (grupo.internacional() && (l.codArea != grupo.codArea || l.codLinha != grupo.codLinha))
            continue;
        // The first row seen is kept, and rows arrive in header-key and stored order.
        if (!primeiras.contains(*k))
            primeiras.insert(*k, l.valores);
    }
    return porColuna(familia, primeiras, colunas);
}

const MovimentoRelatorio::Ocorrencias& MovimentoRelatorio::OcorrenciasDoMes(
    const FamiliaLancamento& familia, std::optional<qint64> codServico)
{
    // A service without rows gets this one shared empty value, so a reference can still be
    // returned.
    static const Ocorrencias nenhuma;
    const Dados& d = dados(familia);
    if (!codServico)
        return d.ocorrencias;
    const auto achadas = d.ocorrenciasPorServico.constFind(*codServico);
    return achadas == d.ocorrenciasPorServico.cend() ? nenhuma : *achadas;
}

NomesRegistro::NomesGrupo MovimentoRelatorio::Nomes(const GrupoLancamento& grupo)
{
    // Passing m_nomes as the cache means each name is read once per object, across all sections.
    return NomesRegistro::RetornaNomes(m_banco, grupo, &m_nomes);
}
