#pragma once

#include "reports/GeracaoArquivos.h"
#include "shell/Tela.h"

#include <memory>

namespace Ui {
class Gerar;
}

// "Gerar Arquivo Texto": a company, one of its months with corresponding economic and statistical
// entries, and a folder; generates the month's two report files once the validation passed it.
class Gerar : public Tela {
    Q_OBJECT
public:
    // escritores: the section writers of the run (the report files' own unless a test says).
    explicit Gerar(
        QWidget* pai = nullptr, GeracaoArquivos::Escritores escritores = GeracaoArquivos::EscritoresPadrao());
    ~Gerar() override;

    // At start-up: ends a generation that the program's end interrupted, and says so when its
    // folder cannot be brought back to one whole pair of files.
    static void RecuperaInterrompida();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    // Says so when a generation's recovery could not bring its folder back to one whole pair.
    static void AvisaRecuperacao(const TrocaArquivos::Recuperacao& recuperacao);

    void Form_Load();
    void Form_Activate();
    void LstEmpresa_Click();
    void BtOK_Click();

    void CarregaLstEmpresa();
    void CarregaLstMesAno(int codEmpresa);
    void habilitaMeses(bool habilita);
    void encerraComFalha(const QString& mensagem);

    std::unique_ptr<Ui::Gerar> ui;
    GeracaoArquivos::Escritores m_escritores;
    bool m_ativada = false;
};
