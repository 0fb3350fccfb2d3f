/*
 * Reads a data row's key once, before the row's rules run, and turns that key back into the start
 * of a rule result.
 */
#include "validation/ChaveLinha.h"

#include "shell/Sistema.h"
#include "validation/LinhaDados.h"

ChaveLinha ChaveLinha::le(const LinhaDados& linha)
{
    ChaveLinha c;
    c.codRede = linha.inteiro(QStringLiteral("codRede"));
    // The network is read first because it decides how area and line are read. On the
    // international network they go through the throwing reader; on any other network a Null reads
    // as nothing.
    c.internacional = c.codRede == Sistema::CodRedeInternacional();
    if (c.internacional) {
        c.codArea = linha.inteiro(QStringLiteral("codArea"));
        c.codLinha = linha.inteiro(QStringLiteral("codLinha"));
    } else {
        c.codArea = linha.inteiroOuNulo(QStringLiteral("codArea"));
        c.codLinha = linha.inteiroOuNulo(QStringLiteral("codLinha"));
    }
    c.codServico = linha.inteiro(QStringLiteral("codServico"));
    c.codICAL = linha.inteiro(QStringLiteral("codICAL"));
    c.tipo = linha.texto(QStringLiteral("Tipo"));
    c.codEmpresa = linha.inteiro(QStringLiteral("codEmpresa"));
    c.mesAno = linha.texto(QStringLiteral("mesAnoReferencia"));
    return c;
}

ResultadoRegra ChaveLinha::resultado() const
{
    ResultadoRegra r;
    r.codRede = codRede;
    if (internacional) {
        // On the international network, inteiro has already thrown for a missing area or line, so
        // value_or never supplies 0 there. Results for other networks leave area and line at
        // ResultadoRegra's defaults.
        r.codArea = codArea.value_or(0);
        r.codLinha = codLinha.value_or(0);
    }
    r.codServico = codServico;
    r.codICAL = codICAL;
    r.tipo = tipo;
    return r;
}
