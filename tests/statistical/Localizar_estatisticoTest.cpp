#include "statistical/Localizar_estatistico.h"
#include "GravacaoEstatisticaTeste.h"

#include <QRadioButton>
#include <QTimer>

namespace {

QRadioButton* opcao(QWidget& d, int i)
{
    return d.findChild<QRadioButton*>(QStringLiteral("OpBusca_%1").arg(i));
}
// "BUSCA PRÉVIA" with the option chosen (none for -1).
void buscaNoDialogo(QWidget& d, int i)
{
    if (i >= 0)
        QTest::mouseClick(opcao(d, i), Qt::LeftButton, {}, QPoint(8, opcao(d, i)->height() / 2));
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtBuscar")), Qt::LeftButton);
}

class LocalizarTest : public GravacaoEstatisticaTeste {
protected:
    // Clicks "Procurar"; noDialogo drives the dialog while it is shown, which its close box
    // then closes if it is still open.
    void procura(const std::function<void(Localizar_estatistico&)>& noDialogo)
    {
        int mostrado = 0;
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<Localizar_estatistico*>(QApplication::activeModalWidget())) {
                ++mostrado;
                noDialogo(*d);
                if (d->isVisible())
                    d->close();
            }
        });
        clicaBotao("BtProcurar");
        EXPECT_EQ(mostrado, 1);
    }
    QStringList empresas() const
    {
        QStringList nomes;
        for (int i = 0; i < lista("LstEmpresa")->ListCount(); ++i)
            nomes << lista("LstEmpresa")->List(i);
        return nomes;
    }
};

const QStringList Ambas { QStringLiteral("Aerolinhas Sul"), QStringLiteral("Brisa") };
// Brisa's international entry is an economic one only.
const QStringList SoSul { QStringLiteral("Aerolinhas Sul") };

// Each option: the companies with statistical headers on its network, the network chosen, the
// title, and (choosing a company afterwards) save and delete only outside the totals views.
TEST_F(LocalizarTest, EachOptionPutsTheScreenInItsMode)
{
    const struct {
        const char* legenda;
        int rede; // 0: the network list emptied
        QStringList empresas;
    } opcoes[] = { { "Dados Domésticos", 1, Ambas }, { "Dados Internacionais", 2, SoSul },
        { "Total Doméstico", 1, Ambas }, { "Total Internacional", 2, SoSul }, { "Total Geral", 0, Ambas } };
    abre();
    for (int i = 0; i < 5; ++i) {
        const auto& o = opcoes[i];
        SCOPED_TRACE(o.legenda);
        procura([&](Localizar_estatistico& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Localizar dados estatísticos"));
            EXPECT_EQ(opcao(d, i)->text(), QString::fromUtf8(o.legenda));
            buscaNoDialogo(d, i);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_TRUE(amb.mensagens.mostradas().isEmpty()) << amb.mensagens.textos().join(u'/').toStdString();
        EXPECT_FALSE(tela->FL_INCLUSAO_FORM);
        EXPECT_EQ(tela->FL_OPCAO_BUSCA, i + 1);
        EXPECT_EQ(titulo(), QStringLiteral("Busca: ") + QString::fromUtf8(o.legenda));
        EXPECT_EQ(empresas(), o.empresas);
        EXPECT_EQ(lista("LstRede")->dadoSelecionado(), o.rede);
        EXPECT_EQ(lista("LstRede")->ListCount(), o.rede ? 2 : 0);
        EXPECT_TRUE(!lista("LstMesAno")->isHidden() && mes()->isHidden());

        escolhe("LstEmpresa", 1);
        const bool gravavel = i < 2;
        EXPECT_EQ(controle("BtSalvar")->isEnabled(), gravavel);
        EXPECT_EQ(controle("BtExcluir")->isEnabled(), gravavel);
    }
}

// No option, then a network without statistical entries: the dialog stays open; its close box
// then acts as "CANCELAR".
TEST_F(LocalizarTest, RefusalsThenTheCloseBoxCancels)
{
    amb.executa(QStringLiteral("DELETE FROM dadosEstatisticoDetalhe WHERE codDadoEstatistico IN (3, 5)"));
    amb.executa(QStringLiteral("DELETE FROM dadoEstatisticoCabecalho WHERE codRede = 2"));
    abre();
    procura([this](Localizar_estatistico& d) {
        buscaNoDialogo(d, -1);
        EXPECT_EQ(amb.mensagens.textos(), QStringList { QStringLiteral("Selecione uma opção.") });
        EXPECT_EQ(tela->FL_OPCAO_BUSCA, 0);
        amb.mensagens.limpa();
        buscaNoDialogo(d, 1);
        EXPECT_EQ(
            amb.mensagens.textos(), QStringList { QStringLiteral("Não existem valores para a Rede selecionada.") });
        EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Informacao);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(empresas().isEmpty());
        EXPECT_EQ(tela->FL_OPCAO_BUSCA, 2);
    });
    esperaInicio();
    EXPECT_EQ(empresas(), Ambas);
    EXPECT_TRUE(lista("LstEmpresa")->isEnabled());
}

TEST_F(LocalizarTest, F1OpensTheStatisticalHelp)
{
    abre();
    procura([this](Localizar_estatistico& d) {
        QTest::keyClick(opcao(d, 2), Qt::Key_F1, Qt::ControlModifier);
        QTest::keyClick(opcao(d, 2), Qt::Key_F1);
    });
    ASSERT_EQ(amb.ajudas.size(), 1);
    EXPECT_EQ(amb.ajudas[0].argumentos.first(), QStringLiteral("--contextid=10011"));
}

// "Total Doméstico" sums the month's domestic entries; nothing in it can be typed over.
TEST_F(LocalizarTest, TotalsViewIsReadOnly)
{
    abre();
    procura([](Localizar_estatistico& d) { buscaNoDialogo(d, 2); });
    escolhe("LstEmpresa", 1);
    escolhe("LstMesAno", 32007);
    equipamento();
    ASSERT_FALSE(grade()->isHidden());
    EXPECT_EQ(celula(1, 3), QStringLiteral("150,50")); // B737 PAX over "Regular" and "Charter"
    vaiPara(2, 3);
    QTest::keyClick(grade(), '7');
    EXPECT_FALSE(editando());
    EXPECT_EQ(celula(2, 3), QStringLiteral("7000"));
    EXPECT_FALSE(controle("BtSalvar")->isEnabled());
}

} // namespace
