#pragma once

#include "CadastroTeste.h"
#include "economic/EntradaDados.h"
#include "economic/ListaEquipamentos.h"
#include "shell/ComboSelecao.h"
#include "shell/GradeFlex.h"
#include "shell/Sistema.h"
#include "shell/ValidacaoEmpresa.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// The economic screen with the registries and entries of CadastroTeste.h, driven as the user
// drives it up to a built sheet.
class PlanilhaTelaTeste : public TesteComBanco {
protected:
    void SetUp() override
    {
        insereCadastro(amb);
        insereDetalhes(amb);
        Sistema::CodRedeDomestica() = 1;
        Sistema::CodRedeInternacional() = 2;
        ValidacaoEmpresa::esvazia();
    }
    void TearDown() override
    {
        tela.reset();
        Sistema::CodRedeDomestica() = 0;
        Sistema::CodRedeInternacional() = 0;
        ValidacaoEmpresa::esvazia();
    }

    void abre()
    {
        tela = std::make_unique<EntradaDados>();
        tela->show();
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
        QCoreApplication::processEvents();
    }

    ComboSelecao* lista(const char* nome) const { return tela->findChild<ComboSelecao*>(QString::fromUtf8(nome)); }
    GradeFlex* grade() const { return tela->findChild<GradeFlex*>(QStringLiteral("GridDados")); }
    QLineEdit* caixa() const { return tela->findChild<QLineEdit*>(QStringLiteral("TxCelula")); }
    ListaEquipamentos* foraOperacao() const
    {
        return tela->findChild<ListaEquipamentos*>(QStringLiteral("LstEquipamentos"));
    }
    QPushButton* botao(const char* nome) const { return tela->findChild<QPushButton*>(QString::fromUtf8(nome)); }
    QString celula(int linha, int coluna) const { return grade()->TextMatrix(linha, coluna); }
    bool editorAberto() const { return !caixa()->isHidden(); }

    void escolhe(const char* nome, int dado)
    {
        auto* l = lista(nome);
        l->setFocus();
        ASSERT_TRUE(l->selecionaDado(dado)) << nome << " " << dado;
    }
    // Chooses an item of LstEquipamento afresh: 0 "Todos", then the company's types in order.
    void escolheEquipamento(int indice = 0)
    {
        lista("LstEquipamento")->setListIndex(-1);
        lista("LstEquipamento")->setListIndex(indice);
    }
    // Index in LstEquipamento of the item with that text ("B737  PAX").
    int itemEquipamento(const QString& texto) const { return lista("LstEquipamento")->findText(texto); }

    // Inclusion of company 1, 05/2007, domestic, "Regular".
    void cabecalhoNovo()
    {
        escolhe("LstEmpresa", 1);
        auto* mes = tela->findChild<QLineEdit*>(QStringLiteral("TxMesAno"));
        mes->setFocus();
        mes->setCursorPosition(0);
        QTest::keyClicks(mes, QStringLiteral("052007"));
        escolhe("LstRede", 1);
        escolhe("LstServico", 1);
    }
    // As the search dialog leaves the screen in modes 1 to 4, then the company and month chosen.
    void busca(int modo, int mes)
    {
        const int rede = modo % 2 == 1 ? 1 : 2;
        tela->Form_Load();
        tela->FL_INCLUSAO_FORM = false;
        tela->FL_OPCAO_BUSCA = modo;
        tela->RetornaLstEmpresa(rede);
        lista("LstRede")->selecionaDado(rede);
        escolhe("LstEmpresa", 1);
        escolhe("LstMesAno", mes);
    }
    // As the search dialog leaves the screen for "Total Geral" (mode 5), before a company is chosen.
    void buscaTotalGeral()
    {
        tela->Form_Load();
        tela->FL_INCLUSAO_FORM = false;
        tela->FL_OPCAO_BUSCA = 5;
        lista("LstRede")->Clear();
        tela->RetornaLstEmpresa(0);
        tela->findChild<QLabel*>(QStringLiteral("LblTitulo"))->setText(QStringLiteral("Busca: Total Geral"));
        lista("LstMesAno")->setEnabled(false);
        lista("LstMesAno")->show();
        auto* mes = tela->findChild<QLineEdit*>(QStringLiteral("TxMesAno"));
        mes->setEnabled(false);
        mes->hide();
        botao("BtExcluir")->setEnabled(false);
        botao("BtSalvar")->setEnabled(false);
    }

    // Keys typed on whatever has the focus (the grid, then the editor it opened).
    void digita(const QString& texto)
    {
        for (QChar ch : texto)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    }
    void tecla(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    void vaiPara(int linha, int coluna) { grade()->setCelulaAtual(linha, coluna); }
    QPoint centro(int linha, int coluna) const { return grade()->retanguloCelula(linha, coluna).center(); }
    void clica(int linha, int coluna)
    {
        QTest::mouseClick(grade()->viewport(), Qt::LeftButton, {}, centro(linha, coluna));
    }
    void clicaDuas(int linha, int coluna)
    {
        QTest::mouseDClick(grade()->viewport(), Qt::LeftButton, {}, centro(linha, coluna));
    }
    // The user ticks or unticks an item of the list of equipment out of operation.
    void marca(int indice)
    {
        auto* l = foraOperacao();
        l->setFocus();
        l->setCurrentRow(indice);
        QTest::keyClick(l, Qt::Key_Space);
    }
    int itemForaOperacao(const QString& texto) const
    {
        for (int i = 0; i < foraOperacao()->ListCount(); ++i)
            if (foraOperacao()->List(i) == texto)
                return i;
        return -1;
    }

    std::unique_ptr<EntradaDados> tela;
};
