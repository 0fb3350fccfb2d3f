/*
 * Builds the checks that require an account above zero, asks the look-ups whether each one is met,
 * and joins the unmet ones into the failure text. A check's description is made when the check is
 * built. So a column missing from the vocabulary throws ErroValidacao at construction, before any
 * row is looked up.
 */
#include "validation/ContaExigida.h"

#include "validation/CamposValidacao.h"
#include "validation/ContextoRegra.h"

ContaExigida ContaExigida::Conta(const QString& coluna)
{
    return { coluna, {}, CamposValidacao::Descricao(coluna) };
}

ContaExigida ContaExigida::Par(const QString& coluna, const QString& alternativa)
{
    // For example, Par("carga", "malaPostal") is described as "Carga e Mala Postal".
    return { coluna, alternativa,
        CamposValidacao::Descricao(coluna) + QStringLiteral(" e ") + CamposValidacao::Descricao(alternativa) };
}

bool ContaExigida::atendida(TipoLancamento tipo, const ContextoRegra& c) const
{
    const auto existe = [&](const QString& col) { return c.sondas.existe(tipo, c.chave, c.filtro, col); };
    // The alternative is looked up only when the main column is not met. A single Conta has an
    // empty alternative, so it makes exactly one look-up.
    return existe(coluna) || (!alternativa.isEmpty() && existe(alternativa));
}

ContasExigidas operator+(ContasExigidas a, const ContasExigidas& b)
{
    // a arrives by value, so the caller's vector is left as it was. b's checks are appended after
    // a's.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

ContasExigidas Contas(const QStringList& colunas)
{
    ContasExigidas contas;
    contas.reserve(colunas.size());
    for (const QString& coluna : colunas)
        contas.push_back(ContaExigida::Conta(coluna));
    return contas;
}

QStringList ContasAusentes(const ContasExigidas& contas, TipoLancamento tipo, const ContextoRegra& c)
{
    QStringList ausentes;
    for (const ContaExigida& conta : contas)
        if (!conta.atendida(tipo, c))
            ausentes << conta.descricao;
    return ausentes;
}

// For example, economicas {"Carga"} and estatisticas {"Horas Voadas"} give the heading, then
// "\r\n\tDados Econômicos\r\n\t\tCarga\r\n\tDados Estatísticos\r\n\t\tHoras Voadas".
QString MensagemContasAusentes(const QStringList& economicas, const QStringList& estatisticas)
{
    // Each entry on a line of its own, under its block's heading.
    const QString entreItens = QStringLiteral("\r\n\t\t");
    QString texto;
    if (!economicas.isEmpty())
        texto
            += QStringLiteral("Dados Econômicos") + entreItens + economicas.join(entreItens) + QStringLiteral("\r\n\t");
    if (!estatisticas.isEmpty())
        texto += QStringLiteral("Dados Estatísticos") + entreItens + estatisticas.join(entreItens);
    // With both blocks empty, the text stays empty, with no heading at all.
    if (texto.isEmpty())
        return texto;
    return QStringLiteral("As Contas abaixo possuem valor inferior ou igual a Zero: \r\n\t") + texto;
}
