/*
 * Reads and writes the links between companies, equipment and the two types in
 * EmpresaEquipamentoTipo, over a database the caller opens. Equipment is in use for a company when
 * its code appears as codIcal in a detail row of that company's economic or statistical data; the
 * queries built from the macros below separate in-use from free, for a whole equipment or for one
 * equipment and type. Grava applies the screen's marked types in one transaction, keeps cleared
 * pairs that are in use and returns them as refusals.
 */
#include "registries/EmpresaEquipamentoDados.h"

#include "database/Banco.h"
#include "database/Recordset.h"
#include "registries/OrdemNomes.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <algorithm>

namespace {

// ?1 is always the company, ?2 the equipment and ?3 the type.
#define SUB_ECONOMICO                                                                                                  \
    "SELECT D.codIcal FROM dadoEconomicoDetalhe D INNER JOIN dadoEconomico_Cabecalho C "                               \
    "ON D.codDadoEconomicoFK = C.codDadosEconomico WHERE C.codEmpresa = ?1"
// The statistical twin of SUB_ECONOMICO; both bind ?1, so a single company value feeds every
// sub-select of a query.
#define SUB_ESTATISTICO                                                                                                \
    "SELECT D.codIcal FROM dadosEstatisticoDetalhe D INNER JOIN dadoEstatisticoCabecalho C "                           \
    "ON D.codDadoEstatistico = C.codDadoEstatistico WHERE C.codEmpresa = ?1"
// Inside a sub-select: the outer pair's equipment, carried with the detail row's type.
#define PAR_DETALHE " AND EE.CodEquipamento = ?2 AND D.Tipo = ?3"
// Applied to the outer row, so a pair query only looks at the company's stored row for the asked
// equipment and type.
#define PAR_EXTERNO " AND EE.CodEquipamento = ?2 AND EE.Tipo = ?3"

// The two IN tests stand in one pair of parentheses so the company applies to both.
const QString EquipamentosEmUso
    = QStringLiteral("SELECT DISTINCT EE.CodEquipamento FROM EmpresaEquipamentoTipo EE "
                     "WHERE (EE.CodEquipamento IN (" SUB_ECONOMICO ") OR EE.CodEquipamento IN (" SUB_ESTATISTICO ")) "
                     "AND EE.CodEmpresa = ?1 ORDER BY EE.CodEquipamento");
// Free equipment appears in neither detail set of the company; each code is listed once,
// ascending.
const QString EquipamentosLivres = QStringLiteral(
    "SELECT DISTINCT EE.CodEquipamento FROM EmpresaEquipamentoTipo EE "
    "WHERE EE.CodEquipamento NOT IN (" SUB_ECONOMICO ") AND EE.CodEquipamento NOT IN (" SUB_ESTATISTICO ") "
    "AND EE.CodEmpresa = ?1 ORDER BY EE.CodEquipamento");
// True when the pair is stored and a detail row of the company's data carries its equipment with
// its type.
const QString ParEmUso = QStringLiteral("SELECT DISTINCT EE.CodEquipamento FROM EmpresaEquipamentoTipo EE "
                                        "WHERE (EE.CodEquipamento IN (" SUB_ECONOMICO PAR_DETALHE ") "
                                        "OR EE.CodEquipamento IN (" SUB_ESTATISTICO PAR_DETALHE ")) "
                                        "AND EE.CodEmpresa = ?1" PAR_EXTERNO);
// True when the pair is stored and no detail row carries its equipment with its type; only such a
// pair is deleted by Grava.
const QString ParLivre = QStringLiteral("SELECT DISTINCT EE.CodEquipamento, EE.Tipo FROM EmpresaEquipamentoTipo EE "
                                        "WHERE EE.CodEquipamento NOT IN (" SUB_ECONOMICO PAR_DETALHE ") "
                                        "AND EE.CodEquipamento NOT IN (" SUB_ESTATISTICO PAR_DETALHE ") "
                                        "AND EE.CodEmpresa = ?1" PAR_EXTERNO);

// Tells only whether the query yields a first row, with the parameters bound in order.
bool temLinha(SQLite::Database& banco, const QString& sql, const QVariantList& parametros)
{
    Recordset r;
    r.abre(banco, sql, parametros);
    return !r.eof();
}

// Pads with spaces to exactly largura, or cuts longer text: ajusta("Boeing", 10) gives "Boeing
// ".
QString ajusta(const QString& texto, int largura)
{
    return texto.leftJustified(largura, u' ', true);
}

} // namespace

// Columns of 20, 27 and 10 characters joined by two spaces give a 61-character line; the ICAO
// column comes last so icaoDaLinha can read it back.
QString EmpresaEquipamentoDados::linhaLista(const QString& fabricante, const QString& modelo, const QString& icao)
{
    return ajusta(fabricante, 20) + QStringLiteral("  ") + ajusta(modelo, 27) + QStringLiteral("  ") + ajusta(icao, 10);
}

QString EmpresaEquipamentoDados::icaoDaLinha(const QString& linha)
{
    // Reads the last 10 characters, the padded ICAO column, without spaces: a line ending in "B738
    // " gives "B738"; an ICAO cut at 10 comes back cut.
    return linha.right(10).trimmed();
}

// Collects the "codigo" column of every row in the query's order, so the query must name its
// column codigo.
QList<qint64> EmpresaEquipamentoDados::codigos(
    SQLite::Database& banco, const QString& sql, const QVariantList& parametros)
{
    QList<qint64> lista;
    Recordset r;
    for (r.abre(banco, sql, parametros); !r.eof(); r.moveNext())
        lista << r.inteiro(QStringLiteral("codigo"));
    return lista;
}

QList<EmpresaEquipamentoDados::Empresa> EmpresaEquipamentoDados::empresas(SQLite::Database& banco)
{
    QList<Empresa> lista;
    Recordset r;
    for (r.abre(banco, QStringLiteral("SELECT codigo, nomeEmpresa FROM Empresa")); !r.eof(); r.moveNext())
        lista << Empresa { r.inteiro(QStringLiteral("codigo")), r.texto(QStringLiteral("nomeEmpresa")) };
    // stable_sort keeps table order among names that OrdemNomes ranks equal.
    std::stable_sort(lista.begin(), lista.end(),
        [](const Empresa& a, const Empresa& b) { return OrdemNomes::compara(a.nome, b.nome) < 0; });
    return lista;
}

QList<EmpresaEquipamentoDados::Equipamento> EmpresaEquipamentoDados::equipamentos(SQLite::Database& banco, Ordem ordem)
{
    struct Linha {
        qint64 codigo;
        QString chaves[3];
    };
    // Positions of maker (0), model (1) and ICAO (2) in the sort keys.
    int fabricante = 0, modelo = 1, icao = 2;
    // Ordem::Modelo sorts by model, ICAO, maker; Ordem::Icao by ICAO, maker, model; any other
    // order by maker, model, ICAO.
    if (ordem == Ordem::Modelo)
        modelo = 0, icao = 1, fabricante = 2;
    else if (ordem == Ordem::Icao)
        icao = 0, fabricante = 1, modelo = 2;

    QList<Linha> linhas;
    Recordset r;
    for (r.abre(banco, QStringLiteral("SELECT codigo, fabricante, modelo, icao FROM Equipamento ORDER BY codigo"));
         !r.eof(); r.moveNext()) {
        Linha l { r.inteiro(QStringLiteral("codigo")), {} };
        l.chaves[fabricante] = r.texto(QStringLiteral("fabricante"));
        l.chaves[modelo] = r.texto(QStringLiteral("modelo"));
        l.chaves[icao] = r.texto(QStringLiteral("icao"));
        linhas << l;
    }
    // Compares the keys in position order, moving to the next only on a tie; rows equal in all
    // three keep the code order of the query.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
        for (int i = 0; i < 3; ++i)
            if (const int c = OrdemNomes::compara(a.chaves[i], b.chaves[i]); c != 0)
                return c < 0;
        return false;
    });
    QList<Equipamento> lista;
    // The line always reads maker, model, ICAO whatever the sort, because the keys are read back
    // through the same positions.
    for (const Linha& l : linhas)
        lista << Equipamento { l.codigo, linhaLista(l.chaves[fabricante], l.chaves[modelo], l.chaves[icao]) };
    return lista;
}

QList<qint64> EmpresaEquipamentoDados::equipamentosDaEmpresa(SQLite::Database& banco, qint64 empresa)
{
    // Pairs with a type come first; only a company with none of them gets the equipment of the
    // empresaEquipamento table.
    const QList<qint64> tipados = codigos(banco,
        QStringLiteral("SELECT E.codigo FROM Equipamento E INNER JOIN EmpresaEquipamentoTipo T "
                       "ON E.codigo = T.CodEquipamento WHERE T.CodEmpresa = ?"),
        { empresa });
    if (!tipados.isEmpty())
        return tipados;
    return codigos(banco,
        QStringLiteral("SELECT E.codigo FROM Equipamento E INNER JOIN empresaEquipamento A "
                       "ON E.codigo = A.codigoIcal WHERE A.codigoEmpresa = ?"),
        { empresa });
}

QStringList EmpresaEquipamentoDados::tipos(SQLite::Database& banco, qint64 empresa, qint64 equipamento)
{
    QStringList lista;
    Recordset r;
    // Every type stored for the pair, in the database's order by Tipo; empty when the equipment is
    // not linked.
    for (r.abre(banco,
             QStringLiteral("SELECT Tipo FROM EmpresaEquipamentoTipo WHERE CodEmpresa = ? AND CodEquipamento = ? "
                            "ORDER BY Tipo"),
             { empresa, equipamento });
         !r.eof(); r.moveNext())
        lista << r.texto(QStringLiteral("Tipo"));
    return lista;
}

QList<qint64> EmpresaEquipamentoDados::equipamentosEmUso(SQLite::Database& banco, qint64 empresa)
{
    QList<qint64> lista;
    Recordset r;
    for (r.abre(banco, EquipamentosEmUso, { empresa }); !r.eof(); r.moveNext())
        lista << r.inteiro(QStringLiteral("CodEquipamento"));
    return lista;
}

QList<qint64> EmpresaEquipamentoDados::equipamentosLivres(SQLite::Database& banco, qint64 empresa)
{
    QList<qint64> lista;
    Recordset r;
    for (r.abre(banco, EquipamentosLivres, { empresa }); !r.eof(); r.moveNext())
        lista << r.inteiro(QStringLiteral("CodEquipamento"));
    return lista;
}

void EmpresaEquipamentoDados::desvinculaEquipamento(SQLite::Database& banco, qint64 empresa, qint64 equipamento)
{
    Banco::executa(banco,
        QStringLiteral("DELETE FROM EmpresaEquipamentoTipo WHERE CodEmpresa = ? AND CodEquipamento = ?"),
        { empresa, equipamento });
}

bool EmpresaEquipamentoDados::parEmUso(SQLite::Database& banco, qint64 empresa, qint64 equipamento, const QString& tipo)
{
    return temLinha(banco, ParEmUso, { empresa, equipamento, tipo });
}

bool EmpresaEquipamentoDados::parLivre(SQLite::Database& banco, qint64 empresa, qint64 equipamento, const QString& tipo)
{
    return temLinha(banco, ParLivre, { empresa, equipamento, tipo });
}

void EmpresaEquipamentoDados::apagaPar(SQLite::Database& banco, qint64 empresa, qint64 equipamento, const QString& tipo)
{
    Banco::executa(banco,
        QStringLiteral("DELETE FROM EmpresaEquipamentoTipo WHERE CodEmpresa = ? AND CodEquipamento = ? AND Tipo = ?"),
        { empresa, equipamento, tipo });
}

// The placeholders take the equipment first, unlike the other pair queries, so the values are
// passed in that order.
bool EmpresaEquipamentoDados::parGravado(
    SQLite::Database& banco, qint64 empresa, qint64 equipamento, const QString& tipo)
{
    return temLinha(banco,
        QStringLiteral("SELECT 1 FROM EmpresaEquipamentoTipo WHERE CodEquipamento = ? AND CodEmpresa = ? AND Tipo = ?"),
        { equipamento, empresa, tipo });
}

void EmpresaEquipamentoDados::gravaPar(SQLite::Database& banco, qint64 empresa, qint64 equipamento, const QString& tipo)
{
    Banco::executa(banco,
        QStringLiteral("INSERT INTO EmpresaEquipamentoTipo (CodEmpresa, CodEquipamento, Tipo) VALUES (?, ?, ?)"),
        { empresa, equipamento, tipo });
}

// Returns the index of an unmarked row whose equipment is in use, or nothing; in-use codes are
// tried in ascending order, so with rows [7 unmarked, 3 unmarked], both in use, the answer is 1,
// the row of code 3.
std::optional<int> EmpresaEquipamentoDados::ValidaEquipamento(
    SQLite::Database& banco, qint64 empresa, const QList<Marcado>& linhas)
{
    for (qint64 emUso : equipamentosEmUso(banco, empresa))
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].codigo == emUso && !linhas[i].marcado)
                return i;
    return std::nullopt;
}

// Unlinks every free equipment of the company in one transaction; a throw before commit leaves the
// transaction to roll back when destroyed.
void EmpresaEquipamentoDados::ApagaEquipamento(SQLite::Database& banco, qint64 empresa)
{
    SQLite::Transaction transacao(banco);
    for (qint64 livre : equipamentosLivres(banco, empresa))
        desvinculaEquipamento(banco, empresa, livre);
    transacao.commit();
}

QList<EmpresaEquipamentoDados::Recusa> EmpresaEquipamentoDados::Grava(
    SQLite::Database& banco, qint64 empresa, const QList<LinhaTipo>& linhas)
{
    QList<Recusa> recusas;
    SQLite::Transaction transacao(banco);
    // Removal pass: a cleared pair in use is kept; otherwise the pair goes (the insertion pass
    // stores it again when marked), and so does every equipment the entries do not use.
    for (const LinhaTipo& l : linhas) {
        // Each row is handled for Carga and then for Pax, with the checkbox state of that type.
        for (const auto& [tipo, marcado] : { std::pair { Carga, l.carga }, std::pair { Pax, l.pax } }) {
            // A cleared type still used by the company's data is refused, reported by ICAO, and
            // its pair stays.
            if (!marcado && parEmUso(banco, empresa, l.codigo, tipo)) {
                recusas << Recusa { l.icao, tipo };
                continue;
            }
            if (parLivre(banco, empresa, l.codigo, tipo))
                apagaPar(banco, empresa, l.codigo, tipo);
            // Runs after each type, so any equipment of the company that the data does not use
            // loses all its types, marked or not, before the insertion pass.
            for (qint64 livre : equipamentosLivres(banco, empresa))
                desvinculaEquipamento(banco, empresa, livre);
        }
    }
    // Insertion pass: a marked pair missing from the table is stored, which puts back the pairs
    // the removal pass deleted.
    for (const LinhaTipo& l : linhas)
        for (const auto& [tipo, marcado] : { std::pair { Carga, l.carga }, std::pair { Pax, l.pax } })
            if (marcado && !parGravado(banco, empresa, l.codigo, tipo))
                gravaPar(banco, empresa, l.codigo, tipo);
    // Removals and insertions commit together; a throw rolls them all back and no refusals are
    // returned.
    transacao.commit();
    return recusas;
}
