#include "reports/NomesRegistro.h"

#include "database/Banco.h"
#include "reports/LayoutRelatorio.h"

namespace NomesRegistro {
namespace {

QString nome(SQLite::Database& banco, const QString& sql, qint64 codigo)
{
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

NomesGrupo RetornaNomes(SQLite::Database& banco, const GrupoLancamento& grupo)
{
    NomesGrupo n { LayoutRelatorio::NaoSeAplica, LayoutRelatorio::NaoSeAplica, {} };
    if (grupo.internacional()) {
        n.area = RetornaArea(banco, *grupo.codArea);
        n.linha = RetornaLinha(banco, *grupo.codLinha);
    }
    n.servico = RetornaServico(banco, grupo.codServico);
    return n;
}

} // namespace NomesRegistro
