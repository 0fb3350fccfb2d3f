/*
 * Builds a new database file from schema.sql, read from the program's embedded Qt resources.
 * schema() reads the resource. cria() refuses a path that already exists, then runs the whole
 * script in one transaction and deletes the partly written file when any statement fails.
 */
#include "BancoEntregue.h"

#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

static void iniciaRecursos()
{
    // Resources of a static library must be registered by hand.
    Q_INIT_RESOURCE(dados);
}

namespace BancoEntregue {

QString schema()
{
    // An unreadable resource yields the empty text, which cria() reports as a missing schema.
    iniciaRecursos();
    QFile f(QStringLiteral(":/dados/schema.sql"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

bool cria(const QString& arquivo, QString* erro)
{
    if (QFileInfo::exists(arquivo)) {
        if (erro)
            *erro = QStringLiteral("o arquivo já existe");
        return false;
    }
    const QString sql = schema();
    if (sql.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("schema.sql ausente");
        return false;
    }
    try {
        SQLite::Database banco(arquivo.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        SQLite::Transaction t(banco);
        banco.exec(sql.toStdString());
        t.commit();
    } catch (const std::exception& e) {
        // The failed transaction is rolled back, but the newly created file would remain, so it is
        // removed to let a later run start clean.
        QFile::remove(arquivo);
        if (erro)
            *erro = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

} // namespace BancoEntregue
