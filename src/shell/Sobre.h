#pragma once

#include "shell/Tela.h"

#include <memory>

namespace Ui {
class Sobre;
}

// The about screen: title, version and purpose of the program; "BtOK" closes it. No help.
class Sobre : public Tela {
    Q_OBJECT
public:
    explicit Sobre(QWidget* pai = nullptr);
    ~Sobre() override;

private:
    std::unique_ptr<Ui::Sobre> ui;
};
