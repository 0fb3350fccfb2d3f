// Writing the economic report file of a large company-month: 30 equipment types on 60 entries
// (20 domestic services, 40 international area, line and service groups), 1,800 detail rows.
#include "BancoEntregue.h"
#include "database/AtualizacaoBanco.h"
#include "database/Banco.h"
#include "reports/ArquivoRelatorio.h"
#include "reports/RelatorioEconomico.h"
#include "shell/Sistema.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>

namespace {

constexpr int Empresa = 1;
const QString Mes = QStringLiteral("03/2007");

// 15 equipment with both types; every entry holds a row of each type with every account filled.
void preencheBanco(const QString& arquivo)
{
    QString erro;
    if (!BancoEntregue::cria(arquivo, &erro) || !AtualizacaoBanco::criaFamilia(arquivo, 3))
        throw std::runtime_error("banco do benchmark: " + erro.toStdString());
    auto banco = Banco::abre(arquivo);
    SQLite::Transaction t(*banco);
    Banco::executa(*banco,
        QStringLiteral("INSERT INTO Empresa (codigo, nomeEmpresa, nomeSimplificado, sigla) "
                       "VALUES (?, 'Empresa Grande', 'EMPRESA GRANDE', 'EMG')"),
        { Empresa });
    for (int e = 1; e <= 15; ++e) {
        Banco::executa(*banco, QStringLiteral("INSERT INTO Equipamento (codigo, icao) VALUES (?, ?)"),
            { e, QStringLiteral("E%1").arg(e, 3, 10, QLatin1Char('0')) });
        for (const char* tipo : { "Carga", "PAX" })
            Banco::executa(*banco, QStringLiteral("INSERT INTO EmpresaEquipamentoTipo VALUES (?, ?, ?)"),
                { Empresa, e, QString::fromLatin1(tipo) });
    }
    for (int s = 1; s <= 20; ++s)
        Banco::executa(*banco, QStringLiteral("INSERT INTO Servico (codigo, servico) VALUES (?, ?)"),
            { s, QStringLiteral("Serviço %1").arg(s) });
    for (int i = 1; i <= 4; ++i)
        Banco::executa(*banco, QStringLiteral("INSERT INTO Area (codigo, Descricao) VALUES (?, ?)"),
            { i, QStringLiteral("Área %1").arg(i) });
    for (int i = 1; i <= 5; ++i)
        Banco::executa(*banco, QStringLiteral("INSERT INTO Linha (codlinha, Descricao) VALUES (?, ?)"),
            { i, QStringLiteral("Linha %1").arg(i) });

    QStringList colunas;
    for (const char* c :
        { "passagem", "excessoBagagem", "carga", "malaPostal", "fretamentoPax", "fretamentoCarga", "redePostalNoturna",
            "suplementacaoTarifaria", "outrasReceitaVoo", "totalReceita", "tripulanteTecnico", "comissarioBordo",
            "combustivel", "deprecEquipsVoo", "manutencaoRevisao", "seguroAeronave", "arrendamentoAeronave",
            "tarifaAeronautica", "tarifaAuxNavegacao", "subTotalCustoDireito", "organizacaoTerrestre", "servicoBordo",
            "outroCustoIndireto", "subTotalCustoIndireito", "organizacaoTrafegoPax", "organizacaoTrafegoCarga",
            "administracaoGeral", "outraDespesa", "subTotalDespesaOperacional", "totalCusto", "resultadoVoo" })
        colunas << QString::fromLatin1(c);
    const QString insereDetalhe
        = QStringLiteral("INSERT INTO dadoEconomicoDetalhe (codDadoEconomicoFK, codIcal, tipo, %1) "
                         "VALUES (?, ?, ?%2)")
              .arg(colunas.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(colunas.size()));

    auto entrada = [&](int rede, QVariant area, QVariant linha, int servico) {
        Banco::executa(*banco,
            QStringLiteral("INSERT INTO dadoEconomico_Cabecalho (codEmpresa, mesAnoReferencia, codRede, codArea, "
                           "codLinha, codServico) VALUES (?, ?, ?, ?, ?, ?)"),
            { Empresa, Mes, rede, area, linha, servico });
        const qint64 cab = banco->getLastInsertRowid();
        for (int e = 1; e <= 15; ++e)
            for (const char* tipo : { "Carga", "PAX" }) {
                QVariantList p { cab, e, QString::fromLatin1(tipo) };
                for (int c = 0; c < colunas.size(); ++c)
                    p << (cab * 1000 + e * 37 + c) / 100.0;
                Banco::executa(*banco, insereDetalhe, p);
            }
    };
    for (int s = 1; s <= 20; ++s)
        entrada(1, {}, {}, s);
    for (int a = 1; a <= 4; ++a)
        for (int l = 1; l <= 5; ++l)
            for (int s = 1; s <= 2; ++s)
                entrada(2, a, l, s);
    t.commit();
}

void ArquivoEconomico(benchmark::State& estado)
{
    QTemporaryDir pasta;
    const QString arquivoBanco = QDir(pasta.path()).filePath(QStringLiteral("Tabulor.db"));
    preencheBanco(arquivoBanco);
    Sistema::CodRedeDomestica() = 1;
    Sistema::CodRedeInternacional() = 2;
    const QString destino = QDir(pasta.path()).filePath(QStringLiteral("EMG032007_RO1.txt"));
    for (auto _ : estado) {
        auto banco = Banco::abre(arquivoBanco);
        ArquivoRelatorio arquivo(destino);
        for (auto escritor : RelatorioEconomico::Escritores())
            escritor(*banco, arquivo, Empresa, Mes, QStringLiteral("EMPRESA GRANDE"));
        arquivo.confirma();
    }
    estado.counters["bytes"] = double(QFileInfo(destino).size());
}
BENCHMARK(ArquivoEconomico)->Unit(benchmark::kMillisecond);

} // namespace
