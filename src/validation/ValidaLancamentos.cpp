#include "validation/ValidaLancamentos.h"

#include "database/Banco.h"

namespace {

// The economic header C and the statistical header E name the same entry key. Types and keys
// compare as the original database did: missing area and line as 0, types without regard to case.
const QString MesmaChave = QStringLiteral("C.codServico = E.codServico "
                                          "AND IFNULL(C.codLinha, 0) = IFNULL(E.codLinha, 0) "
                                          "AND IFNULL(C.codArea, 0) = IFNULL(E.codArea, 0) "
                                          "AND C.codRede = E.codRede AND C.mesAnoReferencia = E.mesAnoReferencia "
                                          "AND C.codEmpresa = E.codEmpresa ");

bool temPar(SQLite::Database& banco, int codEmpresa, const QString& mesAno)
{
    return Banco::escalar(banco,
        QStringLiteral("SELECT 1 FROM dadoEconomico_Cabecalho C "
                       "INNER JOIN dadoEstatisticoCabecalho E ON ")
            + MesmaChave
            + QStringLiteral("INNER JOIN dadoEconomicoDetalhe D ON C.codDadosEconomico = D.codDadoEconomicoFK "
                             "INNER JOIN dadosEstatisticoDetalhe ED ON E.codDadoEstatistico = ED.codDadoEstatistico "
                             "AND UCASE(ED.Tipo) = UCASE(D.tipo) "
                             "WHERE C.codEmpresa = ? AND C.mesAnoReferencia = ? LIMIT 1"),
        { codEmpresa, mesAno })
        .isValid();
}

bool temTipoSemEconomico(SQLite::Database& banco, int codEmpresa, const QString& mesAno)
{
    // Each statistical key's types once, so the economic side is searched per key and type
    // rather than per detail row.
    return Banco::escalar(banco,
        QStringLiteral("SELECT 1 FROM (SELECT DISTINCT E.codEmpresa, E.mesAnoReferencia, E.codRede, E.codArea, "
                       "E.codLinha, E.codServico, UCASE(ED.Tipo) AS tipo FROM dadoEstatisticoCabecalho E "
                       "INNER JOIN dadosEstatisticoDetalhe ED ON E.codDadoEstatistico = ED.codDadoEstatistico "
                       "WHERE E.codEmpresa = ? AND E.mesAnoReferencia = ?) E "
                       "WHERE E.tipo NOT IN (SELECT UCASE(D.tipo) FROM dadoEconomicoDetalhe D "
                       "INNER JOIN dadoEconomico_Cabecalho C ON C.codDadosEconomico = D.codDadoEconomicoFK "
                       "WHERE ")
            + MesmaChave + QStringLiteral(") LIMIT 1"),
        { codEmpresa, mesAno })
        .isValid();
}

} // namespace

bool ValidaLancamentos(SQLite::Database& banco, int codEmpresa, const QString& mesAno)
{
    return temPar(banco, codEmpresa, mesAno) && !temTipoSemEconomico(banco, codEmpresa, mesAno);
}

QString MensagemLancamentosInconsistentes(const QString& mesAno)
{
    return QStringLiteral("O lançamento referente ao Período: '") + mesAno
        + QStringLiteral("' está inconsistente.\r"
                         "Não existe lançamento similar em Econômico e Estatístico para este período.\r"
                         "As pendências só poderão ser verificadas após acerto dos dados.");
}
