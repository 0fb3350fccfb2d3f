#pragma once

#include "shell/ComboSelecao.h"
#include "shell/GradeFlex.h"
#include "shell/Sistema.h"
#include "statistical/Estatisticos.h"
#include "statistical/PlanilhaEstatistica.h"
#include "support/AmbienteTeste.h"
#include "support/LancamentosTeste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

// Registries and statistical entries of the statistical tests.
// Companies 1 "Aerolinhas Sul" (B737 PAX, B737 Carga, A320 PAX) and 2 "Brisa" (A320 PAX);
// networks 1 domestic, 2 international; areas 1 "Europa", 2 "América"; lines 1 "GRU-LIS",
// 2 "GRU-MIA"; services 1 "Regular", 2 "Charter", 3 "Cargueiro".
// Statistical headers: 1 company 1 03/2007 domestic "Regular", 2 the same "Charter", 3 company 1
// 03/2007 international Europa / GRU-LIS "Cargueiro", 4 company 1 12/2006 domestic "Regular",
// 5 company 1 01/2007 international América / GRU-MIA "Regular", 6 company 2 02/2007 domestic
// "Regular". Brisa also has an economic header alone, 05/2007 international, which no list of
// this screen offers.
// Detail rows (horasVoada, quilometrosVoado; every other item 0): header 1 B737 PAX 100,5 and
// 5000, A320 PAX 10,25 and 800; header 2 B737 PAX 50 and 2000; header 3 B737 Carga 30 and
// 9000; header 5 A320 PAX 7 and 100; header 6 A320 PAX 3 and 40.
inline void insereEstatisticos(AmbienteTeste& amb)
{
    namespace L = LancamentosTeste;
    amb.atualizaEsquema();
    L::empresa(amb, 1, QStringLiteral("Aerolinhas Sul"));
    L::empresa(amb, 2, QStringLiteral("Brisa"));
    L::equipamento(amb, 10, QStringLiteral("B737"));
    L::equipamento(amb, 11, QStringLiteral("A320"));
    for (const auto& [empresa, equipamento, tipo] :
        { std::tuple(1, 10, "PAX"), std::tuple(1, 10, "Carga"), std::tuple(1, 11, "PAX"), std::tuple(2, 11, "PAX") })
        L::tipo(amb, empresa, equipamento, QString::fromLatin1(tipo));
    L::area(amb, 1, QStringLiteral("Europa"));
    L::area(amb, 2, QStringLiteral("América"));
    L::linha(amb, 1, QStringLiteral("GRU-LIS"));
    L::linha(amb, 2, QStringLiteral("GRU-MIA"));
    L::servico(amb, 1, QStringLiteral("Regular"));
    L::servico(amb, 2, QStringLiteral("Charter"));
    L::servico(amb, 3, QStringLiteral("Cargueiro"));
    const QString marco = QStringLiteral("03/2007");
    const qint64 cabecalhos[] = {
        L::cabecalhoEstatistico(amb, 1, marco, 1, 1),
        L::cabecalhoEstatistico(amb, 1, marco, 1, 2),
        L::cabecalhoEstatistico(amb, 1, marco, 2, 3, 1, 1),
        L::cabecalhoEstatistico(amb, 1, QStringLiteral("12/2006"), 1, 1),
        L::cabecalhoEstatistico(amb, 1, QStringLiteral("01/2007"), 2, 1, 2, 2),
        L::cabecalhoEstatistico(amb, 2, QStringLiteral("02/2007"), 1, 1),
    };
    L::cabecalhoEconomico(amb, 2, QStringLiteral("05/2007"), 2, 1, 1, 1);
    const struct {
        int cabecalho;
        int codIcal;
        const char* tipo;
        double horas;
        double km;
    } detalhes[] = {
        { 1, 10, "PAX", 100.5, 5000 },
        { 1, 11, "PAX", 10.25, 800 },
        { 2, 10, "PAX", 50, 2000 },
        { 3, 10, "Carga", 30, 9000 },
        { 5, 11, "PAX", 7, 100 },
        { 6, 11, "PAX", 3, 40 },
    };
    for (const auto& d : detalhes)
        L::detalheEstatistico(amb, cabecalhos[d.cabecalho - 1], d.codIcal, QString::fromLatin1(d.tipo),
            { { QStringLiteral("horasVoada"), d.horas }, { QStringLiteral("quilometrosVoado"), d.km } });
}

// The network codes that the start-up reads from the shipped database, for one test.
struct RedesDoSistema {
    RedesDoSistema() { Sistema::CodRedeDomestica() = 1, Sistema::CodRedeInternacional() = 2; }
    ~RedesDoSistema() { Sistema::CodRedeDomestica() = 0, Sistema::CodRedeInternacional() = 0; }
};

// The statistical screen on those entries, driven through its controls.
class EstatisticosTeste : public TesteComBanco {
protected:
    void SetUp() override { insereEstatisticos(amb); }
    // The screen goes before the network codes.
    void TearDown() override { tela.reset(); }

    // Shown and active, as the menu leaves it.
    void abre()
    {
        tela = std::make_unique<Estatisticos>();
        tela->show();
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    }

    template <typename T = QWidget> T* controle(const char* nome) const
    {
        return tela->findChild<T*>(QString::fromLatin1(nome));
    }
    ComboSelecao* lista(const char* nome) const { return controle<ComboSelecao>(nome); }
    GradeFlex* grade() const { return controle<GradeFlex>("GridDados"); }
    QLineEdit* mes() const { return controle<QLineEdit>("TxMesAno"); }
    QLineEdit* editor() const { return controle<QLineEdit>("TxCelula"); }
    QString titulo() const { return controle<QLabel>("LblTitulo")->text(); }
    bool editando() const { return !editor()->isHidden(); }
    QString celula(int linha, int coluna) const { return grade()->TextMatrix(linha, coluna); }

    // The user's pick: the list gets the focus, then the item.
    void escolhe(const char* nome, int dado)
    {
        lista(nome)->setFocus();
        ASSERT_TRUE(lista(nome)->selecionaDado(dado)) << nome << " = " << dado;
    }
    // The equipment item chosen afresh (its choice builds the sheet): 0 "Todos".
    void equipamento(int indice = 0)
    {
        lista("LstEquipamento")->setListIndex(-1);
        lista("LstEquipamento")->setListIndex(indice);
    }
    // The month typed into the box, which is then left.
    void digitaMes(const QString& digitos)
    {
        mes()->setFocus();
        mes()->setCursorPosition(0);
        QTest::keyClicks(mes(), digitos);
        lista("LstRede")->setFocus();
    }
    // A new entry of company 1 for 05/2007 on the network, with its service (on the
    // international network Europa / GRU-LIS).
    void inclusao(int rede = 1, int servico = 1)
    {
        escolhe("LstEmpresa", 1);
        digitaMes(QStringLiteral("052007"));
        escolhe("LstRede", rede);
        if (rede == 2) {
            escolhe("LstArea", 1);
            escolhe("LstLinha", 1);
        }
        escolhe("LstServico", servico);
    }
    // The screen as the search dialog leaves it for mode 1 to 5 (the network's companies, the
    // network chosen; none and every network in mode 5), then company 1 and the month chosen.
    void busca(int modo, int codigoMes)
    {
        const int rede = modo == 5 ? 0 : (modo % 2 == 1 ? 1 : 2);
        tela->Form_Load();
        tela->FL_INCLUSAO_FORM = false;
        tela->FL_OPCAO_BUSCA = modo;
        if (rede == 0)
            lista("LstRede")->Clear();
        tela->RetornaLstEmpresa(rede);
        if (rede != 0)
            lista("LstRede")->selecionaDado(rede);
        escolhe("LstEmpresa", 1);
        escolhe("LstMesAno", codigoMes);
    }

    // Keys typed on whatever has the focus (the grid, then the editor that it opened).
    void digita(const QString& texto)
    {
        for (QChar c : texto)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void tecla(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    void vaiPara(int linha, int coluna)
    {
        grade()->setCelulaAtual(linha, coluna);
        grade()->setFocus();
    }
    void clica(int linha, int coluna)
    {
        QTest::mouseClick(grade()->viewport(), Qt::LeftButton, {}, grade()->retanguloCelula(linha, coluna).center());
    }

    RedesDoSistema redes;
    std::unique_ptr<Estatisticos> tela;
};
