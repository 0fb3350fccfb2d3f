/*
 * Keeps generated databases in one temporary folder per process, named by their size key. Each
 * size is therefore generated at most once per run, and later calls reuse the file.
 * copiaParaPrograma gives the database module a fresh copy at the program folder's
 * Data/Tabulor.db. atualizado keeps a separately upgraded copy and points the shared connection at
 * it. Both close the shared connection before changing which file it uses.
 */
#include "BancosGerados.h"

#include "database/AtualizacaoBanco.h"
#include "database/Banco.h"
#include "platform/Programa.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <stdexcept>

namespace BancosGerados {
namespace {

QTemporaryDir& pasta()
{
    // Function-local static: created on first use and removed, with its contents, when the program
    // exits.
    static QTemporaryDir p;
    return p;
}

QString chave(const GeradorBanco::Tamanho& t)
{
    // For example, 100 companies, 400 months and 1 one-month company give the key 100x400+1.
    return QStringLiteral("%1x%2+%3").arg(t.empresas).arg(t.meses).arg(t.empresasDeUmMes);
}

QString arquivoPrograma()
{
    QDir(pasta().path()).mkpath(QStringLiteral("programa/Data"));
    Programa::definePasta(pasta().filePath(QStringLiteral("programa")));
    return pasta().filePath(QStringLiteral("programa/Data/Tabulor.db"));
}

QString gerado(const GeradorBanco::Tamanho& t)
{
    const QString arquivo = pasta().filePath(QStringLiteral("gerado_%1.db").arg(chave(t)));
    // The file is generated only when absent, so the cost falls on the first benchmark that asks
    // for that size.
    if (!QFile::exists(arquivo))
        GeradorBanco::gera(arquivo, t);
    return arquivo;
}

} // namespace

GeradorBanco::Tamanho tamanho(int linhas)
{
    switch (linhas) {
    case 10000:
        return { 10, 100 };
    case 100000:
        return { 50, 200 };
    case 400000:
        return { 100, 400 };
    default:
        // Other counts keep 100 companies and use counts/1000 months, at least 1. For example,
        // 50,000 rows give 50 months, and 100 × 50 × 10 = 50,000.
        return { 100, std::max(1, linhas / 1000) };
    }
}

QString original(int linhas)
{
    return gerado(tamanho(linhas));
}

QString copiaParaPrograma(int linhas)
{
    const QString origem = original(linhas);
    const QString destino = arquivoPrograma();
    // The shared connection is closed before the file under it is removed and replaced.
    Banco::FechaConexao();
    QFile::remove(destino);
    if (!QFile::copy(origem, destino))
        throw std::runtime_error("não foi possível copiar o banco gerado");
    Banco::StringConexao() = destino;
    return destino;
}

QString atualizado(const GeradorBanco::Tamanho& t)
{
    const QString arquivo = pasta().filePath(QStringLiteral("atualizado_%1.db").arg(chave(t)));
    if (!QFile::exists(arquivo)) {
        // The upgrade runs on this copy, never on the generated file, which copiaParaPrograma
        // still copies unchanged.
        QFile::copy(gerado(t), arquivo);
        Banco::StringConexao() = arquivo;
        if (!AtualizacaoBanco(arquivo).executa())
            throw std::runtime_error("a atualização do banco gerado falhou");
        auto banco = Banco::abre(arquivo);
        // Registers each company's equipment types from the equipment and type pairs its economic
        // detail rows use.
        Banco::executa(*banco,
            QStringLiteral("INSERT INTO EmpresaEquipamentoTipo (CodEmpresa, CodEquipamento, Tipo) "
                           "SELECT DISTINCT C.codEmpresa, D.codIcal, D.tipo FROM dadoEconomico_Cabecalho C "
                           "INNER JOIN dadoEconomicoDetalhe D ON D.codDadoEconomicoFK = C.codDadosEconomico"));
    }
    Banco::FechaConexao();
    Banco::StringConexao() = arquivo;
    return arquivo;
}

} // namespace BancosGerados
