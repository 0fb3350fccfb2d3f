/*
 * Looks up registry names by code with one scalar query each, returns them in capitals, and
 * assembles a group's three header texts. RetornaNomes fetches the area and line only for
 * international groups and leaves N/A for the others; it always fetches the service.
 */
#include "reports/NomesRegistro.h"

#include "database/Banco.h"
#include "reports/LayoutRelatorio.h"

namespace NomesRegistro {
namespace {

QString nome(SQLite::Database& banco, const QString& sql, qint64 codigo)
{
    // The upper-casing happens here, so every name comes out in capitals, whether it was cached or
    // not.
    return Banco::escalar(banco, sql, { codigo }).toString().toUpper();
}

} // namespace

QString RetornaServico(SQLite::Database& banco, qint64 codigo)
{
    return nome(banco, QStringLiteral("SELECT servico FROM Servico WHERE codigo = ?"), codigo);
}

QString RetornaArea(SQLite::Database& banco, qint64 codigo)
{
    return nome(banco, QStringLiteral("SELECT Descricao FROM Area WHERE codigo = ?"), codigo);
}

QString RetornaLinha(SQLite::Database& banco, qint64 codigo)
{
    return nome(banco, QStringLiteral("SELECT Descricao FROM Linha WHERE codlinha = ?"), codigo);
}

NomesGrupo RetornaNomes(SQLite::Database& banco, const GrupoLancamento& grupo, QHash<QString, QString>* cache)
{
    auto busca = [&](QString (*retorna)(SQLite::Database&, qint64), char registro, qint64 codigo) {
        if (!cache)
            return retorna(banco, codigo);
        // The key carries the registry letter, so equal codes in different registries do not
        // collide: area 7 becomes "A7" and service 7 becomes "S7".
        const QString chave = QLatin1Char(registro) + QString::number(codigo);
        auto achado = cache->constFind(chave);
        // On a miss, the name is queried once and stored, an empty name included, so that code is
        // not looked up again.
        if (achado == cache->cend())
            achado = cache->insert(chave, retorna(banco, codigo));
        return *achado;
    };
    NomesGrupo n { LayoutRelatorio::NaoSeAplica, LayoutRelatorio::NaoSeAplica, {} };
    if (grupo.internacional()) {
        n.area = busca(RetornaArea, 'A', *grupo.codArea);
        n.linha = busca(RetornaLinha, 'L', *grupo.codLinha);
    }
    n.servico = busca(RetornaServico, 'S', grupo.codServico);
    return n;
}

} // namespace NomesRegistro
