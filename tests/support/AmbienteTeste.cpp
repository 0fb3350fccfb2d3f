/*
 * Builds and takes down the per-test program environment declared in AmbienteTeste.h. The
 * constructor installs hooks into the program's global services, and the destructor clears each of
 * them, so no callback that captured this outlives the fixture. The database helpers open a new
 * connection on each call.
 */
#include "AmbienteTeste.h"

#include "BancoEntregue.h"
#include "database/AtualizacaoBanco.h"
#include "platform/Programa.h"
#include "platform/Relogio.h"
#include "platform/VisualizadorAjuda.h"
#include "shell/Global.h"
#include "shell/ValidacaoEmpresa.h"

#include <QDir>
#include <QFile>
#include <SQLiteCpp/Database.h>

AmbienteTeste::AmbienteTeste()
{
    // The program folder is set first, so later paths derived from it point into the temporary
    // folder.
    Programa::definePasta(m_pasta.path());
    QDir(m_pasta.path()).mkpath(QStringLiteral("Data"));
    // The help file beside the program, so that help launches reach the recording launcher.
    QFile(QDir(m_pasta.path()).filePath(QStringLiteral("TabulorHelp.chm"))).open(QIODevice::WriteOnly);
    QString erro;
    // A failed copy is reported through gtest, but the constructor does not stop.
    if (!BancoEntregue::cria(arquivoBanco(), &erro))
        ADD_FAILURE() << "banco de teste: " << erro.toStdString();
    // The global connection string points at this test's copy; LimpaErro drops any error left
    // pending by an earlier test.
    Banco::StringConexao() = arquivoBanco();
    Banco::LimpaErro();
    Relogio::fixa(QDateTime(QDate(2007, 12, 13), QTime(10, 0)));
    // Ending the program throws Programa::Encerrado with the exit code, so a test can catch it
    // instead of the process exiting.
    Programa::defineEncerramento([](int codigo) { throw Programa::Encerrado { codigo }; });
    InstalaErroFatal();
    ValidacaoEmpresa::esvazia();
    VisualizadorAjuda::defineLancador([this](const QString& p, const QStringList& a) { ajudas.append({ p, a }); });
    // Each chosen printer is listed while it lives. Its destruction callback removes it from
    // impressoras and appends a copy to impressas, with the callback cleared on the copy so the
    // copy's own end does not run it again.
    Impressora::defineEscolha([this](QWidget*) -> std::unique_ptr<Impressora> {
        if (cancelaImpressora)
            return nullptr;
        auto i = std::make_unique<ImpressoraGravadora>();
        impressoras.append(i.get());
        i->aoDestruir = [this](const ImpressoraGravadora& fim) {
            impressoras.removeAll(const_cast<ImpressoraGravadora*>(&fim));
            ImpressoraGravadora copia(fim);
            copia.aoDestruir = nullptr;
            impressas.append(copia);
        };
        return i;
    });
}

// Undoes every hook the constructor set, so later tests start from cleared globals.
AmbienteTeste::~AmbienteTeste()
{
    Banco::FechaConexao();
    Banco::LimpaErro();
    Banco::StringConexao().clear();
    Banco::defineErroFatal({});
    Programa::defineEncerramento({});
    Programa::definePasta(QString());
    Relogio::fixa(QDateTime());
    VisualizadorAjuda::defineLancador({});
    Impressora::defineEscolha({});
    CursorNormal();
    ValidacaoEmpresa::esvazia();
}

QString AmbienteTeste::pasta() const
{
    return m_pasta.path();
}

QString AmbienteTeste::arquivoBanco() const
{
    return QDir(m_pasta.path()).filePath(QStringLiteral("Data/Tabulor.db"));
}

QString AmbienteTeste::arquivoIni() const
{
    return QDir(m_pasta.path()).filePath(QStringLiteral("Tabulor.ini"));
}

// Reports failure with the description of the pending database error.
void AmbienteTeste::atualizaEsquema()
{
    // The schema change of the start-up upgrade, without its backup and compaction.
    if (!AtualizacaoBanco::criaFamilia(arquivoBanco(), 3))
        ADD_FAILURE() << "atualização do esquema: " << Banco::ErroPendente().descricao.toStdString();
}

// Each call opens a fresh connection; executa and escalar let theirs go when they return.
std::unique_ptr<SQLite::Database> AmbienteTeste::conexao()
{
    return Banco::abre(arquivoBanco());
}

int AmbienteTeste::executa(const QString& sql, const QVariantList& parametros)
{
    auto banco = conexao();
    return Banco::executa(*banco, sql, parametros);
}

QVariant AmbienteTeste::escalar(const QString& sql, const QVariantList& parametros)
{
    auto banco = conexao();
    return Banco::escalar(*banco, sql, parametros);
}
