#include "economic/GravacaoEconomica.h"

#include "database/Banco.h"
#include "database/TabelasVersao.h"
#include "economic/ListasEconomicas.h"
#include "economic/PlanilhaEconomica.h"
#include "platform/Relogio.h"
#include "shell/Global.h"
#include "shell/Numeros.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <optional>
#include <stdexcept>

namespace GravacaoEconomica {

namespace {

std::optional<qint64> cabecalho(SQLite::Database& banco, const ChaveLancamento& chave)
{
    return ListasEconomicas::CodigoCabecalho(banco, chave);
}

QVariant opcional(const std::optional<int>& codigo)
{
    return codigo ? QVariant(*codigo) : QVariant();
}

void insereDetalhe(SQLite::Database& banco, qint64 codCabecalho, const DetalheEconomico& detalhe)
{
    const auto& linhas = PlanilhaEconomica::linhasGravadas();
    if (detalhe.valores.size() != linhas.size())
        throw std::invalid_argument("coluna incompleta");
    QStringList colunas { QStringLiteral("codDadoEconomicoFK"), QStringLiteral("codIcal"), QStringLiteral("tipo") };
    QVariantList parametros { codCabecalho, detalhe.codEquipamento, detalhe.tipo };
    for (int k = 0; k < linhas.size(); ++k) {
        colunas << QString::fromLatin1(PlanilhaEconomica::linha(linhas[k]).coluna);
        parametros << detalhe.valores[k];
    }
    const QString marcas = QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    Banco::executa(banco,
        QStringLiteral("INSERT INTO dadoEconomicoDetalhe (%1) VALUES (%2)")
            .arg(colunas.join(QStringLiteral(", ")), marcas),
        parametros);
}

void excluiDetalhe(SQLite::Database& banco, qint64 codCabecalho, int codEquipamento, const QString& tipo)
{
    Banco::executa(banco,
        QStringLiteral("DELETE FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK = ? AND codIcal = ? AND Tipo = ?"),
        { codCabecalho, codEquipamento, tipo });
}

void excluiCabecalho(SQLite::Database& banco, qint64 codCabecalho)
{
    Banco::executa(
        banco, QStringLiteral("DELETE FROM dadoEconomico_Cabecalho WHERE codDadosEconomico = ?"), { codCabecalho });
}

} // namespace

QVector<DetalheEconomico> detalhes(const CelulasPlanilha& celulas, const QVector<ColunaEquipamento>& colunas)
{
    QVector<DetalheEconomico> resultado;
    for (const auto& c : colunas) {
        DetalheEconomico d { c.codEquipamento, c.tipo, {} };
        for (int l : PlanilhaEconomica::linhasGravadas()) {
            const QString texto = celulas.TextMatrix(l, c.coluna);
            const auto valor = LeNumero(texto);
            if (!valor)
                throw std::invalid_argument("valor não numérico: " + texto.toStdString());
            d.valores << *valor;
        }
        resultado << d;
    }
    return resultado;
}

Resultado inclui(const ChaveLancamento& chave, const QVector<DetalheEconomico>& detalhes)
{
    auto banco = Banco::abre();
    SQLite::Transaction transacao(*banco);
    if (cabecalho(*banco, chave))
        return Resultado::Duplicado;
    Banco::executa(*banco,
        QStringLiteral("INSERT INTO dadoEconomico_Cabecalho (codEmpresa, mesAnoReferencia, codRede, codArea, "
                       "codLinha, codServico) VALUES (?, ?, ?, ?, ?, ?)"),
        { chave.codEmpresa, chave.mesAno, chave.codRede, opcional(chave.codArea), opcional(chave.codLinha),
            chave.codServico });
    const qint64 codigo = banco->getLastInsertRowid();
    for (const auto& d : detalhes)
        insereDetalhe(*banco, codigo, d);
    TabelasVersao::garante(*banco, TabelasVersao::Economico);
    Banco::executa(*banco,
        QStringLiteral("INSERT INTO dadoEconomico_Versao (verDigita, verGera, codDadosEconomico, codEmpresa, "
                       "mesAno, dataHora) VALUES (?, NULL, ?, NULL, NULL, ?)"),
        { VersaoTexto(), codigo, Relogio::agora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) });
    transacao.commit();
    return Resultado::Feito;
}

Resultado altera(
    const ChaveLancamento& chave, const QVector<DetalheEconomico>& detalhes, const QVector<ColunaEquipamento>& semDados)
{
    auto banco = Banco::abre();
    SQLite::Transaction transacao(*banco);
    const auto codigo = cabecalho(*banco, chave);
    if (!codigo)
        return Resultado::NaoEncontrado;
    for (const auto& d : detalhes) {
        excluiDetalhe(*banco, *codigo, d.codEquipamento, d.tipo);
        insereDetalhe(*banco, *codigo, d);
    }
    for (const auto& c : semDados)
        excluiDetalhe(*banco, *codigo, c.codEquipamento, c.tipo);
    transacao.commit();
    return Resultado::Feito;
}

Resultado exclui(const ChaveLancamento& chave, int codEquipamento, const QString& tipo)
{
    auto banco = Banco::abre();
    SQLite::Transaction transacao(*banco);
    const auto codigo = cabecalho(*banco, chave);
    if (!codigo)
        return Resultado::NaoEncontrado;
    if (codEquipamento > 0) {
        excluiDetalhe(*banco, *codigo, codEquipamento, tipo);
        const QVariant resta = Banco::escalar(*banco,
            QStringLiteral("SELECT 1 FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK = ? LIMIT 1"), { *codigo });
        if (!resta.isValid())
            excluiCabecalho(*banco, *codigo);
    } else {
        Banco::executa(
            *banco, QStringLiteral("DELETE FROM dadoEconomicoDetalhe WHERE codDadoEconomicoFK = ?"), { *codigo });
        excluiCabecalho(*banco, *codigo);
    }
    transacao.commit();
    return Resultado::Feito;
}

} // namespace GravacaoEconomica
