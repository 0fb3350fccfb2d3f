#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>

struct EstadoMenus;

// The main window: maximised frame with the background picture and the menus. Each menu entry
// that shows a screen calls what the program wired to it (defineAbertura), with this window as
// parent; when that screen closes the menus are enabled again from the database (HabilitaMenus),
// as on the window's first show. Entries with nothing wired open nothing.
class MDITabulor : public QMainWindow {
    Q_OBJECT
public:
    explicit MDITabulor(QWidget* pai = nullptr);
    ~MDITabulor() override;

    // entrada: the objectName of the menu entry ("mnuEmpresa", "mnuEntrada", ...).
    void defineAbertura(const QString& entrada, std::function<void(QWidget* pai)> abre);

    // "Sair": asks, and ends the program on Yes.
    void Sair();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QMenu* menu(const QString& nome, const QString& titulo);
    QAction* entrada(QWidget* onde, const QString& nome, const QString& titulo);
    void abre(const QString& entrada);
    void aplicaMenus(const EstadoMenus& estado);

    QHash<QString, std::function<void(QWidget*)>> m_aberturas;
};
