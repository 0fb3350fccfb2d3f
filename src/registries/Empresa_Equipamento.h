#pragma once

#include "registries/EmpresaEquipamentoDados.h"
#include "registries/TelaCadastro.h"

#include <memory>

namespace Ui {
class Empresa_Equipamento;
}

// "Empresa x Equipamento": which equipment each company operates, and as "Carga" and/or
// "PAX". First panel: the company and the tick list of equipment; second panel: the type grid.
// The shared connection stays open while the screen exists.
class Empresa_Equipamento : public TelaCadastro {
    Q_OBJECT
public:
    explicit Empresa_Equipamento(QWidget* pai = nullptr);
    ~Empresa_Equipamento() override;

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    using Dados = EmpresaEquipamentoDados;

    void Activate();
    void AtualizaTela();
    void CarregaLstEmpresa();
    void CarregaListaSelecao(Dados::Ordem ordem);
    void ordena(Dados::Ordem ordem);
    void LstEmpresa_Click();
    void cmdRelacionar_Click();
    bool ValidaEquipamento();
    void ApagaEquipamento();
    void MontaGrid(const QList<QPair<qint64, QStringList>>& tipos);
    void GridDados_Click();
    bool ValidaTela() const;
    QString RetornaTipo(int linha, int coluna) const;
    void BtSalvar_Click();
    void BtCancelar_Click();

    qint64 empresa() const;
    QList<int> linhasMarcadas() const;

    std::unique_ptr<Ui::Empresa_Equipamento> ui;
    bool FL_GRID_ALTERADO = false;
    bool m_avisoSemEmpresa = false;
};
