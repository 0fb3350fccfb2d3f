#include "shell/Inicio.h"

#include "platform/Mensagem.h"
#include "platform/Programa.h"
#include "shell/AcertaBD.h"
#include "shell/Global.h"
#include "shell/InicializaSistema.h"
#include "shell/MDITabulor.h"
#include "shell/SplashKorvel.h"

#include <QCoreApplication>

Inicio::Inicio(const QString& trava)
    : m_instancia(trava)
    , m_janela(std::make_unique<MDITabulor>())
{
}

Inicio::~Inicio()
{
    delete m_splash.data();
}

SplashKorvel* Inicio::splash() const
{
    return m_splash;
}

void Inicio::carrega()
{
    if (!m_instancia.adquire()) {
        Mensagem::mostra(
            { QStringLiteral("Já existe uma outra aplicação sendo executada.\t"), Mensagem::Icone::Critico });
        Programa::encerra(0);
    }
    InstalaErroFatal();
    InicializaSistema();

    m_janela->hide();
    m_splash = new SplashKorvel(m_janela.get());
    m_splash->retemFechamento(true);
    m_splash->show();
    // Paints the splash before the work holds the thread.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    m_acerta = std::make_unique<AcertaBD>();
    m_acerta->show();
    m_acerta->carrega();
    if (m_antesDaJanela)
        m_antesDaJanela();
    // Its work is over (it ended the program otherwise): a closing event that came meanwhile,
    // such as the timer, now closes the splash.
    if (m_splash)
        m_splash->retemFechamento(false);
}
