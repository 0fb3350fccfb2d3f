#include "database/ArquivoBanco.h"

#include "database/Banco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <cstdio>
#include <filesystem>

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
        // The backup API copies a consistent image, unlike a plain file copy.
        SQLite::Database fonte(origem.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Database destino(copia.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        SQLite::Backup(destino, fonte).executeStep();
    } catch (const std::exception&) {
        // A copy that cannot be written does not stop the start.
    }
}

QString CompactaBanco(const QString& arquivoBanco)
{
    if (!QFileInfo::exists(arquivoBanco))
        return QStringLiteral("Banco de Dados Não Foi Localizado");

    const QString trabalho = nomeTrabalho(arquivoBanco);
    if (QFileInfo::exists(trabalho) && !QFile::remove(trabalho))
        return QStringLiteral("Erro ao Deletar Novo Banco de Dados");

    try {
        auto banco = Banco::abre(arquivoBanco);
        Banco::executa(*banco, QStringLiteral("VACUUM INTO ?"), { trabalho });
    } catch (const std::exception&) {
        QFile::remove(trabalho);
        return QStringLiteral("Erro ao compactar o Banco de Dados");
    }

    // One rename puts the compacted file in place; the original is never deleted first.
    std::error_code erro;
    std::filesystem::rename(trabalho.toStdString(), arquivoBanco.toStdString(), erro);
    if (erro)
        return QStringLiteral("Erro ao Deletar o Banco de Dados");
    return {};
}

} // namespace ArquivoBanco
