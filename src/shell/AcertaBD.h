#pragma once

#include "shell/Tela.h"

#include <memory>

namespace Ui {
class AcertaBD;
}

// The upgrade screen: its load backs the database file up and brings it up to date, leaving
// its bar at 100; shown with the bar at 100 it closes itself at once. Shown while it loads, its
// bar follows the work and it keeps painting (so does the splash beneath it), closing itself
// when the bar reaches 100.
class AcertaBD : public Tela {
    Q_OBJECT
public:
    explicit AcertaBD(QWidget* pai = nullptr);
    ~AcertaBD() override;

    // The load. A schema that could not be brought up to date shows "Não foi possível carregar
    // o sistema." and ends the program.
    void carrega();
    // A family of tables (0 cost sheet, 3 company equipment types, other account map), with the
    // bar; a failure is shown with its number and description.
    void CriarTabelas(int familia);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void defineBarra(int valor);
    void FechaAtualizacao();

    std::unique_ptr<Ui::AcertaBD> ui;
    QString CaminhoBanco;
};
