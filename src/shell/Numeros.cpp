/*
 * Converts between numbers and texts in the Brazilian style (dots between thousands, comma before
 * decimals), and between month/year texts and whole-number codes. LeNumero is the one parser: the
 * text overloads of FormataDecimal and FormataInteiro go through it, return an empty text for
 * blank input and throw std::invalid_argument for text it refuses. All output uses one
 * Portuguese-Brazil locale.
 */
#include "shell/Numeros.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

namespace {

const QLocale& localeBrasil()
{
    static const QLocale l = [] {
        QLocale pt(QLocale::Portuguese, QLocale::Brazil);
        // With grouping off, 1234.5 comes out as "1234,50", not "1.234,50".
        pt.setNumberOptions(QLocale::OmitGroupSeparator);
        return pt;
    }();
    return l;
}

// A typed text in a number format; blank gives an empty text.
template <typename Formato> QString formataTexto(const QString& texto, Formato formata)
{
    if (texto.trimmed().isEmpty())
        return QString();
    const auto v = LeNumero(texto);
    if (!v)
        throw std::invalid_argument("valor não numérico: " + texto.toStdString());
    return formata(*v);
}

} // namespace

std::optional<double> LeNumero(const QString& texto)
{
    // Groups of three after a first group of one to three digits (no leading zero), or plain digits.
    static const QRegularExpression numero(
        QStringLiteral("^([+-]?)((?:[1-9]\\d{0,2}(?:\\.\\d{3})+)|\\d*)(?:,(\\d*))?$"));
    const QString t = texto.trimmed();
    const auto m = numero.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    QString inteira = m.captured(2);
    const QString decimais = m.captured(3);
    if (inteira.isEmpty() && decimais.isEmpty())
        return std::nullopt;
    inteira.remove(u'.');
    const QString c = m.captured(1) + (inteira.isEmpty() ? QStringLiteral("0") : inteira)
        + (decimais.isEmpty() ? QString() : u'.' + decimais);
    bool ok = false;
    // The rebuilt text, such as "-1234.5", is read in the C locale whatever the system locale is;
    // results that are not finite are refused.
    const double v = QLocale::c().toDouble(c, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString FormataDecimal(double valor)
{
    // A value that rounds to zero is shown without a sign.
    if (std::abs(valor) < 0.005)
        valor = 0.0;
    return localeBrasil().toString(valor, 'f', 2);
}

QString FormataDecimal(const QString& texto)
{
    return formataTexto(texto, [](double v) { return FormataDecimal(v); });
}

QString FormataInteiro(double valor)
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    double inteiro = std::round(valor);
    // -0.0 compares equal to 0.0, so this assignment drops the sign.
    if (inteiro == 0.0)
        inteiro = 0.0; // not "-0"
    return localeBrasil().toString(inteiro, 'f', 0);
}

QString FormataInteiro(const QString& texto)
{
    return formataTexto(texto, [](double v) { return FormataInteiro(v); });
}

QString TrocaVirgulaPorPonto(const QString& texto)
{
    QString t = texto;
    return t.replace(u',', u'.');
}

int CodigoMesAno(const QString& mesAno)
{
    QString digitos = mesAno;
    // "03/2024" becomes 32024, since the month loses its leading zero; that is why FormataMesAno
    // handles five digits.
    digitos.remove(u'/');
    return digitos.toInt();
}

QString FormataMesAno(const QString& codigo)
{
    if (codigo.contains(u'/'))
        return codigo;
    // 32024 becomes "03/2024"; six digits such as 122024 become "12/2024".
    if (codigo.size() == 5)
        return u'0' + codigo.left(1) + u'/' + codigo.right(4);
    return codigo.left(2) + u'/' + codigo.right(4);
}

QString FormataMesAno(int codigo)
{
    return FormataMesAno(QString::number(codigo));
}

bool MesAnoValido(const QString& texto)
{
    // Anchored to the whole text: "$" alone also matches before a final line feed.
    static const QRegularExpression forma(QRegularExpression::anchoredPattern(QStringLiteral("(\\d{2})/(\\d{4})")));
    const auto m = forma.match(texto);
    // QDate rejects month 00 or 13.
    return m.hasMatch() && QDate(m.captured(2).toInt(), m.captured(1).toInt(), 1).isValid();
}

std::optional<QString> MesAnoDigitado(const QString& textoCaixa)
{
    QString digitos = textoCaixa;
    digitos.remove(u'/');
    // Trailing underscores are blank places of the input mask, dropped before the digits are
    // counted.
    while (digitos.endsWith(u'_'))
        digitos.chop(1);
    static const QRegularExpression soDigitos(QRegularExpression::anchoredPattern(QStringLiteral("\\d{4,6}")));
    if (!soDigitos.match(digitos).hasMatch())
        return std::nullopt;
    const int mes = digitos.left(2).toInt();
    int ano = 0;
    if (digitos.size() == 4) {
        ano = digitos.right(2).toInt();
        // Two-digit years below 30 fall in the 2000s: "0329" gives "03/2029", and "0330" gives
        // "03/1930".
        ano += ano < 30 ? 2000 : 1900;
    } else {
        ano = digitos.right(4).toInt();
    }
    if (!QDate(ano, mes, 1).isValid())
        return std::nullopt;
    return QStringLiteral("%1/%2").arg(mes, 2, 10, QLatin1Char('0')).arg(ano, 4, 10, QLatin1Char('0'));
}
