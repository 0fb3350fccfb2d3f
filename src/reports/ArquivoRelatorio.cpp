#include "reports/ArquivoRelatorio.h"

#include "platform/Windows1252.h"
#include "reports/ErroRelatorio.h"

#include <QFile>
#include <QList>
#include <QTemporaryFile>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

namespace fs = std::filesystem;

fs::path nativo(const QString& caminho)
{
    return fs::path(QFile::encodeName(caminho).toStdString());
}

// The older file of a final name while the new files are put in place: moved aside under a
// name of its own in the same folder.
struct Anterior {
    QString final;
    QString reserva;
};

// Sets the older file of the name aside; nothing when there is none. A folder of that name stays
// where it is: the new file cannot take its place, and its rename says so.
std::optional<Anterior> afasta(const QString& final)
{
    std::error_code erro;
    const auto estado = fs::symlink_status(nativo(final), erro);
    if (!fs::exists(estado) || fs::is_directory(estado))
        return std::nullopt;
    QTemporaryFile reserva(final + QStringLiteral(".XXXXXX"));
    reserva.setAutoRemove(false);
    if (!reserva.open())
        throw ErroRelatorio(QStringLiteral("%1: %2").arg(final, reserva.errorString()));
    const QString nome = reserva.fileName();
    reserva.close();
    fs::rename(nativo(final), nativo(nome), erro);
    if (erro) {
        QFile::remove(nome);
        throw ErroRelatorio(QStringLiteral("%1: %2").arg(final, QString::fromStdString(erro.message())));
    }
    return Anterior { final, nome };
}

// Puts the older file back over the name (and over a new file there).
void devolve(const Anterior& anterior)
{
    std::error_code erro;
    fs::rename(nativo(anterior.reserva), nativo(anterior.final), erro);
}

} // namespace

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
    // One buffer for every line of the file.
    QByteArray& bytes = m_linha;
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

void ArquivoRelatorio::confirma(
    std::initializer_list<ArquivoRelatorio*> arquivos, const std::function<void()>& conclusao)
{
    for (auto* a : arquivos)
        a->descarrega();
    // Renames go one file at a time: the older files wait aside until every step is through.
    QList<std::optional<Anterior>> anteriores;
    qsizetype confirmados = 0;
    try {
        for (auto* a : arquivos)
            anteriores.append(afasta(a->m_caminho));
        for (auto* a : arquivos) {
            a->confirma();
            ++confirmados;
        }
        if (conclusao)
            conclusao();
    } catch (...) {
        for (qsizetype i = 0; i < anteriores.size(); ++i) {
            if (anteriores[i])
                devolve(*anteriores[i]);
            else if (i < confirmados)
                QFile::remove(arquivos.begin()[i]->m_caminho);
        }
        throw;
    }
    for (const auto& anterior : anteriores)
        if (anterior)
            QFile::remove(anterior->reserva);
}
