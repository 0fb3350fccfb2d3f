#include "reports/ArquivoRelatorio.h"

#include "platform/Windows1252.h"
#include "reports/ErroRelatorio.h"

ArquivoRelatorio::ArquivoRelatorio(const QString& caminho)
    : m_caminho(caminho)
    , m_arquivo(caminho)
{
    // Writing in place would destroy the older file before the new one is whole.
    m_arquivo.setDirectWriteFallback(false);
    if (!m_arquivo.open(QIODevice::WriteOnly))
        throw ErroRelatorio(QStringLiteral("%1: %2").arg(caminho, m_arquivo.errorString()));
}

void ArquivoRelatorio::escreve(const QString& texto)
{
    QByteArray bytes;
    QChar invalido;
    if (!Windows1252::codifica(texto, bytes, &invalido))
        throw ErroRelatorio(QStringLiteral("%1: o caractere \"%2\" (U+%3) não cabe em Windows-1252")
                                .arg(m_caminho, QString(invalido))
                                .arg(invalido.unicode(), 4, 16, QLatin1Char('0')));
    bytes.append("\r\n", 2);
    if (!m_arquivo.isOpen() || m_arquivo.write(bytes) != bytes.size())
        throw ErroRelatorio(QStringLiteral("%1: %2").arg(m_caminho, m_arquivo.errorString()));
}

void ArquivoRelatorio::descarrega()
{
    if (!m_arquivo.isOpen() || !m_arquivo.flush() || m_arquivo.error() != QFileDevice::NoError)
        throw ErroRelatorio(QStringLiteral("%1: %2").arg(m_caminho, m_arquivo.errorString()));
}

void ArquivoRelatorio::confirma()
{
    descarrega();
    if (!m_arquivo.commit())
        throw ErroRelatorio(QStringLiteral("%1: %2").arg(m_caminho, m_arquivo.errorString()));
}

void ArquivoRelatorio::confirma(std::initializer_list<ArquivoRelatorio*> arquivos)
{
    for (auto* a : arquivos)
        a->descarrega();
    for (auto* a : arquivos)
        a->confirma();
}
