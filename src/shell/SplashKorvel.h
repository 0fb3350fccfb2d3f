#pragma once

#include "shell/Tela.h"

#include <QPointer>
#include <memory>

class QTimer;

namespace Ui {
class SplashKorvel;
}

// The opening screen, shown while the start-up works. It closes (once) on its 2000 ms timer,
// "Entrar", a key that yields a character or a click on its frame, and then shows the main
// window maximised. It deletes itself when closed. While held it does not close: the first
// closing event that came meanwhile closes it when it is let go.
class SplashKorvel : public Tela {
    Q_OBJECT
public:
    explicit SplashKorvel(QWidget* janelaPrincipal);
    ~SplashKorvel() override;

    // Held by the start-up while the upgrade and its messages run.
    void retemFechamento(bool retem);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Held, a close from outside (the window system) waits as the other closing events do.
    void closeEvent(QCloseEvent* evento) override;

private:
    void FechaSplash();

    std::unique_ptr<Ui::SplashKorvel> ui;
    QPointer<QWidget> m_janela;
    QTimer* TimeClose;
    bool m_fechada = false;
    bool m_retida = false;
    bool m_pedida = false;
};
