#pragma once

#include "entry/ChaveLancamento.h"
#include "entry/ColunaEquipamento.h"
#include "entry/EditorCelula.h"
#include "entry/EquipamentoEmpresa.h"
#include "entry/FolhaLancamento.h"
#include "entry/ListasLancamento.h"
#include "entry/TabelasLancamento.h"
#include "shell/Tela.h"

#include <QList>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

class ComboSelecao;
class GradeFlex;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct FiltroValores;

// The frame of the two entry screens ("Dados Econômicos", "Dados Estatísticos"): the header
// that names an entry (company, month, network, area and line, service, equipment) above its
// sheet. The screen is in one mode at a time: inclusion of a new entry, browsing stored
// domestic or international entries, or one of the read-only totals views; its search dialog
// moves it between them. Each screen gives its tables, its layout and its sheet (rows, number
// rules, totals); the header cascade, the modes, the sheet build with its stored values, the
// "Total Geral" view, the cell editor's events and the printout are the same for both.
class TelaLancamento : public Tela {
    Q_OBJECT
public:
    // What sets one screen apart from its twin. Places and sizes in twips.
    struct Perfil {
        QString titulo; // caption and banner
        QString dados; // "Econômicos": names the data in the refusal without any company
        int contextoAjuda = 0;
        const TabelasLancamento* tabelas = nullptr;
        const FolhaLancamento* folha = nullptr; // what a save reads of the sheet
        QSize tamanho; // client area
        int alturaCabecalho = 0; // the header frame
        QRect planilha; // the sheet where the layout puts it (top as after "Minimizar Planilha")
        int linhaInicial = 1; // the current row after a build
        // Leaving the company list for another company in inclusion runs its handler again.
        bool empresaAoSairRecarrega = true;
        // A network choice refills the services (and so drops the service chosen).
        bool redeRecarregaServicos = true;
        // A save refused for a missing service or equipment of a stored domestic entry puts
        // the focus there.
        bool focaFaltaDomesticaNaBusca = true;
    };

    ~TelaLancamento() override;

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
    // The companies with stored entries (on the network, or on every one for 0).
    void RetornaLstEmpresa(int codigoRede);

    // The reset to a fresh inclusion mode with nothing selected (also run after a save,
    // a delete, "Cancelar" and before a search).
    void Form_Load();
    // Run when the screen becomes active: without any company it offers nothing.
    void Form_Activate();

protected:
    // The frame's controls, named as on the screen.
    struct Controles {
        QLabel* ImgBanner;
        QGroupBox* FraCabecalho;
        ComboSelecao* LstEmpresa;
        QLineEdit* TxMesAno;
        ComboSelecao* LstMesAno;
        QLabel* LblSiglaMoeda;
        ComboSelecao* LstRede;
        ComboSelecao* LstArea;
        ComboSelecao* LstLinha;
        ComboSelecao* LstServico;
        ComboSelecao* LstEquipamento;
        QLabel* LblTitulo;
        QPushButton* BtExcluir;
        QPushButton* BtSalvar;
        QPushButton* BtNovo;
        QPushButton* BtCancelar;
        QPushButton* BtProcurar;
        QPushButton* BtMaximizar;
        QPushButton* BtMinimizar;
        QPushButton* cmdImprimir;
        GradeFlex* GridDados;
        QLineEdit* TxCelula;
    };

    // Each screen calls Form_Load at the end of its own constructor, once its hooks stand.
    TelaLancamento(const Perfil& perfil, QWidget* pai);

    // ---- The screen's sheet
    // An empty sheet: the grid cleared to its rows and their labels.
    virtual void montaRotulos() = 0;
    // The stored values (or sums) of an equipment column, in the order of the tables' columns.
    virtual void escreveValores(int coluna, const QVector<double>& valores) = 0;
    // The computed cells; throws std::invalid_argument for a cell that holds no number.
    virtual void CalculaTotais() = 0;
    // After the "Total" column is added: the computed cells and the looks that depend on them.
    virtual void concluiPlanilha() { CalculaTotais(); }
    // The cell editor's rules.
    virtual bool celulaEditavel(int linha, int coluna) const = 0;
    virtual bool textoAceito(const QString& texto, int linha, EditorCelula::Momento momento) const = 0;
    virtual QString formataCelula(const QString& texto, int linha) const = 0;
    virtual QString mensagemRecusa(int linha) const = 0;
    // The "Total Geral" view, by default the sheet's own rows with the month's sums.
    virtual void montaRotulosTotalGeral() { montaRotulos(); }
    virtual void escreveSomasTotalGeral(int coluna, const QVector<double>& valores) { escreveValores(coluna, valores); }
    // After its "Total" column: mesAno is empty when no month (or company) is chosen.
    virtual void concluiTotalGeral(int codEmpresa, const QString& mesAno);
    // Controls of a screen's own that the header empties with its lists.
    virtual void esvaziaExtras() { }
    // Around the sheet build: before its grid is shown (the equipment types of its columns),
    // and once it is complete.
    virtual void antesDaPlanilha(const QList<EquipamentoEmpresa>& equipamentos) { Q_UNUSED(equipamentos) }
    virtual void depoisDaPlanilha() { }

    // ---- Header handlers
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

    // ---- Buttons (a screen wires "Imprimir" itself)
    void BtNovo_Click();
    void BtCancelar_Click();
    void BtProcurar_Click();
    void BtMaximizar_Click();
    void BtMinimizar_Click();
    // Shows the screen's search dialog, which sets the mode and the header lists.
    virtual void MostraLocalizar() { }
    // Prints the sheet as it stands, under the header lists; the rows given are left out.
    void ImprimePlanilha(const QSet<int>& omitidas);

    // ---- Save and delete (TelaLancamentoGravacao.cpp)
    // Stores the sheet under the header: a new entry in inclusion, the browsed one otherwise.
    void BtSalvar_Click();
    // Deletes the equipment type chosen of the browsed entry, or the whole entry for "Todos".
    void BtExcluir_Click();
    // What the checks before a save leave: ready to write, refused, an empty sheet the user
    // keeps (its first input cell then current, the editor closed) or drops (the screen reloaded).
    enum class Conferencia { Pronta, Recusada, PlanilhaVaziaMantida, PlanilhaVaziaDescartada };
    // The header complete for the mode and network, then the sheet's columns with data.
    Conferencia ValidaCabecalho();
    // ColunasPlanilha rebuilt from the columns with data, whose empty input cells get the
    // sheet's zero; an empty sheet asks whether to drop the entry, and a column with data that
    // names no equipment type refuses the save.
    Conferencia ValidaPlanilha();
    // Once the checks passed, before anything is written: false keeps the screen as it is.
    virtual bool ConfirmaGravacao() { return true; }
    // After the entry is stored, before the screen is reset.
    virtual void depoisDeGravar() { }
    // The month of the entry on the screen: typed in inclusion, chosen otherwise.
    QString mesLancamento() const;

    // ---- Header state
    void AtualizaCabecalhoEmpresa();
    void LimpaPlanilha();
    bool ConfirmaDescarte();
    // The sheet may be dropped for the change the list just made: hidden, unchanged, or the
    // user agrees; otherwise the list goes back to its previous choice (its handler not run).
    bool PodeDescartar(ComboSelecao* mudada);
    bool VerificaLancamentoExistente();
    void AbreLancamentoExistente(int codEmpresa, int codRede, int codServico, int codigoMes, int codArea, int codLinha);
    void MinimizaPlanilha();
    void MaximizaPlanilha();
    void AparenciaInclusao();
    // The entry key of the header lists, with the month given (no area nor line on the
    // domestic network).
    ChaveLancamento ChaveCabecalho(const QString& mesAno) const;
    // The type of the equipment item chosen ("" for "Todos" or none).
    QString tipoEscolhido() const;

    // ---- List fillers
    void CarregaLstEmpresa();
    void CarregaLstRede();
    void CarregaLstArea();
    void CarregaLstLinha();
    void CarregaLstServico();
    void CarregaLstMesAno(int codEmpresa, int codRede);
    void CarregaLstEquipamentoEmpresa(int codEmpresa);
    void CarregaSiglaEmpresa(int codEmpresa);

    // ---- Sheet
    // The sheet for the chosen header: labels, one column per equipment type with its stored
    // values or sums, Total and computed cells.
    void MontaPlanilha();
    // Values load in modes 1 to 4 once the lists that the mode names are chosen.
    bool CondicaoCarga() const;
    FiltroValores FiltroCarga() const;
    // The read-only "Total Geral" view of the chosen company and month, on every network.
    void MontaPlanilhaTotalGeral();
    // The grid shown or hidden; "Maximizar Planilha" offered with a grid shown, "Minimizar
    // Planilha" hidden.
    void mostraPlanilha(bool visivel);
    // One column per equipment type, each with what the filter reads for it (no filter: no
    // values) written through escreve and, when given, recorded; then the "Total" column.
    void montaColunas(const QList<EquipamentoEmpresa>& equipamentos, const std::optional<FiltroValores>& filtro,
        void (TelaLancamento::*escreve)(int, const QVector<double>&), QVector<ColunaEquipamento>* registro = nullptr);

    // ---- Cell editor and grid events (none acts in the totals views)
    void EditaCelula(int codigo);
    void CancelaEdicao();
    bool editorAberto() const;
    void GridDados_DblClick();
    void GridDados_KeyPress(int codigo);
    void GridDados_LeaveCell();
    void GridDados_Scroll();

    // Runs a handler; a failure shows "Não foi possível carregar o formulário.".
    void protegido(const std::function<void()>& acao);
    bool redeInternacional() const;
    bool redeDomestica() const;
    static void focaSePossivel(QWidget* controle);

    const Perfil m_perfil;
    const ListasLancamento m_listas;
    std::unique_ptr<Controles> ui;

    void showEvent(QShowEvent* evento) override;

private:
    friend class LocalizarLancamento;

    std::unique_ptr<QObject> m_filtro;
    std::unique_ptr<EditorCelula> m_editor;
    // The header's controls that the maximised sheet covers, with their own focus policies.
    QList<std::pair<QWidget*, Qt::FocusPolicy>> m_cobertos;
    int CodEmpresaAtual = 0;
    int CodEmpresaAnterior = 0;
    bool m_ativada = false;
};
