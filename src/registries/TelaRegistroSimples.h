#pragma once

#include "registries/RegistroSimples.h"
#include "registries/TelaCadastro.h"

#include <memory>

namespace Ui {
class TelaRegistroSimples;
}

// The one screen of the one-field registries: a name field, the list of stored names and the
// buttons Excluir, Salvar and Novo. The member gives the table, the control names and texts.
class TelaRegistroSimples : public TelaCadastro {
    Q_OBJECT
public:
    explicit TelaRegistroSimples(const MembroRegistro& membro, QWidget* pai = nullptr);
    ~TelaRegistroSimples() override;

private:
    // Fills the list; throws when the table cannot be read.
    void CarregaLista();
    void LimpaTela();
    bool ValidaCampos() const;
    bool registroNovo() const;

    void escolhe(int linha);
    void salva();
    void exclui();
    void novo();
    void digitou();

    const MembroRegistro& m_membro;
    RegistroSimples m_registro;
    std::unique_ptr<Ui::TelaRegistroSimples> ui;
};
