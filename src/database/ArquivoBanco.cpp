#include "database/ArquivoBanco.h"

#include "database/Banco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace ArquivoBanco {

QString nomeCopia(const QString& arquivoBanco, const QDate& dia)
{
    const QFileInfo info(arquivoBanco);
    return info.dir().filePath(
        info.completeBaseName() + u'_' + dia.toString(QStringLiteral("ddMMyyyy")) + u'.' + info.suffix());
}

QString nomeTrabalho(const QString& arquivoBanco)
{
    const QFileInfo info(arquivoBanco);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("1.") + info.suffix());
}

void CopiaBanco(const QString& origem, const QString& copia)
{
    if (!QFileInfo::exists(origem)) {
        Banco::erroFatal(QStringLiteral("Banco de Dados não foi Localizado!"));
        return;
    }
    if (QFileInfo::exists(copia))
        QFile::remove(copia);
    try {
        // The backup API copies a consistent image, unlike a plain file copy; in steps, so that
        // a big file keeps the windows alive.
        SQLite::Database fonte(origem.toStdString(), SQLite::OPEN_READONLY);
        fonte.setBusyTimeout(2000);
        SQLite::Database destino(copia.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        SQLite::Backup copiador(destino, fonte);
        while (copiador.executeStep(4096) == SQLITE_OK)
            Banco::pulsa();
        // A busy or locked source leaves the copy unfinished, which does not stop the start.
    } catch (const std::exception&) {
        // A copy that cannot be written does not stop the start.
    }
}

QString CompactaBanco(const QString& arquivoBanco)
{
    if (!QFileInfo::exists(arquivoBanco))
        return QStringLiteral("Banco de Dados Não Foi Localizado");

    // No work file is needed any more; one left by an older version goes.
    const QString trabalho = nomeTrabalho(arquivoBanco);
    if (QFileInfo::exists(trabalho) && !QFile::remove(trabalho))
        return QStringLiteral("Erro ao Deletar Novo Banco de Dados");

    try {
        // In place: SQLite makes it atomic through its journal and refuses it while another
        // connection writes, so the file stays exactly as it was on every failure, mode included.
        auto banco = Banco::abre(arquivoBanco);
        banco->exec("VACUUM");
    } catch (const std::exception&) {
        return QStringLiteral("Erro ao compactar o Banco de Dados");
    }
    return {};
}

} // namespace ArquivoBanco
