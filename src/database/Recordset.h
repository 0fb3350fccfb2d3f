#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

// A forward-only, read-only walk over a query's rows, in the original record set's shape:
// after opening it stands on the first row (or at its end), moveNext steps on.
// Columns are found by name without regard to case, as the original engine did.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Throws SQLite::Exception on failure; opening an open record set is a failure too.
    void abre(SQLite::Database& banco, const QString& sql, const QVariantList& parametros = {});
    void fecha();
    bool aberto() const { return m_comando != nullptr; }

    bool eof() const { return !m_comando || m_fim; }
    void moveNext();

    int colunas() const;
    QString nomeColuna(int i) const;
    bool temColuna(const QString& nome) const { return indice(nome) >= 0; }

    // Null reads as an invalid QVariant.
    QVariant valor(const QString& coluna) const;
    QVariant valor(int i) const;
    bool nulo(const QString& coluna) const { return valor(coluna).isNull(); }
    QString texto(const QString& coluna) const { return valor(coluna).toString(); }
    qint64 inteiro(const QString& coluna) const { return valor(coluna).toLongLong(); }
    double real(const QString& coluna) const { return valor(coluna).toDouble(); }

private:
    int indice(const QString& nome) const;

    std::unique_ptr<SQLite::Statement> m_comando;
    bool m_fim = true;
};

// Binds the values in order: null (invalid or null QVariant), whole numbers, doubles, texts.
void vinculaParametros(SQLite::Statement& comando, const QVariantList& parametros);
