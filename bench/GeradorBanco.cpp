/*
 * Generates a large older-layout database. It starts from the shipped file and drops its indexes.
 * It registers five equipment, two services, two areas, two lines and every company, each company
 * linked to all five equipment. For each company-month it then writes the four entries of entradas
 * as economic and statistical headers with detail rows. Detail columns are read at run time from
 * each table's REAL columns, so the inserts follow the shipped schema. Values come from a seeded
 * generator, so the same size always yields the same content.
 */
#include "GeradorBanco.h"

#include "BancoEntregue.h"

#include <QStringList>
#include <QVariant>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <cstdint>
#include <stdexcept>

namespace GeradorBanco {
namespace {

// Repeatable values as a company's: amounts with cents (several accounts unused, zero), traffic
// in whole numbers but for the hours flown.
class Valores {
public:
    double proximo(int casasDecimais)
    {
        // One step of a 64-bit linear congruential generator, wrapping modulo 2^64 and starting
        // from a fixed seed of 42. The high bits are used because the low bits of such a generator
        // repeat quickly. Results run from 0 to 9,999,999 before scaling, so with 2 decimals the
        // maximum is 99,999.99.
        m_estado = m_estado * 6364136223846793005ULL + 1442695040888963407ULL;
        const double v = double((m_estado >> 33) % 10000000);
        return casasDecimais == 2 ? v / 100.0 : casasDecimais == 1 ? v / 10.0 : v;
    }

private:
    std::uint64_t m_estado = 42;
};

// Keeps the columns whose declared type is REAL, in any letter case and in table order, except
// those listed in fora. The order matters because detalhe binds the values in this same order.
QStringList colunasNumericas(SQLite::Database& banco, const char* tabela, const QStringList& fora)
{
    QStringList colunas;
    SQLite::Statement c(banco, "SELECT name, type FROM pragma_table_info(?) ORDER BY cid");
    c.bind(1, tabela);
    while (c.executeStep()) {
        const QString nome = QString::fromUtf8(c.getColumn(0).getText());
        if (QString::fromUtf8(c.getColumn(1).getText()).compare(QLatin1String("REAL"), Qt::CaseInsensitive) == 0
            && !fora.contains(nome))
            colunas << nome;
    }
    return colunas;
}

// One placeholder per column, keys first and then numbers, in the same order detalhe binds them.
std::string insercao(const char* tabela, const QStringList& chave, const QStringList& numeros)
{
    const QStringList todas = chave + numeros;
    QStringList marcas;
    for (qsizetype i = 0; i < todas.size(); ++i)
        marcas << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(QLatin1String(tabela), todas.join(u','), marcas.join(u','))
        .toStdString();
}

struct Entrada {
    int rede;
    // 0 means no area. In that case cabecalho binds null to both area and line, and linha is
    // ignored.
    int area; // 0: null
    int linha;
    int servico;
    QList<int> equipamentos;
};

// The company-month copied everywhere: networks 1 domestic and 2 international.
const QList<Entrada>& entradas()
{
    // Entries 0 and 1 are domestic, with null area and line; entries 2 and 3 are international.
    // Economic rows per month are 3+3+2+2 = 10, sometimes 11; statistical rows are 10.
    static const QList<Entrada> e {
        { 1, 0, 0, 1, { 1, 2, 3 } },
        { 1, 0, 0, 2, { 1, 2, 3 } },
        { 2, 1, 1, 1, { 1, 4 } },
        { 2, 2, 2, 1, { 1, 5 } },
    };
    return e;
}

QString tipoEconomico(int equipamento)
{
    // Equipment 3 and 5 are typed as Carga and the others as PAX. Only economic rows carry a type.
    return equipamento == 5 || equipamento == 3 ? QStringLiteral("Carga") : QStringLiteral("PAX");
}

} // namespace

void gera(const QString& arquivo, const Tamanho& tamanho)
{
    QString erro;
    if (!BancoEntregue::cria(arquivo, &erro))
        throw std::runtime_error(erro.toStdString());
    SQLite::Database banco(arquivo.toStdString(), SQLite::OPEN_READWRITE);
    // Trades durability for speed: nothing is journaled or synced until the final commit.
    banco.exec("PRAGMA journal_mode = OFF");
    banco.exec("PRAGMA synchronous = OFF");
    SQLite::Transaction transacao(banco);

    // Older files carry no index of their own.
    QStringList indices;
    {
        // Only indexes with SQL text, the ones made by CREATE INDEX, are listed, since automatic
        // ones have null sql and cannot be dropped. All names are collected before any DROP, so
        // the schema does not change under the running query.
        SQLite::Statement c(banco, "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
        while (c.executeStep())
            indices << QString::fromUtf8(c.getColumn(0).getText());
    }
    for (const QString& i : indices)
        banco.exec(QStringLiteral("DROP INDEX \"%1\"").arg(i).toStdString());

    for (const char* icao : { "B737", "A320", "B767", "E190", "ATR72" }) {
        SQLite::Statement c(banco, "INSERT INTO Equipamento (fabricante, modelo, icao) VALUES ('Fabricante', ?, ?)");
        c.bind(1, icao);
        c.bind(2, icao);
        c.exec();
    }
    banco.exec("INSERT INTO Servico (servico) VALUES ('Regular'), ('Fretamento')");
    banco.exec("INSERT INTO Area (Descricao) VALUES ('EUROPA'), ('AMÉRICA DO NORTE')");
    banco.exec("INSERT INTO Linha (Descricao) VALUES ('GRU-LIS'), ('GRU-MIA')");
    // One-month companies are numbered after the full ones. With 100 full companies and 1
    // one-month company, company 101 holds only 01/1980.
    const int empresas = tamanho.empresas + tamanho.empresasDeUmMes;
    for (int e = 1; e <= empresas; ++e) {
        SQLite::Statement c(banco,
            "INSERT INTO Empresa (nomeEmpresa, nomeSimplificado, sigla, nacionalidade, tipo) "
            "VALUES (?, ?, ?, 'Nacional', 'Regular')");
        const std::string nome = "Empresa Aérea " + std::to_string(e);
        c.bind(1, nome);
        c.bind(2, nome);
        // The sigla wraps at 100, so companies 1 and 101 both get E1.
        c.bind(3, "E" + std::to_string(e % 100));
        c.exec();
        // Codes 1 to 5 depend on the five equipment inserted above having been numbered from 1 in
        // the fresh table.
        for (int q = 1; q <= 5; ++q)
            banco.exec("INSERT INTO empresaEquipamento VALUES (" + std::to_string(e) + "," + std::to_string(q) + ")");
    }

    const QStringList numerosEconomicos
        = colunasNumericas(banco, "dadoEconomicoDetalhe", { QStringLiteral("resultado") });
    const QStringList numerosEstatisticos = colunasNumericas(banco, "dadosEstatisticoDetalhe", {});
    SQLite::Statement cabecalhoEconomico(banco,
        "INSERT INTO dadoEconomico_Cabecalho (codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, codServico) "
        "VALUES (?, ?, ?, ?, ?, ?)");
    SQLite::Statement cabecalhoEstatistico(banco,
        "INSERT INTO dadoEstatisticoCabecalho (codEmpresa, mesAnoReferencia, codRede, codArea, codLinha, codServico) "
        "VALUES (?, ?, ?, ?, ?, ?)");
    SQLite::Statement detalheEconomico(banco,
        insercao("dadoEconomicoDetalhe",
            { QStringLiteral("codDadoEconomicoFK"), QStringLiteral("codIcal"), QStringLiteral("tipo") },
            numerosEconomicos));
    SQLite::Statement detalheEstatistico(banco,
        insercao("dadosEstatisticoDetalhe", { QStringLiteral("codDadoEstatistico"), QStringLiteral("codIcal") },
            numerosEstatisticos));

    Valores valores;
    auto cabecalho = [](SQLite::Statement& c, int empresa, const std::string& mes, const Entrada& e) {
        // Reset before each reuse so the prepared statement can be bound and run again.
        c.reset();
        c.bind(1, empresa);
        c.bind(2, mes);
        c.bind(3, e.rede);
        if (e.area) {
            c.bind(4, e.area);
            c.bind(5, e.linha);
        } else {
            // bind without a value binds NULL.
            c.bind(4);
            c.bind(5);
        }
        c.bind(6, e.servico);
        c.exec();
    };
    // Economic rows: a third of the accounts unused; statistical rows: hours with a decimal.
    auto detalhe = [&valores](SQLite::Statement& c, const QList<QVariant>& chave, int numeros, bool economico) {
        c.reset();
        int i = 1;
        for (const QVariant& v : chave) {
            // Key values are bound by the type they hold: QString as text, anything else as an
            // int.
            if (v.typeId() == QMetaType::QString)
                c.bind(i++, v.toString().toStdString());
            else
                c.bind(i++, v.toInt());
        }
        for (int n = 0; n < numeros; ++n) {
            if (economico)
                c.bind(i++, n % 3 == 2 ? 0.0 : valores.proximo(2));
            else
                c.bind(i++, valores.proximo(n == 0 ? 1 : 0));
        }
        c.exec();
    };

    // n counts company-months across all companies and drives the periodic variations below.
    int n = 0;
    for (int empresa = 1; empresa <= empresas; ++empresa) {
        const int meses = empresa <= tamanho.empresas ? tamanho.meses : 1;
        for (int m = 0; m < meses; ++m, ++n) {
            const std::string mes
                = QStringLiteral("%1/%2").arg(m % 12 + 1, 2, 10, QLatin1Char('0')).arg(1980 + m / 12).toStdString();
            for (int i = 0; i < entradas().size(); ++i) {
                const Entrada& e = entradas()[i];
                // Entry 3 gets no economic header when n % 7 == 3, that is on company-months 3,
                // 10, 17 and so on.
                const bool semEconomico = i == 3 && n % 7 == 3;
                if (!semEconomico) {
                    cabecalho(cabecalhoEconomico, empresa, mes, e);
                    const int cab = int(banco.getLastInsertRowid());
                    for (int q : e.equipamentos)
                        detalhe(detalheEconomico, { cab, q, tipoEconomico(q) }, int(numerosEconomicos.size()), true);
                    // On entry 0, when n % 3 == 1, equipment 1 gets a Carga row beside its PAX
                    // row, giving 11 economic rows.
                    if (i == 0 && n % 3 == 1)
                        detalhe(
                            detalheEconomico, { cab, 1, QStringLiteral("Carga") }, int(numerosEconomicos.size()), true);
                }
                cabecalho(cabecalhoEstatistico, empresa, mes, e);
                const int cab = int(banco.getLastInsertRowid());
                for (int q : e.equipamentos) {
                    // Now and then the statistics name an equipment the economic entry lacks.
                    const int equipamento = i == 1 && q == 3 && n % 5 == 2 ? 4 : q;
                    detalhe(detalheEstatistico, { cab, equipamento }, int(numerosEstatisticos.size()), false);
                }
            }
        }
    }
    // Single commit for every row, so a failure before this point leaves nothing written.
    transacao.commit();
}

} // namespace GeradorBanco
