#pragma once

#include "entry/TelaLancamento.h"

// "Dados Estatísticos": the entry screen of the traffic figures (the shared frame of
// TelaLancamento) over the 19-item statistical sheet. It has no list of equipment out of
// operation; leaving the company list does not run the company handler again, and a network
// choice keeps the service list and, on the international network, its choice.
class Estatisticos : public TelaLancamento {
    Q_OBJECT
public:
    explicit Estatisticos(QWidget* pai = nullptr);
    ~Estatisticos() override;

    // Before a save: true when the company has an economic entry of the same key with detail
    // rows (of the equipment type chosen, unless "Todos"), or when the user saves without one.
    bool ValidaEconomico();

protected:
    void montaRotulos() override;
    void escreveValores(int coluna, const QVector<double>& valores) override;
    void CalculaTotais() override;
    bool celulaEditavel(int linha, int coluna) const override;
    bool textoAceito(const QString& texto, int linha, EditorCelula::Momento momento) const override;
    QString formataCelula(const QString& texto, int linha) const override;
    QString mensagemRecusa(int linha) const override;
    bool ConfirmaGravacao() override { return ValidaEconomico(); }
    void MostraLocalizar() override;
};
