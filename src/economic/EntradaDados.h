#pragma once

#include "shell/Tela.h"

#include <functional>
#include <memory>

namespace Ui {
class EntradaDados;
}

// "Dados Econômicos": the header that names an economic entry (company, month, network, area
// and line, service, equipment) above its account sheet. The screen is in one mode at a time:
// inclusion of a new entry, browsing stored domestic or international entries, or one of the
// read-only totals views; its search dialog moves it between them.
class EntradaDados : public Tela {
    Q_OBJECT
public:
    explicit EntradaDados(QWidget* pai = nullptr);
    ~EntradaDados() override;

    // True in inclusion mode (mode 0): a new entry with a typed month.
    bool FL_INCLUSAO_FORM = true;
    // 0 inclusion, 1 domestic and 2 international entries, 3 "Total Doméstico",
    // 4 "Total Internacional", 5 "Total Geral".
    int FL_OPCAO_BUSCA = 0;
    // The sheet was edited since it was built.
    bool FL_PLANILHA_ALTERADA = false;

    // Modes 3, 4 and 5: the read-only totals views.
    bool IsBuscaTotal() const;
    // The header is complete for the current mode; otherwise says what is missing.
    bool ValidaTela();
    // Every header list back to its fresh contents (mode 0); enabled states stay as they are.
    void ClearFormCabecalho();
    // Empties the sheet and the search title.
    void ClearFormDetalhe();
    // The companies with economic entries (on the network, or on every one for 0).
    void RetornaLstEmpresa(int codigoRede);

    // The reset to a fresh inclusion mode with nothing selected (also run after a save,
    // a delete, "Cancelar" and before a search).
    void Form_Load();
    // Run when the screen becomes active: without any company it offers nothing.
    void Form_Activate();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    friend class Localizar_economico;

    // Header list handlers.
    void LstEmpresa_Click();
    void LstEmpresa_GotFocus();
    void LstEmpresa_LostFocus();
    void LstMesAno_Click();
    void LstRede_Click();
    void LstArea_Click();
    void LstLinha_Click();
    void LstServico_Click();
    void LstEquipamento_Click();
    void TxMesAno_LostFocus();
    bool ValidaData();

    // Buttons.
    void BtNovo_Click();
    void BtCancelar_Click();
    void BtProcurar_Click();
    void BtMaximizar_Click();
    void BtMinimizar_Click();

    // Header state.
    void AtualizaCabecalhoEmpresa();
    void LimpaPlanilha();
    bool ConfirmaDescarte();
    // The sheet may be dropped: hidden, unchanged, or the user agrees.
    bool PodeDescartar();
    bool VerificaLancamentoExistente();
    void AbreLancamentoExistente(int codEmpresa, int codRede, int codServico, int codigoMes, int codArea, int codLinha);
    void MinimizaPlanilha();
    void MaximizaPlanilha();
    void AparenciaInclusao();

    // List fillers.
    void CarregaLstEmpresa();
    void CarregaLstRede();
    void CarregaLstArea();
    void CarregaLstLinha();
    void CarregaLstServico();
    void CarregaLstMesAno(int codEmpresa, int codRede);
    void CarregaLstEquipamentoEmpresa(int codEmpresa);
    void CarregaSiglaEmpresa(int codEmpresa);

    // The sheet for the chosen header (labels, columns, Total, computed rows).
    void MontaPlanilha();
    // The read-only "Total Geral" view of the chosen company and month.
    void MontaPlanilhaTotalGeral();
    // Closes the cell editor without writing.
    void CancelaEdicao();
    // Shows the search dialog, which sets the mode and the header lists.
    void MostraLocalizar();

    // Runs a handler; a failure shows "Não foi possível carregar o formulário.".
    void protegido(const std::function<void()>& acao);
    bool redeInternacional() const;
    bool redeDomestica() const;
    static void focaSePossivel(QWidget* controle);

    std::unique_ptr<Ui::EntradaDados> ui;
    std::unique_ptr<QObject> m_filtro;
    int CodEmpresaAtual = 0;
    int CodEmpresaAnterior = 0;
    bool m_ativada = false;
};
