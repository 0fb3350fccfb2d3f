#include "GravacaoEstatisticaTeste.h"

namespace {

const QString Confirma = QStringLiteral("Confirma exclusão do lançamento informado?");

class ExclusaoEstatisticaTest : public GravacaoEstatisticaTeste {
protected:
    // Company 1's stored entry of 03/2007 on the sheet (mode 1 or 2), with one equipment item
    // chosen ("" for "Todos").
    void mostra(int modo, int servico, const QString& item, int areaLinha = 0)
    {
        if (!tela)
            abre();
        busca(modo, 32007);
        if (areaLinha) {
            escolhe("LstArea", areaLinha);
            escolhe("LstLinha", areaLinha);
        }
        escolhe("LstServico", servico);
        equipamento(item.isEmpty() ? 0 : lista("LstEquipamento")->findText(item));
        ASSERT_FALSE(grade()->isHidden());
    }
    // The detail rows of every header, "header: codIcal tipo, ...", headers that are gone
    // included as "header: -".
    QStringList entradas()
    {
        QStringList r;
        for (int h = 1; h <= 6; ++h) {
            const bool existe = conta(
                QStringLiteral("SELECT COUNT(*) FROM dadoEstatisticoCabecalho WHERE codDadoEstatistico = ?"), { h });
            r << QStringLiteral("%1: %2").arg(h).arg(
                existe ? linhasDe(h).join(QStringLiteral(", ")) : QStringLiteral("-"));
        }
        return r;
    }
};

// One equipment type after another, then "Todos": each delete takes the rows the header lists
// name, the header with its last row, and nothing of the other entries; every found entry
// clears the company's validated flag.
TEST_F(ExclusaoEstatisticaTest, RemovesWhatTheHeaderListsName)
{
    const struct {
        int modo, servico, areaLinha;
        const char* item;
        QStringList depois;
    } passos[] = {
        // A type without a row deletes nothing.
        { 1, 1, 0, "B737  Carga",
            { "1: 10 PAX, 11 PAX", "2: 10 PAX", "3: 10 Carga", "4: ", "5: 11 PAX", "6: 11 PAX" } },
        { 1, 1, 0, "B737  PAX", { "1: 11 PAX", "2: 10 PAX", "3: 10 Carga", "4: ", "5: 11 PAX", "6: 11 PAX" } },
        { 1, 2, 0, "B737  PAX", { "1: 11 PAX", "2: -", "3: 10 Carga", "4: ", "5: 11 PAX", "6: 11 PAX" } },
        { 2, 3, 1, "B737  Carga", { "1: 11 PAX", "2: -", "3: -", "4: ", "5: 11 PAX", "6: 11 PAX" } },
        { 1, 1, 0, "", { "1: -", "2: -", "3: -", "4: ", "5: 11 PAX", "6: 11 PAX" } },
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.item);
        validaEmpresa(1);
        mostra(p.modo, p.servico, QString::fromUtf8(p.item), p.areaLinha);
        amb.mensagens.limpa();
        amb.mensagens.respondeSim();
        clicaBotao("BtExcluir");
        EXPECT_EQ(amb.mensagens.textos(), QStringList { Confirma });
        EXPECT_EQ(amb.mensagens.mostradas().value(0).icone, Mensagem::Icone::Pergunta);
        EXPECT_EQ(entradas(), p.depois);
        EXPECT_FALSE(validada(1));
        esperaInicio();
    }
}

// No, a missing selection of either network and a failure change nothing; a header gone
// behind the screen is reported and the screen reloads.
TEST_F(ExclusaoEstatisticaTest, RefusalsAndFailures)
{
    validaEmpresa(1);
    mostra(1, 1, QString());
    clicaBotao("BtMaximizar");
    amb.mensagens.respondeNao();
    semEfeito("BtExcluir", { Confirma }, Mensagem::Icone::Pergunta);
    EXPECT_EQ(grade()->geometry().top(), 360); // back at its normal place all the same
    EXPECT_EQ(celula(1, 3), QStringLiteral("100,50"));

    busca(1, 32007); // company and month chosen, nothing below
    amb.mensagens.respondeSim();
    semEfeito("BtExcluir",
        { Confirma, QStringLiteral("Selecione a Empresa, Mes/Ano, Serviço e Equipamento para exclusão.") },
        Mensagem::Icone::Informacao);
    busca(2, 32007);
    amb.mensagens.respondeSim();
    semEfeito("BtExcluir",
        { Confirma, QStringLiteral("Selecione a Empresa, Mes/Ano, Área, Linha, Serviço e Equipamento para exclusão.") },
        Mensagem::Icone::Informacao);
    EXPECT_EQ(tela->FL_OPCAO_BUSCA, 2);

    // The detail rows and the header go together or not at all.
    amb.executa(QStringLiteral("CREATE TRIGGER falha_cabecalho BEFORE DELETE ON dadoEstatisticoCabecalho "
                               "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END"));
    mostra(1, 1, QString());
    amb.mensagens.respondeSim();
    semEfeito(
        "BtExcluir", { Confirma, QStringLiteral("Não foi possível excluir o lançamento.") }, Mensagem::Icone::Critico);
    EXPECT_TRUE(lista("LstEmpresa")->temSelecao());
    EXPECT_TRUE(validada(1));

    amb.executa(QStringLiteral("DROP TRIGGER falha_cabecalho"));
    amb.executa(QStringLiteral("DELETE FROM dadosEstatisticoDetalhe WHERE codDadoEstatistico = 1"));
    amb.executa(QStringLiteral("DELETE FROM dadoEstatisticoCabecalho WHERE codDadoEstatistico = 1"));
    amb.mensagens.respondeSim();
    semEfeito("BtExcluir", { Confirma, QStringLiteral("Não foi possível localizar o lançamento para exclusão.") },
        Mensagem::Icone::Informacao);
    EXPECT_TRUE(validada(1));
    esperaInicio();
}

} // namespace
