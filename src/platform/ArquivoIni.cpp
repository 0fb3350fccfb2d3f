#include "platform/ArquivoIni.h"

#include "platform/Windows1252.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

namespace {

const QString FimPadrao = QStringLiteral("\r\n");

// One line of the file with the line end it had ("\r\n", "\n", or none on a last line), so that
// the lines a write does not touch go back exactly as they were.
struct Linha {
    QString texto;
    QString fim = FimPadrao;
};

QList<Linha> leLinhas(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString texto = Windows1252::decodifica(f.readAll());
    QList<Linha> linhas;
    qsizetype inicio = 0;
    while (inicio < texto.size()) {
        const qsizetype lf = texto.indexOf(u'\n', inicio);
        if (lf < 0) {
            linhas.append({ texto.mid(inicio), QString() });
            break;
        }
        const bool crlf = lf > inicio && texto[lf - 1] == u'\r';
        const qsizetype fimTexto = crlf ? lf - 1 : lf;
        linhas.append({ texto.mid(inicio, fimTexto - inicio), crlf ? FimPadrao : QStringLiteral("\n") });
        inicio = lf + 1;
    }
    return linhas;
}

// Section name of a "[name]" line, or nothing.
std::optional<QString> nomeSecao(const QString& linha)
{
    const QString t = linha.trimmed();
    if (t.startsWith(u'[')) {
        const int fim = t.indexOf(u']');
        if (fim > 0)
            return t.mid(1, fim - 1).trimmed();
    }
    return std::nullopt;
}

// Key of a "key=value" line, or nothing for comments and other lines.
std::optional<QString> nomeChave(const QString& linha)
{
    const QString t = linha.trimmed();
    if (t.isEmpty() || t.startsWith(u';'))
        return std::nullopt;
    const int igual = linha.indexOf(u'=');
    if (igual < 0)
        return std::nullopt;
    return linha.left(igual).trimmed();
}

bool mesmoNome(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// [inicio, fim) of the lines after the section's heading; inicio -1 when absent.
std::pair<int, int> faixaSecao(const QList<Linha>& linhas, const QString& secao)
{
    int inicio = -1;
    for (int i = 0; i < linhas.size(); ++i) {
        const auto nome = nomeSecao(linhas[i].texto);
        if (!nome)
            continue;
        if (inicio >= 0)
            return { inicio, i };
        if (mesmoNome(*nome, secao.trimmed()))
            inicio = i + 1;
    }
    return { inicio, static_cast<int>(linhas.size()) };
}

// Line of the key within [inicio, fim), or -1.
int linhaChave(const QList<Linha>& linhas, int inicio, int fim, const QString& chave)
{
    for (int i = inicio; i < fim; ++i) {
        const auto nome = nomeChave(linhas[i].texto);
        if (nome && mesmoNome(*nome, chave.trimmed()))
            return i;
    }
    return -1;
}

void insere(QList<Linha>& linhas, int posicao, const QString& texto)
{
    // The line before a new one needs an end of its own.
    if (posicao > 0 && linhas[posicao - 1].fim.isEmpty())
        linhas[posicao - 1].fim = FimPadrao;
    linhas.insert(posicao, { texto });
}

} // namespace

namespace ArquivoIni {

QString le(const QString& arquivo, const QString& secao, const QString& chave)
{
    const QList<Linha> linhas = leLinhas(arquivo);
    const auto [inicio, fim] = faixaSecao(linhas, secao);
    if (inicio < 0)
        return {};
    const int i = linhaChave(linhas, inicio, fim, chave);
    if (i < 0)
        return {};
    const QString& texto = linhas[i].texto;
    return texto.mid(texto.indexOf(u'=') + 1).trimmed();
}

bool grava(const QString& arquivo, const QString& secao, const QString& chave, const std::optional<QString>& valor)
{
    // A line break in the value would read back as other lines.
    if (valor && (valor->contains(u'\r') || valor->contains(u'\n')))
        return false;
    QList<Linha> linhas = leLinhas(arquivo);
    const auto [inicio, fim] = faixaSecao(linhas, secao);
    const QString linhaNova = chave.trimmed() + u'=' + valor.value_or(QString());
    if (inicio < 0) {
        if (!valor)
            return true;
        insere(linhas, int(linhas.size()), u'[' + secao.trimmed() + u']');
        insere(linhas, int(linhas.size()), linhaNova);
    } else if (const int achada = linhaChave(linhas, inicio, fim, chave); achada >= 0) {
        if (valor)
            linhas[achada].texto = linhaNova;
        else
            linhas.removeAt(achada);
    } else if (valor) {
        // After the section's last key, before any blank lines that separate it from the next.
        int pos = fim;
        while (pos > inicio && linhas[pos - 1].texto.trimmed().isEmpty())
            --pos;
        insere(linhas, pos, linhaNova);
    } else {
        return true;
    }
    QString texto;
    for (const Linha& l : std::as_const(linhas))
        texto += l.texto + l.fim;
    QByteArray bytes;
    if (!Windows1252::codifica(texto, bytes))
        return false;
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(bytes);
    return f.commit();
}

} // namespace ArquivoIni
