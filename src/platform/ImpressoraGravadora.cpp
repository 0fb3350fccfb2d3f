/*
 * Records each drawn text with its position and boldness in a list per page, measuring with fixed
 * widths so layouts can be checked exactly; it starts with one empty page, and each new page
 * appends another.
 */
#include "platform/ImpressoraGravadora.h"

#include <stdexcept>

ImpressoraGravadora::ImpressoraGravadora(
    double larguraArea, double alturaArea, double larguraCaractere, double alturaLinha)
    : m_larguraArea(larguraArea)
    , m_alturaArea(alturaArea)
    , m_larguraCaractere(larguraCaractere)
    , m_alturaLinha(alturaLinha)
{
}

ImpressoraGravadora::~ImpressoraGravadora()
{
    if (aoDestruir)
        aoDestruir(*this);
}

QStringList ImpressoraGravadora::textos(int pagina) const
{
    QStringList t;
    // A page outside 1 to the page count gives an empty list.
    if (pagina >= 1 && pagina <= m_paginas.size())
        for (const auto& x : m_paginas[pagina - 1])
            t << x.texto;
    return t;
}

QStringList ImpressoraGravadora::linhas(int pagina) const
{
    QStringList resultado;
    if (pagina < 1 || pagina > m_paginas.size())
        return resultado;
    double yAtual = -1;
    for (const auto& t : m_paginas[pagina - 1]) {
        // Only consecutive texts at one height join: A and B at y 0, then C at 200, give AB and C.
        if (resultado.isEmpty() || t.y != yAtual) {
            resultado << t.texto;
            yAtual = t.y;
        } else {
            resultado.last() += t.texto;
        }
    }
    return resultado;
}

QSizeF ImpressoraGravadora::area() const
{
    // Landscape swaps the two sides: the default 11000 by 15000 becomes 15000 by 11000.
    if (orientacao() == Orientacao::Paisagem)
        return { m_alturaArea, m_larguraArea };
    return { m_larguraArea, m_alturaArea };
}

double ImpressoraGravadora::larguraLinha(const QString& linha) const
{
    return linha.size() * m_larguraCaractere;
}

double ImpressoraGravadora::alturaLinha() const
{
    return m_alturaLinha;
}

void ImpressoraGravadora::desenha(double x, double y, const QString& linha)
{
    // The failure happens once and is raised before recording, so the failed text is not on the
    // page.
    if (m_falhar) {
        m_falhar = false;
        throw std::runtime_error("impressora indisponível");
    }
    m_paginas.last().append(Texto { x, y, linha, fonteNegrito() });
}

void ImpressoraGravadora::iniciaPaginaNova()
{
    m_paginas.append(QList<Texto>());
}

void ImpressoraGravadora::termina()
{
    m_terminado = true;
}

void ImpressoraGravadora::cancela()
{
    m_cancelado = true;
}
