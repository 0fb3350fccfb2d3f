/*
 * Builds and registers the statistical presence rules. Definicoes gives each rule its trigger
 * column and the positions of its companions. Membros turns those positions, once, into column
 * names and their descriptions from CamposValidacao, and registra binds one closure per member
 * into the registry. avalia reads the trigger on the row; when it is above zero, it tests every
 * companion of the same row and gathers the descriptions of those that are not.
 */
#include "validation/RegrasPresenca.h"

#include "validation/CamposValidacao.h"
#include "validation/RegistroRegras.h"
#include "validation/TextoFalha.h"

#include <array>
#include <vector>

namespace RegrasPresenca {

namespace {

// The order in which every member tests and names its companions; the table counts from 1.
const std::array<const char*, 14> Ordem { "horasVoada", "quilometrosVoado", "vooRealizado", "nPousos",
    "consumoCombustivel", "assKmOferecido", "paxKmTransportadosTotal", "paxKmTransportadosPagos", "nPaxEmbTotal",
    "nPaxEmbPagos", "tonKmOferecida", "tonKmUtilizadaTotal", "tonKmUtilizadaPaga", "tonKmBagagemTotal" };

struct Definicao {
    int codigo;
    const char* gatilho;
    // Positions count from 1 into Ordem. A position outside 1 to 14 makes Ordem.at throw
    // std::out_of_range when Membros is first built.
    std::vector<int> posicoes; // of the companions in Ordem
};

// Activity items require one another; each passenger item requires the activity, the other
// passenger items and the offered and used ton-km; baggage leaves out the paying passengers
// boarded and the offered ton-km.
const std::vector<Definicao>& Definicoes()
{
    // For 41, positions 1, 2, 4 and 5 give horasVoada, quilometrosVoado, nPousos and
    // consumoCombustivel: the activity items without the trigger itself.
    static const std::vector<Definicao> tabela {
        { 39, "horasVoada", { 2, 3, 4, 5 } },
        { 41, "vooRealizado", { 1, 2, 4, 5 } },
        { 42, "nPousos", { 1, 2, 3, 5 } },
        { 43, "consumoCombustivel", { 1, 2, 3, 4 } },
        { 44, "assKmOferecido", { 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13 } },
        { 45, "paxKmTransportadosTotal", { 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13 } },
        { 48, "paxKmTransportadosPagos", { 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13 } },
        { 51, "nPaxEmbTotal", { 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13 } },
        { 52, "nPaxEmbPagos", { 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13 } },
        { 53, "tonKmOferecida", { 1, 2, 3, 4, 5, 12, 13 } },
        { 61, "tonKmCorreio", { 1, 2, 3, 4, 5, 12, 13 } },
        { 62, "tonKmBagagemTotal", { 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13 } },
        { 67, "tonKmExcessBagagem", { 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14 } },
    };
    return tabela;
}

struct Item {
    QString coluna;
    QString descricao;
};

struct Membro {
    int codigo;
    QString gatilho;
    std::vector<Item> companheiros;
};

const std::vector<Membro>& Membros()
{
    // An immediately called lambda runs on the first call only, so each description is looked up
    // once. registra's closures keep references to these members for the program's life.
    static const std::vector<Membro> membros = [] {
        std::vector<Membro> m;
        for (const auto& d : Definicoes()) {
            Membro membro { d.codigo, QString::fromLatin1(d.gatilho), {} };
            for (int p : d.posicoes) {
                // Every list of positions ascends, so companions keep their order in Ordem, and
                // the failure text names them in that order.
                const QString coluna = QString::fromLatin1(Ordem.at(p - 1));
                membro.companheiros.push_back({ coluna, CamposValidacao::Descricao(coluna) });
            }
            m.push_back(std::move(membro));
        }
        return m;
    }();
    return membros;
}

bool acimaDeZero(double valor)
{
    // Zero and negative values are not above zero, nor is NaN, since every comparison with it is
    // false.
    return valor > 0;
}

ResultadoRegra avalia(const Membro& m, const ContextoRegra& c)
{
    // A trigger not above zero returns the default result before resultadoDaLinha is reached, so
    // every code stays 0.
    if (!acimaDeZero(c.linha.numero(m.gatilho)))
        return {};
    ResultadoRegra r = c.resultadoDaLinha();
    QStringList faltam;
    // Every companion is tested, with no stop at the first failure. For member 39, a row with
    // horasVoada 12, nPousos 0 and consumoCombustivel 0 lists both of those descriptions.
    for (const Item& item : m.companheiros)
        if (!acimaDeZero(c.linha.numero(item.coluna)))
            faltam << item.descricao;
    // A passing row keeps erro false and an empty message, but it still carries its codes from
    // resultadoDaLinha.
    if (!faltam.isEmpty()) {
        r.erro = true;
        r.mensagem = TextoFalha(
            QStringLiteral("As Contas abaixo possuem valor inferior ou igual a Zero: "), DadosEstatisticos(), faltam);
    }
    return r;
}

} // namespace

void registra(RegistroRegras& registro)
{
    // Each closure captures a reference into the static Membros vector, which is never rebuilt, so
    // the reference stays valid.
    for (const Membro& membro : Membros())
        registro.registra(membro.codigo, [&membro](const ContextoRegra& c) { return avalia(membro, c); });
}

} // namespace RegrasPresenca
