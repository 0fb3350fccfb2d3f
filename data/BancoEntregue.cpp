#include "BancoEntregue.h"

#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

namespace BancoEntregue {

QString schema()
{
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
    try {
        SQLite::Database banco(arquivo.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        SQLite::Transaction t(banco);
        banco.exec(schema().toStdString());
        t.commit();
    } catch (const std::exception& e) {
        QFile::remove(arquivo);
        if (erro)
            *erro = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

} // namespace BancoEntregue
