/*
 * Reads and writes the company row. The reader loads every company, picks the first by name, and
 * rejects it when any of its columns has no value; the writer updates or inserts in one statement.
 */
#include "registries/RepositorioEmpresa.h"

#include "database/Banco.h"
#include "registries/OrdemNomes.h"

#include <QList>
#include <algorithm>
#include <stdexcept>

namespace RepositorioEmpresa {

std::optional<DadosEmpresa> primeira()
{
    auto banco = Banco::abre();
    Recordset rs;
    rs.abre(*banco,
        QStringLiteral("SELECT codigo, nomeEmpresa, sigla, nomeSimplificado, nacionalidade, tipo FROM Empresa "
                       "ORDER BY codigo"));
    QList<QVariantList> linhas;
    for (; !rs.eof(); rs.moveNext()) {
        QVariantList valores;
        for (int i = 0; i < rs.colunas(); ++i)
            valores.append(rs.valor(i));
        linhas.append(valores);
    }
    if (linhas.isEmpty())
        return std::nullopt;
    // Rows come in code order and min_element keeps the first of equal minimums, so two companies
    // with the same name resolve to the lower code.
    const auto primeira = std::min_element(linhas.cbegin(), linhas.cend(),
        [](const auto& a, const auto& b) { return OrdemNomes::compara(a[1].toString(), b[1].toString()) < 0; });
    // Only the chosen row is checked for nulls; the other rows may hold them.
    for (const QVariant& v : *primeira)
        if (v.isNull())
            throw std::runtime_error("empresa com coluna sem valor");
    const QVariantList& v = *primeira;
    // The value positions follow the SELECT: code, name, sigla, simplified name, nationality,
    // type.
    return DadosEmpresa { v[0].toLongLong(), v[1].toString(), v[2].toString(), v[3].toString(), v[4].toString(),
        v[5].toString() };
}

void grava(const DadosEmpresa& e)
{
    auto banco = Banco::abre();
    if (e.codigo)
        Banco::executa(*banco,
            QStringLiteral("UPDATE Empresa SET nomeEmpresa = ?, nomeSimplificado = ?, sigla = ?, nacionalidade = ?, "
                           "tipo = ? WHERE codigo = ?"),
            { e.nome, e.nomeSimplificado, e.sigla, e.nacionalidade, e.tipo, *e.codigo });
    else
        Banco::executa(*banco,
            QStringLiteral("INSERT INTO Empresa (nomeEmpresa, nomeSimplificado, sigla, nacionalidade, tipo) "
                           "VALUES (?, ?, ?, ?, ?)"),
            { e.nome, e.nomeSimplificado, e.sigla, e.nacionalidade, e.tipo });
}

} // namespace RepositorioEmpresa
