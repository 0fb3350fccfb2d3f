#pragma once

#include <QFile>
#include <QString>

// A report file: Windows-1252 lines ended by CR LF, written under its work name beside the final
// one ("<name>.novo"), so an older file of that name stays whole while it is written. A file
// neither closed for a replacement nor confirmed is removed when it goes.
class ArquivoRelatorio {
public:
    // Throws ErroRelatorio when the folder does not take the file.
    explicit ArquivoRelatorio(const QString& caminho);
    ~ArquivoRelatorio();
    ArquivoRelatorio(const ArquivoRelatorio&) = delete;
    ArquivoRelatorio& operator=(const ArquivoRelatorio&) = delete;

    const QString& caminho() const { return m_caminho; }

    // One write: the text and CR LF. The text may hold line ends of its own (a header block).
    // Throws ErroRelatorio for a character the code page cannot hold or a failed write.
    void escreve(const QString& texto);

    // The file is whole: written through to the disk and closed under its work name, where the
    // caller's replacement of the older files takes it from. Throws ErroRelatorio.
    void fecha();
    // A file on its own: closed and renamed over its final name. Throws ErroRelatorio.
    void confirma();

private:
    QString m_caminho;
    QFile m_arquivo;
    QByteArray m_linha;
    bool m_entregue = false;
};
