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
    m_splash->show();
    // Paints the splash before the work holds the thread; its timer cannot be due yet.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    auto acerta = std::make_unique<AcertaBD>();
    acerta->setAttribute(Qt::WA_DeleteOnClose);
    acerta->carrega();
    acerta.release()->show();
}
