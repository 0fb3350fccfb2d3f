/*
 * Builds the benchmark database. It creates the shipped file and runs
 * AtualizacaoBanco::criaFamilia with 3 on it. Then, in one transaction, it registers the company,
 * equipment with both types, services, areas and lines. It writes an economic and a statistical
 * entry for each of the 60 keys, plus one row in outraOperacional. entrada writes a header, then
 * one detail row per equipment and type, linked through the header's rowid. All values follow from
 * the loop counters, so every run writes the same data.
 */
#include "BancoBench.h"

#include "BancoEntregue.h"
#include "database/AtualizacaoBanco.h"
#include "database/Banco.h"

#include <QStringList>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <stdexcept>

namespace BancoBench {
namespace {

// Converts C string literals into a QStringList. fromLatin1 is enough here because every name is
// plain ASCII.
QStringList colunas(std::initializer_list<const char*> nomes)
{
    QStringList l;
    for (const char* c : nomes)
        l << QString::fromLatin1(c);
    return l;
}

// Value columns of the economic detail table, 31 of them. Their order only has to agree with the
// placeholders entrada builds from this same list.
const QStringList ColunasEconomicas = colunas({ "passagem", "excessoBagagem", "carga", "malaPostal", "fretamentoPax",
    "fretamentoCarga", "redePostalNoturna", "suplementacaoTarifaria", "outrasReceitaVoo", "totalReceita",
    "tripulanteTecnico", "comissarioBordo", "combustivel", "deprecEquipsVoo", "manutencaoRevisao", "seguroAeronave",
    "arrendamentoAeronave", "tarifaAeronautica", "tarifaAuxNavegacao", "subTotalCustoDireito", "organizacaoTerrestre",
    "servicoBordo", "outroCustoIndireto", "subTotalCustoIndireito", "organizacaoTrafegoPax", "organizacaoTrafegoCarga",
    "administracaoGeral", "outraDespesa", "subTotalDespesaOperacional", "totalCusto", "resultadoVoo" });
const QStringList ColunasEstatisticas = colunas({ "horasVoada", "quilometrosVoado", "vooPrevisto", "vooRealizado",
    "vooExtra", "nPousos", "consumoCombustivel", "assKmOferecido", "paxKmTransportadosTotal", "paxKmTransportadosPagos",
    "nPaxEmbTotal", "nPaxEmbPagos", "tonKmOferecida", "tonKmUtilizadaTotal", "tonKmUtilizadaPaga", "tonKmCargaTotal",
    "tonKmCorreio", "tonKmBagagemTotal", "tonKmExcessBagagem" });

// One entry of a kind: its header and a row of each of the 30 equipment types.
void entrada(
    SQLite::Database& banco, bool economica, int rede, const QVariant& area, const QVariant& linha, int servico)
{
    // The two kinds differ in their table names and in the detail's key column, so each name is
    // picked by the flag. The header's column list is the same for both kinds.
    const QString cabecalho
        = economica ? QStringLiteral("dadoEconomico_Cabecalho") : QStringLiteral("dadoEstatisticoCabecalho");
    const QString detalhe
        = economica ? QStringLiteral("dadoEconomicoDetalhe") : QStringLiteral("dadosEstatisticoDetalhe");
    const QString chave = economica ? QStringLiteral("codDadoEconomicoFK") : QStringLiteral("codDadoEstatistico");
    const QStringList& valores = economica ? ColunasEconomicas : ColunasEstatisticas;
    Banco::executa(banco,
        QStringLiteral("INSERT INTO %1 (codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, codServico) "
                       "VALUES (?, ?, ?, ?, ?, ?)")
            .arg(cabecalho),
        { Empresa, Mes, rede, area, linha, servico });
    // The new header's rowid becomes the foreign key of its detail rows. It is read before any
    // other insert on this connection changes it.
    const qint64 cab = banco.getLastInsertRowid();
    const QString insere
        = QStringLiteral("INSERT INTO %1 (%2, codIcal, tipo, %3) VALUES (?, ?, ?%4)")
              .arg(detalhe, chave, valores.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(valores.size()));
    for (int e = 1; e <= 15; ++e)
        for (const char* tipo : { "Carga", "PAX" }) {
            QVariantList p { cab, e, QString::fromLatin1(tipo) };
            for (int c = 0; c < valores.size(); ++c)
                p << (cab * 1000 + e * 37 + c) / 100.0;
            Banco::executa(banco, insere, p);
        }
}

} // namespace

void preenche(const QString& arquivo)
{
    QString erro;
    // The upgrade runs only on a file that was just created, because of the short-circuit. Either
    // failure throws an exception.
    if (!BancoEntregue::cria(arquivo, &erro) || !AtualizacaoBanco::criaFamilia(arquivo, 3))
        throw std::runtime_error("banco do benchmark: " + erro.toStdString());
    auto banco = Banco::abre(arquivo);
    // A single transaction wraps every insert. If anything throws before commit, the Transaction
    // destructor rolls all of it back.
    SQLite::Transaction t(*banco);
    Banco::executa(*banco,
        QStringLiteral("INSERT INTO Empresa (codigo, nomeEmpresa, nomeSimplificado, sigla, nacionalidade, tipo) "
                       "VALUES (?, 'Empresa Grande', 'EMPRESA GRANDE', 'EMG', 'Brasileira', 'Regular')"),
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
    // Each kind gets 20 domestic keys (network 1, empty area and line, services 1–20) and 40
    // international keys (network 2, 4 areas × 5 lines × services 1–2). That makes 60 headers and
    // 60 × 30 = 1,800 detail rows per kind.
    for (const bool economica : { true, false }) {
        for (int s = 1; s <= 20; ++s)
            entrada(*banco, economica, 1, {}, {}, s);
        for (int a = 1; a <= 4; ++a)
            for (int l = 1; l <= 5; ++l)
                for (int s = 1; s <= 2; ++s)
                    entrada(*banco, economica, 2, a, l, s);
    }
    // One other-operations row for the same company-month. Its total is receita minus despesa.
    Banco::executa(*banco,
        QStringLiteral("INSERT INTO outraOperacional (codEmpresa, mesanoReferencia, receita, despesa, "
                       "totalOutraOperacional) VALUES (?, ?, 1000, 400, 600)"),
        { Empresa, Mes });
    t.commit();
}

} // namespace BancoBench
