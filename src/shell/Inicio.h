#pragma once

#include "platform/InstanciaUnica.h"

#include <QPointer>
#include <memory>

class MDITabulor;
class SplashKorvel;

// The program's start-up. The main window exists from the beginning, so the program can wire
// the screens of its menus before carrega() runs the load: the refusal of a second instance,
// the initialisation, the splash, and the upgrade screen, whose work ends before carrega()
// returns. The event loop then closes the splash, which shows the main window.
class Inicio {
public:
    // trava: the lock that tells a second start apart (the default one when empty).
    explicit Inicio(const QString& trava = QString());
    ~Inicio();
    Inicio(const Inicio&) = delete;
    Inicio& operator=(const Inicio&) = delete;

    MDITabulor& janela() { return *m_janela; }
    SplashKorvel* splash() const;

    // Ends the program on a second instance or a failed start.
    void carrega();

private:
    InstanciaUnica m_instancia;
    std::unique_ptr<MDITabulor> m_janela;
    QPointer<SplashKorvel> m_splash;
};
