#pragma once

#include "platform/InstanciaUnica.h"

#include <QPointer>
#include <functional>
#include <memory>

class AcertaBD;
class MDITabulor;
class SplashKorvel;

// The program's start-up. The main window exists from the beginning, so the program can wire
// the screens of its menus before carrega() runs the load: the refusal of a second instance,
// the initialisation, the splash, and the upgrade screen, shown over the splash while its work
// runs, which ends before carrega() returns. The splash cannot close before that, nor while a
// message of the upgrade is open. The event loop then closes the splash, which shows the main
// window.
class Inicio {
public:
    // trava: the lock that tells a second start apart (the default one when empty).
    explicit Inicio(const QString& trava = QString());
    ~Inicio();
    Inicio(const Inicio&) = delete;
    Inicio& operator=(const Inicio&) = delete;

    MDITabulor& janela() { return *m_janela; }
    SplashKorvel* splash() const;

    // Work of later subsystems that must run once the database is upgraded and before the main
    // window shows (the splash waits for it), such as finishing an interrupted generation.
    void defineAntesDaJanela(std::function<void()> tarefa) { m_antesDaJanela = std::move(tarefa); }

    // Ends the program on a second instance or a failed start.
    void carrega();

private:
    InstanciaUnica m_instancia;
    std::unique_ptr<MDITabulor> m_janela;
    QPointer<SplashKorvel> m_splash;
    // Kept (hidden once done) rather than deleting itself, so a message of its load always has
    // a parent that stays.
    std::unique_ptr<AcertaBD> m_acerta;
    std::function<void()> m_antesDaJanela;
};
