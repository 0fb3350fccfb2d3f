#pragma once

#include "shell/Tela.h"
#include "validation/EstadoPendencia.h"
#include "validation/RegrasPadrao.h"

#include <memory>

namespace Ui {
class Pendencia;
}
class ModeloValidacao;

// "Verificar Pendências": the user chooses a company and one of its months and runs the
// validation; every rule's result on every row is listed ("OK" or "ERRO"), a double click
// shows a line's problem in detail, and the failed lines can be printed. A month that passes
// is ready to be generated.
class Pendencia : public Tela {
    Q_OBJECT
public:
    // regras: the rules the run calls (the program's own unless a test gives others).
    explicit Pendencia(QWidget* pai = nullptr, RegistroRegras regras = RegrasPadrao());
    ~Pendencia() override;

protected:
    bool event(QEvent* evento) override;

private:
    void Form_Load();
    void Form_Activate();
    void LstEmpresa_Click();
    void BtOK_Click();
    void BtImprimir_Click();
    void LstValidacao_DblClick();

    void CarregaLstEmpresa();
    void CarregaLstMesAno(int codEmpresa);
    void aplica(EstadoPendencia::Momento momento);
    // The load failed: its message, then the screen closes.
    void falhaCargaComMensagem();

    std::unique_ptr<Ui::Pendencia> ui;
    std::unique_ptr<ModeloValidacao> m_modelo;
    RegistroRegras m_regras;
    bool m_avisoSemEmpresa = false;
};
