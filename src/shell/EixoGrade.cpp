/*
 * Works out scroll positions for one axis of a grid in whole sections. The constructor builds
 * running start positions and the range of sections that may be shown first, m_minima to m_maxima.
 * The other methods convert between a first section and a pixel offset counted from the end of the
 * fixed sections, taking requests into that range through limita. Stepping, paging and bringing a
 * section into view all answer with a section index, never with an offset, so callers turn it into
 * pixels with deslocamento.
 */
#include "shell/EixoGrade.h"

#include <algorithm>
#include <cstdlib>

EixoGrade::EixoGrade(QList<int> tamanhos, int fixas, int visivel)
    : m_tamanhos(std::move(tamanhos))
    , m_fixas(std::clamp(fixas, 0, int(m_tamanhos.size())))
    , m_visivel(visivel)
{
    m_posicoes.reserve(m_tamanhos.size() + 1);
    int p = 0;
    for (int t : m_tamanhos) {
        m_posicoes.append(p);
        // Negative sizes add nothing, so positions never decrease. m_posicoes ends with one extra
        // entry, the end of the last section.
        p += std::max(0, t);
    }
    m_posicoes.append(p);

    const int n = int(m_tamanhos.size());
    m_minima = m_fixas;
    // The minimum is the first non-fixed section with a positive size.
    while (m_minima < n && !podeSerPrimeira(m_minima))
        ++m_minima;
    // With no such section, both bounds are the fixed count and every offset is 0.
    if (m_minima == n) {
        m_minima = m_maxima = m_fixas;
        return;
    }
    // The last section that can be first, moved back while the sections from it on still fit.
    m_maxima = n - 1;
    while (!podeSerPrimeira(m_maxima))
        --m_maxima;
    // Example: sizes 20, 30, 30, 30, 30 with one fixed section and a view of 100 give positions 0,
    // 20, 50, 80, 110, 140 and a room of 80. At s=4, 30 fits; at s=3, 60 fits; at s=2, 90 does
    // not. So m_maxima is 3 and offsets run 0..60.
    for (int s = m_maxima; s >= m_minima; --s)
        if (podeSerPrimeira(s)) {
            if (posicao(n) - posicao(s) > espaco())
                break;
            m_maxima = s;
        }
}

bool EixoGrade::podeSerPrimeira(int secao) const
{
    return secao >= m_fixas && secao < m_tamanhos.size() && m_tamanhos.at(secao) > 0;
}

int EixoGrade::espaco() const
{
    // The view length minus the fixed sections' total. It can be negative when the fixed sections
    // alone overflow the view.
    return m_visivel - posicao(m_fixas);
}

int EixoGrade::limita(int primeira) const
{
    // Clamped into range, then moved forward past hidden sections. The search stops at m_maxima,
    // which the constructor already placed on a section that can be first whenever one exists.
    int p = std::clamp(primeira, m_minima, m_maxima);
    while (p < m_maxima && !podeSerPrimeira(p))
        ++p;
    return p;
}

int EixoGrade::deslocamento(int primeira) const
{
    return posicao(limita(primeira)) - posicao(m_fixas);
}

int EixoGrade::primeiraEm(int deslocamento, int sentido) const
{
    // The loop relies on offsets growing with s. Example for the nearest case, with offsets 0, 30
    // and 60 and a target of 45: section 2 (|30-45|=15) beats section 1. Section 3 ties at 15 and
    // does not win, so ties go to the earlier section.
    int escolhida = sentido > 0 ? m_maxima : m_minima;
    for (int s = m_minima; s <= m_maxima; ++s) {
        if (!podeSerPrimeira(s))
            continue;
        const int d = this->deslocamento(s);
        if (sentido < 0 && d <= deslocamento)
            escolhida = s;
        else if (sentido > 0 && d >= deslocamento)
            return s;
        else if (sentido == 0 && std::abs(d - deslocamento) < std::abs(this->deslocamento(escolhida) - deslocamento))
            escolhida = s;
    }
    return escolhida;
}

int EixoGrade::seguinte(int primeira) const
{
    // At the end it stays at m_maxima, so repeated steps stop rather than wrap.
    for (int s = limita(primeira) + 1; s <= m_maxima; ++s)
        if (podeSerPrimeira(s))
            return s;
    return m_maxima;
}

int EixoGrade::anterior(int primeira) const
{
    for (int s = limita(primeira) - 1; s >= m_minima; --s)
        if (podeSerPrimeira(s))
            return s;
    return m_minima;
}

int EixoGrade::primeiraAte(int fim, int espaco) const
{
    // Scanning upward returns the earliest start from which fim still lies within espaco pixels,
    // so the view reaches back as far as it can.
    for (int s = m_minima; s <= m_maxima; ++s)
        if (podeSerPrimeira(s) && fim - posicao(s) <= espaco)
            return s;
    return m_maxima;
}

int EixoGrade::paginaSeguinte(int primeira) const
{
    const int p = limita(primeira);
    int s = p;
    // s advances while sections p..s fit in the room and ends on the first one not fully shown.
    // With the sizes above and p=1, s stops at 3, whose end (110) passes 100. Taking the max with
    // seguinte guarantees at least one step when a single section is larger than the room.
    while (s < m_tamanhos.size() && posicao(s + 1) - posicao(p) <= espaco())
        ++s;
    return std::max(seguinte(p), limita(s));
}

int EixoGrade::paginaAnterior(int primeira) const
{
    const int p = limita(primeira);
    // With the sizes above and p=3 (start 80), primeiraAte(80, 80) gives 1 and anterior gives 2.
    // The min, 1, goes back a full page, and never less than one step.
    return std::min(anterior(p), primeiraAte(posicao(p), espaco()));
}

int EixoGrade::mostra(int secao, int primeira, Lugar lugar) const
{
    // A fixed or out-of-range section needs no scrolling; only the current first section is
    // clamped.
    if (secao < m_fixas || secao >= m_tamanhos.size())
        return limita(primeira);
    const int fim = posicao(secao + 1);
    switch (lugar) {
    case Lugar::Inicio:
        return limita(secao);
    case Lugar::Fim:
        // The earliest start that keeps the section's end in view, but never past the section
        // itself. A section longer than the room is therefore shown from its start.
        return limita(std::min(primeiraAte(fim, espaco()), secao));
    case Lugar::Centro:
        // The section's midpoint must lie within half the room.
        return limita(std::min(primeiraAte((posicao(secao) + fim) / 2, espaco() / 2), secao));
    case Lugar::Visivel:
        break;
    }
    const int p = limita(primeira);
    // A section before the current first becomes the first. One whose end passes the room is
    // brought in at the end. Otherwise nothing moves.
    if (secao < p)
        return limita(secao);
    if (fim - posicao(p) > espaco())
        return mostra(secao, p, Lugar::Fim);
    return p;
}
