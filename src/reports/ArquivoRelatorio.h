#pragma once

#include <QSaveFile>
#include <QString>
#include <functional>
#include <initializer_list>

// A report file: Windows-1252 lines ended by CR LF, written to a temporary file in the target
// folder. Only confirma renames it over its final name, so a generation that fails half-way
// leaves an older file of that name as it was; a file never confirmed is removed when it goes.
class ArquivoRelatorio {
public:
    // Throws ErroRelatorio when the folder does not take the temporary file.
    explicit ArquivoRelatorio(const QString& caminho);
    ~ArquivoRelatorio() = default;
    ArquivoRelatorio(const ArquivoRelatorio&) = delete;
    ArquivoRelatorio& operator=(const ArquivoRelatorio&) = delete;

    const QString& caminho() const { return m_caminho; }

    // One write: the text and CR LF. The text may hold line ends of its own (a header block).
    // Throws ErroRelatorio for a character the code page cannot hold or a failed write.
    void escreve(const QString& texto);

    // Renames the file over its final name. Throws ErroRelatorio on failure.
    void confirma();
    // Files generated together, all or none: every one is flushed first; the older files of their
    // names are set aside, the new ones renamed over the names in the order given, and then
    // conclusao runs (the caller's last step, such as a database commit). Should anything of
    // that fail, the new files go and the older ones come back as they were; the error is
    // thrown. The older files are removed only once conclusao returned.
    static void confirma(
        std::initializer_list<ArquivoRelatorio*> arquivos, const std::function<void()>& conclusao = {});

private:
    void descarrega();

    QString m_caminho;
    QSaveFile m_arquivo;
    QByteArray m_linha;
};
