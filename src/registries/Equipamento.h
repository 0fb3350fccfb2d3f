#pragma once

#include "registries/RepositorioEquipamento.h"
#include "registries/TelaCadastro.h"

#include <memory>

namespace Ui {
class Equipamento;
}

// "Cadastro de Equipamento": the aircraft equipment, its ICAO code kept unique.
class Equipamento : public TelaCadastro {
    Q_OBJECT
public:
    explicit Equipamento(QWidget* pai = nullptr);
    ~Equipamento() override;

private:
    // Fills the list; throws when the table cannot be read.
    void CarregaListaEquipamentos(RepositorioEquipamento::Ordem ordem);
    void LimpaTelaEquipamento();
    bool ValidaCamposEquipamento();
    bool equipamentoNovo() const;

    void escolhe(int linha);
    void ordena(RepositorioEquipamento::Ordem ordem);
    void salva();
    void exclui();
    void novo();
    void icaoMudou();

    // The ICAO code as read when the row was chosen: an unchanged code needs no probe.
    QString m_icaoLido;
    std::unique_ptr<Ui::Equipamento> ui;
};
