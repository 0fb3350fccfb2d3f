/*
 * Shows the opening screen and closes it through FechaSplash, which every closing path calls: the
 * timer, the button, keys and clicks caught in eventFilter, and closeEvent's deferral. m_fechada
 * makes the close happen once, and m_retida holds it back. m_pedida records a close asked for
 * while held, so retemFechamento(false) can finish it. Closing shows the main window maximised
 * before the splash closes and deletes itself.
 */
#include "shell/SplashKorvel.h"

#include "ui_SplashKorvel.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

SplashKorvel::SplashKorvel(QWidget* janelaPrincipal)
    : Tela(nullptr)
    , ui(std::make_unique<Ui::SplashKorvel>())
    , m_janela(janelaPrincipal)
    , TimeClose(new QTimer(this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    fixaTamanho();

    connect(ui->CMDEntrar, &QPushButton::clicked, this, &SplashKorvel::FechaSplash);
    TimeClose->setObjectName(QStringLiteral("TimeClose"));
    TimeClose->setInterval(2000);
    connect(TimeClose, &QTimer::timeout, this, &SplashKorvel::FechaSplash);
    TimeClose->start();
}

SplashKorvel::~SplashKorvel() = default;

bool SplashKorvel::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* w = qobject_cast<QWidget*>(objeto);
    // Only events of widgets inside this window count; all others pass on to Tela's filter, which
    // handles F1.
    if (w && w->window() == this) {
        if (evento->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(evento)->text().isEmpty()) {
            FechaSplash();
            return true;
        }
        if (evento->type() == QEvent::MouseButtonPress && w == ui->Frame1) {
            FechaSplash();
            return true;
        }
    }
    return Tela::eventFilter(objeto, evento);
}

void SplashKorvel::closeEvent(QCloseEvent* evento)
{
    // The close that FechaSplash itself triggers has m_fechada set, so it is not deferred.
    if (m_retida && !m_fechada) {
        m_pedida = true;
        evento->ignore();
        return;
    }
    Tela::closeEvent(evento);
}

void SplashKorvel::retemFechamento(bool retem)
{
    m_retida = retem;
    if (!retem && m_pedida)
        FechaSplash();
}

void SplashKorvel::FechaSplash()
{
    if (m_fechada)
        return;
    if (m_retida) {
        m_pedida = true;
        return;
    }
    m_fechada = true;
    TimeClose->stop();
    if (m_janela)
        m_janela->showMaximized();
    close();
}
