#pragma once

#include "shell/ComboSelecao.h"
#include "shell/GradeFlex.h"
#include "shell/Sistema.h"
#include "statistical/Estatisticos.h"
#include "statistical/PlanilhaEstatistica.h"
#include "support/AmbienteTeste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

// Registries and statistical entries of the statistical tests.
// Companies 1 "Aerolinhas Sul" (ASU: B737 PAX, B737 Carga, A320 PAX) and 2 "Brisa" (BRI: A320
// PAX); networks 1 domestic, 2 international; areas 1 "Europa", 2 "América"; lines 1 "GRU-LIS",
// 2 "GRU-MIA"; services 1 "Regular", 2 "Charter", 3 "Cargueiro".
// Statistical headers: 1 company 1 03/2007 domestic "Regular", 2 the same "Charter", 3 company 1
// 03/2007 international Europa / GRU-LIS "Cargueiro", 4 company 1 12/2006 domestic "Regular",
// 5 company 1 01/2007 international América / GRU-MIA "Regular", 6 company 2 02/2007 domestic
// "Regular". Brisa also has an economic header alone, 05/2007 international, which no list of
// this screen offers.
// Detail rows (horasVoada, quilometrosVoado; every other item 0): header 1 B737 PAX 100,5 and
// 5000, A320 PAX 10,25 and 800; header 2 B737 PAX 50 and 2000; header 3 B737 Carga 30 and
// 9000; header 5 A320 PAX 7 and 100; header 6 A320 PAX 3 and 40.
struct DetalheEstatistico {
    int cabecalho;
    int codIcal;
    const char* tipo;
    std::map<QString, double> valores; // by column; the others are 0
};

inline void insereDetalheEstatistico(AmbienteTeste& amb, const DetalheEstatistico& d)
{
    QStringList colunas { QStringLiteral("codDadoEstatistico"), QStringLiteral("codIcal"), QStringLiteral("Tipo") };
    QVariantList parametros { d.cabecalho, d.codIcal, QString::fromLatin1(d.tipo) };
    for (const auto& coluna : PlanilhaEstatistica::Tabelas().colunas) {
        colunas << coluna;
        const auto v = d.valores.find(coluna);
        parametros << (v == d.valores.end() ? 0.0 : v->second);
    }
    const QString marcas = QStringList(colunas.size(), QStringLiteral("?")).join(u',');
    amb.executa(QStringLiteral("INSERT INTO dadosEstatisticoDetalhe (%1) VALUES (%2)").arg(colunas.join(u','), marcas),
        parametros);
}

inline void insereEstatisticos(AmbienteTeste& amb)
{
    amb.atualizaEsquema();
    const char* registros[] = {
        "INSERT INTO Empresa (codigo, nomeEmpresa, sigla) VALUES (1, 'Aerolinhas Sul', 'ASU'), (2, 'Brisa', 'BRI')",
        "INSERT INTO Equipamento (codigo, fabricante, modelo, icao) VALUES (10, 'Boeing', '737', 'B737'), "
        "(11, 'Airbus', 'A320', 'A320')",
        "INSERT INTO EmpresaEquipamentoTipo VALUES (1, 10, 'PAX'), (1, 10, 'Carga'), (1, 11, 'PAX'), (2, 11, 'PAX')",
        "INSERT INTO Area (codigo, Descricao) VALUES (1, 'Europa'), (2, 'América')",
        "INSERT INTO Linha (codlinha, Descricao) VALUES (1, 'GRU-LIS'), (2, 'GRU-MIA')",
        "INSERT INTO Servico (codigo, servico) VALUES (1, 'Regular'), (2, 'Charter'), (3, 'Cargueiro')",
        "INSERT INTO dadoEstatisticoCabecalho (codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, codServico) "
        "VALUES (1, '03/2007', 1, NULL, NULL, 1), (1, '03/2007', 1, NULL, NULL, 2), (1, '03/2007', 2, 1, 1, 3), "
        "(1, '12/2006', 1, NULL, NULL, 1), (1, '01/2007', 2, 2, 2, 1), (2, '02/2007', 1, NULL, NULL, 1)",
        "INSERT INTO dadoEconomico_Cabecalho (codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, codServico) "
        "VALUES (2, '05/2007', 2, 1, 1, 1)",
    };
    for (const char* sql : registros)
        amb.executa(QString::fromUtf8(sql));
    const auto horasKm = [](double horas, double km) {
        return std::map<QString, double> { { QStringLiteral("horasVoada"), horas },
            { QStringLiteral("quilometrosVoado"), km } };
    };
    const DetalheEstatistico detalhes[] = {
        { 1, 10, "PAX", horasKm(100.5, 5000) },
        { 1, 11, "PAX", horasKm(10.25, 800) },
        { 2, 10, "PAX", horasKm(50, 2000) },
        { 3, 10, "Carga", horasKm(30, 9000) },
        { 5, 11, "PAX", horasKm(7, 100) },
        { 6, 11, "PAX", horasKm(3, 40) },
    };
    for (const auto& d : detalhes)
        insereDetalheEstatistico(amb, d);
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
