#pragma once

#include <QDialog>
#include <QList>
#include <functional>

class QPushButton;

// Base of every screen: a fixed-size modal dialog that opens the help at its own context on
// F1 (no Shift, Ctrl or Alt), whichever of its controls has the focus. Context 0: no help.
class Tela : public QDialog {
    Q_OBJECT
public:
    explicit Tela(QWidget* pai = nullptr, int contextoAjuda = 0);
    ~Tela() override;

    int contextoAjuda() const { return m_contexto; }
    void defineContextoAjuda(int contexto) { m_contexto = contexto; }

    // False when the load failed (its message was shown): exec() then returns at once.
    bool carregada() const { return m_carregada; }
    int exec() override;

protected:
    // Enter in the control runs the action in place of the key (fields move on, a focused
    // picture button presses itself).
    static void aoTeclarEnter(QWidget* controle, std::function<void()> acao);
    // Esc does not close a screen: each one closes through its own buttons or the close box.
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Fixes the window size to its current size and centres it on the screen.
    void fixaTamanho();
    // Gives the screen's command buttons their pictures, found by name (BtExcluir, BtSalvar,
    // BtNovo, BtCancelar, BtProcurar, BtMaximizar, BtMinimizar, cmdImprimir, BtOK, BtImprimir);
    // returns those found.
    QList<QPushButton*> defineFiguras();
    // The load failed: the screen closes (or is never shown).
    void falhaCarga();

private:
    int m_contexto;
    bool m_carregada = true;
};
