#include "entry/EditorCelula.h"

#include "shell/GradeFlex.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

EditorCelula::EditorCelula(GradeFlex& grade, QLineEdit& caixa, QObject* pai)
    : QObject(pai)
    , m_grade(grade)
    , m_caixa(caixa)
    , m_limite(caixa.maxLength())
{
    // A cell may hold a longer text than can be typed (a large stored value, or fifteen typed
    // digits once formatted): the box takes it whole, and shrinks back to its limit as it is
    // edited, so that opening and confirming a cell never cuts its value.
    connect(&m_caixa, &QLineEdit::textEdited, this,
        [this](const QString& texto) { m_caixa.setMaxLength(std::max(m_limite, int(texto.size()))); });
    m_caixa.hide();
    m_caixa.installEventFilter(this);
    m_grade.installEventFilter(this);
}

bool EditorCelula::aberto() const
{
    return !m_caixa.isHidden();
}

void EditorCelula::EditaCelula(int codigo)
{
    const int l = m_grade.Row();
    const int c = m_grade.Col();
    if (l < 0 || c < 0 || !editavel || !editavel(l, c))
        return;
    // The cell comes wholly into view first, and the box never reaches past the sheet's view.
    m_grade.scrollTo(m_grade.model()->index(l, c));
    m_linha = l;
    m_coluna = c;
    const QRect celula = m_grade.retanguloCelula(l, c) & m_grade.viewport()->rect();
    const QPoint canto = m_grade.viewport()->mapTo(m_caixa.parentWidget(), celula.topLeft());
    m_caixa.setGeometry(QRect(canto, celula.size()));
    const QString texto = m_grade.TextMatrix(l, c);
    m_caixa.setMaxLength(std::max(m_limite, int(texto.size())));
    m_caixa.setText(texto);
    m_caixa.selectAll();
    if (codigo > 32) {
        m_caixa.setMaxLength(m_limite);
        m_caixa.setText(QString(QChar(codigo)));
        m_caixa.setCursorPosition(1);
    }
    m_caixa.show();
    m_caixa.raise();
    m_caixa.setFocus();
}

void EditorCelula::CancelaEdicao()
{
    m_caixa.hide();
    m_caixa.clear();
    if (!m_grade.isHidden())
        m_grade.setFocus();
}

void EditorCelula::GravaCelula()
{
    if (!aberto())
        return;
    const QString texto = m_caixa.text();
    m_grade.setTextMatrix(m_linha, m_coluna, texto.trimmed().isEmpty() ? QString() : formata(texto, m_linha));
    m_caixa.hide();
    m_caixa.clear();
    Q_EMIT gravou();
}

void EditorCelula::ProximaLinha()
{
    if (m_grade.Row() >= 0 && m_grade.Row() < m_grade.Rows() - 1)
        m_grade.setRow(m_grade.Row() + 1);
    m_grade.setFocus();
}

void EditorCelula::saiDaCelula()
{
    if (!aberto())
        return;
    const QString texto = m_caixa.text();
    if (texto.trimmed().isEmpty())
        return;
    if (!aceita(texto, m_linha, Momento::Saida)) {
        Q_EMIT recusado(m_linha);
        m_grade.recusaMudanca();
        // A refused mouse press still selects the cell it hit: show the held cell instead.
        QMetaObject::invokeMethod(
            &m_grade, [g = &m_grade] { g->setCelulaAtual(g->Row(), g->Col()); }, Qt::QueuedConnection);
        m_caixa.setFocus();
        return;
    }
    GravaCelula();
}

void EditorCelula::rolou()
{
    if (aberto())
        CancelaEdicao();
}

void EditorCelula::confirma()
{
    if (!aceita(m_caixa.text(), m_linha, Momento::Enter)) {
        Q_EMIT recusado(m_linha);
        m_caixa.setFocus();
        return;
    }
    GravaCelula();
    ProximaLinha();
}

void EditorCelula::desiste()
{
    CancelaEdicao();
    ProximaLinha();
}

bool EditorCelula::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == &m_caixa && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            confirma();
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            desiste();
            return true;
        }
        if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) {
            // The focus goes on from the sheet, whose stop the box shares; the edit stays open.
            m_grade.setFocus(Qt::OtherFocusReason);
            QKeyEvent copia(QEvent::KeyPress, tecla, static_cast<QKeyEvent*>(evento)->modifiers());
            QCoreApplication::sendEvent(&m_grade, &copia);
            return true;
        }
    } else if (objeto == &m_grade && evento->type() == QEvent::Hide && aberto()) {
        // A sheet that is hidden (cleared, rebuilt) takes its open edit with it.
        m_caixa.hide();
        m_caixa.clear();
    }
    return QObject::eventFilter(objeto, evento);
}
