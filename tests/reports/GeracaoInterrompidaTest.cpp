#include "GeracaoTeste.h"
#include "reports/GeracaoArquivos.h"
#include "reports/Gerar.h"
#include "support/Interrupcao.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

using Desfecho = TrocaArquivos::Desfecho;
using namespace TextosGerar;

const QByteArray Ro1Anterior("RO1 anterior\r\n");
const QByteArray Ro2Anterior("RO2 anterior\r\n");

// The generation of the worked example killed over an older pair of files, then the start-up's
// recovery on the same database.
class GeracaoInterrompidaTest : public GeracaoTeste {
protected:
    void prepara()
    {
        QDir(envio()).removeRecursively();
        QDir(amb.pasta()).mkdir(QStringLiteral("Envio"));
        grava(Ro1, Ro1Anterior);
        grava(Ro2, Ro2Anterior);
        amb.executa(QStringLiteral("DROP TABLE IF EXISTS dadoEconomico_Versao"));
        amb.executa(QStringLiteral("DROP TABLE IF EXISTS dadoEstatistico_Versao"));
        valida();
    }
    void gera()
    {
        GeracaoArquivos geracao;
        if (geracao.Gera(5, QStringLiteral("03/2007"), envio()) != GeracaoArquivos::Resultado::Gerado)
            throw std::runtime_error(geracao.erro().toStdString());
    }
    // Right after the kill each name holds a whole file, the older or the new one; after the
    // recovery the folder holds one whole pair, with version rows to match, and nothing else.
    void confere()
    {
        EXPECT_TRUE(conteudo(Ro1) == Ro1Anterior || conteudo(Ro1) == ExemploGeracao::Economico());
        EXPECT_TRUE(conteudo(Ro2) == Ro2Anterior || conteudo(Ro2) == ExemploGeracao::Estatistico());
        const auto r = GeracaoArquivos::RecuperaInterrompida();
        const bool novos = todasVersoes().size() == 2;
        if (novos) {
            esperaArquivosDoExemplo();
            EXPECT_NE(r.desfecho, Desfecho::Anteriores);
        } else {
            EXPECT_EQ(todasVersoes(), QStringList());
            EXPECT_EQ(conteudo(Ro1), Ro1Anterior);
            EXPECT_EQ(conteudo(Ro2), Ro2Anterior);
            EXPECT_EQ(itens(), QStringList({ Ro1, Ro2 }));
            EXPECT_NE(r.desfecho, Desfecho::Novos);
        }
        EXPECT_FALSE(QFileInfo::exists(GeracaoArquivos::Registro()));
        // Beside the database, nothing of the run either (SQLite's journal is its own).
        QStringList dados = QDir(QFileInfo(amb.arquivoBanco()).path()).entryList(QDir::Files | QDir::Hidden);
        dados.removeAll(QStringLiteral("Tabulor.db-journal"));
        EXPECT_EQ(dados, QStringList({ QStringLiteral("Tabulor.db") }));
        ++desfechos[novos];
    }

    int desfechos[2] = { 0, 0 };
};

TEST_F(GeracaoInterrompidaTest, KilledAtEveryStepEndsAsOneWholePair)
{
    int k = 0;
    for (;; ++k) {
        SCOPED_TRACE(k);
        prepara();
        if (!Interrupcao::noPasso([k](int n, const char*) { return n == k; }, [this] { gera(); }))
            break;
        confere();
    }
    // Both ends were met.
    EXPECT_GT(desfechos[0], 10);
    EXPECT_GT(desfechos[1], 0);
    esperaArquivosDoExemplo();
    EXPECT_EQ(todasVersoes().size(), 2);
}

TEST_F(GeracaoInterrompidaTest, KilledAtRandomMomentsEndsAsOneWholePair)
{
    QElapsedTimer relogio;
    prepara();
    relogio.start();
    ASSERT_FALSE(Interrupcao::aposAtraso(std::chrono::seconds(30), [this] { gera(); }));
    const qint64 duracao = relogio.nsecsElapsed() / 1000;
    auto* sorteio = QRandomGenerator::global();
    for (int i = 0; i < 40; ++i) {
        const auto atraso = std::chrono::microseconds(sorteio->bounded(qint64(1), duracao + 1));
        SCOPED_TRACE(atraso.count());
        prepara();
        Interrupcao::aposAtraso(atraso, [this] { gera(); });
        confere();
    }
    EXPECT_GT(desfechos[0] + desfechos[1], 0);
}

// At start-up a run that can be ended says nothing; one that cannot is reported once, naming its
// folder.
TEST_F(GeracaoInterrompidaTest, StartSaysOnlyWhatItCouldNotPutRight)
{
    struct Caso {
        const char* nome;
        std::function<void()> depoisDaMorte;
        QString mensagem; // empty: none
    };
    const Caso casos[] = {
        { "older pair back", {}, {} },
        { "folder gone", [this] { QDir(envio()).removeRecursively(); }, PastaAusente(envio()) },
        { "older file cannot go back",
            [this] {
                QFile::remove(noEnvio(Ro1));
                QDir(envio()).mkpath(Ro1 + QStringLiteral("/dentro"));
            },
            NaoDesfeita(envio()) },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        prepara();
        amb.mensagens.limpa();
        // Killed with the economic file in place and the statistical one not yet.
        ASSERT_TRUE(Interrupcao::noPasso(
            [](int, const char* passo) { return QByteArray(passo) == "troca"; }, [this] { gera(); }));
        ASSERT_EQ(conteudo(Ro1), ExemploGeracao::Economico());
        if (c.depoisDaMorte)
            c.depoisDaMorte();
        Gerar::RecuperaInterrompida();
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(amb.mensagens.mostradas().isEmpty()) << amb.mensagens.textos().join(u'|').toStdString();
            EXPECT_EQ(conteudo(Ro1), Ro1Anterior);
            EXPECT_EQ(conteudo(Ro2), Ro2Anterior);
        } else {
            ASSERT_EQ(amb.mensagens.mostradas().size(), 1);
            EXPECT_EQ(amb.mensagens.ultimoTexto(), c.mensagem);
            EXPECT_EQ(amb.mensagens.mostradas().last().icone, Mensagem::Icone::Critico);
        }
        EXPECT_FALSE(QFileInfo::exists(GeracaoArquivos::Registro()));
        // Reported once.
        amb.mensagens.limpa();
        Gerar::RecuperaInterrompida();
        EXPECT_TRUE(amb.mensagens.mostradas().isEmpty());
        QDir(envio()).removeRecursively();
    }
}

} // namespace
