/*
 * Implements the record set over a SQLiteCpp statement. abre prepares the statement, binds the
 * parameters with vinculaParametros and steps once, so the object stands on the first row or at
 * its end. moveNext steps again, and valor reads the current row, turning SQLite storage types
 * into QVariants. fecha drops the statement, after which eof() is true and abre may be called
 * again.
 */
#include "database/Recordset.h"

#include <QDate>
#include <QDateTime>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

void vinculaParametros(SQLite::Statement& comando, const QVariantList& parametros)
{
    for (int i = 0; i < parametros.size(); ++i) {
        const QVariant& v = parametros[i];
        // QVariantList is zero-based, while SQLite parameter positions start at 1.
        const int pos = i + 1;
        if (!v.isValid() || v.isNull()) {
            comando.bind(pos);
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::ULongLong:
            comando.bind(pos, static_cast<int64_t>(v.toLongLong()));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            comando.bind(pos, v.toDouble());
            break;
        case QMetaType::QDateTime:
            // Date-times are bound as "yyyy-MM-dd HH:mm:ss" text and dates as ISO "yyyy-MM-dd", so
            // comparing them as text follows date order.
            comando.bind(pos, v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString());
            break;
        case QMetaType::QDate:
            comando.bind(pos, v.toDate().toString(Qt::ISODate).toStdString());
            break;
        default:
            comando.bind(pos, v.toString().toStdString());
            break;
        }
    }
}

Recordset::Recordset() = default;
Recordset::~Recordset() = default;

void Recordset::abre(SQLite::Database& banco, const QString& sql, const QVariantList& parametros)
{
    if (m_comando)
        throw SQLite::Exception("o objeto já está aberto", SQLITE_MISUSE);
    // The statement stays in a local until the first step succeeds. If preparing, binding or
    // stepping throws, m_comando stays empty and the object remains closed.
    auto comando = std::make_unique<SQLite::Statement>(banco, sql.toStdString());
    vinculaParametros(*comando, parametros);
    const bool temLinha = comando->executeStep();
    m_comando = std::move(comando);
    m_fim = !temLinha;
}

void Recordset::fecha()
{
    m_comando.reset();
    m_fim = true;
}

void Recordset::moveNext()
{
    if (eof())
        throw SQLite::Exception("não há linha atual", SQLITE_MISUSE);
    m_fim = !m_comando->executeStep();
}

int Recordset::colunas() const
{
    return m_comando ? m_comando->getColumnCount() : 0;
}

QString Recordset::nomeColuna(int i) const
{
    return QString::fromUtf8(m_comando->getColumnName(i));
}

// The search is linear and ignores case. When two columns share a name, the first one wins.
int Recordset::indice(const QString& nome) const
{
    for (int i = 0; i < colunas(); ++i)
        if (nomeColuna(i).compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Recordset::valor(int i) const
{
    if (eof())
        throw SQLite::Exception("não há linha atual", SQLITE_MISUSE);
    const SQLite::Column c = m_comando->getColumn(i);
    switch (c.getType()) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        // Integers come back as qint64 and reals as double. Text and blobs come back as a QString
        // read as UTF-8 using the stored byte count.
        return QVariant::fromValue<qint64>(c.getInt64());
    case SQLITE_FLOAT:
        return c.getDouble();
    default:
        return QString::fromUtf8(c.getText(), c.getBytes());
    }
}

QVariant Recordset::valor(const QString& coluna) const
{
    const int i = indice(coluna);
    if (i < 0)
        throw SQLite::Exception(("coluna inexistente: " + coluna).toStdString(), SQLITE_ERROR);
    return valor(i);
}
