#pragma once

#include "economic/ChaveLancamento.h"
#include "economic/ColunaEquipamento.h"
#include "shell/Tela.h"

#include <QVector>
#include <functional>
#include <memory>

namespace Ui {
class EntradaDados;
}
class EditorCelula;
struct EquipamentoEmpresa;
struct FiltroValores;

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
    // The equipment columns of the sheet, in column order (filled by the sheet build).
    QVector<ColunaEquipamento> ColunasPlanilha;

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

    // The ini section of the entry that the header names (the month chosen, or typed when
    // none is chosen).
    QString SecaoLancamento() const;
    // Stores the ticks of the list of equipment out of operation under the section; when the
    // sheet showed one equipment type, the entry's other stored marks stay. False when the
    // ini file could not be written.
    bool GravaEquipamentosForaOperacao(const QString& secao);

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

    // The sheet for the chosen header: labels, one column per equipment type with its stored
    // values or sums, Total, computed rows, looks, and the marks of equipment out of operation.
    void MontaPlanilha();
    // Values load in modes 1 to 4 once the lists that the mode names are chosen.
    bool CondicaoCarga() const;
    FiltroValores FiltroCarga() const;
    // The read-only "Total Geral" view of the chosen company and month.
    void MontaPlanilhaTotalGeral();

    // Equipment out of operation.
    void CarregaLstEquipamentos(const QList<EquipamentoEmpresa>& equipamentos);
    void RestauraEquipamentosForaOperacao();
    void LstEquipamentos_ItemCheck(int indice);
    // The equipment of the sheet column is ticked as out of operation.
    bool ColunaForaOperacao(int coluna) const;

    // Cell editor and grid events (none acts in the totals views).
    void EditaCelula(int codigo);
    void CancelaEdicao();
    void GridDados_DblClick();
    void GridDados_KeyPress(int codigo);
    void GridDados_LeaveCell();
    void GridDados_Scroll();
    // Shows the search dialog, which sets the mode and the header lists.
    void MostraLocalizar();

    // Save, delete and printout (EntradaDadosGravacao.cpp).
    void BtSalvar_Click();
    void BtExcluir_Click();
    void cmdImprimir_Click();
    // What the checks before a save leave: ready to write, refused, an empty sheet the user
    // keeps (the editor then opens on its first input cell) or drops (the screen reloaded).
    enum class Conferencia { Pronta, Recusada, PlanilhaVaziaMantida, PlanilhaVaziaDescartada };
    // The header complete for the mode and network, then the sheet's columns with data.
    Conferencia ValidaCabecalho();
    // ColunasPlanilha rebuilt from the columns with data, whose empty input cells get "0,00";
    // an empty sheet asks whether to drop the entry.
    Conferencia ValidaPlanilha();
    // The entry key of the header lists, with the month given.
    ChaveLancamento ChaveCabecalho(const QString& mesAno) const;

    // Runs a handler; a failure shows "Não foi possível carregar o formulário.".
    void protegido(const std::function<void()>& acao);
    bool redeInternacional() const;
    bool redeDomestica() const;
    static void focaSePossivel(QWidget* controle);

    // Role of LstEquipamento's items that holds the type beside the equipment's code.
    static constexpr int PapelTipoEquipamento = Qt::UserRole + 1;

    std::unique_ptr<Ui::EntradaDados> ui;
    std::unique_ptr<QObject> m_filtro;
    std::unique_ptr<EditorCelula> m_editor;
    // The last sheet showed one equipment type rather than "Todos".
    bool m_umTipo = false;
    int CodEmpresaAtual = 0;
    int CodEmpresaAnterior = 0;
    bool m_ativada = false;
};
