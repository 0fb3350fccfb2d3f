/*
 * Reads the registry lists for the header lists. Itens is the general path: it opens a connection,
 * walks a Recordset and turns each row into an item, refusing null texts or codes. Empresas
 * re-sorts its rows with PorNome. EquipamentosEmpresa instead goes through Banco's shared
 * connection and query, which a guard closes on every exit. ItensEquipamento and the equipment
 * text then turn its result into list items.
 */
#include "entry/ListasCadastro.h"

#include "database/Banco.h"

#include <QCollator>
#include <QLocale>
#include <SQLiteCpp/Database.h>
#include <algorithm>
#include <stdexcept>

namespace ListasCadastro {

namespace {

// A null value throws with the column's name rather than giving an empty text.
QString textoObrigatorio(const Recordset& r, const QString& coluna)
{
    if (r.nulo(coluna))
        throw std::runtime_error("valor ausente em " + coluna.toStdString());
    return r.texto(coluna);
}

int codigoObrigatorio(const Recordset& r, const QString& coluna)
{
    if (r.nulo(coluna))
        throw std::runtime_error("código ausente em " + coluna.toStdString());
    // The column's integer is narrowed to int.
    return int(r.inteiro(coluna));
}

} // namespace

QList<ItemLista> Itens(
    const QString& sql, const QVariantList& parametros, const QString& colunaTexto, const QString& colunaDado)
{
    auto banco = Banco::abre();
    Recordset r;
    r.abre(*banco, sql, parametros);
    QList<ItemLista> itens;
    for (; !r.eof(); r.moveNext())
        itens.append({ textoObrigatorio(r, colunaTexto), codigoObrigatorio(r, colunaDado) });
    return itens;
}

QList<ItemLista> PorNome(QList<ItemLista> itens)
{
    // Uses a Brazilian Portuguese collator that ignores case. stable_sort keeps the database order
    // for names the collator counts as equal.
    QCollator ordem(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ordem.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(itens.begin(), itens.end(),
        [&ordem](const ItemLista& a, const ItemLista& b) { return ordem.compare(a.texto, b.texto) < 0; });
    return itens;
}

QList<ItemLista> Empresas()
{
    // The SQL order is only a first pass; PorNome sets the final order.
    return PorNome(Itens(QStringLiteral("SELECT codigo, nomeEmpresa FROM Empresa ORDER BY nomeEmpresa COLLATE NOCASE"),
        {}, QStringLiteral("nomeEmpresa"), QStringLiteral("codigo")));
}

QList<ItemLista> Redes()
{
    return Itens(QStringLiteral("SELECT codigo, Descricao FROM Rede ORDER BY codigo"), {}, QStringLiteral("Descricao"),
        QStringLiteral("codigo"));
}

QList<ItemLista> Areas()
{
    return Itens(QStringLiteral("SELECT codigo, Descricao FROM Area ORDER BY codigo"), {}, QStringLiteral("Descricao"),
        QStringLiteral("codigo"));
}

QList<ItemLista> Linhas()
{
    return Itens(QStringLiteral("SELECT codlinha, Descricao FROM Linha ORDER BY codlinha"), {},
        QStringLiteral("Descricao"), QStringLiteral("codlinha"));
}

QList<ItemLista> Servicos()
{
    return Itens(QStringLiteral("SELECT codigo, servico FROM Servico ORDER BY codigo"), {}, QStringLiteral("servico"),
        QStringLiteral("codigo"));
}

QList<EquipamentoEmpresa> EquipamentosEmpresa(int codEmpresa, int codEquipamento, const QString& tipo)
{
    // A company code of 0 or below returns empty without touching the database.
    if (codEmpresa <= 0)
        return {};
    QString sql = QStringLiteral("SELECT E.codigo, E.icao, T.Tipo FROM Equipamento E "
                                 "INNER JOIN EmpresaEquipamentoTipo T ON E.codigo = T.CodEquipamento "
                                 "WHERE T.CodEmpresa = ? ");
    QVariantList parametros { codEmpresa };
    // The equipment code and the type filter together, and the type is bound exactly as given.
    if (codEquipamento > 0) {
        sql += QStringLiteral("AND T.CodEquipamento = ? AND T.Tipo = ? ");
        parametros << codEquipamento << tipo;
    }
    sql += QStringLiteral("ORDER BY E.icao, T.Tipo");

    Banco::AbreConexao();
    // The shared query and connection are closed on every way out.
    struct Fecha {
        ~Fecha()
        {
            Banco::FechaRecordset();
            Banco::FechaConexao();
        }
    } fecha;
    Banco::ComandoSQL() = sql;
    // A failed query throws with the description of Banco's pending error.
    if (!Banco::AbreRecordset(Banco::ComandoSQL(), parametros))
        throw std::runtime_error(Banco::ErroPendente().descricao.toStdString());
    QList<EquipamentoEmpresa> equipamentos;
    for (auto& r = Banco::Consulta(); !r.eof(); r.moveNext())
        equipamentos.append({ codigoObrigatorio(r, QStringLiteral("codigo")),
            textoObrigatorio(r, QStringLiteral("icao")), textoObrigatorio(r, QStringLiteral("Tipo")) });
    return equipamentos;
}

QList<ItemLista> ItensEquipamento(const QList<EquipamentoEmpresa>& equipamentos)
{
    if (equipamentos.isEmpty())
        return {};
    // The datum 0 is the value for which EquipamentosEmpresa and
    // ListasLancamento::LancamentoComDetalhes apply no equipment filter.
    QList<ItemLista> itens { { QStringLiteral("Todos"), 0 } };
    for (const auto& e : equipamentos)
        itens.append({ TextoEquipamento(e.icao, e.tipo), e.codigo });
    return itens;
}

QString Sigla(int codEmpresa)
{
    if (codEmpresa <= 0)
        return {};
    auto banco = Banco::abre();
    // With no row, the empty QVariant turns into an empty string.
    return Banco::escalar(*banco, QStringLiteral("SELECT sigla FROM Empresa WHERE codigo = ?"), { codEmpresa })
        .toString();
}

} // namespace ListasCadastro
