#include "economic/ListasEconomicas.h"

#include "database/Banco.h"
#include "economic/PlanilhaEconomica.h"
#include "shell/Numeros.h"

#include <QCollator>
#include <QLocale>
#include <SQLiteCpp/Database.h>
#include <algorithm>
#include <stdexcept>

namespace ListasEconomicas {

namespace {

QString textoObrigatorio(const Recordset& r, const QString& coluna)
{
    if (r.nulo(coluna))
        throw std::runtime_error("valor ausente em " + coluna.toStdString());
    return r.texto(coluna);
}

int codigoObrigatorio(const Recordset& r, const QString& coluna)
{
    if (r.nulo(coluna))
        throw std::runtime_error("código ausente em " + coluna.toStdString());
    return int(r.inteiro(coluna));
}

// Runs the query on a connection of its own, one item per row.
QList<ItemLista> lista(
    const QString& sql, const QVariantList& parametros, const QString& colunaTexto, const QString& colunaDado)
{
    auto banco = Banco::abre();
    Recordset r;
    r.abre(*banco, sql, parametros);
    QList<ItemLista> itens;
    for (; !r.eof(); r.moveNext())
        itens.append({ textoObrigatorio(r, colunaTexto), codigoObrigatorio(r, colunaDado) });
    return itens;
}

// The entries of a company, network and month joined to one registry.
QList<ItemLista> lancados(const QString& selecao, const QString& juncao, int codEmpresa, int codRede,
    const QString& mesAno, const QString& colunaTexto, const QString& colunaDado)
{
    if (mesAno.isEmpty() || codEmpresa <= 0 || codRede <= 0)
        return {};
    return lista(selecao + juncao
            + QStringLiteral("WHERE dadoEconomico_Cabecalho.codEmpresa = ? "
                             "AND dadoEconomico_Cabecalho.codRede = ? "
                             "AND dadoEconomico_Cabecalho.mesAnoReferencia = ? ORDER BY 1"),
        { codEmpresa, codRede, mesAno }, colunaTexto, colunaDado);
}

// Names in the user's alphabetical order: letter case and accents do not move a name away
// from its letter ("Águia" before "Azul"), which no collation of the database gives.
QList<ItemLista> porNome(QList<ItemLista> itens)
{
    QCollator ordem(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ordem.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(itens.begin(), itens.end(),
        [&ordem](const ItemLista& a, const ItemLista& b) { return ordem.compare(a.texto, b.texto) < 0; });
    return itens;
}

} // namespace

QList<ItemLista> Empresas()
{
    return porNome(lista(QStringLiteral("SELECT codigo, nomeEmpresa FROM Empresa ORDER BY nomeEmpresa COLLATE NOCASE"),
        {}, QStringLiteral("nomeEmpresa"), QStringLiteral("codigo")));
}

QList<ItemLista> Redes()
{
    return lista(QStringLiteral("SELECT codigo, Descricao FROM Rede ORDER BY codigo"), {}, QStringLiteral("Descricao"),
        QStringLiteral("codigo"));
}

QList<ItemLista> Areas()
{
    return lista(QStringLiteral("SELECT codigo, Descricao FROM Area ORDER BY codigo"), {}, QStringLiteral("Descricao"),
        QStringLiteral("codigo"));
}

QList<ItemLista> Linhas()
{
    return lista(QStringLiteral("SELECT codlinha, Descricao FROM Linha ORDER BY codlinha"), {},
        QStringLiteral("Descricao"), QStringLiteral("codlinha"));
}

QList<ItemLista> Servicos()
{
    return lista(QStringLiteral("SELECT codigo, servico FROM Servico ORDER BY codigo"), {}, QStringLiteral("servico"),
        QStringLiteral("codigo"));
}

QList<ItemLista> EmpresasComLancamento(int codRede)
{
    // One search per company in the headers' index, rather than a walk over every header.
    QString sql = QStringLiteral("SELECT Empresa.codigo, Empresa.nomeEmpresa FROM Empresa WHERE EXISTS "
                                 "(SELECT 1 FROM dadoEconomico_Cabecalho "
                                 "WHERE dadoEconomico_Cabecalho.codEmpresa = Empresa.codigo ");
    QVariantList parametros;
    if (codRede > 0) {
        sql += QStringLiteral("AND dadoEconomico_Cabecalho.codRede = ? ");
        parametros << codRede;
    }
    sql += QStringLiteral(") ORDER BY Empresa.nomeEmpresa COLLATE NOCASE");
    return porNome(lista(sql, parametros, QStringLiteral("nomeEmpresa"), QStringLiteral("codigo")));
}

QList<ItemLista> MesesAno(int codEmpresa, int codRede)
{
    QString sql = QStringLiteral("SELECT DISTINCT mesAnoReferencia, YEAR(mesAnoReferencia), MONTH(mesAnoReferencia) "
                                 "FROM dadoEconomico_Cabecalho ");
    QVariantList parametros;
    if (codEmpresa > 0 && codRede > 0) {
        sql += QStringLiteral("WHERE codRede = ? AND codEmpresa = ? ");
        parametros << codRede << codEmpresa;
    } else {
        sql += QStringLiteral("WHERE codEmpresa = ? ");
        parametros << codEmpresa;
    }
    sql += QStringLiteral("ORDER BY YEAR(mesAnoReferencia), MONTH(mesAnoReferencia)");
    auto banco = Banco::abre();
    Recordset r;
    r.abre(*banco, sql, parametros);
    QList<ItemLista> meses;
    for (; !r.eof(); r.moveNext()) {
        const QString mes = textoObrigatorio(r, QStringLiteral("mesAnoReferencia"));
        meses.append({ mes, CodigoMesAno(mes) });
    }
    return meses;
}

QList<ItemLista> ServicosLancados(int codEmpresa, int codRede, const QString& mesAno)
{
    return lancados(QStringLiteral("SELECT DISTINCT Servico.codigo, Servico.servico "),
        QStringLiteral("FROM Servico INNER JOIN dadoEconomico_Cabecalho "
                       "ON Servico.codigo = dadoEconomico_Cabecalho.codServico "),
        codEmpresa, codRede, mesAno, QStringLiteral("servico"), QStringLiteral("codigo"));
}

QList<ItemLista> AreasLancadas(int codEmpresa, int codRede, const QString& mesAno)
{
    return lancados(QStringLiteral("SELECT DISTINCT Area.codigo, Area.Descricao "),
        QStringLiteral(
            "FROM Area INNER JOIN dadoEconomico_Cabecalho ON Area.codigo = dadoEconomico_Cabecalho.codArea "),
        codEmpresa, codRede, mesAno, QStringLiteral("Descricao"), QStringLiteral("codigo"));
}

QList<ItemLista> LinhasLancadas(int codEmpresa, int codRede, const QString& mesAno)
{
    return lancados(QStringLiteral("SELECT DISTINCT Linha.codlinha, Linha.Descricao "),
        QStringLiteral("FROM Linha INNER JOIN dadoEconomico_Cabecalho "
                       "ON Linha.codlinha = dadoEconomico_Cabecalho.codLinha "),
        codEmpresa, codRede, mesAno, QStringLiteral("Descricao"), QStringLiteral("codlinha"));
}

QList<EquipamentoEmpresa> EquipamentosEmpresa(int codEmpresa, int codEquipamento, const QString& tipo)
{
    if (codEmpresa <= 0)
        return {};
    QString sql = QStringLiteral("SELECT E.codigo, E.icao, T.Tipo FROM Equipamento E "
                                 "INNER JOIN EmpresaEquipamentoTipo T ON E.codigo = T.CodEquipamento "
                                 "WHERE T.CodEmpresa = ? ");
    QVariantList parametros { codEmpresa };
    if (codEquipamento > 0) {
        sql += QStringLiteral("AND T.CodEquipamento = ? AND T.Tipo = ? ");
        parametros << codEquipamento << tipo;
    }
    sql += QStringLiteral("ORDER BY E.icao, T.Tipo");

    Banco::AbreConexao();
    // The shared query and connection are closed on every way out.
    struct Fecha {
        ~Fecha()
        {
            Banco::FechaRecordset();
            Banco::FechaConexao();
        }
    } fecha;
    Banco::ComandoSQL() = sql;
    if (!Banco::AbreRecordset(Banco::ComandoSQL(), parametros))
        throw std::runtime_error(Banco::ErroPendente().descricao.toStdString());
    QList<EquipamentoEmpresa> equipamentos;
    for (auto& r = Banco::Consulta(); !r.eof(); r.moveNext())
        equipamentos.append({ codigoObrigatorio(r, QStringLiteral("codigo")),
            textoObrigatorio(r, QStringLiteral("icao")), textoObrigatorio(r, QStringLiteral("Tipo")) });
    return equipamentos;
}

QList<ItemLista> ItensEquipamento(const QList<EquipamentoEmpresa>& equipamentos)
{
    if (equipamentos.isEmpty())
        return {};
    QList<ItemLista> itens { { QStringLiteral("Todos"), 0 } };
    for (const auto& e : equipamentos)
        itens.append({ PlanilhaEconomica::TextoEquipamento(e.icao, e.tipo), e.codigo });
    return itens;
}

QString Sigla(int codEmpresa)
{
    if (codEmpresa <= 0)
        return {};
    auto banco = Banco::abre();
    return Banco::escalar(*banco, QStringLiteral("SELECT sigla FROM Empresa WHERE codigo = ?"), { codEmpresa })
        .toString();
}

std::optional<qint64> CodigoCabecalho(SQLite::Database& banco, const ChaveLancamento& chave)
{
    QString sql = QStringLiteral("SELECT codDadosEconomico FROM dadoEconomico_Cabecalho "
                                 "WHERE codEmpresa = ? AND mesAnoReferencia = ? AND codRede = ? ");
    QVariantList parametros { chave.codEmpresa, chave.mesAno, chave.codRede };
    if (chave.codArea) {
        sql += QStringLiteral("AND codArea = ? ");
        parametros << *chave.codArea;
    }
    if (chave.codLinha) {
        sql += QStringLiteral("AND codLinha = ? ");
        parametros << *chave.codLinha;
    }
    sql += QStringLiteral("AND codServico = ? ORDER BY codDadosEconomico LIMIT 1");
    parametros << chave.codServico;
    const QVariant codigo = Banco::escalar(banco, sql, parametros);
    if (!codigo.isValid() || codigo.isNull())
        return std::nullopt;
    return codigo.toLongLong();
}

bool LancamentoExistente(const ChaveLancamento& chave)
{
    auto banco = Banco::abre();
    return CodigoCabecalho(*banco, chave).has_value();
}

} // namespace ListasEconomicas
