#include "EstatisticosTeste.h"
#include "economic/EntradaDados.h"
#include "economic/PlanilhaEconomica.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

// On both entry screens: a changed sheet, a header list moved by the user, and No to the
// question about dropping the sheet. The list goes back to the choice the sheet was built for,
// so the header always names the sheet shown and a save writes it under that key.

namespace {

namespace L = LancamentosTeste;

const QString Descarte
    = QStringLiteral("Você alterou informações na Planilha e essas serão perdidas, deseja realmente prosseguir?");

struct TelaDescarte {
    const char* nome;
    std::function<std::unique_ptr<TelaLancamento>()> cria;
    const TabelasLancamento& (*tabelas)();
    int linha; // an input row of the sheet, typed into in column 1 ("A320  PAX")
    const char* coluna; // and the detail column that stores it
};

struct ListaDescarte {
    const char* lista;
    int modo; // 0 a new entry of 05/2007 (domestic "Regular"); 1 or 2 company 1's stored entry of
              // 03/2007, domestic "Regular" or international Europa / GRU-LIS "Cargueiro"
    const char* outra; // the item next to the one chosen, which the user moves to
};

void PrintTo(const TelaDescarte& t, std::ostream* os)
{
    *os << t.nome;
}
void PrintTo(const ListaDescarte& l, std::ostream* os)
{
    *os << l.lista;
}

using Caso = std::tuple<TelaDescarte, ListaDescarte>;

class DescarteListasTest : public TesteComBanco, public ::testing::WithParamInterface<Caso> {
protected:
    // The statistical tests' entries, a second international one of company 1 in 03/2007
    // (América / GRU-MIA "Cargueiro"), and the same headers and rows as economic entries.
    void SetUp() override
    {
        insereEstatisticos(amb);
        const qint64 h = L::cabecalhoEstatistico(amb, 1, QStringLiteral("03/2007"), 2, 3, 2, 2);
        L::detalheEstatistico(amb, h, 10, QStringLiteral("Carga"), { { QStringLiteral("horasVoada"), 4.0 } });
        amb.executa(QStringLiteral(
            "INSERT INTO dadoEconomico_Cabecalho (codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, "
            "codServico) SELECT codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, codServico "
            "FROM dadoEstatisticoCabecalho ORDER BY codDadoEstatistico"));
        struct Linha {
            qint64 cabecalho;
            int codIcal;
            QString tipo;
            double horas;
        };
        QList<Linha> linhas;
        {
            auto banco = amb.conexao();
            SQLite::Statement s(*banco,
                "SELECT E.codDadosEconomico, D.codIcal, D.Tipo, D.horasVoada FROM dadosEstatisticoDetalhe D "
                "JOIN dadoEstatisticoCabecalho S ON S.codDadoEstatistico = D.codDadoEstatistico "
                "JOIN dadoEconomico_Cabecalho E ON E.codEmpresa = S.codEmpresa AND E.mesAnoReferencia = "
                "S.mesAnoReferencia AND E.codRede = S.codRede AND E.codArea IS S.codArea "
                "AND E.codLinha IS S.codLinha AND E.codServico = S.codServico");
            while (s.executeStep())
                linhas << Linha { s.getColumn(0).getInt64(), s.getColumn(1).getInt(),
                    QString::fromStdString(s.getColumn(2).getString()), s.getColumn(3).getDouble() };
        }
        for (const auto& l : linhas)
            L::detalheEconomico(amb, l.cabecalho, l.codIcal, l.tipo, { { QStringLiteral("passagem"), l.horas } });
    }
    void TearDown() override { tela.reset(); }

    template <typename T = QWidget> T* controle(const char* nome) const
    {
        return tela->findChild<T*>(QString::fromLatin1(nome));
    }
    ComboSelecao* lista(const char* nome) const { return controle<ComboSelecao>(nome); }
    GradeFlex* grade() const { return controle<GradeFlex>("GridDados"); }
    void escolhe(const char* nome, int dado)
    {
        lista(nome)->setFocus();
        ASSERT_TRUE(lista(nome)->selecionaDado(dado)) << nome << " = " << dado;
    }

    // The header of the case and its sheet of every type.
    void monta(int modo)
    {
        if (modo == 0) {
            escolhe("LstEmpresa", 1);
            auto* mes = controle<QLineEdit>("TxMesAno");
            mes->setFocus();
            mes->setCursorPosition(0);
            QTest::keyClicks(mes, QStringLiteral("052007"));
            escolhe("LstRede", 1);
        } else {
            // As the search dialog leaves the screen for stored entries of the network.
            tela->Form_Load();
            tela->FL_INCLUSAO_FORM = false;
            tela->FL_OPCAO_BUSCA = modo;
            tela->RetornaLstEmpresa(modo);
            lista("LstRede")->selecionaDado(modo);
            escolhe("LstEmpresa", 1);
            escolhe("LstMesAno", 32007);
            if (modo == 2) {
                escolhe("LstArea", 1);
                escolhe("LstLinha", 1);
            }
        }
        escolhe("LstServico", modo == 2 ? 3 : 1);
        lista("LstEquipamento")->setListIndex(0);
    }
    // What the header shows: each list's items and choice, and the month box.
    QStringList cabecalho() const
    {
        QStringList estado { controle<QLineEdit>("TxMesAno")->displayText() };
        for (const char* nome :
            { "LstEmpresa", "LstMesAno", "LstRede", "LstArea", "LstLinha", "LstServico", "LstEquipamento" }) {
            QStringList itens;
            for (int i = 0; i < lista(nome)->ListCount(); ++i)
                itens << lista(nome)->List(i);
            estado << QStringLiteral("%1 %2 [%3]").arg(nome).arg(lista(nome)->ListIndex()).arg(itens.join(u','));
        }
        return estado;
    }
    QStringList folha() const
    {
        QStringList textos;
        for (int l = 0; l < grade()->Rows(); ++l)
            for (int c = 0; c < grade()->Cols(); ++c)
                textos << grade()->TextMatrix(l, c);
        return textos;
    }
    // Every stored header and detail row of the screen's tables but those of one header.
    QStringList guardadosFora(const TabelasLancamento& t, qint64 cabecalho)
    {
        auto banco = amb.conexao();
        QStringList linhas;
        for (const QString& sql :
            { QStringLiteral("SELECT * FROM %1 WHERE %2 <> ? ORDER BY %2").arg(t.cabecalho, t.chaveCabecalho),
                QStringLiteral("SELECT * FROM %1 WHERE %2 <> ? ORDER BY %2, codIcal, Tipo")
                    .arg(t.detalhe, t.ligacaoDetalhe) }) {
            SQLite::Statement s(*banco, sql.toStdString());
            s.bind(1, static_cast<int64_t>(cabecalho));
            while (s.executeStep()) {
                QStringList campos;
                for (int i = 0; i < s.getColumnCount(); ++i)
                    campos << QString::fromStdString(s.getColumn(i).getString());
                linhas << campos.join(u'|');
            }
        }
        return linhas;
    }
    // The header of the case's key (0 when none is stored).
    qint64 cabecalhoDoCaso(const TabelasLancamento& t, int modo)
    {
        const QVariant area = modo == 2 ? QVariant(1) : QVariant();
        return amb
            .escalar(QStringLiteral("SELECT %1 FROM %2 WHERE codEmpresa = 1 AND mesAnoReferencia = ? AND codRede = ? "
                                    "AND codArea IS ? AND codLinha IS ? AND codServico = ?")
                         .arg(t.chaveCabecalho, t.cabecalho),
                { modo == 0 ? QStringLiteral("05/2007") : QStringLiteral("03/2007"), modo == 2 ? 2 : 1, area, area,
                    modo == 2 ? 3 : 1 })
            .toLongLong();
    }

    RedesDoSistema redes;
    std::unique_ptr<TelaLancamento> tela;
};

TEST_P(DescarteListasTest, NoLeavesHeaderAndSheetTogether)
{
    const auto& [t, l] = GetParam();
    const TabelasLancamento& tabelas = t.tabelas();
    tela = t.cria();
    tela->show();
    tela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    monta(l.modo);
    ASSERT_FALSE(grade()->isHidden());
    grade()->setCelulaAtual(t.linha, 1);
    grade()->setFocus();
    for (char c : { '1', '1', '1' }) // the first key opens the editor, which takes the others
        QTest::keyClick(QApplication::focusWidget(), c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(tela->FL_PLANILHA_ALTERADA);
    const QStringList antes = cabecalho();
    const QStringList sheet = folha();
    const qint64 carregado = cabecalhoDoCaso(tabelas, l.modo);
    const QStringList outros = guardadosFora(tabelas, carregado);

    // The user moves the list to the next item and answers No.
    auto* mudada = lista(l.lista);
    const int alvo = mudada->findText(QString::fromUtf8(l.outra));
    ASSERT_EQ(std::abs(alvo - mudada->ListIndex()), 1) << mudada->Text().toStdString();
    amb.mensagens.limpa();
    amb.mensagens.respondeNao();
    mudada->setFocus();
    QTest::keyClick(mudada, alvo > mudada->ListIndex() ? Qt::Key_Down : Qt::Key_Up);

    EXPECT_EQ(amb.mensagens.textos(), QStringList { Descarte });
    EXPECT_EQ(cabecalho(), antes);
    EXPECT_EQ(folha(), sheet);
    EXPECT_FALSE(grade()->isHidden());
    EXPECT_TRUE(tela->FL_PLANILHA_ALTERADA);

    // The save writes the sheet under the key it was built for, and nothing else.
    amb.mensagens.limpa();
    amb.mensagens.respondeSim(); // a new statistical entry has no economic counterpart
    QTest::mouseClick(controle<QPushButton>("BtSalvar"), Qt::LeftButton);
    for (const QString& m : amb.mensagens.textos())
        EXPECT_FALSE(m.startsWith(QStringLiteral("Não foi"))) << m.toStdString();
    const qint64 gravado = cabecalhoDoCaso(tabelas, l.modo);
    ASSERT_GT(gravado, 0);
    EXPECT_EQ(amb.escalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND codIcal = 11 AND Tipo = 'PAX'")
                              .arg(QString::fromLatin1(t.coluna), tabelas.detalhe, tabelas.ligacaoDetalhe),
                     { gravado })
                  .toDouble(),
        111.0);
    EXPECT_EQ(guardadosFora(tabelas, gravado), outros);
    EXPECT_TRUE(tela->FL_INCLUSAO_FORM); // saved: the screen starts again
}

const TelaDescarte Telas[] = {
    { "Economico", [] { return std::unique_ptr<TelaLancamento>(std::make_unique<EntradaDados>()); },
        &PlanilhaEconomica::Tabelas, 3, "passagem" },
    { "Estatistico", [] { return std::unique_ptr<TelaLancamento>(std::make_unique<Estatisticos>()); },
        &PlanilhaEstatistica::Tabelas, 2, "quilometrosVoado" },
};
const ListaDescarte Listas[] = {
    { "LstEmpresa", 1, "Brisa" },
    { "LstMesAno", 1, "12/2006" },
    { "LstRede", 0, "INTERNACIONAL" },
    { "LstArea", 2, "América" },
    { "LstLinha", 2, "GRU-MIA" },
    { "LstServico", 1, "Charter" },
    { "LstEquipamento", 1, "A320  PAX" },
};

INSTANTIATE_TEST_SUITE_P(Listas, DescarteListasTest,
    ::testing::Combine(::testing::ValuesIn(Telas), ::testing::ValuesIn(Listas)),
    [](const auto& info) { return std::string(std::get<0>(info.param).nome) + "_" + std::get<1>(info.param).lista; });

} // namespace
