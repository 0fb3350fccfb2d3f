#include "EstatisticosTeste.h"

namespace {

class EstatisticosTest : public EstatisticosTeste {
protected:
    bool habilitado(const char* nome) const { return controle(nome)->isEnabled(); }
    QStringList textos(const char* nome) const
    {
        QStringList t;
        for (int i = 0; i < lista(nome)->ListCount(); ++i)
            t << lista(nome)->List(i);
        return t;
    }
    QList<int> dados(const char* nome) const
    {
        QList<int> d;
        for (int i = 0; i < lista(nome)->ListCount(); ++i)
            d << lista(nome)->ItemData(i);
        return d;
    }
};

TEST_F(EstatisticosTest, OpensInInclusionWithItsOwnCaptionLayoutAndHelp)
{
    abre();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Dados Estatísticos"));
    EXPECT_EQ(controle<QLabel>("ImgBanner")->text(), QStringLiteral("Dados Estatísticos"));
    EXPECT_EQ(tela->size(), QSize(712, 518)); // 10680 x 7770 twips
    EXPECT_EQ(controle("FraCabecalho")->height(), 256);
    EXPECT_EQ(controle("LblTitulo")->geometry().topLeft(), QPoint(184, 240));
    EXPECT_EQ(controle("LstEquipamentos"), nullptr); // no list of equipment out of operation
    EXPECT_TRUE(tela->FL_INCLUSAO_FORM);
    EXPECT_EQ(tela->FL_OPCAO_BUSCA, 0);
    EXPECT_EQ(textos("LstEmpresa"), QStringList({ QStringLiteral("Aerolinhas Sul"), QStringLiteral("Brisa") }));
    EXPECT_EQ(mes()->displayText(), QStringLiteral("__/____"));
    for (const char* n : { "LstRede", "LstArea", "LstLinha", "LstServico", "LstEquipamento", "BtExcluir", "BtSalvar",
             "cmdImprimir", "BtMaximizar", "TxMesAno" })
        EXPECT_FALSE(habilitado(n)) << n;
    for (const char* n : { "LstEmpresa", "BtNovo", "BtCancelar", "BtProcurar" })
        EXPECT_TRUE(habilitado(n)) << n;
    EXPECT_TRUE(grade()->isHidden() && amb.mensagens.mostradas().isEmpty());

    // F1 alone opens the screen's help, whichever control has the focus.
    for (auto modificador : { Qt::ShiftModifier, Qt::ControlModifier, Qt::NoModifier })
        QTest::keyClick(lista("LstEmpresa"), Qt::Key_F1, modificador);
    ASSERT_EQ(amb.ajudas.size(), 1);
    EXPECT_TRUE(amb.ajudas[0].argumentos.join(u' ').contains(QStringLiteral("10011")));
}

TEST_F(EstatisticosTest, WithoutAnyCompanyTheScreenOffersNothing)
{
    for (const char* tabela : { "dadosEstatisticoDetalhe", "dadoEstatisticoCabecalho", "dadoEconomico_Cabecalho",
             "EmpresaEquipamentoTipo", "Empresa" })
        amb.executa(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela));
    abre();
    ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
    EXPECT_EQ(amb.mensagens.ultimoTexto(),
        QStringLiteral("Não é possível lançar dados Estatísticos.\rNenhuma empresa foi cadastrada no sistema."));
    EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Critico);
    for (const char* n : { "LstEmpresa", "BtNovo", "BtCancelar", "BtProcurar" })
        EXPECT_FALSE(habilitado(n)) << n;
    // F1 still opens the screen's help.
    QTest::keyClick(tela.get(), Qt::Key_F1);
    ASSERT_EQ(amb.ajudas.size(), 1);
    EXPECT_TRUE(amb.ajudas[0].argumentos.join(u' ').contains(QStringLiteral("10011")));
}

// The months of the statistical headers only, in date order, with their codes.
TEST_F(EstatisticosTest, MonthListsComeFromTheStatisticalHeadersInDateOrder)
{
    abre();
    busca(5, 12007);
    EXPECT_EQ(textos("LstMesAno"),
        QStringList({ QStringLiteral("12/2006"), QStringLiteral("01/2007"), QStringLiteral("03/2007") }));
    EXPECT_EQ(dados("LstMesAno"), QList<int>({ 122006, 12007, 32007 }));

    busca(1, 32007);
    EXPECT_EQ(textos("LstMesAno"), QStringList({ QStringLiteral("12/2006"), QStringLiteral("03/2007") }));
    EXPECT_EQ(textos("LstServico"), QStringList({ QStringLiteral("Regular"), QStringLiteral("Charter") }));
    busca(2, 32007);
    EXPECT_EQ(textos("LstArea"), QStringList({ QStringLiteral("Europa") }));
    EXPECT_EQ(textos("LstLinha"), QStringList({ QStringLiteral("GRU-LIS") }));
    EXPECT_EQ(textos("LstServico"), QStringList({ QStringLiteral("Cargueiro") }));

    // Brisa's economic entry of 05/2007 is no statistical entry.
    tela->RetornaLstEmpresa(2);
    EXPECT_EQ(textos("LstEmpresa"), QStringList({ QStringLiteral("Aerolinhas Sul") }));
    tela->FL_OPCAO_BUSCA = 5;
    lista("LstRede")->Clear();
    tela->RetornaLstEmpresa(0);
    EXPECT_EQ(textos("LstEmpresa"), QStringList({ QStringLiteral("Aerolinhas Sul"), QStringLiteral("Brisa") }));
    escolhe("LstEmpresa", 2); // every network's months
    EXPECT_EQ(textos("LstMesAno"), QStringList({ QStringLiteral("02/2007") }));
}

// Choosing the equipment checks the header first: each gap in its order, with its message and
// the focus, for each network.
TEST_F(EstatisticosTest, SheetNeedsTheWholeHeaderInTheOrderOfEachNetwork)
{
    struct Passo {
        std::function<void()> preenche; // what the user does before choosing the equipment
        const char* mensagem; // nullptr: the sheet is built
        const char* focado;
    };
    abre();
    const auto tenta = [this](const std::vector<Passo>& passos) {
        for (const auto& p : passos) {
            if (p.preenche)
                p.preenche();
            amb.mensagens.limpa();
            equipamento();
            SCOPED_TRACE(p.mensagem ? p.mensagem : "sheet");
            if (!p.mensagem) {
                EXPECT_TRUE(amb.mensagens.mostradas().isEmpty()) << amb.mensagens.ultimoTexto().toStdString();
                EXPECT_FALSE(grade()->isHidden());
                continue;
            }
            ASSERT_EQ(amb.mensagens.textos(), QStringList { QString::fromUtf8(p.mensagem) });
            EXPECT_EQ(amb.mensagens.mostradas()[0].icone, Mensagem::Icone::Informacao);
            EXPECT_EQ(QApplication::focusWidget(), controle(p.focado));
            EXPECT_TRUE(grade()->isHidden());
        }
    };
    const auto escolheu = [this](const char* nome, int dado) { return [=, this] { escolhe(nome, dado); }; };
    const auto mesDigitado = [this](const char* texto) {
        return [=, this] {
            mes()->setText(QString::fromLatin1(texto));
            lista("LstRede")->setFocus();
        };
    };

    escolhe("LstEmpresa", 1);
    tenta({
        { {}, "Preencha o Mês/Ano corretamente.", "TxMesAno" },
        { mesDigitado("13/2007"), "Preencha o Mês/Ano corretamente.", "TxMesAno" },
        { mesDigitado("05/2007"), "Selecione a Rede.", "LstRede" },
        { escolheu("LstRede", 1), "Selecione o Serviço.", "LstServico" },
        { escolheu("LstServico", 1), nullptr, nullptr },
    });
    tenta({
        { escolheu("LstRede", 2), "Selecione a Área.", "LstArea" }, // the service stays chosen
        { escolheu("LstArea", 1), "Selecione a Linha.", "LstLinha" },
        { escolheu("LstLinha", 1), nullptr, nullptr },
    });
    tenta({
        { [this] { lista("LstServico")->setListIndex(-1); }, "Selecione o Serviço.", "LstServico" },
    });

    // Browsing: the month chosen from the list; the totals views ask for no network nor service.
    busca(1, 32007);
    tenta({ { {}, "Selecione o Serviço.", "LstServico" } });
    busca(4, 32007);
    tenta({
        { {}, "Selecione a Área.", "LstArea" },
        { escolheu("LstArea", 1), "Selecione a Linha.", "LstLinha" },
        { escolheu("LstLinha", 1), nullptr, nullptr },
    });
    busca(3, 32007);
    lista("LstMesAno")->setListIndex(-1);
    tenta({ { {}, "Selecione o Mês/Ano.", "LstMesAno" } });
}

// Domestic: area, line and service emptied and closed. International: area and line open, and
// the service chosen stays; the service list is not refilled.
TEST_F(EstatisticosTest, NetworkChoiceKeepsTheServiceOnTheInternationalNetwork)
{
    abre();
    escolhe("LstEmpresa", 1);
    digitaMes(QStringLiteral("052007"));
    escolhe("LstServico", 2);
    escolhe("LstArea", 2);
    escolhe("LstRede", 2);
    EXPECT_EQ(lista("LstServico")->Text(), QStringLiteral("Charter"));
    EXPECT_EQ(lista("LstArea")->Text(), QStringLiteral("América"));
    EXPECT_TRUE(habilitado("LstArea") && habilitado("LstLinha"));
    EXPECT_EQ(lista("LstServico")->ListCount(), 3);

    escolhe("LstLinha", 1);
    escolhe("LstRede", 1);
    for (const char* n : { "LstArea", "LstLinha", "LstServico" })
        EXPECT_FALSE(lista(n)->temSelecao()) << n;
    EXPECT_FALSE(habilitado("LstArea") || habilitado("LstLinha"));
    EXPECT_TRUE(habilitado("LstServico"));

    escolhe("LstServico", 3);
    escolhe("LstRede", 2);
    EXPECT_EQ(lista("LstServico")->Text(), QStringLiteral("Cargueiro"));
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
}

// Leaving the company list for another company in inclusion empties the title and turns the
// screen to inclusion, without running the company handler a second time (which would refill
// the network list, as it does when it runs in inclusion).
TEST_F(EstatisticosTest, LeavingTheCompanyListDoesNotRunItsHandlerAgain)
{
    abre();
    escolhe("LstEmpresa", 1);
    digitaMes(QStringLiteral("052007"));
    escolhe("LstRede", 2);
    // As a stored entry left it: browsing, with its title.
    tela->FL_INCLUSAO_FORM = false;
    controle<QLabel>("LblTitulo")->setText(QStringLiteral("Busca: Dados Internacionais"));

    escolhe("LstEmpresa", 2); // the handler moves the focus on, out of the list
    EXPECT_NE(QApplication::focusWidget(), lista("LstEmpresa"));
    EXPECT_TRUE(tela->FL_INCLUSAO_FORM);
    EXPECT_TRUE(titulo().isEmpty());
    EXPECT_EQ(lista("LstRede")->dadoSelecionado(), 2);
    EXPECT_EQ(lista("LstEquipamento")->ListCount(), 2); // "Todos" and Brisa's one type
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
}

TEST_F(EstatisticosTest, MaximiseAndMinimiseMoveTheSheet)
{
    abre();
    inclusao();
    equipamento();
    ASSERT_FALSE(grade()->isHidden());
    EXPECT_EQ(grade()->geometry(), QRect(8, 360, 697, 153)); // 120, 5400; 10455 x 2295 twips
    QTest::mouseClick(controle<QPushButton>("BtMaximizar"), Qt::LeftButton);
    EXPECT_EQ(grade()->geometry(), QRect(8, 112, 625, 401));
    EXPECT_TRUE(habilitado("BtMinimizar") && controle("BtMaximizar")->isHidden());
    QTest::mouseClick(controle<QPushButton>("BtMinimizar"), Qt::LeftButton);
    EXPECT_EQ(grade()->geometry(), QRect(8, 360, 697, 153));
    EXPECT_TRUE(habilitado("BtMaximizar") && controle("BtMinimizar")->isHidden());
}

// A new header that names a stored statistical entry offers to open it.
TEST_F(EstatisticosTest, StoredStatisticalHeaderMetWhileTypingOpensIt)
{
    abre();
    escolhe("LstEmpresa", 1);
    digitaMes(QStringLiteral("032007"));
    escolhe("LstRede", 1);
    amb.mensagens.respondeSim();
    escolhe("LstServico", 2);
    EXPECT_EQ(amb.mensagens.textos(),
        QStringList { QStringLiteral("Já existe um lançamento com estes dados no banco, deseja continuar?") });
    EXPECT_EQ(tela->FL_OPCAO_BUSCA, 1);
    EXPECT_FALSE(tela->FL_INCLUSAO_FORM);
    EXPECT_EQ(titulo(), QStringLiteral("Busca: Dados Domésticos"));
    EXPECT_EQ(lista("LstMesAno")->Text(), QStringLiteral("03/2007"));
    EXPECT_EQ(lista("LstServico")->Text(), QStringLiteral("Charter"));
    for (const char* n : { "LstMesAno", "LstRede", "LstServico", "LstArea", "LstLinha" })
        EXPECT_FALSE(habilitado(n)) << n;
    equipamento(textos("LstEquipamento").indexOf(QStringLiteral("B737  PAX")));
    EXPECT_EQ(celula(1, 1), QStringLiteral("50,00"));

    // Brisa's economic header of 05/2007 asks nothing here.
    tela->Form_Load();
    amb.mensagens.limpa();
    escolhe("LstEmpresa", 2);
    digitaMes(QStringLiteral("052007"));
    escolhe("LstRede", 2);
    escolhe("LstArea", 1);
    escolhe("LstLinha", 1);
    escolhe("LstServico", 1);
    EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
    EXPECT_EQ(tela->FL_OPCAO_BUSCA, 0);
}

} // namespace
