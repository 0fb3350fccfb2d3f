/*
 * Tests TrocaArquivos, which replaces named files in a folder with new ones and keeps a record
 * file so a later start can recover an interrupted run. roda drives a run: inicia, then writing
 * each new file at novo(i), preserva, troca, the caller's last step, then conclui. recupera takes
 * the record path and a function judging the proof, here whether Data/feito exists.
 * Interrupcao::noPasso kills a run at a chosen step, and defineObservador lets a case act at named
 * steps.
 */
#include "platform/TrocaArquivos.h"
#include "support/Interrupcao.h"
#include "support/QtGtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Desfecho = TrocaArquivos::Desfecho;

// The two names every run replaces, which is also the sorted listing expected after a clean run.
const QStringList Nomes { QStringLiteral("A.txt"), QStringLiteral("B.txt") };

// A folder "Envio" whose files A.txt and B.txt a run replaces with "novo A" and "novo B", the
// run's record in "Data", and the file "Data/feito" as the caller's last step (its commit).
class TrocaArquivosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both folders are made fresh for each case. Data holds nothing but the record and feito,
        // which lets cases check it is empty.
        QDir(base.path()).mkpath(QStringLiteral("Envio"));
        QDir(base.path()).mkpath(QStringLiteral("Data"));
    }
    // The observer is set through a static call, so it is cleared after every case, even one that
    // failed, so that it cannot reach the next case.
    void TearDown() override { TrocaArquivos::defineObservador({}); }

    QString pasta() const { return QDir(base.path()).filePath(QStringLiteral("Envio")); }
    QString registro() const { return QDir(base.path()).filePath(QStringLiteral("Data/registro.json")); }
    QString feito() const { return QDir(base.path()).filePath(QStringLiteral("Data/feito")); }
    QString em(const QString& nome) const { return QDir(pasta()).filePath(nome); }
    void grava(const QString& nome, const QByteArray& bytes) const
    {
        QFile f(em(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray conteudo(const QString& nome) const
    {
        QFile f(em(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    QStringList itens() const
    {
        return QDir(pasta()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // Older files: "velho A" and "velho B" for the names chosen.
    void anteriores(const QStringList& nomes) const
    {
        // The folder is wiped and remade so files from an earlier loop iteration do not count.
        // feito is removed so the next recovery sees the last step as not done.
        QDir(pasta()).removeRecursively();
        QDir().mkpath(pasta());
        QFile::remove(feito());
        for (const auto& n : nomes)
            grava(n, "velho " + n.left(1).toLatin1());
    }
    static QByteArray novo(const QString& nome) { return "novo " + nome.left(1).toLatin1(); }

    // One whole run; ultimo is the caller's last step.
    void roda(const std::function<void(TrocaArquivos&)>& antesDaTroca = {}, const std::function<void()>& ultimo = {})
    {
        TrocaArquivos t(registro(), pasta(), Nomes);
        t.inicia();
        // Every new file must be written before preserva. A failed write throws, so the run stops
        // like any other failure.
        for (qsizetype i = 0; i < Nomes.size(); ++i) {
            QFile f(t.novo(i));
            if (!f.open(QIODevice::WriteOnly) || f.write(novo(Nomes[i])) < 0)
                throw std::runtime_error("novo");
        }
        t.preserva();
        if (antesDaTroca)
            antesDaTroca(t);
        // The swap step; ultimo runs after it and before conclui, at the place of the caller's own
        // commit.
        t.troca(QJsonValue(true));
        if (ultimo)
            ultimo();
        t.conclui();
    }
    void rodaComConclusao()
    {
        roda({}, [this] {
            QFile f(feito());
            if (!f.open(QIODevice::WriteOnly))
                throw std::runtime_error("feito");
            // feito is synced to disk inside the last step, so its existence is the proof the
            // recovery judges by.
            TrocaArquivos::sincronizaArquivo(f.handle(), feito());
        });
    }

    bool interrompeRun(const std::function<bool(int, const char*)>& morre)
    {
        // Returns whether the run was killed. False means the chosen step lay past the run's last
        // one, which is how the loops below know to stop.
        return Interrupcao::noPasso(morre, [this] { rodaComConclusao(); });
    }
    TrocaArquivos::Recuperacao recupera(bool lanca = false) const
    {
        // The JSON value is ignored and the answer is whether feito exists. With lanca the
        // function throws instead, so the proof cannot be judged.
        return TrocaArquivos::recupera(registro(), [&](const QJsonValue&) {
            if (lanca)
                throw std::runtime_error("banco");
            return QFile::exists(feito());
        });
    }

    // Removed with all it holds when the fixture is destroyed.
    QTemporaryDir base;
};

static bool eh(const char* nome, const char* procurado)
{
    return std::strcmp(nome, procurado) == 0;
}

TEST_F(TrocaArquivosTest, NewFilesTakeTheirNamesOnceTheLastStepIsThrough)
{
    // Three starting states: both older files, none, and only B. Each gets the same run.
    for (const QStringList& velhos : { Nomes, QStringList(), QStringList({ QStringLiteral("B.txt") }) }) {
        SCOPED_TRACE(velhos.join(u',').toStdString());
        anteriores(velhos);
        // An older file's permissions go to the new file of its name.
        if (!velhos.isEmpty())
            QFile::setPermissions(em(velhos.last()), QFile::ReadOwner | QFile::WriteOwner);
        QStringList vistos;
        roda({}, [&] {
            // Both new files stand; the older ones wait beside them until this step is through.
            for (const auto& n : Nomes)
                vistos << QString::fromLatin1(conteudo(n));
            for (const auto& n : velhos)
                vistos << QString::fromLatin1(conteudo(n + QStringLiteral(".anterior")));
            EXPECT_TRUE(QFile::exists(registro()));
        });
        QStringList esperados { QStringLiteral("novo A"), QStringLiteral("novo B") };
        for (const auto& n : velhos)
            esperados << QStringLiteral("velho ") + n.left(1);
        EXPECT_EQ(vistos, esperados);
        // After conclui only the two names remain: no .anterior file, no .novo file, no record.
        EXPECT_EQ(itens(), Nomes);
        if (!velhos.isEmpty()) {
            EXPECT_EQ(std::filesystem::status(em(velhos.last()).toStdString()).permissions(),
                std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        }
        // The record existed during the last step, as checked inside it, and is gone once conclui
        // returns.
        EXPECT_FALSE(QFile::exists(registro()));
    }
}

// A run that fails puts the older files back and leaves no file of its own.
TEST_F(TrocaArquivosTest, FailedRunLeavesTheOlderFiles)
{
    struct Caso {
        const char* nome;
        std::function<void(TrocaArquivos&)> antesDaTroca;
        std::function<void()> ultimo;
        bool anteriorB; // else a folder takes B's name just before the renames
    };
    // Three failures. In the first, the run throws before troca. In the second, the caller's last
    // step throws after troca. In the third, a folder made at B.txt makes B's rename fail after
    // A's.
    const Caso casos[] = {
        { "before the renames", [](TrocaArquivos&) { throw std::runtime_error("escrita"); }, {}, true },
        { "last step fails", {}, [] { throw std::runtime_error("commit"); }, true },
        { "second rename fails", [this](TrocaArquivos&) { QDir(pasta()).mkdir(QStringLiteral("B.txt")); }, {}, false },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // In the third case B starts with no older file, since the folder will take its name.
        anteriores(c.anteriorB ? Nomes : QStringList({ QStringLiteral("A.txt") }));
        // The failure throws out of roda, and the run is expected to have undone itself by then.
        EXPECT_THROW(roda(c.antesDaTroca, c.ultimo), std::exception);
        EXPECT_EQ(conteudo(QStringLiteral("A.txt")), QByteArray("velho A"));
        if (c.anteriorB) {
            EXPECT_EQ(conteudo(QStringLiteral("B.txt")), QByteArray("velho B"));
        } else {
            // The folder that blocked the rename is left in place.
            EXPECT_TRUE(QFileInfo(em(QStringLiteral("B.txt"))).isDir());
        }
        EXPECT_EQ(itens(), Nomes);
        EXPECT_FALSE(QFile::exists(registro()));
    }
}

TEST_F(TrocaArquivosTest, RunThatCannotStartTouchesNothing)
{
    anteriores(Nomes);
    // With a folder at B.txt before inicia, the start fails with TrocaArquivos::Erro. The folder
    // and Data are left as they were.
    QFile::remove(em(QStringLiteral("B.txt")));
    QDir(pasta()).mkdir(QStringLiteral("B.txt"));
    EXPECT_THROW(roda(), TrocaArquivos::Erro);
    EXPECT_FALSE(QFile::exists(registro()));
    EXPECT_EQ(itens(), Nomes);
    EXPECT_EQ(conteudo(QStringLiteral("A.txt")), QByteArray("velho A"));

    // Another run's record stands: this one waits for the start that ends it.
    anteriores(Nomes);
    // The relative path from Envio writes registro.json into Data, so a record stands before
    // inicia.
    grava(QStringLiteral("../Data/registro.json"), "{}");
    EXPECT_THROW(roda(), TrocaArquivos::Erro);
    EXPECT_EQ(conteudo(QStringLiteral("A.txt")), QByteArray("velho A"));
    EXPECT_EQ(itens(), Nomes);
}

// A folder that is not there is refused before anything is written anywhere.
TEST_F(TrocaArquivosTest, RunIntoAFolderThatIsNotThereWritesNothing)
{
    const QString ausente = QDir(base.path()).filePath(QStringLiteral("Ausente"));
    const QString link = QDir(base.path()).filePath(QStringLiteral("Link"));
    const QString arquivo = QDir(base.path()).filePath(QStringLiteral("Arquivo"));
    // A link to the absent folder. Together with that folder, a plain file and an empty path, it
    // makes up the four targets inicia must refuse.
    ASSERT_TRUE(QFile::link(ausente, link));
    QFile(arquivo).open(QIODevice::WriteOnly);
    const QStringList antes = QDir(base.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& alvo : { ausente, link, arquivo, QString() }) {
        SCOPED_TRACE(alvo.toStdString());
        TrocaArquivos t(registro(), alvo, Nomes);
        EXPECT_THROW(t.inicia(), TrocaArquivos::Erro);
        EXPECT_EQ(QDir(base.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), antes);
        // No *.txt work file appears beside the folders, and Data stays empty, so no record was
        // written.
        EXPECT_TRUE(QDir(base.path()).entryList({ QStringLiteral("*.txt*") }, QDir::Files).isEmpty());
        EXPECT_TRUE(QDir(QFileInfo(registro()).path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
}

// The folder goes during the run: the run fails and nothing of it stays beside the caller's
// data, so the next run starts at once.
TEST_F(TrocaArquivosTest, FolderGoneDuringTheRunLeavesNoRecord)
{
    // The step names at which the observer removes the folder. At "troca" it also throws, so the
    // run fails right there.
    for (const char* passo : { "sobras", "guardados", "troca" }) {
        SCOPED_TRACE(passo);
        anteriores(Nomes);
        bool removida = false;
        TrocaArquivos::defineObservador([&](const char* nome) {
            // removida makes the observer act only once, even if a step name comes up again.
            if (!removida && eh(nome, passo)) {
                removida = true;
                QDir(pasta()).removeRecursively();
                if (eh(passo, "troca"))
                    throw std::runtime_error("pasta removida");
            }
        });
        EXPECT_THROW(roda(), std::exception);
        TrocaArquivos::defineObservador({});
        EXPECT_TRUE(removida);
        EXPECT_FALSE(QFileInfo::exists(pasta()));
        EXPECT_TRUE(QDir(QFileInfo(registro()).path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        // Nothing is left for a recovery to do, so it reports Nenhum.
        EXPECT_EQ(recupera().desfecho, Desfecho::Nenhum);

        anteriores(Nomes);
        // A full run right after must succeed, since nothing from the failed run blocks it.
        rodaComConclusao();
        EXPECT_EQ(conteudo(QStringLiteral("A.txt")), QByteArray("novo A"));
        EXPECT_EQ(itens(), Nomes);
        EXPECT_FALSE(QFile::exists(registro()));
    }
}

TEST_F(TrocaArquivosTest, WorkFilesAnEarlierRunLeftGo)
{
    anteriores(Nomes);
    // Work files with the suffixes a run uses, as an earlier run might leave them. The run must
    // clear them and end with the two names only.
    for (const char* sobra : { "A.txt.novo", "A.txt.anterior", "B.txt.anterior" })
        grava(QString::fromLatin1(sobra), "sobra");
    roda();
    EXPECT_EQ(itens(), Nomes);
    EXPECT_EQ(conteudo(QStringLiteral("A.txt")), QByteArray("novo A"));
}

// Killed at every step of a run: each name holds a whole file, the older or the new one; the
// start's recovery then leaves one whole pair, the new one exactly when the last step went
// through, and no other file.
TEST_F(TrocaArquivosTest, RunKilledAtAnyStepIsRecoveredToOneWholePair)
{
    for (const QStringList& velhos : { Nomes, QStringList(), QStringList({ QStringLiteral("B.txt") }) }) {
        int passos = 0;
        // Each iteration kills a fresh run at step k. A k past the run's last step lets the run
        // finish, and that ends the loop.
        for (int k = 0;; ++k) {
            SCOPED_TRACE(
                QStringLiteral("anteriores %1, passo %2").arg(velhos.join(u','), QString::number(k)).toStdString());
            anteriores(velhos);
            if (!interrompeRun([k](int n, const char*) { return n == k; }))
                break;
            ++passos;
            for (const auto& n : Nomes) {
                const QByteArray c = conteudo(n);
                // Each name holds a whole file: the new one, the older one, or nothing where there
                // was no older file.
                EXPECT_TRUE(c == novo(n) || c == (velhos.contains(n) ? "velho " + n.left(1).toLatin1() : "<ausente>"))
                    << n.toStdString() << ": " << c.toStdString();
            }
            const bool feita = QFile::exists(feito());
            // No record before the run's first step and after its last.
            const bool registrada = QFile::exists(registro());
            const auto r = recupera();
            // With no record there is nothing to recover. With one, the existence of feito decides
            // between Novos and Anteriores.
            EXPECT_EQ(r.desfecho, !registrada ? Desfecho::Nenhum : feita ? Desfecho::Novos : Desfecho::Anteriores);
            if (feita) {
                EXPECT_EQ(itens(), Nomes);
                for (const auto& n : Nomes)
                    EXPECT_EQ(conteudo(n), novo(n));
            } else {
                // When the last step did not go through, exactly the older files come back, and
                // only B when only B existed.
                EXPECT_EQ(itens(), velhos);
                for (const auto& n : velhos)
                    EXPECT_EQ(conteudo(n), "velho " + n.left(1).toLatin1());
            }
            EXPECT_FALSE(QFile::exists(registro()));
            // A second recovery finds nothing, so the first one finished and removed the record.
            EXPECT_EQ(recupera().desfecho, Desfecho::Nenhum);
        }
        // At least ten kill points for each starting state, so the killing reached deep into the
        // run.
        EXPECT_GE(passos, 10);
    }
}

// The recovery itself killed at any of its steps is done again by the next start.
TEST_F(TrocaArquivosTest, RecoveryKilledIsDoneAgain)
{
    for (int k = 0;; ++k) {
        SCOPED_TRACE(k);
        anteriores(Nomes);
        // A renamed over its name, B not yet: a mixed pair.
        ASSERT_TRUE(interrompeRun([](int, const char* n) { return eh(n, "troca"); }));
        ASSERT_EQ(conteudo(QStringLiteral("A.txt")), QByteArray("novo A"));
        // The recovery is itself killed at step k, and morto tells whether k fell inside it.
        const bool morto = Interrupcao::noPasso([k](int n, const char*) { return n == k; }, [this] { recupera(); });
        // If the recovery was killed, the next one still restores the older pair; otherwise the
        // first had already finished.
        EXPECT_EQ(recupera().desfecho, morto ? Desfecho::Anteriores : Desfecho::Nenhum);
        EXPECT_EQ(itens(), Nomes);
        EXPECT_EQ(conteudo(QStringLiteral("A.txt")), QByteArray("velho A"));
        EXPECT_EQ(conteudo(QStringLiteral("B.txt")), QByteArray("velho B"));
        if (!morto)
            break;
    }
}

// What the recovery cannot put right it leaves in place and reports once; what it cannot judge
// waits for the next start.
TEST_F(TrocaArquivosTest, RecoveryThatCannotRestore)
{
    struct Caso {
        const char* nome;
        std::function<void()> estraga;
        bool provaIlegivel;
        Desfecho desfecho;
        bool registroFica;
        QStringList itens; // nothing: the folder is gone
    };
    // The listing a run killed at "troca" leaves behind, which stays unchanged when the recovery
    // does not act.
    const QStringList misto { QStringLiteral("A.txt"), QStringLiteral("A.txt.anterior"), QStringLiteral("B.txt"),
        QStringLiteral("B.txt.anterior"), QStringLiteral("B.txt.novo") };
    // Each case spoils the killed run's state in one way and gives the expected outcome, whether
    // the record stays, and the listing afterwards.
    const Caso casos[] = {
        { "folder gone", [this] { QDir(pasta()).removeRecursively(); }, false, Desfecho::PastaAusente, false, {} },
        { "proof unreadable", {}, true, Desfecho::Indeterminado, true, misto },
        { "record unreadable",
            [this] {
                QFile f(registro());
                f.open(QIODevice::WriteOnly);
                // The record names "/" as the folder and "../etc" as a file. The recovery must
                // report RegistroInvalido, delete the record and touch no file.
                f.write(R"({"pasta":"/","nomes":["../etc"],"fase":"trocando","anteriores":[false]})");
            },
            false, Desfecho::RegistroInvalido, false, misto },
        { "a folder took A's name",
            [this] {
                QFile::remove(em(QStringLiteral("A.txt")));
                // A non-empty folder at A.txt cannot be replaced by the older A. The recovery must
                // report NaoRestaurado, keep A.txt.anterior with its older content, restore B and
                // delete the record.
                QDir(pasta()).mkpath(QStringLiteral("A.txt/dentro"));
            },
            false, Desfecho::NaoRestaurado, false,
            { QStringLiteral("A.txt"), QStringLiteral("A.txt.anterior"), QStringLiteral("B.txt") } },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        anteriores(Nomes);
        ASSERT_TRUE(interrompeRun([](int, const char* n) { return eh(n, "troca"); }));
        if (c.estraga)
            c.estraga();
        const auto r = recupera(c.provaIlegivel);
        EXPECT_EQ(r.desfecho, c.desfecho);
        // With an invalid record, the folder reported back is not checked.
        if (c.desfecho != Desfecho::RegistroInvalido) {
            EXPECT_EQ(r.pasta, pasta());
        }
        EXPECT_EQ(QFile::exists(registro()), c.registroFica);
        if (c.itens.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(pasta()));
        } else {
            EXPECT_EQ(itens(), c.itens);
        }
        if (c.itens.contains(QStringLiteral("A.txt.anterior"))) {
            EXPECT_EQ(conteudo(QStringLiteral("A.txt.anterior")), QByteArray("velho A"));
        }
        // Removed here because a standing record makes the next case's inicia refuse to start.
        QFile::remove(registro());
    }
}

} // namespace
