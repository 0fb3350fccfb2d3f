/*
 * A line edit for amounts that keeps the typed plain text in text() and paints a formatted copy
 * over it while unfocused. valor reads text() with LeNumero, and textoExibido formats that number
 * with FormataDecimal, adding parentheses when the flag is set. paintEvent draws the result, and
 * both focus handlers repaint so the view switches on every focus change.
 */
#include "economic/CaixaValor.h"

#include "shell/Numeros.h"

#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

CaixaValor::CaixaValor(QWidget* pai)
    : QLineEdit(pai)
{
}

void CaixaValor::setNegativoEntreParenteses(bool sim)
{
    m_parenteses = sim;
    // The unfocused view depends on the flag, so it is redrawn at once.
    update();
}

std::optional<double> CaixaValor::valor() const
{
    return LeNumero(text());
}

void CaixaValor::defineValor(double valor)
{
    setText(textoSimples(valor));
}

QString CaixaValor::textoExibido() const
{
    const auto v = valor();
    if (!v)
        return text();
    const QString formatado = FormataDecimal(*v);
    // A formatted "-12,30" is shown as "(12,30)"; non-negative values are shown as formatted.
    if (m_parenteses && formatado.startsWith(u'-'))
        return u'(' + formatado.mid(1) + u')';
    return formatado;
}

QString CaixaValor::textoSimples(double valor)
{
    static const QLocale local = [] {
        QLocale l(QLocale::Portuguese, QLocale::Brazil);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    // Integer digits before the point, at least 1. For 1300.5, log10 gives 3.11, floor 3, so 4
    // digits and 11 decimals; 0.05 gives floor -2, then max 1, so 14 decimals.
    const int inteiros = valor == 0.0 ? 1 : std::max(1, int(std::floor(std::log10(std::abs(valor)))) + 1);
    // The clamp keeps the decimal count between 0 and 15, so values of 1e15 and above get none.
    QString texto = local.toString(valor, 'f', std::clamp(15 - inteiros, 0, 15));
    // Zeros are trimmed only after a comma, so "100" keeps its zeros while "1300,50000000000"
    // becomes "1300,5".
    if (texto.contains(u',')) {
        while (texto.endsWith(u'0'))
            texto.chop(1);
        if (texto.endsWith(u','))
            texto.chop(1);
    }
    // A negative zero, such as -0.0, trims down to "-0" and is returned as "0".
    return texto == QStringLiteral("-0") ? QStringLiteral("0") : texto;
}

void CaixaValor::paintEvent(QPaintEvent* evento)
{
    const QString exibido = textoExibido();
    // While focused, or when formatting changes nothing, the base class paints, which keeps the
    // cursor and selection.
    if (hasFocus() || exibido == text()) {
        QLineEdit::paintEvent(evento);
        return;
    }
    // The frame as the style draws it, with the formatted text in place of the plain one.
    QPainter p(this);
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcao, &p, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &opcao, this);
    // The text area is inset 2 px left and right and 1 px top and bottom, inside the widget's own
    // text margins.
    area = area.marginsRemoved(textMargins()).adjusted(2, 1, -2, -1);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.setFont(font());
    p.drawText(area, int(QStyle::visualAlignment(layoutDirection(), alignment())), exibido);
}

void CaixaValor::focusInEvent(QFocusEvent* evento)
{
    QLineEdit::focusInEvent(evento);
    // Gaining focus switches the view to the plain text.
    update();
}

void CaixaValor::focusOutEvent(QFocusEvent* evento)
{
    QLineEdit::focusOutEvent(evento);
    // Losing focus switches the view back to the formatted text.
    update();
}
