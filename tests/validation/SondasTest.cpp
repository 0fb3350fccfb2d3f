/*
 * Checks Sondas, the in-memory lookups a validation run makes over a month's rows as DadosMes
 * loads them. The lookups answer whether any row of a key and area/line filter has a column above
 * zero, give the type and total revenue of the key's first economic row, and give equipment names
 * and the out-of-operation lists kept in the ini file. carrega() rebuilds DadosMes and Sondas on a
 * fresh connection, so it must run after all of a test's inserts. One test fills a month from a
 * fixed pseudo-random sequence and compares every answer with the SQL query it stands for.
 * ForaOperacaoTest adds companies, equipment and registered types, and writes the lists through
 * GravaIni.
 */
#include "validation/Sondas.h"
#include "MesTeste.h"
#include "database/Recordset.h"
#include "shell/Global.h"
#include "validation/ChaveLinha.h"
#include "validation/DadosMes.h"
#include "validation/ErroValidacao.h"
#include "validation/FiltroAreaLinha.h"

#include <SQLiteCpp/Database.h>

namespace {

using E = TipoLancamento;
const QString Marco = QStringLiteral("03/2007");
const QString Pax = QStringLiteral("PAX");
const QString Carga = QStringLiteral("Carga");
const QString TotalReceita = QStringLiteral("totalReceita");

class SondasTest : public TesteValidacao {
protected:
    // The month's rows as the run reads them, and the look-ups over them.
    Sondas& carrega(int empresa = 1, const QString& mes = Marco)
    {
        // Sondas is built over *m_dados and *m_banco, and DadosMes over *m_banco, so they are
        // dropped in reverse order of construction before the connection is replaced.
        m_sondas.reset();
        m_dados.reset();
        m_banco = amb.conexao();
        m_dados = std::make_unique<DadosMes>(*m_banco, empresa, mes);
        m_sondas = std::make_unique<Sondas>(*m_banco, *m_dados, empresa, mes);
        return *m_sondas;
    }

    // The key is always for company 1 in Marco. internacional holds only for network 2.
    static ChaveLinha chave(int ical, const QString& tipo, int rede = 1, std::optional<int> area = {},
        std::optional<int> linha = {}, int servico = 1)
    {
        return { .codEmpresa = 1,
            .mesAno = Marco,
            .codRede = rede,
            .internacional = rede == 2,
            .codArea = area,
            .codLinha = linha,
            .codServico = servico,
            .codICAL = ical,
            .tipo = tipo };
    }

    // The filter comes from the key itself, as a run would derive it.
    bool existeEconomico(const ChaveLinha& c, const QString& coluna)
    {
        return m_sondas->existe(E::Economico, c, FiltroAreaLinha::daChave(c), coluna);
    }

    // Members are destroyed in reverse order: Sondas, then DadosMes, then the connection they use.
    std::unique_ptr<SQLite::Database> m_banco;
    std::unique_ptr<DadosMes> m_dados;
    std::unique_ptr<Sondas> m_sondas;
};

TEST_F(SondasTest, TheDomesticProbeFindsOnlyRowsWithoutAreaAndLine)
{
    // Equipment 10 has revenue only on a domestic header that names an area; 11 on a proper one.
    insereCabecalho(amb, E::Economico, { .codigo = 1 });
    // Header 2 is domestic but names area 3. Equipment 10's only positive revenue sits there.
    insereCabecalho(amb, E::Economico, { .codigo = 2, .area = 3 });
    insereDetalhe(amb, E::Economico, 1, 10, Pax, { { TotalReceita, 0 } });
    insereDetalhe(amb, E::Economico, 2, 10, Pax, { { TotalReceita, 100 } });
    insereDetalhe(amb, E::Economico, 1, 11, Pax, { { TotalReceita, 5 } });
    carrega();
    // Equipment 10's row without area and line has revenue 0, so it is not found.
    EXPECT_FALSE(existeEconomico(chave(10, Pax), TotalReceita));
    EXPECT_TRUE(existeEconomico(chave(11, Pax), TotalReceita));
    // Even a domestic row that names an area itself looks only where area and line are Null.
    EXPECT_FALSE(existeEconomico(chave(10, Pax, 1, 3), TotalReceita));
}

TEST_F(SondasTest, TheInternationalProbeFindsOnlyRowsOfItsAreaAndLine)
{
    // The two international headers differ only in line; header 3 is domestic.
    insereCabecalho(amb, E::Economico, { .codigo = 1, .rede = 2, .area = 7, .linha = 12 });
    insereCabecalho(amb, E::Economico, { .codigo = 2, .rede = 2, .area = 7, .linha = 13 });
    insereCabecalho(amb, E::Economico, { .codigo = 3 });
    insereDetalhe(amb, E::Economico, 1, 10, Pax, { { TotalReceita, 0 } });
    insereDetalhe(amb, E::Economico, 2, 10, Pax, { { TotalReceita, 50 } });
    insereDetalhe(amb, E::Economico, 3, 10, Pax, { { TotalReceita, 50 } });
    carrega();
    EXPECT_FALSE(existeEconomico(chave(10, Pax, 2, 7, 12), TotalReceita));
    EXPECT_TRUE(existeEconomico(chave(10, Pax, 2, 7, 13), TotalReceita));
    // No header has area 8.
    EXPECT_FALSE(existeEconomico(chave(10, Pax, 2, 8, 13), TotalReceita));
}

TEST_F(SondasTest, ExistenceIgnoresTypeAndNeedsAValueAboveZero)
{
    insereCabecalho(amb, E::Economico, { .codigo = 1 });
    insereCabecalho(amb, E::Estatistico, { .codigo = 1 });
    // 0.0001 counts as above zero, while -1 and 0 do not.
    insereDetalhe(amb, E::Economico, 1, 10, Carga,
        { { QStringLiteral("carga"), 0.0001 }, { QStringLiteral("passagem"), -1 },
            { QStringLiteral("combustivel"), 0 } });
    insereDetalhe(amb, E::Estatistico, 1, 10, Pax, { { QStringLiteral("horasVoada"), 2 } });
    carrega();
    const ChaveLinha pax = chave(10, Pax);
    // The row found is "Carga" and the key is "PAX", so type plays no part in existence.
    EXPECT_TRUE(existeEconomico(pax, QStringLiteral("carga")));
    EXPECT_FALSE(existeEconomico(pax, QStringLiteral("passagem")));
    EXPECT_FALSE(existeEconomico(pax, QStringLiteral("combustivel")));
    EXPECT_FALSE(existeEconomico(pax, QStringLiteral("malaPostal"))); // Null
    EXPECT_FALSE(existeEconomico(chave(10, Pax, 1, {}, {}, 2), QStringLiteral("carga"))); // another service
    // The column name matches regardless of case.
    EXPECT_TRUE(m_sondas->existe(E::Estatistico, chave(10, Carga), {}, QStringLiteral("HORASVOADA")));
    EXPECT_FALSE(m_sondas->existe(E::Estatistico, pax, {}, QStringLiteral("quilometrosVoado")));
    // A column the rows do not have is an error, found or not.
    EXPECT_THROW(existeEconomico(pax, QStringLiteral("horasVoada")), ErroValidacao);
    EXPECT_THROW(existeEconomico(chave(99, Pax), QStringLiteral("horasVoada")), ErroValidacao);
}

TEST_F(SondasTest, TypeAndRevenueOfTheFirstEconomicRow)
{
    // Header 1 holds, in insertion order, a Carga row and then a PAX row of equipment 10.
    insereCabecalho(amb, E::Economico, { .codigo = 1 });
    // Rows are inserted in this order, so the "Carga" row of equipment 10 is its first.
    insereDetalhe(amb, E::Economico, 1, 10, Carga, { { TotalReceita, 300 } });
    insereDetalhe(amb, E::Economico, 1, 10, QStringLiteral("pax"), { { TotalReceita, -10 } });
    insereDetalhe(amb, E::Economico, 1, 11, QVariant(), { { TotalReceita, 1 } });
    insereDetalhe(amb, E::Economico, 1, 12, Pax);
    carrega();
    // The type is the first row's, whatever type the key has.
    EXPECT_EQ(m_sondas->tipoEconomico(chave(10, Pax), {}), Carga);
    EXPECT_EQ(m_sondas->tipoEconomico(chave(13, Pax), {}), std::nullopt);
    // Equipment 11's first row has a Null type, which throws.
    EXPECT_THROW(m_sondas->tipoEconomico(chave(11, Pax), {}), ErroValidacao);

    EXPECT_EQ(m_sondas->receitaTotal(chave(10, Pax), {}), -10); // the type compares without regard to case
    EXPECT_EQ(m_sondas->receitaTotal(chave(10, Carga), {}), 300);
    EXPECT_EQ(m_sondas->receitaTotal(chave(13, Pax), {}), 0);
    // A Null-typed row has revenue 1, yet it matches no key type, so the result is 0, as when
    // there are no rows.
    EXPECT_EQ(m_sondas->receitaTotal(chave(11, Pax), {}), 0); // a row without type matches no type
    // Equipment 12's row has no totalReceita value.
    EXPECT_THROW(m_sondas->receitaTotal(chave(12, Pax), {}), ErroValidacao); // Null revenue
}

// The answers from memory are those of the database queries they replace, over a month of mixed
// keys, types and values (Null, zero, negative, tiny, large).
TEST_F(SondasTest, AnswersMatchTheDatabaseQueries)
{
    // Each column of each row draws one of these values: Null, zero, negative, tiny or large.
    const QVariantList valores { QVariant(), 0, -1, 0.001, 250 };
    const QStringList tipos { Pax, Carga, QStringLiteral("pax") };
    const QStringList colunasEcon { TotalReceita, QStringLiteral("passagem"), QStringLiteral("carga") };
    const QStringList colunasEstat { QStringLiteral("horasVoada"), QStringLiteral("tonKmCorreio") };
    struct Chave {
        int rede;
        QVariant area, linha;
        int servico;
    };
    const QList<Chave> chaves { { 1, {}, {}, 1 }, { 1, {}, {}, 2 }, { 1, 3, {}, 1 }, { 2, 7, 12, 1 }, { 2, 7, 13, 1 },
        { 3, {}, {}, 1 }, { 3, 4, 5, 1 } };
    unsigned semente = 7;
    // A linear congruential step from a fixed seed, so every run builds the same month. The high
    // bits, taken modulo n, give a number from 0 to n-1.
    const auto sorteia = [&semente](int n) {
        semente = semente * 1103515245u + 12345u;
        return int((semente >> 16) % unsigned(n));
    };
    // Each key gets one economic and one statistical header, numbered in sequence from 1.
    int cab = 1;
    for (const auto& k : chaves)
        for (auto tipo : { E::Economico, E::Estatistico }) {
            insereCabecalho(
                amb, tipo, { .codigo = cab, .rede = k.rede, .area = k.area, .linha = k.linha, .servico = k.servico });
            // Each header gets 0 to 4 rows, for equipment 10 to 12, with a drawn type and drawn
            // values.
            for (int n = sorteia(5); n > 0; --n) {
                Valores v;
                for (const auto& c : tipo == E::Economico ? colunasEcon : colunasEstat)
                    v.append({ c, valores[sorteia(valores.size())] });
                insereDetalhe(amb, tipo, cab, 10 + sorteia(3), tipos[sorteia(tipos.size())], v);
            }
            ++cab;
        }
    carrega();
    auto banco = amb.conexao();
    const QString juncaoEcon = QStringLiteral(
        "FROM dadoEconomico_Cabecalho C INNER JOIN dadoEconomicoDetalhe D ON C.codDadosEconomico = "
        "D.codDadoEconomicoFK "
        "WHERE codICAL = ? AND codEmpresa = ? AND mesAnoReferencia = ? AND codRede = ? AND codServico = ? "
        "AND codArea IS ? AND codLinha IS ? ");
    const QString juncaoEstat
        = QStringLiteral("FROM dadoEstatisticoCabecalho C INNER JOIN dadosEstatisticoDetalhe D "
                         "ON C.codDadoEstatistico = D.codDadoEstatistico "
                         "WHERE codICAL = ? AND codEmpresa = ? AND mesAnoReferencia = ? "
                         "AND codRede = ? AND codServico = ? AND codArea IS ? AND codLinha IS ? ");
    int comparacoes = 0;
    for (auto lado : { E::Economico, E::Estatistico })
        for (const LinhaDados& linha : m_dados->linhas(lado)) {
            const ChaveLinha c = ChaveLinha::le(linha);
            const FiltroAreaLinha f = FiltroAreaLinha::daChave(c);
            // Area and line come from the filter as Null when absent, so "IS ?" matches Null to
            // Null just as the filter does.
            const QVariantList p { c.codICAL, c.codEmpresa, c.mesAno, c.codRede, c.codServico,
                f.codArea ? QVariant(*f.codArea) : QVariant(), f.codLinha ? QVariant(*f.codLinha) : QVariant() };
            for (const auto& coluna : colunasEcon) {
                // The query returns a valid value exactly when some row of the key has the column
                // above zero.
                const bool sql = Banco::escalar(*banco, "SELECT 1 " + juncaoEcon + "AND " + coluna + ">0", p).isValid();
                EXPECT_EQ(m_sondas->existe(E::Economico, c, f, coluna), sql) << coluna.toStdString();
                ++comparacoes;
            }
            for (const auto& coluna : colunasEstat) {
                const bool sql
                    = Banco::escalar(*banco, "SELECT 1 " + juncaoEstat + "AND " + coluna + ">0", p).isValid();
                EXPECT_EQ(m_sondas->existe(E::Estatistico, c, f, coluna), sql) << coluna.toStdString();
            }
            // "First row" means lowest header code, then lowest rowid, which is the order the
            // lookups must follow.
            const QString ordem = QStringLiteral("ORDER BY C.codDadosEconomico, D.rowid LIMIT 1");
            const QVariant tipo = Banco::escalar(*banco, "SELECT tipo " + juncaoEcon + ordem, p);
            EXPECT_EQ(m_sondas->tipoEconomico(c, f).value_or(QString()), tipo.toString());
            Recordset r;
            r.abre(*banco, "SELECT totalReceita " + juncaoEcon + "AND UCASE(tipo) = UCASE(?) " + ordem,
                QVariantList(p) << c.tipo);
            // If the first row of the key's type has Null revenue, receitaTotal must throw. With
            // no such row it gives 0.
            if (!r.eof() && r.nulo(TotalReceita))
                EXPECT_THROW(m_sondas->receitaTotal(c, f), ErroValidacao);
            else
                EXPECT_EQ(m_sondas->receitaTotal(c, f), r.eof() ? 0.0 : r.real(TotalReceita));
        }
    // comparacoes counts only economic checks, three per row, so passing this requires at least 14
    // economic rows. That shows the drawn month was not nearly empty.
    EXPECT_GT(comparacoes, 40);
}

// ---- Equipment out of operation

class ForaOperacaoTest : public SondasTest {
protected:
    void SetUp() override
    {
        SondasTest::SetUp();
        // Company 1 registers equipment 11 as "A320 PAX" and company 2 registers 40000 as "DC3
        // Carga"; these are the names the lists are matched against.
        amb.executa(
            QStringLiteral("INSERT INTO Empresa (codigo, nomeEmpresa) VALUES (1, 'Aerolinhas Sul'), (2, 'Outra')"));
        amb.executa(QStringLiteral("INSERT INTO Equipamento (codigo, icao) VALUES (11, 'A320'), (40000, 'DC3')"));
        amb.executa(QStringLiteral("INSERT INTO EmpresaEquipamentoTipo VALUES (1, 11, 'PAX'), (2, 40000, 'Carga')"));
    }

    void lista(const QString& secao, const QString& valor)
    {
        // Writes the EQUIPAMENTOS value under the given section of the test's ini file. The test
        // stops if the write fails.
        ASSERT_TRUE(GravaIni(secao, QStringLiteral("EQUIPAMENTOS"), valor, amb.arquivoIni()));
    }
};

TEST_F(ForaOperacaoTest, NamesCompareExactlyUnderTheEntrysSection)
{
    // Company 1, 03/2007, domestic network 1, service 1.
    lista(QStringLiteral("103/200711"), QStringLiteral("A320 PAX;DC3 Carga"));
    Sondas& s = carrega();
    EXPECT_EQ(s.nomeEquipamento(11, Pax), QStringLiteral("A320 PAX"));
    // The name uses the registered type text, not the case of the type asked for.
    EXPECT_EQ(s.nomeEquipamento(11, QStringLiteral("pax")), QStringLiteral("A320 PAX")); // as registered
    // Equipment 11 has no "Carga" type registered, so its name is empty.
    EXPECT_EQ(s.nomeEquipamento(11, Carga), QString());
    EXPECT_TRUE(s.foraDeOperacao(chave(11, Pax)));
    EXPECT_TRUE(s.foraDeOperacao(chave(40000, Carga))); // any company's types name the equipment
    EXPECT_FALSE(s.foraDeOperacao(chave(11, Carga)));
    EXPECT_FALSE(s.foraDeOperacao(chave(11, Pax, 1, {}, {}, 2))); // another entry: no section
    // An empty list comes back for a section with nothing written under it.
    EXPECT_TRUE(s.equipamentosForaOperacao(QStringLiteral("103/200712")).isEmpty());

    // Lowercase, a doubled blank and uppercase type all fail to match the registered names.
    lista(QStringLiteral("103/200711"), QStringLiteral("a320 PAX;A320  PAX;DC3 CARGA"));
    Sondas& outra = carrega();
    EXPECT_FALSE(outra.foraDeOperacao(chave(11, Pax)));
    EXPECT_FALSE(outra.foraDeOperacao(chave(40000, Carga)));
}

TEST_F(ForaOperacaoTest, LongListsAreReadWhole)
{
    QStringList nomes;
    // Names of the form "X0000 PAX" are added until the joined text reaches 300 characters, so
    // "A320 PAX" sits past that point.
    for (int i = 0; nomes.join(u';').size() < 300; ++i)
        nomes << QStringLiteral("X%1 PAX").arg(i, 4, 10, QLatin1Char('0'));
    nomes << QStringLiteral("A320 PAX");
    lista(QStringLiteral("103/200711"), nomes.join(u';'));
    Sondas& s = carrega();
    // The list returned equals every name written, in order.
    EXPECT_EQ(s.equipamentosForaOperacao(QStringLiteral("103/200711")), nomes);
    EXPECT_TRUE(s.foraDeOperacao(chave(11, Pax)));
}

TEST_F(ForaOperacaoTest, InternationalSectionsNameAreaAndLine)
{
    // An international entry's section differs from the domestic one, so this list applies to only
    // one area and line.
    lista(QStringLiteral("103/200727123"), QStringLiteral("DC3 Carga"));
    Sondas& s = carrega();
    EXPECT_TRUE(s.foraDeOperacao(chave(40000, Carga, 2, 7, 12, 3)));
    EXPECT_FALSE(s.foraDeOperacao(chave(40000, Carga, 2, 7, 13, 3)));
}

TEST_F(ForaOperacaoTest, AnUnregisteredTypeMatchesOnlyAnEmptyName)
{
    // A list ending in ";" holds an empty last name, which the empty name of an unregistered
    // type equals.
    lista(QStringLiteral("103/200711"), QStringLiteral("A320 PAX;"));
    Sondas& s = carrega();
    // Splitting on ';' keeps the empty piece after the trailing separator.
    EXPECT_EQ(s.equipamentosForaOperacao(QStringLiteral("103/200711")), QStringList({ "A320 PAX", "" }));
    // Equipment 12 has no registered type, so its name is empty and equals that empty piece.
    EXPECT_TRUE(s.foraDeOperacao(chave(12, Pax)));
}

} // namespace
