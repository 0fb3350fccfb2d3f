/*
 * Runs the start-up upgrade of the database file. It first takes a dated backup copy, then checks
 * the schema on Banco's shared connection. When the schema is not current, it closes that
 * connection, builds family 3 of tables on a connection of its own, compacts the file and reopens.
 * After that it fills in missing types and creates missing indexes, each in a best-effort
 * transaction on the shared connection. Failures go to Banco::ErroPendente, and progress is
 * reported through the optional callback at fixed points.
 */
#include "database/AtualizacaoBanco.h"

#include "database/ArquivoBanco.h"
#include "database/Banco.h"
#include "database/IndicesConsulta.h"
#include "database/TabelasPlanilha.h"
#include "database/TabelasQEV.h"
#include "platform/Relogio.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>
#include <functional>
#include <sqlite3.h>

namespace {
void notaErro(const std::exception& e)
{
    // A SQLite exception with a positive code keeps it; any other exception, or a code of 0 or
    // less, is recorded as SQLITE_ERROR, so the noted number is never 0.
    const auto* sqlite = dynamic_cast<const SQLite::Exception*>(&e);
    const int codigo = sqlite && sqlite->getErrorCode() > 0 ? sqlite->getErrorCode() : SQLITE_ERROR;
    Banco::ErroPendente() = { codigo, QString::fromUtf8(e.what()) };
}

// The work in one transaction on the shared connection; a failure leaves nothing of it.
void emTransacaoCompartilhada(const std::function<void(SQLite::Database&)>& trabalho)
{
    try {
        // The transaction rolls back in its destructor when commit is not reached, so a throw from
        // trabalho undoes every write it made before the catch passes it over.
        SQLite::Transaction transacao(Banco::Conexao());
        trabalho(Banco::Conexao());
        transacao.commit();
    } catch (const std::exception&) {
        // Passed over: each caller says why that is safe.
    }
}

bool esquemaAtualCompartilhado()
{
    try {
        // Any throw, a closed connection included, counts as not current and sends executa down
        // the rebuild path with the error noted.
        return TabelasQEV::esquemaAtual(Banco::Conexao());
    } catch (const std::exception& e) {
        notaErro(e);
        return false;
    }
}
} // namespace

AtualizacaoBanco::AtualizacaoBanco(const QString& CaminhoBanco, EsquemaBanco::Progresso progresso)
    : m_caminho(CaminhoBanco)
    , m_progresso(std::move(progresso))
{
}

void AtualizacaoBanco::avanca(int valor)
{
    if (m_progresso)
        m_progresso(valor);
}

bool AtualizacaoBanco::executa()
{
    avanca(0);
    // The copy is taken before any connection is opened here, so it holds the file as it was
    // before this upgrade.
    ArquivoBanco::CopiaBanco(m_caminho, ArquivoBanco::nomeCopia(m_caminho, Relogio::hoje()));
    avanca(10);

    Banco::AbreConexao();
    // The shared connection is closed before CriarTabelas, which works on a connection of its own
    // and then compacts the file; it is reopened only when that succeeded.
    if (!esquemaAtualCompartilhado()) {
        Banco::FechaConexao();
        if (!CriarTabelas(3))
            return false;
        Banco::AbreConexao();
    }

    Banco::ComandoSQL() = QStringLiteral("SELECT DISTINCT Tipo FROM dadosEstatisticoDetalhe WHERE Tipo IS NULL");
    // One row with a NULL type is enough to run the back-fill; the shared query is closed first
    // because AtualizaTipo works on the same shared connection.
    if (Banco::AbreRecordset(Banco::ComandoSQL()) && !Banco::Consulta().eof()) {
        Banco::FechaRecordset();
        AtualizaTipo();
    }
    Banco::FechaRecordset();
    CriaIndices();
    Banco::FechaConexao();
    // Errors noted during the passed-over steps are cleared, so none of them is left pending after
    // a true result.
    Banco::LimpaErro();

    // 90 and 100 go out together; on an older file CriarTabelas has already sent 90, giving the
    // 90, 90 pair.
    avanca(90);
    avanca(100);
    return true;
}

bool AtualizacaoBanco::criaFamilia(const QString& caminho, int familia, const EsquemaBanco::Progresso& progresso)
{
    try {
        // Foreign keys are off on this connection, so tables may be rebuilt while rows refer to
        // them; any throw rolls back the whole family before notaErro records it.
        auto banco = EsquemaBanco::abreParaEsquema(caminho);
        SQLite::Transaction transacao(*banco);
        if (familia == 0)
            TabelasPlanilha::CriaTabsPlanilha(*banco, progresso);
        else if (familia == 3)
            TabelasQEV::CriaTabsQEV(*banco, progresso);
        else
            TabelasPlanilha::CriaTabsMapa(*banco, progresso);
        transacao.commit();
        return true;
    } catch (const std::exception& e) {
        notaErro(e);
        return false;
    }
}

bool AtualizacaoBanco::CriarTabelas(int familia)
{
    const bool criou = criaFamilia(m_caminho, familia, m_progresso);
    // Only a file that was changed is compacted. Its message does not matter: a file that
    // could not be compacted stays exactly as it was.
    if (criou)
        ArquivoBanco::CompactaBanco(m_caminho);
    avanca(90);
    return criou;
}

void AtualizacaoBanco::AtualizaTipo()
{
    // Rows left without a type are tried again at the next start.
    emTransacaoCompartilhada(TabelasQEV::AtualizaTipo);
}

void AtualizacaoBanco::CriaIndices()
{
    // The program works without them, only slower; the next start tries again.
    emTransacaoCompartilhada([](SQLite::Database& banco) { IndicesConsulta::CriaFaltantes(banco); });
}

void AtualizacaoBanco::AlteraTabela()
{
    // Any failure is swallowed inside EsquemaBanco::CriaCampo; ValidaMapa does not look at the
    // result.
    EsquemaBanco::CriaCampo(m_caminho,
        { .tabela = QStringLiteral("Linha_Planilha"),
            .nome = QStringLiteral("Codigo"),
            .tipo = TipoCampo::Duplo,
            .tamanho = 20,
            .padrao = QString(),
            .obrigatorio = true });
}

void AtualizacaoBanco::ValidaMapa()
{
    bool temMapa = false;
    {
        auto banco = Banco::abre(m_caminho);
        if (!EsquemaBanco::existeCampo(*banco, QStringLiteral("Linha_Planilha"), QStringLiteral("Codigo"))) {
            // The connection is dropped before AlteraTabela opens its own connection and
            // transaction on the same file, then reopened so the check below sees the new schema.
            banco.reset();
            AlteraTabela();
            banco = Banco::abre(m_caminho);
        }
        temMapa = EsquemaBanco::existeTabela(*banco, QStringLiteral("EmpresaConta"));
    }
    // 2 is neither 0 nor 3, so CriarTabelas builds the account-map family.
    if (!temMapa)
        CriarTabelas(2);
}
