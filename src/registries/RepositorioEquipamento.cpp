/*
 * Lists, reads, saves and deletes aircraft equipment rows, each call on its own connection.
 * Listing reads in code order and then sorts stably with a comparison chosen by the Ordem value;
 * textoLinha pads the three texts into fixed columns for the list box. Saving and deleting run
 * their probe and change in one transaction.
 */
#include "registries/RepositorioEquipamento.h"

#include "database/Banco.h"
#include "registries/OrdemNomes.h"

#include <SQLiteCpp/Transaction.h>
#include <algorithm>

namespace RepositorioEquipamento {
namespace {

QString ajusta(const QString& texto, int largura)
{
    // Pads with blanks to the width and cuts longer text, so a 25-character manufacturer keeps its
    // first 22.
    return texto.leftJustified(largura, u' ', true);
}

int compara(const DadosEquipamento& a, const DadosEquipamento& b, Ordem ordem)
{
    // A single-column order returns that column's comparison alone; only Padrao falls through to
    // the three-step cascade below.
    switch (ordem) {
    case Ordem::Fabricante:
        return OrdemNomes::compara(a.fabricante, b.fabricante);
    case Ordem::Modelo:
        return OrdemNomes::compara(a.modelo, b.modelo);
    case Ordem::Icao:
        return OrdemNomes::compara(a.icao, b.icao);
    case Ordem::Padrao:
        break;
    }
    if (int c = OrdemNomes::compara(a.fabricante, b.fabricante))
        return c;
    if (int c = OrdemNomes::compara(a.modelo, b.modelo))
        return c;
    return OrdemNomes::compara(a.icao, b.icao);
}

DadosEquipamento dadosDe(const Recordset& rs)
{
    return { rs.texto(QStringLiteral("fabricante")), rs.texto(QStringLiteral("modelo")),
        rs.texto(QStringLiteral("icao")) };
}

} // namespace

QList<Linha> lista(Ordem ordem)
{
    auto banco = Banco::abre();
    Recordset rs;
    rs.abre(*banco, QStringLiteral("SELECT codigo, fabricante, modelo, icao FROM Equipamento ORDER BY codigo"));
    QList<Linha> linhas;
    for (; !rs.eof(); rs.moveNext())
        linhas.append({ rs.inteiro(QStringLiteral("codigo")), dadosDe(rs) });
    // The sort is stable over code order, so rows tied under the chosen comparison stay in code
    // order.
    std::stable_sort(linhas.begin(), linhas.end(),
        [ordem](const Linha& a, const Linha& b) { return compara(a.dados, b.dados, ordem) < 0; });
    return linhas;
}

QString textoLinha(const DadosEquipamento& d)
{
    // Each line is always 22 + 2 + 26 + 2 + 10 = 62 characters long.
    return ajusta(d.fabricante, 22) + QStringLiteral("  ") + ajusta(d.modelo, 26) + QStringLiteral("  ")
        + ajusta(d.icao, 10);
}

std::optional<DadosEquipamento> le(qint64 codigo)
{
    auto banco = Banco::abre();
    Recordset rs;
    rs.abre(*banco, QStringLiteral("SELECT fabricante, modelo, icao FROM Equipamento WHERE codigo = ?"), { codigo });
    // A code with no row yields none, not a failure.
    if (rs.eof())
        return std::nullopt;
    return dadosDe(rs);
}

Gravacao grava(std::optional<qint64> codigo, const DadosEquipamento& d, bool sondaIcao)
{
    auto banco = Banco::abre();
    SQLite::Transaction transacao(*banco);
    // Without sondaIcao no probe runs, so a caller can save a row whose ICAO code is unchanged
    // without its own row counting as a duplicate.
    if (sondaIcao
        && Banco::escalar(*banco, QStringLiteral("SELECT 1 FROM Equipamento WHERE UCASE(icao) = UCASE(?)"), { d.icao })
               .isValid())
        return Gravacao::Duplicado;
    if (codigo)
        Banco::executa(*banco,
            QStringLiteral("UPDATE Equipamento SET fabricante = ?, modelo = ?, icao = ? WHERE codigo = ?"),
            { d.fabricante, d.modelo, d.icao, *codigo });
    else
        Banco::executa(*banco, QStringLiteral("INSERT INTO Equipamento (fabricante, modelo, icao) VALUES (?, ?, ?)"),
            { d.fabricante, d.modelo, d.icao });
    transacao.commit();
    return Gravacao::Gravado;
}

Exclusao exclui(qint64 codigo)
{
    auto banco = Banco::abre();
    SQLite::Transaction transacao(*banco);
    // The entries too: a file upgraded from an older layout has entries but no types yet.
    const QVariant usado = Banco::escalar(*banco,
        QStringLiteral("SELECT 1 FROM EmpresaEquipamentoTipo WHERE CodEquipamento = ?1 "
                       "UNION ALL SELECT 1 FROM dadoEconomicoDetalhe WHERE codIcal = ?1 "
                       "UNION ALL SELECT 1 FROM dadosEstatisticoDetalhe WHERE codIcal = ?1"),
        { codigo });
    if (usado.isValid())
        return Exclusao::EmUso;
    Banco::executa(*banco, QStringLiteral("DELETE FROM Equipamento WHERE codigo = ?"), { codigo });
    transacao.commit();
    return Exclusao::Excluido;
}

} // namespace RepositorioEquipamento
