#pragma once

#include "entry/TelaLancamento.h"

class ListaEquipamentos;

// "Dados Econômicos": the entry screen of the economic accounts (the shared frame of
// TelaLancamento), with the list of equipment out of operation kept in the ini file, the
// 42-row "Total Geral" view with the month's other operating results, and its save and delete.
class EntradaDados : public TelaLancamento {
    Q_OBJECT
public:
    explicit EntradaDados(QWidget* pai = nullptr);
    ~EntradaDados() override;

    // The ini section of the entry that the header names (the month chosen, or typed when
    // none is chosen).
    QString SecaoLancamento() const;
    // Stores the ticks of the list of equipment out of operation under the section; when the
    // sheet showed one equipment type, the entry's other stored marks stay. False when the
    // ini file could not be written.
    bool GravaEquipamentosForaOperacao(const QString& secao);

protected:
    // The account sheet.
    void montaRotulos() override;
    void escreveValores(int coluna, const QVector<double>& valores) override;
    void CalculaTotais() override;
    void concluiPlanilha() override;
    bool celulaEditavel(int linha, int coluna) const override;
    bool textoAceito(const QString& texto, int linha, EditorCelula::Momento momento) const override;
    QString formataCelula(const QString& texto, int linha) const override;
    QString mensagemRecusa(int linha) const override;
    void montaRotulosTotalGeral() override;
    void escreveSomasTotalGeral(int coluna, const QVector<double>& valores) override;
    void concluiTotalGeral(int codEmpresa, const QString& mesAno) override;
    // The list of equipment out of operation follows the header and the sheet.
    void esvaziaExtras() override;
    void antesDaPlanilha(const QList<EquipamentoEmpresa>& equipamentos) override;
    void depoisDaPlanilha() override;
    void MostraLocalizar() override;
    // The save stores the list of equipment out of operation too.
    void depoisDeGravar() override;

private:
    // Equipment out of operation.
    void RestauraEquipamentosForaOperacao();
    void LstEquipamentos_ItemCheck(int indice);
    // The equipment of the sheet column is ticked as out of operation.
    bool ColunaForaOperacao(int coluna) const;

    ListaEquipamentos* LstEquipamentos = nullptr;
    // The last sheet showed one equipment type rather than "Todos".
    bool m_umTipo = false;
};
