/*
 * Tests GeracaoArquivos::Gera. For a company and month that a validation pass marked ready, it
 * runs the economic writers into RO1 and the statistical writers into RO2, replaces the older
 * files, adds one version row per table and consumes the pass. The fixture helper gera runs one
 * generation, collects the progress values and keeps the error text. The cases cover a pass that
 * is not ready, failures at each step, the file prefix taken from the sigla, missing company
 * values and a missing or vanishing folder.
 */
#include "reports/GeracaoArquivos.h"
#include "GeracaoTeste.h"
#include "reports/MovimentoRelatorio.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Resultado = GeracaoArquivos::Resultado;

// The prefix comes from sigla "abc" uppercased, followed by the month without its slash.
const QString Ro1 = QStringLiteral("ABC032007_RO1.txt");
const QString Ro2 = QStringLiteral("ABC032007_RO2.txt");
// The text that versoes is expected to return for each run's row, the same in both version tables.
const QString VersaoEsperada = QStringLiteral("NULL|1.0.8|NULL|5|032007|2007-03-14 10:05:09");

class GeracaoArquivosTest : public GeracaoTeste {
protected:
    // Defaults to company 5 and month 03/2007; progress is cleared first, so each call's list
    // stands alone.
    Resultado gera(GeracaoArquivos::Escritores escritores = GeracaoArquivos::EscritoresPadrao(), int codEmpresa = 5,
        const QString& mesAno = QStringLiteral("03/2007"))
    {
        GeracaoArquivos geracao(std::move(escritores));
        progresso.clear();
        const Resultado r = geracao.Gera(codEmpresa, mesAno, envio(), [this](int v) { progresso << v; });
        // The error text is kept so failing assertions can print it.
        erro = geracao.erro();
        return r;
    }

    QList<int> progresso;
    QString erro;
};

TEST_F(GeracaoArquivosTest, ValidatedMonthGivesBothFilesAndOneVersionRowEach)
{
    grava(Ro1, "anterior\r\n");
    grava(Ro2, "anterior\r\n");
    valida();
    ASSERT_EQ(gera(), Resultado::Gerado) << erro.toStdString();
    EXPECT_EQ(conteudo(Ro1), ExemploGeracao::Economico());
    EXPECT_EQ(conteudo(Ro2), ExemploGeracao::Estatistico());
    EXPECT_EQ(itens(), QStringList({ Ro1, Ro2 }));
    EXPECT_EQ(versoes(QStringLiteral("dadoEconomico_Versao")), QStringList({ VersaoEsperada }));
    EXPECT_EQ(versoes(QStringLiteral("dadoEstatistico_Versao")), QStringList({ VersaoEsperada }));
    // One step of 10 per writer, ten writers in all.
    EXPECT_EQ(progresso, QList<int>({ 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 }));

    // The pass is consumed: the same month is not ready again.
    EXPECT_FALSE(ValidacaoEmpresa::situacao(5)->validado);
    // A pass that is not ready reports no progress at all.
    EXPECT_EQ(gera(), Resultado::NaoPronta);
    EXPECT_EQ(progresso, QList<int>());

    // A new pass: the tables that now exist get one more row each.
    valida();
    ASSERT_EQ(gera(), Resultado::Gerado);
    EXPECT_EQ(versoes(QStringLiteral("dadoEconomico_Versao")), QStringList({ VersaoEsperada, VersaoEsperada }));
    EXPECT_EQ(versoes(QStringLiteral("dadoEstatistico_Versao")), QStringList({ VersaoEsperada, VersaoEsperada }));
}

// The writers run in their order, each file's five in turn, with the bar before (and for the
// last one after) each.
TEST_F(GeracaoArquivosTest, WritersInOrderWithTheProgress)
{
    QStringList chamadas;
    GeracaoArquivos::Escritores escritores;
    for (const char* arquivo : { "E", "S" })
        for (int i = 1; i <= 5; ++i)
            (arquivo[0] == 'E' ? escritores.economicos : escritores.estatisticos)
                .append([&, nome = QStringLiteral("%1%2").arg(QLatin1String(arquivo)).arg(i)](
                            MovimentoRelatorio& m, ArquivoRelatorio& a, const QString& nomeSimplificado) {
                    // Records which writer ran and the last progress value it saw, then writes one
                    // line naming the company, month and simplified name.
                    chamadas << QStringLiteral("%1@%2").arg(nome).arg(progresso.last());
                    a.escreve(
                        QStringLiteral("%1 %2 %3 %4").arg(nome).arg(m.codEmpresa()).arg(m.mesAno(), nomeSimplificado));
                });
    valida();
    ASSERT_EQ(gera(escritores), Resultado::Gerado) << erro.toStdString();
    EXPECT_EQ(chamadas,
        QStringList({ "E1@10", "E2@20", "E3@30", "E4@40", "E5@50", "S1@60", "S2@70", "S3@80", "S4@90", "S5@90" }));
    EXPECT_EQ(progresso.last(), 100);
    EXPECT_EQ(conteudo(Ro1),
        QByteArray("E1 5 03/2007 AEROTESTE\r\nE2 5 03/2007 AEROTESTE\r\nE3 5 03/2007 AEROTESTE\r\n"
                   "E4 5 03/2007 AEROTESTE\r\nE5 5 03/2007 AEROTESTE\r\n"));
    EXPECT_TRUE(conteudo(Ro2).startsWith("S1 5 03/2007 AEROTESTE\r\n"));
}

TEST_F(GeracaoArquivosTest, NotReadyDoesNothing)
{
    struct Caso {
        const char* nome;
        std::function<void()> estado;
        int empresa;
    };
    const Caso casos[] = {
        { "never validated", [] {}, 5 },
        { "another month", [] { valida(5, QStringLiteral("04/2007")); }, 5 },
        { "failed run", [] { ValidacaoEmpresa::registra(5, QStringLiteral("03/2007"), false); }, 5 },
        { "code above every validated one", [] { valida(3); }, 5 },
        { "another company's pass", [] { valida(5); }, 6 },
        { "state emptied",
            [] {
                valida();
                ValidacaoEmpresa::esvazia();
            },
            5 },
    };
    // Each case starts from emptied validation state. The before/after comparison checks that a
    // refused run neither creates nor consumes a pass.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ValidacaoEmpresa::esvazia();
        c.estado();
        const auto antes = ValidacaoEmpresa::situacao(c.empresa);
        EXPECT_EQ(gera(GeracaoArquivos::EscritoresPadrao(), c.empresa), Resultado::NaoPronta);
        EXPECT_EQ(itens(), QStringList());
        EXPECT_EQ(todasVersoes(), QStringList());
        EXPECT_EQ(progresso, QList<int>());
        const auto depois = ValidacaoEmpresa::situacao(c.empresa);
        EXPECT_EQ(depois.has_value(), antes.has_value());
        if (antes) {
            EXPECT_EQ(depois->validado, antes->validado);
        }
    }
}

// Whatever fails, the older files stay as they were, no new or temporary file is left and no
// version row is written; the pass is consumed all the same.
TEST_F(GeracaoArquivosTest, FailureLeavesTheOlderFilesAndNoRow)
{
    // Swaps one statistical writer in the defaults; the index is zero-based, so 2 is the third
    // writer and 4 the fifth.
    auto escritoresCom = [](int estatistico, GeracaoArquivos::Escritor escritor) {
        auto e = GeracaoArquivos::EscritoresPadrao();
        e.estatisticos[estatistico] = std::move(escritor);
        return e;
    };
    struct Caso {
        const char* nome;
        std::function<GeracaoArquivos::Escritores()> prepara;
        bool anteriorRo2; // else RO2's name is a folder's
    };
    const Caso casos[] = {
        { "statistical writer fails",
            [&] {
                return escritoresCom(2, [](MovimentoRelatorio&, ArquivoRelatorio& a, const QString&) {
                    a.escreve(QStringLiteral("metade"));
                    throw std::runtime_error("falha do escritor");
                });
            },
            true },
        { "service name outside the code page",
            [this] {
                // A service name that cannot be encoded makes the default writers fail.
                amb.executa(QStringLiteral("UPDATE Servico SET servico = 'Regular Łódź' WHERE codigo = 2"));
                return GeracaoArquivos::EscritoresPadrao();
            },
            true },
        { "folder where RO2 goes",
            [this] {
                // A folder under RO2's name blocks its replacement from the start.
                QDir(envio()).mkdir(Ro2);
                return GeracaoArquivos::EscritoresPadrao();
            },
            false },
        { "second rename fails",
            [&] {
                // The folder comes only once RO2's temporary file is open.
                return escritoresCom(4, [this](MovimentoRelatorio&, ArquivoRelatorio& a, const QString&) {
                    a.escreve(QStringLiteral("fim"));
                    QDir(envio()).mkdir(Ro2);
                });
            },
            false },
        { "version row fails",
            [this] {
                // The version table gets a trigger that rejects every insert, so the version row
                // fails even though both files were written.
                amb.executa(
                    QStringLiteral("CREATE TABLE dadoEstatistico_Versao (verDigita TEXT, verGera TEXT, "
                                   "codDadoEstatistico INTEGER, codEmpresa INTEGER, mesAno TEXT, dataHora TEXT)"));
                amb.executa(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON dadoEstatistico_Versao "
                                           "BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
                return GeracaoArquivos::EscritoresPadrao();
            },
            true },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case starts with a fresh Envio folder and its own older files.
        QDir(envio()).removeRecursively();
        QDir(amb.pasta()).mkdir(QStringLiteral("Envio"));
        grava(Ro1, "RO1 anterior\r\n");
        if (c.anteriorRo2)
            grava(Ro2, "RO2 anterior\r\n");
        const auto escritores = c.prepara();
        valida();
        EXPECT_EQ(gera(escritores), Resultado::Falha);
        EXPECT_FALSE(erro.isEmpty());
        EXPECT_EQ(conteudo(Ro1), QByteArray("RO1 anterior\r\n"));
        if (c.anteriorRo2) {
            EXPECT_EQ(conteudo(Ro2), QByteArray("RO2 anterior\r\n"));
        } else {
            EXPECT_TRUE(QFileInfo(noEnvio(Ro2)).isDir());
        }
        EXPECT_EQ(itens(), QStringList({ Ro1, Ro2 }));
        // The file named by Registro must not exist after a failed run.
        EXPECT_FALSE(QFileInfo::exists(GeracaoArquivos::Registro()));
        EXPECT_EQ(versoes(QStringLiteral("dadoEconomico_Versao")), QStringList());
        EXPECT_EQ(versoes(QStringLiteral("dadoEstatistico_Versao")), QStringList());
        // The pass was consumed by the failed run, so a second run is not ready.
        EXPECT_EQ(gera(), Resultado::NaoPronta);
        // Undoes the case's changes to the service name and the version tables before the next
        // case.
        amb.executa(QStringLiteral("UPDATE Servico SET servico = 'Regular' WHERE codigo = 2"));
        amb.executa(QStringLiteral("DROP TABLE IF EXISTS dadoEstatistico_Versao"));
        amb.executa(QStringLiteral("DROP TABLE IF EXISTS dadoEconomico_Versao"));
    }
}

// Two letters are kept as they are, longer siglas are cut to three, and all are uppercased. A
// separator, a leading dot or a tab gives SiglaInvalida, and nothing new appears in the program
// folder.
TEST_F(GeracaoArquivosTest, FilePrefixFromTheSigla)
{
    struct Caso {
        const char* sigla;
        Resultado resultado;
        const char* ro1; // nullptr: no file at all
    };
    const Caso casos[] = {
        { "ab", Resultado::Gerado, "AB032007_RO1.txt" },
        { "abcd", Resultado::Gerado, "ABC032007_RO1.txt" },
        { "a/b", Resultado::SiglaInvalida, nullptr },
        { "a\\b", Resultado::SiglaInvalida, nullptr },
        { "..x", Resultado::SiglaInvalida, nullptr },
        { "a\tb", Resultado::SiglaInvalida, nullptr },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sigla);
        QDir(envio()).removeRecursively();
        QDir(amb.pasta()).mkdir(QStringLiteral("Envio"));
        amb.executa(QStringLiteral("UPDATE Empresa SET sigla = ? WHERE codigo = 5"), { QString::fromLatin1(c.sigla) });
        valida();
        EXPECT_EQ(gera(), c.resultado) << erro.toStdString();
        if (c.ro1) {
            const QString ro1 = QString::fromLatin1(c.ro1);
            EXPECT_EQ(
                itens(), QStringList({ ro1, QString(ro1).replace(QStringLiteral("RO1"), QStringLiteral("RO2")) }));
        } else {
            EXPECT_EQ(itens(), QStringList());
            EXPECT_EQ(QDir(amb.pasta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                QStringList({ QStringLiteral("Data"), QStringLiteral("Envio"), QStringLiteral("TabulorHelp.chm") }));
        }
        // The pass is consumed whatever the sigla gave.
        EXPECT_FALSE(ValidacaoEmpresa::situacao(5)->validado);
    }
}

TEST_F(GeracaoArquivosTest, CompanyWithoutAValueFailsBeforeAnyFile)
{
    // Each required company column, set to NULL in turn, must fail the run before any file or
    // version row; the UPDATE at the end restores them all.
    for (const char* coluna : { "nomeEmpresa", "nomeSimplificado", "sigla", "nacionalidade", "tipo" }) {
        SCOPED_TRACE(coluna);
        amb.executa(QStringLiteral("UPDATE Empresa SET %1 = NULL WHERE codigo = 5").arg(QLatin1String(coluna)));
        valida();
        EXPECT_EQ(gera(), Resultado::Falha);
        EXPECT_EQ(itens(), QStringList());
        EXPECT_EQ(todasVersoes(), QStringList());
        amb.executa(QStringLiteral("UPDATE Empresa SET nomeEmpresa = 'Aero', nomeSimplificado = 'AEROTESTE', "
                                   "sigla = 'abc', nacionalidade = 'Brasileira', tipo = 'Regular' WHERE codigo = 5"));
    }
}

// A folder that is not there when the run starts, or goes during it, fails that run with nothing
// written anywhere and nothing kept beside the database; the next run into a folder that is there
// goes through.
TEST_F(GeracaoArquivosTest, FolderThatIsNotThereFailsOnlyItsOwnRun)
{
    const QDir programa(amb.pasta());
    // Builds targets that are not usable folders: a link to a missing path and a plain file.
    ASSERT_TRUE(QFile::link(programa.filePath(QStringLiteral("Ausente")), programa.filePath(QStringLiteral("Link"))));
    QFile(programa.filePath(QStringLiteral("Arquivo"))).open(QIODevice::WriteOnly);
    struct Caso {
        const char* nome;
        QString pasta;
        const char* removeNoPasso; // the folder goes at this step of the run
    };
    const Caso casos[] = {
        { "missing", programa.filePath(QStringLiteral("Ausente")), nullptr },
        { "dead link", programa.filePath(QStringLiteral("Link")), nullptr },
        { "a file", programa.filePath(QStringLiteral("Arquivo")), nullptr },
        { "no folder named", QString(), nullptr },
        { "removed once the economic file is whole", envio(), "fecha" },
        { "removed before the renames", envio(), "guardados" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QDir(envio()).removeRecursively();
        programa.mkdir(QStringLiteral("Envio"));
        grava(Ro1, "RO1 anterior\r\n");
        QStringList esperado = tudoNoPrograma();
        bool removida = false;
        if (c.removeNoPasso) {
            // When the folder is removed mid-run, Envio itself drops out of the expected
            // program-folder listing.
            esperado = esperado.filter(QRegularExpression(QStringLiteral("^(?!Envio)")));
            // The observer receives step names and removes the folder once, at the named step.
            TrocaArquivos::defineObservador([&](const char* passo) {
                if (!removida && QByteArray(passo) == c.removeNoPasso) {
                    removida = true;
                    QDir(envio()).removeRecursively();
                }
            });
        }
        valida();
        GeracaoArquivos falha;
        EXPECT_EQ(falha.Gera(5, QStringLiteral("03/2007"), c.pasta), Resultado::Falha);
        // The observer is cleared before the follow-up run, so that run goes undisturbed.
        TrocaArquivos::defineObservador({});
        EXPECT_EQ(removida, c.removeNoPasso != nullptr);
        EXPECT_EQ(tudoNoPrograma(), esperado);
        EXPECT_EQ(todasVersoes(), QStringList());

        programa.mkdir(QStringLiteral("Envio"));
        valida();
        // The next run into a folder that exists succeeds and leaves nothing for
        // RecuperaInterrompida to act on.
        ASSERT_EQ(gera(), Resultado::Gerado) << erro.toStdString();
        esperaArquivosDoExemplo();
        EXPECT_EQ(todasVersoes().size(), 2);
        EXPECT_FALSE(QFileInfo::exists(GeracaoArquivos::Registro()));
        EXPECT_EQ(GeracaoArquivos::RecuperaInterrompida().desfecho, TrocaArquivos::Desfecho::Nenhum);
        // Drops the version tables so that todasVersoes starts empty in the next case.
        amb.executa(QStringLiteral("DROP TABLE dadoEconomico_Versao"));
        amb.executa(QStringLiteral("DROP TABLE dadoEstatistico_Versao"));
    }
}

} // namespace
