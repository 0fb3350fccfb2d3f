#include "database/TabelasQEV.h"

#include "database/Banco.h"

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
    // The economic detail rows of the entry with the statistical row's key (nulls alike).
    const QString linhasDaEntrada = QStringLiteral(
        " FROM dadoEstatisticoCabecalho E"
        " INNER JOIN dadoEconomico_Cabecalho C ON C.codEmpresa = E.codEmpresa"
        " AND C.mesAnoReferencia = E.mesAnoReferencia AND C.codRede = E.codRede AND C.codServico = E.codServico"
        " AND IFNULL(C.codArea, 0) = IFNULL(E.codArea, 0) AND IFNULL(C.codLinha, 0) = IFNULL(E.codLinha, 0)"
        " INNER JOIN dadoEconomicoDetalhe D ON D.codDadoEconomicoFK = C.codDadosEconomico"
        " WHERE E.codDadoEstatistico = dadosEstatisticoDetalhe.codDadoEstatistico"
        " AND D.tipo IS NOT NULL AND D.tipo <> ''");
    const QString atualiza = QStringLiteral("UPDATE dadosEstatisticoDetalhe SET Tipo = (SELECT D.tipo%1 LIMIT 1) "
                                            "WHERE Tipo IS NULL");
    Banco::executa(b,
        atualiza.arg(linhasDaEntrada
            + QStringLiteral(" AND D.codIcal = dadosEstatisticoDetalhe.codIcal ORDER BY D.tipo, C.codDadosEconomico")));
    Banco::executa(
        b, atualiza.arg(linhasDaEntrada + QStringLiteral(" ORDER BY D.codIcal, D.tipo, C.codDadosEconomico")));
    Banco::executa(
        b, QStringLiteral("UPDATE dadosEstatisticoDetalhe SET Tipo = ? WHERE Tipo IS NULL"), { QStringLiteral("PAX") });
}

} // namespace TabelasQEV
