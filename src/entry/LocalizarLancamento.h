#pragma once

#include "shell/Tela.h"

#include <memory>

namespace Ui {
class LocalizarLancamento;
}
class TelaLancamento;
class QRadioButton;

// The search dialog of an entry screen: moves the screen from inclusion to its stored domestic
// or international entries or to one of the three totals views. It holds nothing of its own:
// it sets the screen's mode, company list, network and month controls. Its caption and help
// are the screen's.
class LocalizarLancamento : public Tela {
    Q_OBJECT
public:
    LocalizarLancamento(TelaLancamento& tela, const QString& titulo);
    ~LocalizarLancamento() override;

protected:
    // The close box cancels, as "CANCELAR" does.
    void closeEvent(QCloseEvent* evento) override;

private:
    void BtBuscar_Click();
    // True when the screen went back to inclusion mode and the dialog closed.
    bool BtCancelar_Click();
    // The companies with entries on the network (every network for 0); then that network
    // chosen on the screen, which runs its network handler.
    void SelecionaRede(int codigoRede);
    // Index of the chosen option, or -1.
    int opcaoEscolhida() const;

    std::unique_ptr<Ui::LocalizarLancamento> ui;
    TelaLancamento& m_tela;
    QList<QRadioButton*> m_opcoes;
};
