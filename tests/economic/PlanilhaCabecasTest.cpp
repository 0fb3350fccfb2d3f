#include "PlanilhaTelaTeste.h"
#include "economic/TotalGeral.h"
#include "support/CabecasVisiveis.h"

#include <QScrollBar>
#include <QSet>

namespace {

// Company 1's 03/2007 domestic "Regular" entry with all four of its equipment types (A320 Carga
// added to CadastroTeste.h's three), each column holding values in every account.
class PlanilhaCabecasTest : public PlanilhaTelaTeste {
protected:
    void SetUp() override
    {
        PlanilhaTelaTeste::SetUp();
        amb.executa(QStringLiteral("INSERT INTO EmpresaEquipamentoTipo VALUES (1, 11, 'Carga')"));
        amb.executa(QStringLiteral("DELETE FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK = 1"));
        QList<QPair<QString, double>> valores;
        for (int l : PlanilhaEconomica::linhasGravadas())
            valores.append({ QString::fromLatin1(PlanilhaEconomica::linha(l).coluna), 4012860 + l });
        for (int equipamento : { 10, 11 })
            for (const char* tipo : { "PAX", "Carga" })
                insereDetalhe(amb, 1, equipamento, QString::fromLatin1(tipo), valores);
    }

    void rola(const char* posicao)
    {
        for (QScrollBar* b : { grade()->verticalScrollBar(), grade()->horizontalScrollBar() }) {
            if (qstrcmp(posicao, "first") == 0)
                b->triggerAction(QAbstractSlider::SliderToMinimum);
            else if (qstrcmp(posicao, "middle") == 0)
                b->setValue(b->maximum() / 2);
            else
                b->triggerAction(QAbstractSlider::SliderToMaximum);
        }
        QCoreApplication::processEvents();
    }

    // At the sheet's present size: the first, a middle and the last scroll position, each checked;
    // the rows and columns seen are added up.
    void confereRolando(const char* preset, QSet<int>& linhas, QSet<int>& colunas)
    {
        for (const char* posicao : { "first", "middle", "last" }) {
            SCOPED_TRACE(std::string(preset) + ", " + posicao + " scroll position");
            rola(posicao);
            const auto vistas = confereCabecas(*grade());
            linhas.unite(QSet<int>(vistas.linhas.begin(), vistas.linhas.end()));
            colunas.unite(QSet<int>(vistas.colunas.begin(), vistas.colunas.end()));
        }
    }

    // The normal size, "Maximizar Planilha" reached from the last scroll position, and
    // "Minimizar Planilha" from the last position of the maximised sheet. The rows given must be
    // among those seen at each size; the maximised sheet shows every row, and every column is
    // seen at each size.
    void conferePresets(const QList<int>& linhasVistas)
    {
        QSet<int> todas;
        for (int l = 2; l < grade()->Rows(); ++l)
            todas.insert(l);
        const QSet<int> colunasTodas { 1, 2, 3, 4, 5 };
        const struct {
            const char* preset;
            const char* botao;
        } passos[] = { { "normal", nullptr }, { "maximised", "BtMaximizar" }, { "normal again", "BtMinimizar" } };
        for (const auto& p : passos) {
            SCOPED_TRACE(p.preset);
            if (p.botao) {
                botao(p.botao)->click();
                QCoreApplication::processEvents();
                confereCabecas(*grade());
            }
            QSet<int> linhas, colunas;
            confereRolando(p.preset, linhas, colunas);
            for (int l : linhasVistas)
                EXPECT_TRUE(linhas.contains(l)) << "row " << l << " never checked";
            if (qstrcmp(p.preset, "maximised") == 0) {
                EXPECT_EQ(linhas, todas);
            }
            EXPECT_EQ(colunas, colunasTodas);
        }
    }
};

TEST_F(PlanilhaCabecasTest, LabelsAndHeadsFollowTheSheetAtBothSizes)
{
    abre();
    busca(1, 32007);
    escolhe("LstServico", 1);
    escolheEquipamento();
    ASSERT_EQ(grade()->Cols(), 6);
    ASSERT_TRUE(grade()->isVisible());
    conferePresets({ 2, 3, 35, 36 });
}

TEST_F(PlanilhaCabecasTest, TotalGeralRowsKeepTheirLabels)
{
    abre();
    buscaTotalGeral();
    escolhe("LstEmpresa", 1);
    escolhe("LstMesAno", 32007);
    ASSERT_EQ(grade()->Rows(), TotalGeral::Linhas);
    ASSERT_EQ(grade()->Cols(), 6);
    conferePresets({ 37, 38, 39, 40, 41 });
}

} // namespace
