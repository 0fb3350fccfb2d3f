// Report files of a large company-month (see BancoBench): the economic file alone, both files
// through the whole generation run, and, as the yardstick of the run, one pass reading every
// economic and statistical row of the month.
#include "BancoBench.h"
#include "database/Banco.h"
#include "reports/ArquivoRelatorio.h"
#include "reports/GeracaoArquivos.h"
#include "reports/MovimentoRelatorio.h"
#include "reports/RelatorioEconomico.h"
#include "shell/Sistema.h"
#include "shell/ValidacaoEmpresa.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <benchmark/benchmark.h>

namespace {

// The filled database in a folder of its own, with the start-up's network codes.
class Ambiente {
public:
    Ambiente()
    {
        BancoBench::preenche(arquivoBanco());
        Banco::StringConexao() = arquivoBanco();
        Sistema::CodRedeDomestica() = 1;
        Sistema::CodRedeInternacional() = 2;
    }
    QString arquivoBanco() const { return QDir(m_pasta.path()).filePath(QStringLiteral("Tabulor.db")); }
    QString arquivo(const QString& nome) const { return QDir(m_pasta.path()).filePath(nome); }
    QString pasta() const { return m_pasta.path(); }

private:
    QTemporaryDir m_pasta;
};

Ambiente& ambiente()
{
    static Ambiente a;
    return a;
}

void ArquivoEconomico(benchmark::State& estado)
{
    const QString destino = ambiente().arquivo(QStringLiteral("EMG032007_RO1.txt"));
    for (auto _ : estado) {
        auto banco = Banco::abre(ambiente().arquivoBanco());
        MovimentoRelatorio movimento(*banco, BancoBench::Empresa, BancoBench::Mes);
        ArquivoRelatorio arquivo(destino);
        for (auto escritor : RelatorioEconomico::Escritores())
            escritor(movimento, arquivo, QStringLiteral("EMPRESA GRANDE"));
        arquivo.confirma();
    }
    estado.counters["bytes"] = double(QFileInfo(destino).size());
}
BENCHMARK(ArquivoEconomico)->Unit(benchmark::kMillisecond);

// The whole run of the generation screen: both files, their version rows, the two renames.
void GeracaoCompleta(benchmark::State& estado)
{
    for (auto _ : estado) {
        ValidacaoEmpresa::registra(BancoBench::Empresa, BancoBench::Mes, true);
        GeracaoArquivos geracao;
        if (geracao.Gera(BancoBench::Empresa, BancoBench::Mes, ambiente().pasta())
            != GeracaoArquivos::Resultado::Gerado)
            estado.SkipWithError(geracao.erro().toUtf8().constData());
    }
    estado.counters["bytes"] = double(QFileInfo(ambiente().arquivo(QStringLiteral("EMG032007_RO1.txt"))).size()
        + QFileInfo(ambiente().arquivo(QStringLiteral("EMG032007_RO2.txt"))).size());
}
BENCHMARK(GeracaoCompleta)->Unit(benchmark::kMillisecond);

// Every detail row of the month with its header, every column read once.
void LeituraDoMes(benchmark::State& estado)
{
    const QString economico = QStringLiteral(
        "SELECT * FROM dadoEconomico_Cabecalho C INNER JOIN dadoEconomicoDetalhe D "
        "ON C.codDadosEconomico = D.codDadoEconomicoFK WHERE C.codEmpresa = ? AND C.mesAnoReferencia = ?");
    const QString estatistico = QStringLiteral(
        "SELECT * FROM dadoEstatisticoCabecalho C INNER JOIN dadosEstatisticoDetalhe D "
        "ON C.codDadoEstatistico = D.codDadoEstatistico WHERE C.codEmpresa = ? AND C.mesAnoReferencia = ?");
    for (auto _ : estado) {
        auto banco = Banco::abre(ambiente().arquivoBanco());
        int linhas = 0;
        for (const QString& sql : { economico, estatistico }) {
            Recordset r;
            r.abre(*banco, sql, { BancoBench::Empresa, BancoBench::Mes });
            for (; !r.eof(); r.moveNext(), ++linhas)
                for (int i = 0; i < r.colunas(); ++i)
                    benchmark::DoNotOptimize(r.valor(i));
        }
        estado.counters["linhas"] = linhas;
    }
}
BENCHMARK(LeituraDoMes)->Unit(benchmark::kMillisecond);

} // namespace
