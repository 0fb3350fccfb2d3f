/*
 * Keeps the position, page and font state of any printer and splits text into lines, leaving
 * measuring and drawing to the subclass hooks; each define method stores its setting, then calls
 * the matching apply hook.
 */
#include "platform/Impressora.h"

#include "platform/ImpressoraQt.h"

#include <QRegularExpression>

namespace {
QStringList linhas(const QString& texto)
{
    // CR LF is tried before LF so no CR is left at a line's end; a lone CR does not split. An
    // empty text gives one empty line, and a trailing CR LF adds an empty one.
    return texto.split(QRegularExpression(QStringLiteral("\r\n|\n")));
}

Impressora::Escolha& escolhaAtual()
{
    static Impressora::Escolha e;
    return e;
}
} // namespace

double Impressora::larguraTexto(const QString& texto) const
{
    double maior = 0;
    for (const auto& l : linhas(texto))
        maior = std::max(maior, larguraLinha(l));
    return maior;
}

double Impressora::alturaTexto(const QString& texto) const
{
    return alturaLinha() * linhas(texto).size();
}

void Impressora::imprime(const QString& texto, bool ficaNaLinha)
{
    const auto partes = linhas(texto);
    // Example: "A" followed by CR LF gives "A" and "", so without ficaNaLinha the position drops
    // two lines; empty lines are not drawn but still advance.
    for (int i = 0; i < partes.size(); ++i) {
        const bool ultima = i == partes.size() - 1;
        if (!partes[i].isEmpty())
            desenha(m_x, m_y, partes[i]);
        if (ultima && ficaNaLinha) {
            m_x += larguraLinha(partes[i]);
        } else {
            m_x = 0;
            m_y += alturaLinha();
        }
    }
}

void Impressora::novaPagina()
{
    // The hook runs first, so a page start that throws leaves the page number and position
    // unchanged.
    iniciaPaginaNova();
    ++m_pagina;
    m_x = 0;
    m_y = 0;
}

void Impressora::fimDocumento()
{
    termina();
}

void Impressora::cancelaDocumento()
{
    cancela();
}

void Impressora::defineFonte(const QString& nome, double tamanho, bool negrito)
{
    m_fonteNome = nome;
    m_fonteTamanho = tamanho;
    m_negrito = negrito;
    aplicaFonte();
}

void Impressora::defineNegrito(bool negrito)
{
    m_negrito = negrito;
    aplicaFonte();
}

void Impressora::defineOrientacao(Orientacao orientacao)
{
    m_orientacao = orientacao;
    aplicaOrientacao();
}

void Impressora::defineCopias(int copias)
{
    m_copias = copias;
    aplicaCopias();
}

std::unique_ptr<Impressora> Impressora::escolhe(QWidget* pai)
{
    if (escolhaAtual())
        return escolhaAtual()(pai);
    return ImpressoraQt::escolheComDialogo(pai);
}

void Impressora::defineEscolha(Escolha escolha)
{
    escolhaAtual() = std::move(escolha);
}
