/*
 * Splits a CREATE TABLE text into its top-level elements, scanning from the first opening
 * parenthesis, and writes the table back from those parts under any name. The scan keeps quoted
 * text, bracketed names and nested parentheses whole and drops comments. It sorts each element
 * into columns or constraints by its first keyword. texto() lists columns before constraints, the
 * order SQLite's syntax needs.
 */
#include "database/DefinicaoTabela.h"

#include <QRegularExpression>

namespace {

bool ehRestricao(const QString& elemento)
{
    // Anchored at the element's start with a word boundary, so a column such as UniqueCode is not
    // taken for a UNIQUE constraint.
    static const QRegularExpression inicio(
        QStringLiteral("^(CONSTRAINT|PRIMARY\\s+KEY|FOREIGN\\s+KEY|UNIQUE|CHECK)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return inicio.match(elemento).hasMatch();
}

QChar fechamento(QChar abertura)
{
    // A bracket closes with ']'; every other quote closes with itself.
    return abertura == u'[' ? QChar(u']') : abertura;
}

} // namespace

DefinicaoTabela DefinicaoTabela::le(const QString& sql)
{
    DefinicaoTabela d;
    const qsizetype abre = sql.indexOf(u'(');
    if (abre < 0)
        return d;

    QStringList elementos;
    QString atual;
    int nivel = 0;
    QChar aspa;
    for (qsizetype i = abre + 1; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        // Inside quotes, every character is copied as it is, commas and parentheses included, so
        // DEFAULT 'a,b' stays one element.
        if (!aspa.isNull()) {
            atual += c;
            if (c == fechamento(aspa)) {
                // A doubled quote stays inside the quoted text.
                if (aspa != u'[' && i + 1 < sql.size() && sql.at(i + 1) == c)
                    atual += sql.at(++i);
                else
                    aspa = QChar();
            }
            continue;
        }
        if (c == u'-' && sql.mid(i, 2) == QStringLiteral("--")) {
            const qsizetype fim = sql.indexOf(u'\n', i);
            // i lands on the newline or the end, and the loop's ++i steps past it, so the comment
            // adds nothing to the element.
            i = fim < 0 ? sql.size() : fim;
            continue;
        }
        if (c == u'/' && sql.mid(i, 2) == QStringLiteral("/*")) {
            const qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = fim < 0 ? sql.size() : fim + 1;
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            aspa = c;
        } else if (c == u'(') {
            ++nivel;
        } else if (c == u')') {
            if (nivel == 0) {
                elementos << atual.trimmed();
                // The tail keeps one leading space, so texto() can append it straight after ')',
                // giving ") STRICT".
                d.cauda = sql.mid(i + 1).trimmed();
                if (!d.cauda.isEmpty())
                    d.cauda.prepend(u' ');
                for (const QString& e : std::as_const(elementos))
                    (ehRestricao(e) ? d.restricoes : d.colunas) << e;
                return d;
            }
            --nivel;
        } else if (c == u',' && nivel == 0) {
            elementos << atual.trimmed();
            atual.clear();
            continue;
        }
        atual += c;
    }
    // Running out of text before the matching ')' yields empty parts, the same as text with no
    // '('.
    return {};
}

QString DefinicaoTabela::texto(const QString& tabela) const
{
    // Example: table a, columns x INTEGER and y TEXT, and tail " STRICT" give CREATE TABLE "a" ( x
    // INTEGER, y TEXT ) STRICT, with each element on its own indented line.
    return QStringLiteral("CREATE TABLE %1 (\n    %2\n)%3")
        .arg(identificador(tabela), (colunas + restricoes).join(QStringLiteral(",\n    ")), cauda);
}

QString identificador(const QString& nome)
{
    QString n = nome;
    // Inner double quotes are doubled, so a"b becomes "a""b".
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}
