/*
 * Changes a SQLite schema in place by adding a field, a primary key or a foreign-key relation to a
 * table. ALTER TABLE cannot add a key or a required field without a default. For those, the
 * table's CREATE TABLE text is read with DefinicaoTabela, the new element is added, and the table
 * is rebuilt through a temporary copy. The functions taking a connection throw SQLite::Exception.
 * The overloads taking a path run them in one transaction on a connection with foreign keys off
 * and return false on failure; all but CriaCampo note the error in Banco::ErroPendente.
 */
#include "database/EsquemaBanco.h"

#include "database/Banco.h"
#include "database/DefinicaoTabela.h"

#include <QFileInfo>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

namespace EsquemaBanco {
namespace {

[[noreturn]] void falha(const QString& texto, int codigo = SQLITE_ERROR)
{
    // Every failure here is a SQLite::Exception, so callers catch one type and notaErro keeps its
    // code.
    throw SQLite::Exception(texto.toStdString(), codigo);
}

QString sqlTabela(SQLite::Database& banco, const QString& tabela)
{
    // The match ignores case, so linha_planilha finds Linha_Planilha; a missing table throws
    // instead of returning empty text.
    const QVariant sql = Banco::escalar(banco,
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), { tabela });
    if (!sql.isValid())
        falha(QStringLiteral("A tabela %1 não existe.").arg(tabela));
    return sql.toString();
}

// The table's name as stored.
QString nomeTabela(SQLite::Database& banco, const QString& tabela)
{
    // Gives the empty text when no table matches; the callers here reach it only after the table's
    // existence was already required.
    return Banco::escalar(banco,
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), { tabela })
        .toString();
}

bool existeObjeto(SQLite::Database& banco, const QString& nome)
{
    // Matches any kind of object, indexes included, which is how an existing ...Relation index is
    // found.
    return Banco::escalar(banco, QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE"), { nome })
        .isValid();
}

bool temLinhas(SQLite::Database& banco, const QString& tabela)
{
    // The table name is quoted into the text, not bound, because a table name cannot be a
    // parameter; at most one row is read.
    return Banco::escalar(banco, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(identificador(tabela))).isValid();
}

QStringList nomesColunas(SQLite::Database& banco, const QString& tabela)
{
    Recordset r;
    // ORDER BY cid keeps the declaration order, so reconstroi copies the columns in the old
    // table's order.
    r.abre(banco, QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), { tabela });
    QStringList nomes;
    for (; !r.eof(); r.moveNext())
        nomes << r.texto(QStringLiteral("name"));
    return nomes;
}

// True when the field alone is the table's key or has a unique index of its own.
bool chaveUnica(SQLite::Database& banco, const QString& tabela, const QString& campo)
{
    const QStringList pk = chavePrimaria(banco, tabela);
    // A composite key does not count, even when it includes this field.
    if (pk.size() == 1 && pk.first().compare(campo, Qt::CaseInsensitive) == 0)
        return true;
    // The index must be unique, have exactly one column, and that column must be the field; a
    // unique index over (a, b) does not make a unique.
    return Banco::escalar(banco,
        QStringLiteral("SELECT 1 FROM pragma_index_list(?1) AS L WHERE L.\"unique\" = 1 "
                       "AND (SELECT count(*) FROM pragma_index_info(L.name)) = 1 "
                       "AND (SELECT name FROM pragma_index_info(L.name)) = ?2 COLLATE NOCASE"),
        { tabela, campo })
        .isValid();
}

QString literal(const QVariant& valor)
{
    // Numbers and booleans go in bare; everything else becomes quoted text with inner quotes
    // doubled, so it's becomes 'it''s'. The text is spliced into the DDL because a DEFAULT cannot
    // take a bound parameter.
    switch (valor.typeId()) {
    case QMetaType::Bool:
        return valor.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return valor.toString();
    default: {
        QString t = valor.toString();
        t.replace(u'\'', QStringLiteral("''"));
        return u'\'' + t + u'\'';
    }
    }
}

QString tipoSql(int tipo)
{
    // Booleans map to INTEGER, matching the 1 and 0 that literal() writes for them.
    switch (tipo) {
    case TipoCampo::Booleano:
    case TipoCampo::Inteiro:
    case TipoCampo::Longo:
        return QStringLiteral("INTEGER");
    case TipoCampo::Duplo:
        return QStringLiteral("REAL");
    case TipoCampo::Texto:
        return QStringLiteral("TEXT");
    }
    // Any other type value throws, so the function never falls off its end.
    falha(QStringLiteral("Tipo de campo desconhecido: %1").arg(tipo));
}

QString definicaoColuna(const Campo& c, bool obrigatorio)
{
    // A field is the table's key only when it has its own index and is marked primary.
    const bool chave = c.indiceProprio && c.primario;
    // AUTOINCREMENT is allowed only on an INTEGER PRIMARY KEY, SQLite's own rule; a Longo or
    // Booleano key passes because it also maps to INTEGER.
    if (c.autoIncremento && !(chave && tipoSql(c.tipo) == QStringLiteral("INTEGER")))
        falha(QStringLiteral("Só a chave inteira da tabela é numerada pelo banco: %1").arg(c.nome));
    QString d = identificador(c.nome) + u' ' + tipoSql(c.tipo);
    if (chave) {
        // The key constraint takes the field's name plus Index, so Codigo gives CodigoIndex.
        d += QStringLiteral(" CONSTRAINT %1 PRIMARY KEY").arg(identificador(c.nome + QStringLiteral("Index")));
        if (c.autoIncremento)
            d += QStringLiteral(" AUTOINCREMENT");
    }
    if (obrigatorio)
        d += QStringLiteral(" NOT NULL");
    if (c.padrao.isValid())
        d += QStringLiteral(" DEFAULT ") + literal(c.padrao);
    // Length limits on text become CHECK constraints. Tamanho 20 with empty not allowed checks
    // length between 1 and 20; tamanho 0 sets no length limit, only the non-empty check when empty
    // is not allowed.
    if (c.tipo == TipoCampo::Texto) {
        const QString n = identificador(c.nome);
        if (c.tamanho > 0 && !c.permiteVazio)
            d += QStringLiteral(" CHECK (length(%1) BETWEEN 1 AND %2)").arg(n).arg(c.tamanho);
        else if (c.tamanho > 0)
            d += QStringLiteral(" CHECK (length(%1) <= %2)").arg(n).arg(c.tamanho);
        else if (!c.permiteVazio)
            d += QStringLiteral(" CHECK (%1 <> '')").arg(n);
    }
    return d;
}

// Writes the table again from the new definition and copies its rows, keeping its indexes
// and its numbering; then checks its relations, which the rebuild may have added.
void reconstroi(SQLite::Database& banco, const QString& tabela, const DefinicaoTabela& nova)
{
    // The stored spelling is used, so the renamed copy ends with exactly the old name.
    const QString nome = nomeTabela(banco, tabela);
    const QString temporaria = nome + QStringLiteral("_reconstrucao");

    // Indexes and triggers are saved first because DROP TABLE removes them; automatic indexes have
    // NULL sql and come back from the new definition itself.
    QStringList extras;
    {
        Recordset r;
        r.abre(banco,
            QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = ? AND type IN ('index', 'trigger') "
                           "AND sql IS NOT NULL"),
            { nome });
        for (; !r.eof(); r.moveNext())
            extras << r.texto(QStringLiteral("sql"));
    }
    // The AUTOINCREMENT counter is saved because dropping the table deletes its sqlite_sequence
    // row; sqlite_sequence exists only once some table uses AUTOINCREMENT.
    QVariant sequencia;
    if (existeTabela(banco, QStringLiteral("sqlite_sequence")))
        sequencia = Banco::escalar(banco, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), { nome });

    // Only the old table's columns are copied, so a column added to the new definition gets its
    // default or NULL in every copied row.
    QStringList colunas;
    for (const QString& c : nomesColunas(banco, nome))
        colunas << identificador(c);
    const QString lista = colunas.join(QStringLiteral(", "));

    // The new table is created under a temporary name and filled before the old one is dropped; a
    // throw at any step leaves the caller's transaction to undo all of them.
    Banco::executa(banco, nova.texto(temporaria));
    Banco::executa(banco,
        QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
            .arg(identificador(temporaria), lista, identificador(nome)));
    Banco::executa(banco, QStringLiteral("DROP TABLE %1").arg(identificador(nome)));
    Banco::executa(
        banco, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(identificador(temporaria), identificador(nome)));
    // The saved index and trigger texts are run again as written; they name the table, which
    // exists again under that name.
    for (const QString& sql : std::as_const(extras))
        Banco::executa(banco, sql);
    // max keeps the higher of the saved counter and any counter set while copying rows, so new ids
    // never fall below earlier ones; with no row for the table, nothing changes.
    if (sequencia.isValid())
        Banco::executa(
            banco, QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"), { sequencia, nome });

    // The copy can add a constraint that existing rows break while enforcement is off on schema
    // connections, so the check is explicit: one row without its related row fails the whole
    // change.
    if (Banco::escalar(banco, QStringLiteral("SELECT 1 FROM pragma_foreign_key_check(?)"), { nome }).isValid())
        falha(QStringLiteral("Há linhas em %1 sem a linha relacionada.").arg(nome), SQLITE_CONSTRAINT_FOREIGNKEY);
}

DefinicaoTabela definicao(SQLite::Database& banco, const QString& tabela)
{
    DefinicaoTabela d = DefinicaoTabela::le(sqlTabela(banco, tabela));
    // No columns means the text could not be read, so a rebuild never starts from an empty
    // definition.
    if (d.colunas.isEmpty())
        falha(QStringLiteral("Não foi possível ler a definição da tabela %1.").arg(tabela));
    return d;
}

// Runs the work on its own connection and transaction.
template <typename F> auto noArquivo(const QString& caminho, F&& trabalho)
{
    // Leaving by an exception destroys the transaction before the connection, rolling back so the
    // file is unchanged.
    auto banco = abreParaEsquema(caminho);
    SQLite::Transaction transacao(*banco);
    auto resultado = trabalho(*banco);
    transacao.commit();
    return resultado;
}

void notaErro(const std::exception& e)
{
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&e);
    // A non-SQLite exception, or a code of 0 or less, is noted as SQLITE_ERROR.
    const int codigo = sqlite && sqlite->getErrorCode() > 0 ? sqlite->getErrorCode() : SQLITE_ERROR;
    Banco::ErroPendente() = { codigo, QString::fromUtf8(e.what()) };
}

} // namespace

std::unique_ptr<SQLite::Database> abreParaEsquema(const QString& caminho)
{
    auto banco = Banco::abre(caminho);
    banco->exec("PRAGMA foreign_keys = OFF");
    return banco;
}

bool existeTabela(SQLite::Database& banco, const QString& tabela)
{
    return Banco::escalar(banco,
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), { tabela })
        .isValid();
}

bool existeCampo(SQLite::Database& banco, const QString& tabela, const QString& campo)
{
    return Banco::escalar(
        banco, QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"), { tabela, campo })
        .isValid();
}

QStringList chavePrimaria(SQLite::Database& banco, const QString& tabela)
{
    Recordset r;
    // pk holds each column's position in the key, so a composite key comes back in key order; an
    // empty list means no declared key.
    r.abre(banco, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"), { tabela });
    QStringList campos;
    for (; !r.eof(); r.moveNext())
        campos << r.texto(QStringLiteral("name"));
    return campos;
}

bool temRelacao(SQLite::Database& banco, const QString& tabelaPrimaria, const QString& campoPrimario,
    const QString& tabelaEstrangeira, const QString& campoEstrangeiro)
{
    // A relation written without the referenced column (to IS NULL) points at the key and is
    // accepted for any campoPrimario.
    return Banco::escalar(banco,
        QStringLiteral("SELECT 1 FROM pragma_foreign_key_list(?) WHERE \"table\" = ? COLLATE NOCASE "
                       "AND \"from\" = ? COLLATE NOCASE AND (\"to\" = ? COLLATE NOCASE OR \"to\" IS NULL)"),
        { tabelaEstrangeira, tabelaPrimaria, campoEstrangeiro, campoPrimario })
        .isValid();
}

void CriaCampo(SQLite::Database& banco, const Campo& campo)
{
    const bool chave = campo.indiceProprio && campo.primario;
    // A missing table is created with this field as its only column, but only when novaTabela
    // allows it.
    if (!existeTabela(banco, campo.tabela)) {
        if (!campo.novaTabela)
            falha(QStringLiteral("A tabela %1 não existe.").arg(campo.tabela));
        Banco::executa(banco,
            QStringLiteral("CREATE TABLE %1 (%2)")
                .arg(identificador(campo.tabela), definicaoColuna(campo, campo.obrigatorio)));
    } else if (existeCampo(banco, campo.tabela, campo.nome)) {
        // An existing field is left as it is, constraints included, and no index is added for it.
        return;
    } else {
        const bool comLinhas = temLinhas(banco, campo.tabela);
        // Rows present have no value for a new field; without a default it cannot be required.
        const bool obrigatorio = campo.obrigatorio && (campo.padrao.isValid() || !comLinhas);
        // A key, or a required field with no default, cannot go in by ADD COLUMN. For example, a
        // required field with no default is added NOT NULL by a rebuild on an empty table, but on
        // a table with rows it loses NOT NULL and takes the ADD COLUMN path.
        if (chave || (obrigatorio && !campo.padrao.isValid())) {
            // A table has only one primary key, so a second one is refused before any rebuild
            // starts.
            if (chave && !chavePrimaria(banco, campo.tabela).isEmpty())
                falha(QStringLiteral("A tabela %1 já tem chave primária.").arg(campo.tabela));
            DefinicaoTabela d = definicao(banco, campo.tabela);
            d.colunas << definicaoColuna(campo, obrigatorio);
            reconstroi(banco, campo.tabela, d);
        } else {
            Banco::executa(banco,
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                    .arg(identificador(campo.tabela), definicaoColuna(campo, obrigatorio)));
        }
    }
    // Non-key fields with indiceProprio get an index named after the field plus Index, UNIQUE when
    // unico is set; a key field needs none because its key is indexed.
    if (campo.indiceProprio && !chave)
        Banco::executa(banco,
            QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                .arg(campo.unico ? QStringLiteral("UNIQUE ") : QString(),
                    identificador(campo.nome + QStringLiteral("Index")), identificador(campo.tabela),
                    identificador(campo.nome)));
}

bool CriaChavePrimaria(SQLite::Database& banco, const QString& tabela, const CamposIndice& campos)
{
    // A table that already has a key is left unchanged and gives false, so a repeated call does
    // nothing.
    if (!chavePrimaria(banco, tabela).isEmpty())
        return false;
    QStringList nomes;
    for (const QString& c : campos) {
        // Blank names are skipped; a list of only blanks fails below.
        if (c.isEmpty())
            continue;
        if (!existeCampo(banco, tabela, c))
            falha(QStringLiteral("O campo %1 não existe em %2.").arg(c, tabela));
        nomes << identificador(c);
    }
    if (nomes.isEmpty())
        falha(QStringLiteral("A chave de %1 não tem campos.").arg(tabela));
    DefinicaoTabela d = definicao(banco, tabela);
    // The constraint takes the table's stored name plus Index.
    d.restricoes << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)")
                        .arg(identificador(nomeTabela(banco, tabela) + QStringLiteral("Index")),
                            nomes.join(QStringLiteral(", ")));
    reconstroi(banco, tabela, d);
    return true;
}

bool CriaRelacionamento(SQLite::Database& banco, const QString& tabelaPrimaria, const QString& campoPrimario,
    const QString& tabelaEstrangeira, const QString& campoEstrangeiro, int atributos, std::optional<int> sufixo)
{
    // The name is also the presence test: campoPrimario Codigo with sufixo 2 gives
    // Codigo2Relation, and any object of that name makes the call return false with nothing
    // changed.
    const QString nome = campoPrimario + (sufixo ? QString::number(*sufixo) : QString()) + QStringLiteral("Relation");
    if (existeObjeto(banco, nome))
        return false;
    if (!existeCampo(banco, tabelaEstrangeira, campoEstrangeiro))
        falha(QStringLiteral("O campo %1 não existe em %2.").arg(campoEstrangeiro, tabelaEstrangeira));
    // SQLite needs the referenced column to be the key or to have a unique index, or the foreign
    // key fails when used.
    if (!chaveUnica(banco, tabelaPrimaria, campoPrimario))
        falha(QStringLiteral("%1.%2 não é chave única.").arg(tabelaPrimaria, campoPrimario));

    // With NaoImpoe no constraint is written; only the index below is made, and it still marks the
    // relation as present.
    if (!(atributos & AtributoRelacao::NaoImpoe)) {
        QString restricao = QStringLiteral("CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3 (%4)")
                                .arg(identificador(nome), identificador(campoEstrangeiro),
                                    identificador(nomeTabela(banco, tabelaPrimaria)), identificador(campoPrimario));
        if (atributos & AtributoRelacao::AtualizaCascata)
            restricao += QStringLiteral(" ON UPDATE CASCADE");
        if (atributos & AtributoRelacao::ExcluiCascata)
            restricao += QStringLiteral(" ON DELETE CASCADE");
        DefinicaoTabela d = definicao(banco, tabelaEstrangeira);
        d.restricoes << restricao;
        reconstroi(banco, tabelaEstrangeira, d);
    }
    // The index on the referring field carries the relation's name, which is what existeObjeto
    // finds on the next call.
    Banco::executa(banco,
        QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
            .arg(identificador(nome), identificador(nomeTabela(banco, tabelaEstrangeira)),
                identificador(campoEstrangeiro)));
    return true;
}

void CriaCampo(const QString& caminho, const Campo& campo)
{
    // A missing file does nothing and notes no error.
    if (!QFileInfo::exists(caminho))
        return;
    try {
        noArquivo(caminho, [&](SQLite::Database& b) {
            CriaCampo(b, campo);
            return true;
        });
    } catch (const std::exception&) {
        // Reports nothing: the field is simply not there.
    }
}

bool CriaChavePrimaria(const QString& caminho, const QString& tabela, const CamposIndice& campos)
{
    if (!QFileInfo::exists(caminho))
        return false;
    try {
        return noArquivo(caminho, [&](SQLite::Database& b) { return CriaChavePrimaria(b, tabela, campos); });
    } catch (const std::exception& e) {
        // Unlike CriaCampo, a failure here is noted as the pending error before false is returned.
        notaErro(e);
        return false;
    }
}

bool CriaRelacionamento(const QString& caminho, const QString& tabelaPrimaria, const QString& campoPrimario,
    const QString& tabelaEstrangeira, const QString& campoEstrangeiro, int atributos, std::optional<int> sufixo)
{
    if (!QFileInfo::exists(caminho))
        return false;
    try {
        return noArquivo(caminho, [&](SQLite::Database& b) {
            return CriaRelacionamento(
                b, tabelaPrimaria, campoPrimario, tabelaEstrangeira, campoEstrangeiro, atributos, sufixo);
        });
    } catch (const std::exception& e) {
        notaErro(e);
        return false;
    }
}

} // namespace EsquemaBanco
