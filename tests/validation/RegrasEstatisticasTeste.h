#pragma once

#include "MesTeste.h"
#include "validation/ChaveLinha.h"
#include "validation/DadosMes.h"
#include "validation/FiltroAreaLinha.h"
#include "validation/RegrasConsistencia.h"
#include "validation/Sondas.h"

#include <QSet>
#include <SQLiteCpp/Database.h>
#include <algorithm>
#include <stdexcept>

// Statistical rows of company 1, 03/2007, and the statistical consistency rules judging them as
// the run does: the month read once, each row's key and area-and-line condition, the look-ups.
class TesteRegrasEstatisticas : public TesteValidacao {
protected:
    static inline const QString Marco = QStringLiteral("03/2007");
    static inline const QString Pax = QStringLiteral("PAX");
    static inline const QString Carga = QStringLiteral("Carga");

    void SetUp() override
    {
        TesteValidacao::SetUp();
        RegrasConsistencia::registra(m_regras);
    }

    // Items of a consistent passenger row (every rule passes on it when the entry has revenue),
    // with the given ones changed; a QVariant() leaves an item Null.
    static Valores itens(const Valores& mudancas = {})
    {
        return com({ { "horasVoada", 10 }, { "quilometrosVoado", 5000 }, { "vooPrevisto", 4 }, { "vooRealizado", 4 },
                       { "vooExtra", 0 }, { "nPousos", 4 }, { "consumoCombustivel", 800 }, { "assKmOferecido", 90000 },
                       { "paxKmTransportadosTotal", 70000 }, { "paxKmTransportadosPagos", 65000 },
                       { "nPaxEmbTotal", 500 }, { "nPaxEmbPagos", 480 }, { "tonKmOferecida", 20000 },
                       { "tonKmUtilizadaTotal", 9000 }, { "tonKmUtilizadaPaga", 8000 }, { "tonKmCargaTotal", 1000 },
                       { "tonKmCorreio", 100 }, { "tonKmBagagemTotal", 600 }, { "tonKmExcessBagagem", 50 } },
            mudancas);
    }

    // Every item at the given value, then the given ones changed.
    static Valores todos(const QVariant& valor, const Valores& mudancas = {})
    {
        Valores v = itens();
        for (auto& p : v)
            p.second = valor;
        return com(v, mudancas);
    }

    static Valores com(Valores v, const Valores& mudancas)
    {
        for (const auto& [coluna, valor] : mudancas) {
            auto i = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.first == coluna; });
            if (i == v.end())
                throw std::invalid_argument("item desconhecido: " + coluna.toStdString());
            i->second = valor;
        }
        return v;
    }

    // A detail row under the header (written the first time it is named).
    void detalhe(TipoLancamento tipo, const Cabecalho& c, int ical, const QString& tipoEquip, const Valores& valores)
    {
        auto& feitos = tipo == TipoLancamento::Economico ? m_economicos : m_estatisticos;
        if (!feitos.contains(c.codigo)) {
            insereCabecalho(amb, tipo, c);
            feitos.insert(c.codigo);
        }
        insereDetalhe(amb, tipo, c.codigo, ical, tipoEquip, valores);
    }

    void linha(const Valores& valores, const Cabecalho& c = { .codigo = 1 }, int ical = 10, const QString& tipo = Pax)
    {
        detalhe(TipoLancamento::Estatistico, c, ical, tipo, valores);
    }

    // The economic row of the same key with the given revenue.
    void receita(const QVariant& total, const Cabecalho& c = { .codigo = 1 }, int ical = 10, const QString& tipo = Pax)
    {
        detalhe(TipoLancamento::Economico, c, ical, tipo, { { QStringLiteral("totalReceita"), total } });
    }

    // No entry of either kind left.
    void apagaLancamentos()
    {
        for (const char* tabela : { "dadoEconomicoDetalhe", "dadoEconomico_Cabecalho", "dadosEstatisticoDetalhe",
                 "dadoEstatisticoCabecalho" })
            amb.executa(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela));
        m_economicos.clear();
        m_estatisticos.clear();
    }

    // The result of the rule of the code on the month's statistical row of that index, in the
    // run's order; the month is read afresh on each call.
    ResultadoRegra avalia(int codigo, size_t indice = 0)
    {
        auto banco = amb.conexao();
        const DadosMes dados(*banco, 1, Marco);
        Sondas sondas(*banco, dados, 1, Marco);
        const LinhaDados& l = dados.linhas(TipoLancamento::Estatistico).at(indice);
        const ChaveLinha chave = ChaveLinha::le(l);
        const FiltroAreaLinha filtro = FiltroAreaLinha::daChave(chave);
        for (const auto& entrada : m_regras.regras(TipoLancamento::Estatistico))
            if (entrada.codigo == codigo)
                return entrada.regra({ l, chave, filtro, sondas });
        throw std::invalid_argument("regra não registrada: " + std::to_string(codigo));
    }

    // Two items of one row and whether the rule fails on them.
    struct CasoPar {
        double primeira, segunda;
        bool erro;
    };

    // One statistical row per case (none before them), the two items set and the others
    // consistent: the rule fails on it with the text, or passes, carrying the row's codes.
    void confereCasos(
        int codigo, const char* primeira, const char* segunda, const QList<CasoPar>& casos, const QString& mensagem)
    {
        for (const CasoPar& c : casos)
            linha(itens({ { primeira, c.primeira }, { segunda, c.segunda } }));
        for (int i = 0; i < casos.size(); ++i)
            EXPECT_EQ(avalia(codigo, i), casos[i].erro ? falha(daLinha(), mensagem) : daLinha())
                << codigo << ": " << casos[i].primeira << " / " << casos[i].segunda;
    }

    // The failure text as the problem detail shows it.
    static QString texto(const QString& cabecalho, const QStringList& linhas)
    {
        QString t = cabecalho + QStringLiteral("\r\n\tDados Estatísticos");
        for (const auto& l : linhas)
            t += QStringLiteral("\r\n\t\t") + l;
        return t;
    }

    // What a rule that applies returns for the row: its codes and type.
    static ResultadoRegra daLinha(int rede = 1, int area = 0, int linha = 0, int servico = 1, int ical = 10,
        const QString& tipo = QStringLiteral("PAX"))
    {
        ResultadoRegra r;
        r.codRede = rede;
        r.codArea = area;
        r.codLinha = linha;
        r.codServico = servico;
        r.codICAL = ical;
        r.tipo = tipo;
        return r;
    }

    static ResultadoRegra falha(ResultadoRegra r, const QString& mensagem)
    {
        r.erro = true;
        r.mensagem = mensagem;
        return r;
    }

    RegistroRegras m_regras;

private:
    QSet<int> m_economicos;
    QSet<int> m_estatisticos;
};

inline void PrintTo(const ResultadoRegra& r, std::ostream* os)
{
    *os << "{erro " << r.erro << ", rede " << r.codRede << ", area " << r.codArea << ", linha " << r.codLinha
        << ", servico " << r.codServico << ", ical " << r.codICAL << ", tipo \"" << r.tipo.toStdString()
        << "\", mensagem \"" << r.mensagem.toStdString() << "\"}";
}
