/*
 * Writes a report to a file under a new name from TrocaArquivos and only puts it in place of the
 * target on confirma. Each line is encoded to Windows-1252 with CRLF, failing on any character
 * outside it, and fecha flushes, syncs and closes before the rename. An object destroyed before
 * fecha finishes removes its partial file.
 */
#include "reports/ArquivoRelatorio.h"

#include "platform/TrocaArquivos.h"
#include "platform/Windows1252.h"
#include "reports/ErroRelatorio.h"

#include <exception>
#include <filesystem>
#include <system_error>

ArquivoRelatorio::ArquivoRelatorio(const QString& caminho)
    : m_caminho(caminho)
    , m_arquivo(TrocaArquivos::nomeNovo(caminho))
{
    // Truncate empties any file already at that name.
    if (!m_arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ErroRelatorio(QStringLiteral("%1: %2").arg(caminho, m_arquivo.errorString()));
    TrocaArquivos::passo("cria");
}

ArquivoRelatorio::~ArquivoRelatorio()
{
    if (!m_entregue) {
        m_arquivo.close();
        m_arquivo.remove();
    }
}

void ArquivoRelatorio::escreve(const QString& texto)
{
    // One buffer for every line of the file.
    QByteArray& bytes = m_linha;
    QChar invalido;
    if (!Windows1252::codifica(texto, bytes, &invalido))
        throw ErroRelatorio(QStringLiteral("%1: o caractere \"%2\" (U+%3) não cabe em Windows-1252")
                                .arg(m_caminho, QString(invalido))
                                .arg(invalido.unicode(), 4, 16, QLatin1Char('0')));
    bytes.append("\r\n", 2);
    // A short write counts as a failure as well as an error.
    if (!m_arquivo.isOpen() || m_arquivo.write(bytes) != bytes.size())
        throw ErroRelatorio(QStringLiteral("%1: %2").arg(m_caminho, m_arquivo.errorString()));
}

void ArquivoRelatorio::fecha()
{
    if (!m_arquivo.isOpen() || !m_arquivo.flush() || m_arquivo.error() != QFileDevice::NoError)
        throw ErroRelatorio(QStringLiteral("%1: %2").arg(m_caminho, m_arquivo.errorString()));
    TrocaArquivos::passo("grava");
    try {
        TrocaArquivos::sincronizaArquivo(m_arquivo.handle(), m_arquivo.fileName());
    } catch (const std::exception& e) {
        throw ErroRelatorio(QString::fromStdString(e.what()));
    }
    m_arquivo.close();
    if (m_arquivo.error() != QFileDevice::NoError)
        throw ErroRelatorio(QStringLiteral("%1: %2").arg(m_caminho, m_arquivo.errorString()));
    // Set only after a clean close, so the destructor removes the file on any earlier failure.
    m_entregue = true;
    TrocaArquivos::passo("fecha");
}

void ArquivoRelatorio::confirma()
{
    fecha();
    std::error_code erro;
    // The error_code form does not throw; on failure the new file is removed before the error is
    // raised.
    std::filesystem::rename(
        QFile::encodeName(m_arquivo.fileName()).toStdString(), QFile::encodeName(m_caminho).toStdString(), erro);
    if (erro) {
        m_arquivo.remove();
        throw ErroRelatorio(QStringLiteral("%1: %2").arg(m_caminho, QString::fromStdString(erro.message())));
    }
}
