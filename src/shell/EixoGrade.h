#pragma once

#include <QList>

// One direction of a grid (its rows, or its columns) scrolled by whole sections, as the original
// grid control scrolled: the fixed sections stay where they are and the first scrollable section
// shown always starts right after them. A scroll position is the offset in pixels by which the
// cells move, so that "primeira" (the first scrollable section shown) starts at the fixed
// sections' edge. Sections of size 0 (hidden ones) are never the first shown.
class EixoGrade {
public:
    // Sizes of every section in pixels, how many of the first ones are fixed, and the length of
    // the view in which they are shown (fixed sections included).
    EixoGrade(QList<int> tamanhos, int fixas, int visivel);

    // The first section that can be scrolled to (the first scrollable one, or "fixas" when none).
    int primeiraMinima() const { return m_minima; }
    // The last first section: from it on every section left fits in the view.
    int primeiraMaxima() const { return m_maxima; }
    // "primeira" taken to a section that can be first.
    int limita(int primeira) const;
    // Offset that shows "primeira" first.
    int deslocamento(int primeira) const;
    // The first section shown at an offset, taken to a whole section: sentido < 0 the one that
    // starts at or before it, > 0 at or after it, 0 the nearest.
    int primeiraEm(int deslocamento, int sentido) const;

    // The next and the previous first section (one step of the scroll bar).
    int seguinte(int primeira) const;
    int anterior(int primeira) const;
    // One page on: the first section not shown whole. One page back: the first section from which
    // the ones before "primeira" fill the view.
    int paginaSeguinte(int primeira) const;
    int paginaAnterior(int primeira) const;

    enum class Lugar { Visivel, Inicio, Centro, Fim };
    // The first section that brings "secao" into view: only as far as needed (Visivel), or at the
    // start, centre or end of the scrollable part of the view.
    int mostra(int secao, int primeira, Lugar lugar = Lugar::Visivel) const;

private:
    int posicao(int secao) const { return m_posicoes.at(secao); }
    int espaco() const;
    // The first section (of positive size, between the least and the greatest) whose cells end at
    // or before "fim" when they start "espaco" pixels before it.
    int primeiraAte(int fim, int espaco) const;
    bool podeSerPrimeira(int secao) const;

    QList<int> m_tamanhos;
    QList<int> m_posicoes; // where each section starts, plus the end of the last one
    int m_fixas;
    int m_visivel;
    int m_minima;
    int m_maxima;
};
