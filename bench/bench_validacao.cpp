// The validation run over a large company-month: 30 equipment types on 60 entry keys, so 1,800
// economic and 1,800 statistical detail rows, with rules of the real count that make the real
// kinds of look-up. Set against one plain read of the same rows.
#include "BancoEntregue.h"
#include "database/AtualizacaoBanco.h"
#include "database/Banco.h"
#include "database/Recordset.h"
#include "platform/Programa.h"
#include "shell/Global.h"
#include "shell/Sistema.h"
#include "validation/CamposValidacao.h"
#include "validation/ExecucaoValidacao.h"
#include "validation/RegrasPadrao.h"

#include <QDir>
#include <QTemporaryDir>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>

namespace {

const QString Mes = QStringLiteral("03/2007");
constexpr int Empresa = 1;
constexpr int Equipamentos = 15; // each as "PAX" and as "Carga": 30 types
constexpr int Chaves = 60; // 20 domestic services, 40 international area and line pairs

QStringList colunasValor(SQLite::Database& banco, const char* tabela, const QStringList& fora)
{
    QStringList c;
    Recordset r;
    for (r.abre(banco, QStringLiteral("SELECT name FROM pragma_table_info(?)"), { QString::fromLatin1(tabela) });
         !r.eof(); r.moveNext())
        if (!fora.contains(r.texto(QStringLiteral("name")), Qt::CaseInsensitive))
            c << r.texto(QStringLiteral("name"));
    return c;
}

void insereDetalhes(SQLite::Database& banco, const char* tabela, const QString& chave, const QString& tipo,
    const QStringList& colunas, int cabecalho, int semente)
{
    QStringList marcas(colunas.size() + 3, QStringLiteral("?"));
    SQLite::Statement insere(banco,
        QStringLiteral("INSERT INTO %1 (%2, codIcal, %3, %4) VALUES (%5)")
            .arg(QString::fromLatin1(tabela), chave, tipo, colunas.join(u','), marcas.join(u','))
            .toStdString());
    for (int e = 1; e <= Equipamentos; ++e)
        for (const char* t : { "PAX", "Carga" }) {
            insere.reset();
            insere.bind(1, cabecalho);
            insere.bind(2, e);
            insere.bind(3, t);
            for (int i = 0; i < colunas.size(); ++i) {
                // Mostly above zero; now and then a zero, so that some rules fail.
                const int v = (cabecalho * 31 + e * 17 + i * 7 + semente) % 97;
                insere.bind(i + 4, v == 0 ? 0.0 : 10.0 + v);
            }
            insere.exec();
        }
}

// A program folder with the database of one large month and a few lists out of operation.
struct MesGrande {
    QTemporaryDir pasta;

    MesGrande()
    {
        const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("Tabulor.db"));
        BancoEntregue::cria(arquivo);
        AtualizacaoBanco::criaFamilia(arquivo, 3);
        Programa::definePasta(pasta.path());
        Banco::StringConexao() = arquivo;
        Sistema::CodRedeDomestica() = 1;
        Sistema::CodRedeInternacional() = 2;

        auto banco = Banco::abre(arquivo);
        SQLite::Transaction t(*banco);
        Banco::executa(
            *banco, QStringLiteral("INSERT INTO Empresa (codigo, nomeEmpresa) VALUES (1, 'Aerolinhas Sul')"));
        for (int e = 1; e <= Equipamentos; ++e) {
            Banco::executa(*banco, QStringLiteral("INSERT INTO Equipamento (codigo, icao) VALUES (?, ?)"),
                { e, QStringLiteral("E%1").arg(e, 3, 10, QLatin1Char('0')) });
            Banco::executa(*banco,
                QStringLiteral("INSERT INTO EmpresaEquipamentoTipo VALUES (1, ?, 'PAX'), (1, ?, 'Carga')"), { e, e });
        }
        const QStringList econ
            = colunasValor(*banco, "dadoEconomicoDetalhe", { "codDadoEconomicoFK", "codIcal", "tipo" });
        const QStringList estat
            = colunasValor(*banco, "dadosEstatisticoDetalhe", { "codDadoEstatistico", "codIcal", "Tipo" });
        for (int k = 1; k <= Chaves; ++k) {
            const bool domestica = k <= 20;
            const QVariantList chave { Empresa, Mes, domestica ? 1 : 2,
                domestica ? QVariant() : QVariant(1 + (k - 21) / 10),
                domestica ? QVariant() : QVariant(1 + (k - 21) % 10), domestica ? k : 1 };
            Banco::executa(*banco,
                QStringLiteral("INSERT INTO dadoEconomico_Cabecalho (codEmpresa, mesAnoReferencia, codRede, codArea, "
                               "codLinha, codServico) VALUES (?, ?, ?, ?, ?, ?)"),
                chave);
            insereDetalhes(*banco, "dadoEconomicoDetalhe", QStringLiteral("codDadoEconomicoFK"), QStringLiteral("tipo"),
                econ, k, 0);
            Banco::executa(*banco,
                QStringLiteral("INSERT INTO dadoEstatisticoCabecalho (codEmpresa, mesAnoReferencia, codRede, codArea, "
                               "codLinha, codServico) VALUES (?, ?, ?, ?, ?, ?)"),
                chave);
            insereDetalhes(*banco, "dadosEstatisticoDetalhe", QStringLiteral("codDadoEstatistico"),
                QStringLiteral("Tipo"), estat, k, 5);
            if (domestica && k % 3 == 0)
                GravaIni(QStringLiteral("103/20071%1").arg(k), QStringLiteral("EQUIPAMENTOS"),
                    QStringLiteral("E003 PAX;E007 Carga"), ArquivoIniPrograma());
        }
        t.commit();
    }
};

MesGrande& mes()
{
    static MesGrande m;
    return m;
}

// ---- Stand-ins of the real count and kinds of look-up, with made-up lists of items

const QStringList ItensEstat { "horasVoada", "quilometrosVoado", "vooRealizado", "nPousos", "consumoCombustivel",
    "assKmOferecido", "paxKmTransportadosTotal", "paxKmTransportadosPagos", "nPaxEmbTotal", "nPaxEmbPagos",
    "tonKmOferecida", "tonKmUtilizadaTotal", "tonKmUtilizadaPaga" };

// The failure text of the accounts a look-up did not find.
ResultadoRegra conclui(ResultadoRegra r, const QStringList& faltam)
{
    if (faltam.isEmpty())
        return r;
    r.erro = true;
    r.mensagem = QStringLiteral("As Contas abaixo possuem valor inferior ou igual a Zero: ");
    for (const auto& c : faltam)
        r.mensagem += QStringLiteral("\r\n\t\t") + CamposValidacao::Descricao(c);
    return r;
}

// The program's rules, and in the slots that no family fills yet stand-ins of the same kind.
RegistroRegras regrasDoBanco()
{
    RegistroRegras registro = RegrasPadrao();
    int n = 0;
    for (int codigo : RegistroRegras::Codigos(TipoLancamento::Estatistico)) {
        const QString gatilho = ItensEstat[n++ % ItensEstat.size()];
        if (registro.contem(codigo))
            continue;
        if (codigo >= 64 && codigo != 67) // baggage: the key's revenue, two items
            registro.registra(codigo, [isenta = codigo <= 65](const ContextoRegra& c) {
                ResultadoRegra r = c.resultadoDaLinha();
                const bool fora = isenta && c.foraDeOperacao();
                const bool receita = c.receitaTotal() != 0;
                const double a = c.linha.numero(QStringLiteral("tonKmBagagemTotal"));
                const double b = c.linha.numero(QStringLiteral("tonKmOferecida"));
                r.erro = !fora && (receita ? a >= b : a != 0 || b != 0);
                return r;
            });
        else // presence and comparison: the row's own items
            registro.registra(codigo, [gatilho](const ContextoRegra& c) {
                if (c.linha.numero(gatilho) <= 0)
                    return ResultadoRegra {};
                QStringList faltam;
                for (const auto& item : ItensEstat)
                    if (item != gatilho && c.linha.numero(item) <= 0)
                        faltam << item;
                return conclui(c.resultadoDaLinha(), faltam);
            });
    }
    return registro;
}

long picoMemoriaKb()
{
    rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// One plain pass over every detail row of the month, every column read.
qint64 leMes()
{
    auto banco = Banco::abre();
    qint64 valores = 0;
    for (const char* sql : { "SELECT C.*, D.* FROM dadoEconomico_Cabecalho C INNER JOIN dadoEconomicoDetalhe D "
                             "ON C.codDadosEconomico = D.codDadoEconomicoFK WHERE codEmpresa = ? "
                             "AND mesAnoReferencia = ? "
                             "ORDER BY codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, codServico",
             "SELECT C.*, D.* FROM dadoEstatisticoCabecalho C INNER JOIN dadosEstatisticoDetalhe D "
             "ON C.codDadoEstatistico = D.codDadoEstatistico WHERE codEmpresa = ? AND mesAnoReferencia = ? "
             "ORDER BY codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, codServico" }) {
        Recordset r;
        for (r.abre(*banco, QString::fromLatin1(sql), { Empresa, Mes }); !r.eof(); r.moveNext())
            for (int i = 0; i < r.colunas(); ++i)
                valores += r.valor(i).isValid();
    }
    return valores;
}

// Shortest of a few timings, in seconds.
template <typename F> double menorTempo(F f, int vezes = 5)
{
    double menor = 1e9;
    for (int i = 0; i < vezes; ++i) {
        const auto inicio = std::chrono::steady_clock::now();
        f();
        menor = std::min(menor, std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    }
    return menor;
}

void LeituraDoMes(benchmark::State& estado)
{
    mes();
    for (auto _ : estado)
        benchmark::DoNotOptimize(leMes());
}
BENCHMARK(LeituraDoMes)->Unit(benchmark::kMillisecond);

// The whole run, correspondence check included. Counters: lines and failed lines, the run's
// time as a multiple of the plain read's (best of five each), the process's peak memory.
void ValidacaoDoMes(benchmark::State& estado)
{
    mes();
    const RegistroRegras regras = regrasDoBanco();
    ResultadoValidacao r;
    for (auto _ : estado) {
        r = ExecucaoValidacao::executa(Empresa, Mes, regras);
        if (r.desfecho != ResultadoValidacao::Desfecho::Aprovada
            && r.desfecho != ResultadoValidacao::Desfecho::Reprovada)
            estado.SkipWithError("a validação não chegou ao veredito");
    }
    estado.counters["linhas"] = double(r.linhas.size());
    estado.counters["erros"] = double(
        std::count_if(r.linhas.begin(), r.linhas.end(), [](const LinhaResultado& l) { return l.resultado.erro; }));
    estado.counters["x_leitura"] = menorTempo([&regras] { ExecucaoValidacao::executa(Empresa, Mes, regras); })
        / menorTempo([] { benchmark::DoNotOptimize(leMes()); });
    estado.counters["pico_MB"] = double(picoMemoriaKb()) / 1024.0;
}
BENCHMARK(ValidacaoDoMes)->Unit(benchmark::kMillisecond);

} // namespace
