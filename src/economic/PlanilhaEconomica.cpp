/*
 * Defines the economic sheet's 37 fixed rows in one table and derives the rest from it: row kinds,
 * which cells the editor may open, the stored rows with their detail columns, and the entry tables
 * and save layout, each built once on first call. CalculaTotais recomputes in a set order: each
 * equipment column's group subtotals, then its costs total and flight result from them, then the
 * Total column row by row, and in the 42-row view the final result.
 */
#include "economic/PlanilhaEconomica.h"

#include "database/TabelasVersao.h"
#include "shell/Numeros.h"

#include <array>
#include <optional>

namespace PlanilhaEconomica {

namespace {

using T = TipoLinha;

// Indexed by row number: 12 is Total de Receitas, 23, 28 and 34 the Sub-Totals, 35 and 36 the
// costs total and flight result. The grupos and constants below rely on these positions, so
// inserting a row shifts them all.
const std::array<LinhaPlanilha, Linhas> tabela { {
    { "", T::Cabecalho, nullptr },
    { "Tipo de Equipamento", T::TipoEquipamento, nullptr },
    { "Receitas de Vôo", T::Secao, nullptr },
    { "Passagens", T::Entrada, "passagem" },
    { "Excesso de bagagem", T::Entrada, "excessoBagagem" },
    { "Carga", T::Entrada, "carga" },
    { "Mala Postal", T::Entrada, "malaPostal" },
    { "Fretamento PAX", T::Entrada, "fretamentoPax" },
    { "Fretamento Carga", T::Entrada, "fretamentoCarga" },
    { "Rede Postal Noturna", T::Entrada, "redePostalNoturna" },
    { "Suplementação Tarifária", T::Entrada, "suplementacaoTarifaria" },
    { "Outras Receitas de Vôo", T::Entrada, "outrasReceitaVoo" },
    { "Total de Receitas", T::Calculada, "totalReceita" },
    { "Custos Diretos", T::Secao, nullptr },
    { "Tripulantes Técnicos", T::Entrada, "tripulanteTecnico" },
    { "Comissários de Bordo", T::Entrada, "comissarioBordo" },
    { "Combustível", T::Entrada, "combustivel" },
    { "Deprec. Equips de Vôo", T::Entrada, "deprecEquipsVoo" },
    { "Manutenções e Revisões", T::Entrada, "manutencaoRevisao" },
    { "Seguro de Aeronaves", T::Entrada, "seguroAeronave" },
    { "Arrendamento de Aeronaves", T::Entrada, "arrendamentoAeronave" },
    { "Tarifas Aeroportuárias", T::Entrada, "tarifaAeronautica" },
    { "Tarifas Aux. Navegação", T::Entrada, "tarifaAuxNavegacao" },
    { "Sub-Total", T::Calculada, "subTotalCustoDireito" },
    { "Custos Indiretos", T::Secao, nullptr },
    { "Organização Terrestre", T::Entrada, "organizacaoTerrestre" },
    { "Serviço de Bordo", T::Entrada, "servicoBordo" },
    { "Outros Custos Indiretos", T::Entrada, "outroCustoIndireto" },
    { "Sub-Total", T::Calculada, "subTotalCustoIndireito" },
    { "Despesas Operacionais", T::Secao, nullptr },
    { "Organização Tráfego PAX", T::Entrada, "organizacaoTrafegoPax" },
    { "Organização Tráfego Carga", T::Entrada, "organizacaoTrafegoCarga" },
    { "Administração Geral", T::Entrada, "administracaoGeral" },
    { "Outras Despesas", T::Entrada, "outraDespesa" },
    { "Sub-Total", T::Calculada, "subTotalDespesaOperacional" },
    { "Total dos Custos", T::Calculada, "totalCusto" },
    { "Resultado de Vôo", T::Calculada, "resultadoVoo" },
} };

// Subtotal rows and the input rows they add up.
struct Grupo {
    int linha;
    int primeira;
    int ultima;
};
// Each subtotal row adds the contiguous input rows above it, e.g. row 23 adds rows 14 to 22.
constexpr std::array<Grupo, 4> grupos { { { 12, 3, 11 }, { 23, 14, 22 }, { 28, 25, 27 }, { 34, 30, 33 } } };
constexpr int TotalReceitas = 12, TotalCustos = 35, ResultadoVoo = 36;
constexpr int TotaisOutros = 40, Resultado = 41;

// Adds rows primeira to ultima inclusive; empty cells add 0, a non-numeric cell throws through
// ValorCelula.
double soma(const CelulasPlanilha& c, int coluna, int primeira, int ultima)
{
    double s = 0;
    for (int l = primeira; l <= ultima; ++l)
        s += ValorCelula(c, l, coluna).value_or(0);
    return s;
}

// Rows 3 to 36 without the headings 13, 24 and 29: the computed rows are totalled across equipment
// like the inputs.
bool somadaNoTotal(int l)
{
    return l >= 3 && l < Linhas && !linhaSecao(l);
}

} // namespace

// std::array::at throws std::out_of_range outside 0 to 36.
const LinhaPlanilha& linha(int numero)
{
    return tabela.at(numero);
}

QString rotulo(int numero)
{
    return QString::fromUtf8(linha(numero).rotulo);
}

bool linhaEntrada(int numero)
{
    return numero >= 0 && numero < Linhas && tabela[numero].tipo == T::Entrada;
}

bool linhaCalculada(int numero)
{
    return numero >= 0 && numero < Linhas && tabela[numero].tipo == T::Calculada;
}

bool linhaSecao(int numero)
{
    return numero >= 0 && numero < Linhas && tabela[numero].tipo == T::Secao;
}

bool linhaDestacada(int numero)
{
    return linhaSecao(numero) || linhaCalculada(numero);
}

bool linhaReceita(int numero)
{
    return numero >= 3 && numero <= 11;
}

// With colunas 4 (head, two equipment, Total) only columns 1 and 2 open; an equipment out of
// operation keeps rows 3 to 11 closed.
bool celulaEditavel(int linha, int coluna, int colunas, bool foraOperacao)
{
    if (coluna < 1 || coluna >= colunas - 1 || !linhaEntrada(linha))
        return false;
    return !(foraOperacao && linhaReceita(linha));
}

bool textoAceito(const QString& texto)
{
    return texto.trimmed().isEmpty() || LeNumero(texto).has_value();
}

const QVector<int>& linhasGravadas()
{
    // Built once by scanning the table: 31 rows in table order, which fixes the order of the
    // detail columns and of the values read back.
    static const QVector<int> linhas = [] {
        QVector<int> l;
        for (int n = 0; n < Linhas; ++n)
            if (tabela[n].coluna)
                l.append(n);
        return l;
    }();
    return linhas;
}

const TabelasLancamento& Tabelas()
{
    static const TabelasLancamento tabelas = [] {
        TabelasLancamento t { QStringLiteral("dadoEconomico_Cabecalho"), QStringLiteral("codDadosEconomico"),
            QStringLiteral("dadoEconomicoDetalhe"), QStringLiteral("codDadoEconomicoFK"), {},
            { QStringLiteral("resultado") } };
        // Each stored row's detail column, in linhasGravadas order.
        for (int l : linhasGravadas())
            t.colunas << QString::fromLatin1(linha(l).coluna);
        t.versao = TabelasVersao::Economico;
        return t;
    }();
    return tabelas;
}

const FolhaLancamento& Folha()
{
    static const FolhaLancamento folha = [] {
        FolhaLancamento f { {}, linhasGravadas(), QStringLiteral("0,00") };
        for (int l = 0; l < Linhas; ++l)
            if (linhaEntrada(l))
                f.entradas << l;
        return f;
    }();
    return folha;
}

void CalculaTotais(CelulasPlanilha& c)
{
    const int colunaTotal = c.Cols() - 1;
    // A grid with fewer than 37 rows, or no column past the head, is left untouched.
    if (colunaTotal < 1 || c.Rows() < Linhas)
        return;
    // Subtotals are written first: the passes below dereference rows 12, 23, 28 and 34 and rely on
    // them being filled.
    for (int col = 1; col < colunaTotal; ++col)
        for (const auto& g : grupos)
            c.setTextMatrix(g.linha, col, FormataDecimal(soma(c, col, g.primeira, g.ultima)));
    const auto custos
        = [&](int col) { return *ValorCelula(c, 23, col) + *ValorCelula(c, 28, col) + *ValorCelula(c, 34, col); };
    for (int col = 1; col < colunaTotal; ++col)
        c.setTextMatrix(TotalCustos, col, FormataDecimal(custos(col)));
    // Revenues 150 and subtotals 60, 20 and 10 give costs 90 and a flight result of 150 - 60 - 20
    // - 10 = 60.
    for (int col = 1; col < colunaTotal; ++col)
        c.setTextMatrix(ResultadoVoo, col,
            FormataDecimal(*ValorCelula(c, TotalReceitas, col) - *ValorCelula(c, 23, col) - *ValorCelula(c, 28, col)
                - *ValorCelula(c, 34, col)));
    // Runs after every equipment column is done, so computed rows total the freshly written
    // values; rows 37 on are skipped.
    for (int l = 3; l < c.Rows(); ++l)
        if (somadaNoTotal(l))
            c.setTextMatrix(l, colunaTotal, FormataDecimal(SomaEquipamentos(c, l)));
    // Row 36's Total was just written, so row 41 depends only on row 40 holding a value; otherwise
    // it keeps its text.
    if (c.Rows() == LinhasTotalGeral) {
        const auto outros = ValorCelula(c, TotaisOutros, colunaTotal);
        const auto voo = ValorCelula(c, ResultadoVoo, colunaTotal);
        if (outros && voo)
            c.setTextMatrix(Resultado, colunaTotal, FormataDecimal(*voo + *outros));
    }
}

} // namespace PlanilhaEconomica
