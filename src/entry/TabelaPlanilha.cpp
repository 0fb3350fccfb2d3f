/*
 * Keeps every cell's text in one flat vector, row by row, so each cell is read or written through
 * a single index.
 */
#include "entry/TabelaPlanilha.h"

TabelaPlanilha::TabelaPlanilha(int linhas, int colunas)
    : m_linhas(linhas)
    , m_colunas(colunas)
    , m_textos(linhas * colunas)
{
}

QString TabelaPlanilha::TextMatrix(int linha, int coluna) const
{
    return m_textos.at(linha * m_colunas + coluna);
}

void TabelaPlanilha::setTextMatrix(int linha, int coluna, const QString& texto)
{
    m_textos[linha * m_colunas + coluna] = texto;
}
