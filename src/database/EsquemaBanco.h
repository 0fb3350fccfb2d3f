#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace SQLite {
class Database;
}

// Type codes of the fields the schema routines create.
namespace TipoCampo {
inline constexpr int Booleano = 1;
inline constexpr int Inteiro = 3;
inline constexpr int Longo = 4;
inline constexpr int Duplo = 7;
inline constexpr int Texto = 10;
} // namespace TipoCampo

// Attributes of a relation.
namespace AtributoRelacao {
inline constexpr int NaoImpoe = 2;
inline constexpr int AtualizaCascata = 256;
inline constexpr int ExcluiCascata = 4096;
} // namespace AtributoRelacao

// One field for CriaCampo, in the order the routine takes its arguments.
struct Campo {
    bool novaTabela = false;
    QString tabela;
    QString nome;
    int tipo = TipoCampo::Longo;
    bool autoIncremento = false;
    int tamanho = 0; // text only; 0 for none
    bool primario = false; // of the field's own index
    bool indiceProprio = false;
    bool unico = false;
    bool permiteVazio = false; // text only
    QVariant padrao; // invalid: no default
    bool obrigatorio = false;
};

// Names of the fields of the primary key CriaChavePrimaria makes; empty elements are skipped.
using CamposIndice = std::array<QString, 10>;

// Tables, fields, primary keys and relations made with SQLite DDL; a table is rebuilt where
// ALTER TABLE cannot do the change. A primary own index is the table's key, named after the
// field followed by "Index"; a table's key is named after the table followed by "Index"; a
// relation is a foreign key constraint of the foreign table (unless not enforced) plus an
// index of the relation's name over the foreign field.
namespace EsquemaBanco {

// Reports how far a piece of schema work got, as a percentage.
using Progresso = std::function<void(int valor)>;

// A connection for schema work: foreign keys off, so that a table can be rebuilt. Throws.
std::unique_ptr<SQLite::Database> abreParaEsquema(const QString& caminho);

// On a connection from abreParaEsquema, inside the caller's transaction. Throw SQLite::Exception.
// A field that exists already is left as it is (with the new-table flag too, when the table
// exists). A required field added to a table that holds rows stays optional: those rows have
// no value for it.
void CriaCampo(SQLite::Database& banco, const Campo& campo);
// False, touching nothing, when the table has a primary key already.
bool CriaChavePrimaria(SQLite::Database& banco, const QString& tabela, const CamposIndice& campos);
// False, touching nothing, when an object of the relation's name exists already. A relation
// that rows present break is refused (throws).
bool CriaRelacionamento(SQLite::Database& banco, const QString& tabelaPrimaria, const QString& campoPrimario,
    const QString& tabelaEstrangeira, const QString& campoEstrangeiro, int atributos,
    std::optional<int> sufixo = std::nullopt);

// The same on the file at the path, each in a transaction of its own. Nothing happens when
// the file is missing. CriaCampo passes every failure over; the other two return false and
// leave a failure pending in Banco::ErroPendente().
void CriaCampo(const QString& caminho, const Campo& campo);
bool CriaChavePrimaria(const QString& caminho, const QString& tabela, const CamposIndice& campos);
bool CriaRelacionamento(const QString& caminho, const QString& tabelaPrimaria, const QString& campoPrimario,
    const QString& tabelaEstrangeira, const QString& campoEstrangeiro, int atributos,
    std::optional<int> sufixo = std::nullopt);

// What the file holds; names compare without regard to case.
bool existeTabela(SQLite::Database& banco, const QString& tabela);
bool existeCampo(SQLite::Database& banco, const QString& tabela, const QString& campo);
QStringList chavePrimaria(SQLite::Database& banco, const QString& tabela);
bool temRelacao(SQLite::Database& banco, const QString& tabelaPrimaria, const QString& campoPrimario,
    const QString& tabelaEstrangeira, const QString& campoEstrangeiro);

} // namespace EsquemaBanco
