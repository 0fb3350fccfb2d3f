#include "database/TabelasQEV.h"

#include "database/Banco.h"
#include "database/IndicesConsulta.h"

#include <SQLiteCpp/Exception.h>

namespace TabelasQEV {
namespace {
const QString Tabela = QStringLiteral("EmpresaEquipamentoTipo");
const QString Detalhe = QStringLiteral("dadosEstatisticoDetalhe");

const QStringList& camposChave()
{
    static const QStringList c { QStringLiteral("CodEmpresa"), QStringLiteral("CodEquipamento"),
        QStringLiteral("Tipo") };
    return c;
}

bool mesmaLista(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].compare(b[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

bool relacaoEmpresa(SQLite::Database& b)
{
    return EsquemaBanco::temRelacao(
        b, QStringLiteral("Empresa"), QStringLiteral("codigo"), Tabela, QStringLiteral("CodEmpresa"));
}

bool relacaoEquipamento(SQLite::Database& b)
{
    return EsquemaBanco::temRelacao(
        b, QStringLiteral("Equipamento"), QStringLiteral("codigo"), Tabela, QStringLiteral("CodEquipamento"));
}
} // namespace

bool esquemaAtual(SQLite::Database& b)
{
    using namespace EsquemaBanco;
    return existeTabela(b, Tabela) && mesmaLista(chavePrimaria(b, Tabela), camposChave()) && relacaoEmpresa(b)
        && relacaoEquipamento(b) && existeCampo(b, Detalhe, QStringLiteral("Tipo"));
}

void CriaTabsQEV(SQLite::Database& b, const EsquemaBanco::Progresso& progresso)
{
    using namespace EsquemaBanco;
    CriaCampo(b, { .novaTabela = true, .tabela = Tabela, .nome = QStringLiteral("CodEmpresa"), .obrigatorio = true });
    CriaCampo(b, { .tabela = Tabela, .nome = QStringLiteral("CodEquipamento"), .obrigatorio = true });
    CriaCampo(b,
        { .tabela = Tabela,
            .nome = QStringLiteral("Tipo"),
            .tipo = TipoCampo::Texto,
            .tamanho = 5,
            .obrigatorio = true });
    if (chavePrimaria(b, Tabela).isEmpty()) {
        CamposIndice campos;
        std::copy(camposChave().begin(), camposChave().end(), campos.begin());
        CriaChavePrimaria(b, Tabela, campos);
    }
    if (progresso)
        progresso(50);
    // Older rows get their type by the back-fill, so the column cannot be required.
    CriaCampo(b, { .tabela = Detalhe, .nome = QStringLiteral("Tipo"), .tipo = TipoCampo::Texto, .tamanho = 5 });
    if (!relacaoEmpresa(b))
        CriaRelacionamento(b, QStringLiteral("Empresa"), QStringLiteral("codigo"), Tabela, QStringLiteral("CodEmpresa"),
            AtributoRelacao::AtualizaCascata, 4);
    if (!relacaoEquipamento(b))
        CriaRelacionamento(b, QStringLiteral("Equipamento"), QStringLiteral("codigo"), Tabela,
            QStringLiteral("CodEquipamento"), AtributoRelacao::AtualizaCascata, 5);
    if (!esquemaAtual(b))
        throw SQLite::Exception("A tabela EmpresaEquipamentoTipo não pôde ser completada.", 1);
}

void AtualizaTipo(SQLite::Database& b)
{
    // With the headers and the economic detail indexed, the rows below are found by searches.
    IndicesConsulta::CriaFaltantes(b,
        { QStringLiteral("dadoEconomico_Cabecalho"), QStringLiteral("dadoEconomicoDetalhe"),
            QStringLiteral("dadoEstatisticoCabecalho") });
    // Once, for each statistical header with rows to fill: the economic detail rows of the entry
    // with its key (nulls alike), ordered as the two choices read them, so that each row's
    // type is the first entry of an index search and the whole back-fill grows about linearly.
    Banco::executa(b, QStringLiteral("DROP TABLE IF EXISTS temp.TipoEntrada"));
    Banco::executa(b,
        QStringLiteral(
            "CREATE TEMP TABLE TipoEntrada AS SELECT E.codDadoEstatistico AS cabecalho, D.codIcal AS equipamento, "
            "D.tipo AS tipo, C.codDadosEconomico AS economico FROM dadoEstatisticoCabecalho E"
            " INNER JOIN dadoEconomico_Cabecalho C ON C.codEmpresa = E.codEmpresa"
            " AND C.mesAnoReferencia = E.mesAnoReferencia AND C.codRede = E.codRede AND C.codServico = E.codServico"
            " AND IFNULL(C.codArea, 0) = IFNULL(E.codArea, 0) AND IFNULL(C.codLinha, 0) = IFNULL(E.codLinha, 0)"
            " INNER JOIN dadoEconomicoDetalhe D ON D.codDadoEconomicoFK = C.codDadosEconomico"
            " WHERE D.tipo IS NOT NULL AND D.tipo <> '' AND E.codDadoEstatistico IN"
            " (SELECT codDadoEstatistico FROM dadosEstatisticoDetalhe WHERE Tipo IS NULL)"));
    Banco::executa(b,
        QStringLiteral("CREATE INDEX temp.TipoEntradaOrdem ON TipoEntrada (cabecalho, equipamento, tipo, economico)"));
    // The row of the same equipment first, then the entry's first row in key order, else "PAX".
    Banco::executa(b,
        QStringLiteral(
            "UPDATE dadosEstatisticoDetalhe SET Tipo = COALESCE("
            "(SELECT T.tipo FROM TipoEntrada T WHERE T.cabecalho = dadosEstatisticoDetalhe.codDadoEstatistico"
            " AND T.equipamento = dadosEstatisticoDetalhe.codIcal ORDER BY T.tipo, T.economico LIMIT 1), "
            "(SELECT T.tipo FROM TipoEntrada T WHERE T.cabecalho = dadosEstatisticoDetalhe.codDadoEstatistico"
            " ORDER BY T.equipamento, T.tipo, T.economico LIMIT 1), ?) WHERE Tipo IS NULL"),
        { QStringLiteral("PAX") });
    Banco::executa(b, QStringLiteral("DROP TABLE temp.TipoEntrada"));
}

} // namespace TabelasQEV
