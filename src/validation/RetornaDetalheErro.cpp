/*
 * Writes the detail of one result line: the rule's message, the current names of the row's
 * network, area, line, service and equipment type, and the rule's failure text. The names are read
 * from the database by the row's codes. Each name comes from parte, which reads only the first row
 * of its look-up.
 */
#include "validation/RetornaDetalheErro.h"

#include "database/Banco.h"
#include "shell/Sistema.h"
#include "validation/VocabularioRegras.h"

namespace {

const QString QuebraLinha = QStringLiteral("\r\n");

// "rotulo" and the columns of the look-up's first row joined by two blanks, then CR LF; empty
// without a row.
QString parte(SQLite::Database& banco, const QString& rotulo, const QString& sql, const QVariantList& parametros)
{
    Recordset r;
    r.abre(banco, sql, parametros);
    if (r.eof())
        return QString();
    QStringList colunas;
    // Every column of that first row is joined. The equipment look-up yields two columns, the ICAO
    // code and the type, as in "A320  PAX".
    for (int i = 0; i < r.colunas(); ++i)
        colunas << r.valor(i).toString();
    return rotulo + colunas.join(QStringLiteral("  ")) + QuebraLinha;
}

} // namespace

QString RetornaDetalheErro(SQLite::Database& banco, int codigo, const ResultadoRegra& resultado)
{
    // The message is looked up before erro is checked, so a code it rejects throws even for a
    // passed result.
    const QString mensagemRegra = VocabularioRegras::MensagemRegra(codigo);
    if (!resultado.erro)
        return QStringLiteral("Não ocorreu erro neste item.");

    // Without a rule message the description line is dropped, but the CR LF that follows it stays,
    // so the text then opens with an empty line.
    const QString descricao
        = mensagemRegra.isEmpty() ? QString() : QStringLiteral("Descrição: ") + mensagemRegra + QuebraLinha;
    QString nomes = parte(banco, QStringLiteral("Rede: "),
        QStringLiteral("SELECT descricao FROM Rede WHERE codigo = ?"), { resultado.codRede });
    // Area and line are looked up only on the network whose code Sistema gives as international.
    // Elsewhere their names are left out.
    if (resultado.codRede == Sistema::CodRedeInternacional()) {
        nomes += parte(banco, QStringLiteral("Área: "), QStringLiteral("SELECT descricao FROM Area WHERE codigo = ?"),
            { resultado.codArea });
        nomes += parte(banco, QStringLiteral("Linha: "),
            QStringLiteral("SELECT descricao FROM Linha WHERE codlinha = ?"), { resultado.codLinha });
    }
    nomes += parte(banco, QStringLiteral("Serviço: "), QStringLiteral("SELECT servico FROM Servico WHERE codigo = ?"),
        { resultado.codServico });
    // The type as the original database compared it, without regard to case.
    nomes += parte(banco, QStringLiteral("Equipamento: "),
        QStringLiteral("SELECT E.icao, T.Tipo FROM Equipamento E "
                       "INNER JOIN EmpresaEquipamentoTipo T ON E.codigo = T.CodEquipamento "
                       "WHERE E.codigo = ? AND UCASE(T.Tipo) = UCASE(?) LIMIT 1"),
        { resultado.codICAL, resultado.tipo });
    // A failure without text adds nothing, so the account then ends with the empty line after the
    // names.
    const QString falha = resultado.mensagem.isEmpty() ? QString() : resultado.mensagem + QuebraLinha;
    return descricao + QuebraLinha + nomes + QuebraLinha + falha;
}

QString RetornaDetalheErro(int codigo, const ResultadoRegra& resultado)
{
    // A connection used for this one call only; the other overload does the work.
    auto banco = Banco::abre();
    return RetornaDetalheErro(*banco, codigo, resultado);
}
