#pragma once

#include "shell/Tela.h"

#include <memory>
#include <optional>

namespace Ui {
class OutrasOper;
}

// "Outras Operacionais": a company's other operating revenue and expense of a month in which
// it has economic entries, with their difference; one row per company and month.
class OutrasOper : public Tela {
    Q_OBJECT
public:
    explicit OutrasOper(QWidget* pai = nullptr);
    ~OutrasOper() override;

private:
    struct Valores {
        double receita;
        double despesa;
    };

    // The reset to nothing chosen (also after a save, a delete, "Novo" and "Cancelar").
    void Form_Load();
    void LstEmpresa_Click();
    void LstMesAno_Click();
    void BtSalvar_Click();
    void BtExcluir_Click();
    void BtCancelar_Click();

    void CarregaLstEmpresa();
    void CarregaLstMesAno(int codEmpresa);
    void CarregaOutraOperacional(int codEmpresa, const QString& mesAno);
    void LimpaFormulario();
    void LimpaDetalhe();
    // The two amounts, when a company and a month are chosen and both are numbers.
    std::optional<Valores> ValidaOutraOperacional() const;
    void CalculaTotalOutraOperacional();
    QString mesEscolhido() const;

    std::unique_ptr<Ui::OutrasOper> ui;
};
