/*
 * Describes the 19-row statistical sheet: one table gives each row's label and database column,
 * and the table set and sheet layout are built from it once as statics. Row HorasVoadas takes
 * decimals and the other rows take whole numbers. This rule drives the accepted input, the refusal
 * message and the formatting. CalculaTotais writes each row's total into the last column.
 */
#include "statistical/PlanilhaEstatistica.h"

#include "database/TabelasVersao.h"
#include "shell/Numeros.h"

#include <array>

namespace PlanilhaEstatistica {

namespace {

struct Item {
    const char* rotulo; // UTF-8
    const char* coluna; // of dadosEstatisticoDetalhe
};

// Rows 1 to 19.
const std::array<Item, Linhas - 1> itens { {
    { "Horas Voadas", "horasVoada" },
    { "Quilômetros Voados", "quilometrosVoado" },
    { "Vôos Previstos", "vooPrevisto" },
    { "Vôos Realizados", "vooRealizado" },
    { "Vôos Extras", "vooExtra" },
    { "Nº de Pousos", "nPousos" },
    { "Consumo de Combustível", "consumoCombustivel" },
    { "Ass-Km Oferecidos", "assKmOferecido" },
    { "Pax-Km Transportados Total", "paxKmTransportadosTotal" },
    { "Pax-Km Transportados Pagos", "paxKmTransportadosPagos" },
    { "Nº de Pax. Emb. Total", "nPaxEmbTotal" },
    { "Nº de Pax. Emb. Pagos", "nPaxEmbPagos" },
    { "Ton.-Km Oferecidas", "tonKmOferecida" },
    { "Ton.-Km Utilizadas Total", "tonKmUtilizadaTotal" },
    { "Ton.-Km Utilizadas Pagas", "tonKmUtilizadaPaga" },
    { "Ton.-Km Carga Total", "tonKmCargaTotal" },
    { "Ton.-Km Correio", "tonKmCorreio" },
    { "Ton.-Km Bagagem Total", "tonKmBagagemTotal" },
    { "Ton.-Km Exces. Bagagem", "tonKmExcessBagagem" },
} };

const QString MsgComDecimal
    = QStringLiteral("Valor inválido, preencha apenas com valores numéricos com ou sem decimal.");
const QString MsgSemDecimal = QStringLiteral("Valor inválido, preencha apenas com valores numéricos sem decimal.");

} // namespace

QString rotulo(int linha)
{
    // linha is 1-based, so row 1 is itens[0]; at() throws std::out_of_range for a row outside 1 to
    // 19.
    return QString::fromUtf8(itens.at(linha - 1).rotulo);
}

const TabelasLancamento& Tabelas()
{
    static const TabelasLancamento tabelas = [] {
        TabelasLancamento t { QStringLiteral("dadoEstatisticoCabecalho"), QStringLiteral("codDadoEstatistico"),
            QStringLiteral("dadosEstatisticoDetalhe"), QStringLiteral("codDadoEstatistico"), {}, {} };
        // The columns are added in row order, so the k-th column belongs to row k.
        for (const auto& i : itens)
            t.colunas << QString::fromLatin1(i.coluna);
        t.versao = TabelasVersao::Estatistico;
        return t;
    }();
    return tabelas;
}

const FolhaLancamento& Folha()
{
    static const FolhaLancamento folha = [] {
        FolhaLancamento f { {}, {}, QStringLiteral("0") };
        // Every row from 1 to Linhas - 1 is both entered and stored.
        for (int l = 1; l < Linhas; ++l)
            f.entradas << l;
        f.gravadas = f.entradas;
        return f;
    }();
    return folha;
}

bool celulaEditavel(int linha, int coluna, int colunas)
{
    // Column 0 holds the labels and the last column the totals, so only the columns between them
    // are editable; with 6 columns, these are 1 to 4.
    return linha >= 1 && linha < Linhas && coluna >= 1 && coluna < colunas - 1;
}

bool textoAceito(const QString& texto, int linha, EditorCelula::Momento momento)
{
    if (texto.trimmed().isEmpty())
        return true;
    if (!LeNumero(texto))
        return false;
    if (linha == HorasVoadas)
        return true;
    // Whole-number rows refuse a comma, the decimal mark, so "12,5" is refused. A "." is accepted
    // only at Saida, where LeNumero has read it as a thousands separator: "1.500" is 1500.
    if (texto.contains(u','))
        return false;
    return momento == EditorCelula::Momento::Saida || !texto.contains(u'.');
}

QString MensagemRecusa(int linha)
{
    return linha == HorasVoadas ? MsgComDecimal : MsgSemDecimal;
}

QString Formata(double valor, int linha)
{
    return linha == HorasVoadas ? FormataDecimal(valor) : FormataInteiro(valor);
}

QString Formata(const QString& texto, int linha)
{
    return linha == HorasVoadas ? FormataDecimal(texto) : FormataInteiro(texto);
}

void CalculaTotais(CelulasPlanilha& celulas)
{
    const int total = celulas.Cols() - 1;
    // The total goes in the last column; without at least two columns, there is nothing to fill.
    if (total < 1)
        return;
    for (int l = 1; l < celulas.Rows(); ++l)
        celulas.setTextMatrix(l, total, Formata(SomaEquipamentos(celulas, l), l));
}

} // namespace PlanilhaEstatistica
