/*
 * Creates and seeds the cost-spreadsheet tables through EsquemaBanco. Each table starts with
 * chave, whose novaTabela flag creates it with an autoincrement key. Small helpers then add the
 * other fields, filling in Campo's type and default. Relations follow once both of their tables
 * have their fields, and seed rows come last. CriaCampo leaves existing fields alone and
 * InsereDadosIniciais skips tables that already hold their rows, so a run on a database that
 * already has these tables keeps what is there. The progress callback, when set, gets rising
 * percentages between steps.
 */
#include "database/TabelasPlanilha.h"

#include "database/Banco.h"
#include "database/DefinicaoTabela.h"

#include <optional>

namespace TabelasPlanilha {
namespace {
using namespace EsquemaBanco;

// This is a unique primary own index, so per the header the field becomes the table's key, named
// after the field followed by "Index".
void chave(SQLite::Database& b, const QString& tabela, const QString& nome)
{
    CriaCampo(b,
        { .novaTabela = true,
            .tabela = tabela,
            .nome = nome,
            .autoIncremento = true,
            .primario = true,
            .indiceProprio = true,
            .unico = true });
}

// A Longo field with default 0. A required field stays optional when it is added to a table that
// already holds rows.
void longo(SQLite::Database& b, const QString& tabela, const QString& nome, bool obrigatorio = false)
{
    CriaCampo(b, { .tabela = tabela, .nome = nome, .padrao = 0, .obrigatorio = obrigatorio });
}

void inteiro(SQLite::Database& b, const QString& tabela, const QString& nome)
{
    CriaCampo(b, { .tabela = tabela, .nome = nome, .tipo = TipoCampo::Inteiro, .padrao = 0 });
}

void duplo(SQLite::Database& b, const QString& tabela, const QString& nome)
{
    CriaCampo(b, { .tabela = tabela, .nome = nome, .tipo = TipoCampo::Duplo, .padrao = 0 });
}

// No default is given, so padrao stays an invalid QVariant and the field gets none.
void booleano(SQLite::Database& b, const QString& tabela, const QString& nome)
{
    CriaCampo(b, { .tabela = tabela, .nome = nome, .tipo = TipoCampo::Booleano });
}

void texto(SQLite::Database& b, const QString& tabela, const QString& nome, int tamanho, bool obrigatorio = false)
{
    CriaCampo(b,
        { .tabela = tabela, .nome = nome, .tipo = TipoCampo::Texto, .tamanho = tamanho, .obrigatorio = obrigatorio });
}

// Relations default to cascading updates with the constraint enforced. The bool result is dropped,
// so a relation whose name exists already is kept as it is, without notice.
void relacao(SQLite::Database& b, const QString& primaria, const QString& campoPrimario, const QString& estrangeira,
    const QString& campoEstrangeiro, int atributos = AtributoRelacao::AtualizaCascata,
    std::optional<int> sufixo = std::nullopt)
{
    CriaRelacionamento(b, primaria, campoPrimario, estrangeira, campoEstrangeiro, atributos, sufixo);
}

void avanca(const Progresso& progresso, int valor)
{
    if (progresso)
        progresso(valor);
}

const QString Branco = QStringLiteral("&HFFFFFF");
const QString Destaque = QStringLiteral("&HC0C000");

// One seed row of Linha_Planilha: its label, whether it can be edited and whether it is bold.
struct Linha {
    const char* descricao;
    bool editavel;
    bool negrito;
};

void insereLinhas(SQLite::Database& b, int sistema, std::initializer_list<Linha> linhas)
{
    // Ordem starts at 1 through the pre-increment and follows the list's order. E.g. "Total", the
    // eighteenth entry of InseriLinhaPlanilha, gets Ordem 18.
    int ordem = 0;
    // Editable rows take Branco as BackColor and the others take Destaque. Alinhamento is 1 and
    // Ativo is true for every row.
    for (const Linha& l : linhas)
        Banco::executa(b,
            QStringLiteral("INSERT INTO Linha_Planilha "
                           "(DescLinhaPl,Ordem,Editavel,BackColor,Alinhamento,FontBold,Ativo,IdSistema) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { QString::fromUtf8(l.descricao), ++ordem, l.editavel, l.editavel ? Branco : Destaque, 1, l.negrito, true,
                sistema });
}

struct Coluna {
    const char* descricao;
    int largura;
    bool editavel;
    int grupo; // 0: none
};

void insereColunas(SQLite::Database& b, int sistema, std::initializer_list<Coluna> colunas)
{
    int ordem = 0;
    for (const Coluna& c : colunas) {
        // The eight values match the eight field names. FontBold and Ativo are true and AlinhaCol
        // is 7 for every column.
        QVariantList valores { QString::fromUtf8(c.descricao), ++ordem, c.largura, true, true, 7, c.editavel, sistema };
        QString campos = QStringLiteral("DescColPl,Ordem,ColWidth,FontBold,Ativo,AlinhaCol,Editavel,IdSistema");
        // A nonzero grupo adds CodGrupo as a ninth field and value; otherwise the column keeps the
        // field's default. E.g. "Tripulante Técnico" in InseriColunaMapa gets nine placeholders
        // and CodGrupo 1.
        if (c.grupo) {
            campos += QStringLiteral(",CodGrupo");
            valores << c.grupo;
        }
        // There is one placeholder per value, so the count always matches the field list.
        QStringList marcas;
        for (qsizetype i = 0; i < valores.size(); ++i)
            marcas << QStringLiteral("?");
        Banco::executa(
            b, QStringLiteral("INSERT INTO Coluna_Planilha (%1) VALUES (%2)").arg(campos, marcas.join(u',')), valores);
    }
}

// Rows of system 1: seventeen editable, bold items followed by a bold Total row that cannot be
// edited.
void InseriLinhaPlanilha(SQLite::Database& b)
{
    insereLinhas(b, 1,
        { { "Encargos com Pessoal", true, true }, { "Câmbio", true, true }, { "Combustível", true, true },
            { "Amortizações", true, true }, { "Despesas Comerciais", true, true }, { "Despesas Fiscais", true, true },
            { "Serviços Públicos", true, true }, { "Tarifas Aeroportuárias", true, true },
            { "Tarifas de Comunicação e Auxílio", true, true }, { "Despesas Bancárias", true, true },
            { "I.P.C.", true, true }, { "Consumo de Materiais Diversos", true, true },
            { "Deprec e Seguros de Equip de Vôo", true, true },
            { "Depreciação, Seguros e Aluguéis em Geral", true, true }, { "Organização Terrestre", true, true },
            { "Despesas Diretas, PAX e Carga", true, true }, { "Serviços Auxiliares Diversos", true, true },
            { "Total", false, true } });
}

// Rows of system 3, where the Total rows are the bold ones that cannot be edited.
void InseriLinhaOutraConta(SQLite::Database& b)
{
    insereLinhas(b, 3,
        { { "Aeronautas", true, false }, { "Tripulantes Técnicos", true, false }, { "Comissários", true, false },
            { "Aeroviários", true, false }, { "Total", false, true }, { "Resultado Financeiro", false, true },
            { "Receitas Financeiras", true, false }, { "Despesas Financeiras", true, false },
            { "Total do Resultado Financeiro", false, true }, { "Custo de Vôo", false, false },
            { "Tripulantes Técnicos", true, false }, { "Comissários de Bordo", true, false },
            { "Outros Diretos", true, false }, { "Organização Terrestre", true, false },
            { "Serviços de Bordo", true, false }, { "Outros Custos Indiretos", true, false },
            { "Organização Traf. PAX", true, false }, { "Organização Traf. Carga", true, false },
            { "Outras Despesas", true, false }, { "Administração Geral", true, false },
            { "Total de Custo de Vôo", false, true }, { "Manutenção / Revisão", true, false },
            { "Juros de Financ. Equip. Vôo", true, false }, { "Juros de Financ. Equip. Vôo", true, false },
            { "Juros de Financ. Equip. Vôo", true, false } });
}

void InseriColunaPlanilha(SQLite::Database& b)
{
    insereColunas(b, 1, { { "Valor", 2800, true, 0 }, { "%", 1500, false, 0 } });
}

// Columns of system 2: Total Geral with no group, then runs of columns for groups 1 to 4, each run
// ending in a Total column.
void InseriColunaMapa(SQLite::Database& b)
{
    insereColunas(b, 2,
        { { "Total Geral", 2800, true, 0 }, { "Tripulante Técnico", 1500, false, 1 },
            { "Comissários de Bordo", 1500, false, 1 }, { "Outros Diretos", 1500, false, 1 },
            { "Total", 1500, false, 1 }, { "Organização Terrestre", 1500, false, 2 },
            { "Serviços ao PAX", 1500, false, 2 }, { "Outros Custos Indireto", 1500, false, 2 },
            { "Total", 1500, false, 2 }, { "Organização Tráfego PAX", 1500, false, 3 },
            { "Organização Tráfego Carga", 1500, false, 3 }, { "Administração Geral", 1500, false, 3 },
            { "Outras Despesas", 1500, false, 3 }, { "Total", 1500, false, 3 }, { "Oficinas", 1500, false, 4 },
            { "Serviços Prest. a 3ºs", 1500, false, 4 }, { "Outros Serviços Operacionais", 1500, false, 4 },
            { "Despesas Amortiz.", 1500, false, 4 }, { "Total", 1500, false, 4 } });
}

void InseriColunaDespesa(SQLite::Database& b)
{
    insereColunas(b, 3, { { "Quantidade/Valor", 2800, true, 0 } });
}

void InseriGrupoContas(SQLite::Database& b)
{
    // One row per group, with CodGrupo assigned by the table's autoincrement key.
    for (const char* g : { "Diretos", "Indiretos", "Despesas Operacionais", "Outros Centros de Custo" })
        Banco::executa(b, QStringLiteral("INSERT INTO GrupoColuna (Descricao) VALUES (?)"), { QString::fromUtf8(g) });
}
} // namespace

// The name in chave picks both the check and the seed data. Names starting with Coluna_Planilha or
// Linha_Planilha are checked per system in that shared table; e.g. "Coluna_Planilha_Mapa" with
// sistema 2 looks for Coluna_Planilha rows with IdSistema 2, so the system 1 columns do not block
// it. Any other name is checked for any row in the table of that name. Rows are inserted only for
// the six names compared below.
void InsereDadosIniciais(SQLite::Database& b, const QString& chave, int sistema)
{
    QVariant existe;
    if (chave.startsWith(QStringLiteral("Coluna_Planilha")))
        existe = Banco::escalar(b, QStringLiteral("SELECT 1 FROM Coluna_Planilha WHERE IdSistema = ?"), { sistema });
    else if (chave.startsWith(QStringLiteral("Linha_Planilha")))
        existe = Banco::escalar(b, QStringLiteral("SELECT 1 FROM Linha_Planilha WHERE IdSistema = ?"), { sistema });
    else
        existe = Banco::escalar(b, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(identificador(chave)));
    // Any row found means the data is already there, so nothing is inserted.
    if (existe.isValid())
        return;

    if (chave == QStringLiteral("Linha_Planilha"))
        InseriLinhaPlanilha(b);
    else if (chave == QStringLiteral("Coluna_Planilha"))
        InseriColunaPlanilha(b);
    else if (chave == QStringLiteral("GrupoColuna"))
        InseriGrupoContas(b);
    else if (chave == QStringLiteral("Coluna_Planilha_Mapa"))
        InseriColunaMapa(b);
    else if (chave == QStringLiteral("Linha_Planilha_OutraConta"))
        InseriLinhaOutraConta(b);
    else if (chave == QStringLiteral("Coluna_Planilha_Desp"))
        InseriColunaDespesa(b);
}

void CriaTabsPlanilha(SQLite::Database& b, const Progresso& progresso)
{
    const QString linha = QStringLiteral("Linha_Planilha");
    avanca(progresso, 20);
    chave(b, linha, QStringLiteral("CodLinhaPl"));
    texto(b, linha, QStringLiteral("DescLinhaPl"), 100, true);
    inteiro(b, linha, QStringLiteral("Ordem"));
    booleano(b, linha, QStringLiteral("Editavel"));
    texto(b, linha, QStringLiteral("BackColor"), 20);
    longo(b, linha, QStringLiteral("Alinhamento"));
    booleano(b, linha, QStringLiteral("FontBold"));
    booleano(b, linha, QStringLiteral("Ativo"));
    longo(b, linha, QStringLiteral("IdSistema"));

    const QString cabecalho = QStringLiteral("Planilha_Custo_Cabecalho");
    avanca(progresso, 30);
    chave(b, cabecalho, QStringLiteral("CodPlCusto"));
    // CodEmpresa and MesAno are required, and MesAno is declared with length 7.
    longo(b, cabecalho, QStringLiteral("CodEmpresa"), true);
    texto(b, cabecalho, QStringLiteral("MesAno"), 7, true);
    inteiro(b, cabecalho, QStringLiteral("Tipo"));

    const QString detalhe = QStringLiteral("Planilha_Custo_Detalhe");
    avanca(progresso, 50);
    chave(b, detalhe, QStringLiteral("CodPlCustoDetalhe"));
    longo(b, detalhe, QStringLiteral("CodPlCusto"));
    longo(b, detalhe, QStringLiteral("CodLinhaPl"));
    longo(b, detalhe, QStringLiteral("CodColunaPl"));
    duplo(b, detalhe, QStringLiteral("Valor"));

    const QString coluna = QStringLiteral("Coluna_Planilha");
    avanca(progresso, 70);
    chave(b, coluna, QStringLiteral("CodColunaPl"));
    texto(b, coluna, QStringLiteral("DescColPl"), 50, true);
    longo(b, coluna, QStringLiteral("CodInfColuna"));
    longo(b, coluna, QStringLiteral("Ordem"));
    longo(b, coluna, QStringLiteral("ColWidth"));
    booleano(b, coluna, QStringLiteral("FontBold"));
    longo(b, coluna, QStringLiteral("AlinhaCol"));
    booleano(b, coluna, QStringLiteral("Ativo"));
    booleano(b, coluna, QStringLiteral("Editavel"));
    longo(b, coluna, QStringLiteral("IdSistema"));

    // The relations come after all four tables have their fields. Each detail field refers to its
    // owner's key with cascading updates.
    relacao(b, linha, QStringLiteral("CodLinhaPl"), detalhe, QStringLiteral("CodLinhaPl"));
    relacao(b, coluna, QStringLiteral("CodColunaPl"), detalhe, QStringLiteral("CodColunaPl"));
    relacao(b, cabecalho, QStringLiteral("CodPlCusto"), detalhe, QStringLiteral("CodPlCusto"));
    relacao(b, QStringLiteral("Empresa"), QStringLiteral("codigo"), cabecalho, QStringLiteral("CodEmpresa"));

    avanca(progresso, 80);
    // Only system 1 rows and columns are seeded here; the other systems' seeding is in
    // CriaTabsMapa.
    InsereDadosIniciais(b, linha, 1);
    InsereDadosIniciais(b, coluna, 1);
}

void CriaTabsMapa(SQLite::Database& b, const Progresso& progresso)
{
    const QString conta = QStringLiteral("Conta");
    chave(b, conta, QStringLiteral("CodConta"));
    duplo(b, conta, QStringLiteral("Codigo"));
    texto(b, conta, QStringLiteral("Descricao"), 150, true);
    inteiro(b, conta, QStringLiteral("Ordem"));
    booleano(b, conta, QStringLiteral("Editavel"));
    texto(b, conta, QStringLiteral("BackColor"), 20);
    longo(b, conta, QStringLiteral("Alinhamento"));
    booleano(b, conta, QStringLiteral("FontBold"));
    booleano(b, conta, QStringLiteral("Ativo"));

    const QString grupo = QStringLiteral("GrupoColuna");
    chave(b, grupo, QStringLiteral("CodGrupo"));
    texto(b, grupo, QStringLiteral("Descricao"), 50, true);

    const QString coluna = QStringLiteral("Coluna_Planilha");
    // CodGrupo gets its own index and default 0, and the flags for a new table or a primary key
    // are not set.
    CriaCampo(b, { .tabela = coluna, .nome = QStringLiteral("CodGrupo"), .indiceProprio = true, .padrao = 0 });

    const QString empresaConta = QStringLiteral("EmpresaConta");
    // EmpresaConta has no autoincrement key: the first field creates the table, and the pair of
    // fields becomes its composite key below.
    CriaCampo(
        b, { .novaTabela = true, .tabela = empresaConta, .nome = QStringLiteral("CodEmpresa"), .obrigatorio = true });
    CriaCampo(b, { .tabela = empresaConta, .nome = QStringLiteral("CodConta"), .obrigatorio = true });
    // The key is requested only when the table has none. The eight unused slots of CamposIndice
    // stay empty and are skipped.
    if (chavePrimaria(b, empresaConta).isEmpty())
        CriaChavePrimaria(b, empresaConta, { QStringLiteral("CodEmpresa"), QStringLiteral("CodConta") });

    const QString outraCabecalho = QStringLiteral("OutraConta_Cabecalho");
    chave(b, outraCabecalho, QStringLiteral("CodOutConta"));
    longo(b, outraCabecalho, QStringLiteral("CodEmpresa"), true);
    texto(b, outraCabecalho, QStringLiteral("MesAno"), 7, true);

    const QString outraDetalhe = QStringLiteral("OutraConta_Detalhe");
    avanca(progresso, 50);
    chave(b, outraDetalhe, QStringLiteral("CodOutContaDetalhe"));
    longo(b, outraDetalhe, QStringLiteral("CodOutConta"));
    longo(b, outraDetalhe, QStringLiteral("CodLinhaPl"));
    longo(b, outraDetalhe, QStringLiteral("CodColunaPl"));
    duplo(b, outraDetalhe, QStringLiteral("Valor"));

    relacao(b, conta, QStringLiteral("CodConta"), empresaConta, QStringLiteral("CodConta"));
    // The three relations from Empresa.codigo in this file differ in the sufixo passed: none, 2
    // and 3.
    relacao(b, QStringLiteral("Empresa"), QStringLiteral("codigo"), empresaConta, QStringLiteral("CodEmpresa"),
        AtributoRelacao::AtualizaCascata, 2);
    // NaoImpoe means only the index over Coluna_Planilha.CodGrupo is made, with no foreign key
    // constraint. Columns without a group keep CodGrupo 0 and are accepted.
    relacao(b, grupo, QStringLiteral("CodGrupo"), coluna, QStringLiteral("CodGrupo"), AtributoRelacao::NaoImpoe);
    relacao(b, outraCabecalho, QStringLiteral("CodOutConta"), outraDetalhe, QStringLiteral("CodOutConta"));
    relacao(b, QStringLiteral("Empresa"), QStringLiteral("codigo"), outraCabecalho, QStringLiteral("CodEmpresa"),
        AtributoRelacao::AtualizaCascata, 3);

    InsereDadosIniciais(b, conta, 0);
    InsereDadosIniciais(b, grupo, 0);
    // These three calls query Coluna_Planilha or Linha_Planilha, so those tables must already
    // exist. Each call skips when its system already has rows.
    InsereDadosIniciais(b, QStringLiteral("Coluna_Planilha_Mapa"), 2);
    InsereDadosIniciais(b, QStringLiteral("Linha_Planilha_OutraConta"), 3);
    InsereDadosIniciais(b, QStringLiteral("Coluna_Planilha_Desp"), 3);
}

} // namespace TabelasPlanilha
