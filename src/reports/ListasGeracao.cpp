/*
 * Feeds the generation screen's lists: the companies come unchanged from the economic lists, and
 * the months come from a single query joining the economic and statistical headers.
 */
#include "reports/ListasGeracao.h"

#include "database/Banco.h"
#include "shell/Numeros.h"

#include <SQLiteCpp/Database.h>

namespace ListasGeracao {

QList<ItemLista> Empresas()
{
    return ListasEconomicas::Empresas();
}

QList<ItemLista> MesesAno(int codEmpresa)
{
    auto banco = Banco::abre();
    Recordset r;
    // The two EXISTS conditions drop headers without detail rows; DISTINCT folds a month matched
    // by several service and network pairs into one item.
    r.abre(*banco,
        QStringLiteral(
            "SELECT DISTINCT E.mesAnoReferencia, YEAR(E.mesAnoReferencia), MONTH(E.mesAnoReferencia) "
            "FROM dadoEconomico_Cabecalho E "
            "INNER JOIN dadoEstatisticoCabecalho S ON E.codServico = S.codServico AND E.codRede = S.codRede "
            "AND E.mesAnoReferencia = S.mesAnoReferencia AND E.codEmpresa = S.codEmpresa "
            "WHERE E.codEmpresa = ? "
            "AND EXISTS (SELECT 1 FROM dadoEconomicoDetalhe D WHERE D.codDadoEconomicoFK = E.codDadosEconomico) "
            "AND EXISTS (SELECT 1 FROM dadosEstatisticoDetalhe D WHERE D.codDadoEstatistico = S.codDadoEstatistico) "
            "ORDER BY YEAR(E.mesAnoReferencia), MONTH(E.mesAnoReferencia), E.mesAnoReferencia"),
        { codEmpresa });
    QList<ItemLista> meses;
    for (; !r.eof(); r.moveNext()) {
        const QString mes = r.texto(QStringLiteral("mesAnoReferencia"));
        // The shown text is the stored month as read; the datum is its code from CodigoMesAno.
        meses.append({ mes, CodigoMesAno(mes) });
    }
    return meses;
}

} // namespace ListasGeracao
