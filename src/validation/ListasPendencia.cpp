/*
 * Fills the validation screen's company and month lists, and checks whether a company has
 * equipment types. Each function opens its own connection through Banco::abre and reads with a
 * Recordset or Banco::escalar.
 */
#include "validation/ListasPendencia.h"

#include "database/Banco.h"
#include "registries/OrdemNomes.h"
#include "shell/Numeros.h"
#include "validation/ErroValidacao.h"

#include <SQLiteCpp/Database.h>
#include <algorithm>

namespace ListasPendencia {

QList<Item> Empresas()
{
    auto banco = Banco::abre();
    Recordset r;
    r.abre(*banco, QStringLiteral("SELECT codigo, nomeEmpresa FROM Empresa ORDER BY nomeEmpresa"));
    QList<Item> itens;
    for (; !r.eof(); r.moveNext())
        itens.append({ r.texto(QStringLiteral("nomeEmpresa")), int(r.inteiro(QStringLiteral("codigo"))) });
    // The query's ORDER BY is followed by OrdemNomes::compara. Because the sort is stable, names
    // that compare equal keep the database's order.
    std::stable_sort(itens.begin(), itens.end(),
        [](const Item& a, const Item& b) { return OrdemNomes::compara(a.texto, b.texto) < 0; });
    return itens;
}

QList<Item> MesesAno(int codEmpresa)
{
    auto banco = Banco::abre();
    Recordset r;
    // The UNION lists each month once even when both the economic and statistical sides have it.
    // codEmpresa is bound once for each of the two placeholders.
    r.abre(*banco,
        QStringLiteral("SELECT mesAnoReferencia FROM ("
                       "SELECT C.mesAnoReferencia FROM dadoEconomico_Cabecalho C "
                       "INNER JOIN dadoEconomicoDetalhe D ON C.codDadosEconomico = D.codDadoEconomicoFK "
                       "WHERE C.codEmpresa = ? "
                       "UNION "
                       "SELECT E.mesAnoReferencia FROM dadoEstatisticoCabecalho E "
                       "INNER JOIN dadosEstatisticoDetalhe ED ON E.codDadoEstatistico = ED.codDadoEstatistico "
                       "WHERE E.codEmpresa = ?) "
                       "ORDER BY YEAR(mesAnoReferencia), MONTH(mesAnoReferencia)"),
        { codEmpresa, codEmpresa });
    QList<Item> meses;
    for (; !r.eof(); r.moveNext()) {
        // A Null month ends the whole list with ErroValidacao rather than being skipped.
        if (r.nulo(QStringLiteral("mesAnoReferencia")))
            throw ErroValidacao(QStringLiteral("mês de referência ausente"));
        const QString mes = r.texto(QStringLiteral("mesAnoReferencia"));
        // The month's code comes from CodigoMesAno; for example, "03/2007" gives 32007.
        meses.append({ mes, CodigoMesAno(mes) });
    }
    return meses;
}

bool VerificaTipoEquipamento(int codEmpresa)
{
    auto banco = Banco::abre();
    // LIMIT 1 stops at the first match. The answer is whether escalar returned a valid value.
    return Banco::escalar(
        *banco, QStringLiteral("SELECT 1 FROM EmpresaEquipamentoTipo WHERE CodEmpresa = ? LIMIT 1"), { codEmpresa })
        .isValid();
}

} // namespace ListasPendencia
