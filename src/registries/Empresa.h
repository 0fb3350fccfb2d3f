#pragma once

#include "registries/TelaCadastro.h"

#include <memory>

namespace Ui {
class Empresa;
}

// "Cadastro de Empresa": the one company the system works for, created once, then edited.
class Empresa : public TelaCadastro {
    Q_OBJECT
public:
    explicit Empresa(QWidget* pai = nullptr);
    ~Empresa() override;

private:
    // Shows the first company; throws when it cannot be read or shown.
    void CarregaEmpresa();
    void CarregaComboNacionalidades();
    void CarregaTiposEmpresa();
    void LimpaTelaEmpresa();
    bool ValidaCamposEmpresa();
    void salva();

    std::unique_ptr<Ui::Empresa> ui;
};
