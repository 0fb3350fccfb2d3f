#include "platform/ArquivoIni.h"

#include "platform/Windows1252.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

namespace {

QStringList leLinhas(const QString& arquivo, bool* existe = nullptr)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        if (existe)
            *existe = false;
        return {};
    }
    if (existe)
        *existe = true;
    QString texto = Windows1252::decodifica(f.readAll());
    QStringList linhas = texto.split(QRegularExpression(QStringLiteral("\r\n|\n")));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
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
std::pair<int, int> faixaSecao(const QStringList& linhas, const QString& secao)
{
    int inicio = -1;
    for (int i = 0; i < linhas.size(); ++i) {
        const auto nome = nomeSecao(linhas[i]);
        if (!nome)
            continue;
        if (inicio >= 0)
            return { inicio, i };
        if (mesmoNome(*nome, secao.trimmed()))
            inicio = i + 1;
    }
    return { inicio, static_cast<int>(linhas.size()) };
}

} // namespace

namespace ArquivoIni {

QString le(const QString& arquivo, const QString& secao, const QString& chave)
{
    const QStringList linhas = leLinhas(arquivo);
    const auto [inicio, fim] = faixaSecao(linhas, secao);
    if (inicio < 0)
        return {};
    for (int i = inicio; i < fim; ++i) {
        const auto nome = nomeChave(linhas[i]);
        if (nome && mesmoNome(*nome, chave.trimmed()))
            return linhas[i].mid(linhas[i].indexOf(u'=') + 1).trimmed();
    }
    return {};
}

bool grava(const QString& arquivo, const QString& secao, const QString& chave, const std::optional<QString>& valor)
{
    QStringList linhas = leLinhas(arquivo);
    auto [inicio, fim] = faixaSecao(linhas, secao);
    const QString linhaNova = chave.trimmed() + u'=' + valor.value_or(QString());
    if (inicio < 0) {
        if (!valor)
            return true;
        linhas << u'[' + secao.trimmed() + u']' << linhaNova;
    } else {
        int achada = -1;
        for (int i = inicio; i < fim; ++i) {
            const auto nome = nomeChave(linhas[i]);
            if (nome && mesmoNome(*nome, chave.trimmed())) {
                achada = i;
                break;
            }
        }
        if (achada >= 0) {
            if (valor)
                linhas[achada] = linhaNova;
            else
                linhas.removeAt(achada);
        } else if (valor) {
            // After the section's last key, before any blank lines that separate it from the next.
            int pos = fim;
            while (pos > inicio && linhas[pos - 1].trimmed().isEmpty())
                --pos;
            linhas.insert(pos, linhaNova);
        } else {
            return true;
        }
    }
    QByteArray bytes;
    if (!Windows1252::codifica(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), bytes))
        return false;
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(bytes);
    return f.commit();
}

} // namespace ArquivoIni
