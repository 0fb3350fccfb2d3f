/*
 * Reads a data row's columns by name over a shared Colunas table. Colunas resolves a name first by
 * exact match and then by lower case, and remembers recent lookups by the address of the name's
 * text. The typed readers all go through valor, which throws for an unknown column. numero,
 * inteiro and texto throw on Null, and inteiro builds on numero.
 */
#include "validation/LinhaDados.h"

#include "validation/ErroValidacao.h"

#include <cmath>
#include <limits>

namespace {

ErroValidacao nuloEm(const QString& coluna)
{
    return ErroValidacao(QStringLiteral("valor nulo em ") + coluna);
}

bool ehTexto(const QVariant& v)
{
    return v.typeId() == QMetaType::QString;
}

} // namespace

LinhaDados::Colunas::Colunas(const QStringList& nomes)
    : m_nomes(nomes)
{
    for (int i = 0; i < nomes.size(); ++i) {
        // Inserting the value already stored, when there is one, keeps the first index of a
        // repeated name. With the names {"Cod", "cod"}, the exact table holds Cod→0 and cod→1, and
        // the lower-case table keeps "cod"→0.
        m_exatos.insert(nomes[i], m_exatos.value(nomes[i], i));
        m_minusculos.insert(nomes[i].toLower(), m_minusculos.value(nomes[i].toLower(), i));
    }
}

int LinhaDados::Colunas::indice(const QString& nome) const
{
    // The slot is picked from the text's address, dropping the low four bits, modulo the 256
    // slots. Two names that share a slot simply overwrite each other.
    Lembrada& l = m_lembradas[(quintptr(nome.constData()) >> 4) % m_lembradas.size()];
    if (!l.nome.isNull() && l.nome.constData() == nome.constData() && l.nome.size() == nome.size())
        return l.indice;
    const int i = procura(nome);
    // A miss is remembered too, so an absent column keeps answering -1 without searching again.
    l = { nome, i };
    return i;
}

int LinhaDados::Colunas::procura(const QString& nome) const
{
    const auto i = m_exatos.constFind(nome);
    if (i != m_exatos.cend())
        return *i;
    return m_minusculos.value(nome.toLower(), -1);
}

int LinhaDados::Colunas::indiceObrigatorio(const QString& nome) const
{
    const int i = indice(nome);
    if (i < 0)
        throw ErroValidacao(QStringLiteral("coluna inexistente: ") + nome);
    return i;
}

LinhaDados::LinhaDados(std::shared_ptr<const Colunas> colunas, QVariantList valores)
    : m_colunas(std::move(colunas))
    , m_valores(std::move(valores))
{
}

const QVariant& LinhaDados::valor(const QString& coluna) const
{
    return m_valores.at(m_colunas->indiceObrigatorio(coluna));
}

double LinhaDados::numero(const QString& coluna) const
{
    const QVariant& v = valor(coluna);
    if (v.isNull())
        throw nuloEm(coluna);
    bool ok = true;
    // A text value is trimmed before conversion, so " 12.5 " reads as 12.5. Other types use
    // QVariant's own conversion.
    const double d = ehTexto(v) ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    if (!ok)
        throw ErroValidacao(QStringLiteral("valor não numérico em ") + coluna);
    return d;
}

int LinhaDados::inteiro(const QString& coluna) const
{
    // A whole number of 32 bits, rounded to even as the original conversion did.
    const double d = std::nearbyint(numero(coluna));
    // The test is written negated so that a NaN, which fails both comparisons, is also rejected.
    // Under the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()))
        throw ErroValidacao(QStringLiteral("código fora do intervalo em ") + coluna);
    return int(d);
}

QString LinhaDados::texto(const QString& coluna) const
{
    const QVariant& v = valor(coluna);
    if (v.isNull())
        throw nuloEm(coluna);
    return v.toString();
}

std::optional<int> LinhaDados::inteiroOuNulo(const QString& coluna) const
{
    // An unknown column still throws here, through valor.
    if (nulo(coluna))
        return std::nullopt;
    return inteiro(coluna);
}

bool LinhaDados::acimaDeZero(int indice) const
{
    // Reads by index with no name lookup, so the caller must pass an index in range.
    const QVariant& v = m_valores.at(indice);
    if (v.isNull())
        return false;
    // The database orders every text after every number.
    if (ehTexto(v))
        return true;
    return v.toDouble() > 0;
}
