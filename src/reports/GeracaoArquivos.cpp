#include "reports/GeracaoArquivos.h"

#include "database/Banco.h"
#include "reports/ArquivoRelatorio.h"
#include "reports/LinhasGeracao.h"
#include "reports/MovimentoRelatorio.h"
#include "reports/RelatorioEconomico.h"
#include "reports/RelatorioEstatistico.h"
#include "shell/Global.h"
#include "shell/ValidacaoEmpresa.h"

#include <QDir>
#include <QFileInfo>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <exception>
#include <stdexcept>

namespace {

// The company's sigla would name a file outside the chosen folder.
struct SiglaInvalida { };

struct DadosEmpresa {
    QString nomeSimplificado;
    QString sigla;
};

// The company's record; every one of its five texts must have a value.
DadosEmpresa leEmpresa(SQLite::Database& banco, int codEmpresa)
{
    Recordset r;
    r.abre(banco,
        QStringLiteral(
            "SELECT nomeEmpresa, nomeSimplificado, sigla, nacionalidade, tipo FROM Empresa WHERE codigo = ?"),
        { codEmpresa });
    if (r.eof())
        throw std::runtime_error("empresa inexistente");
    for (int i = 0; i < r.colunas(); ++i)
        if (r.valor(i).isNull())
            throw std::runtime_error("empresa sem " + r.nomeColuna(i).toStdString());
    return { r.texto(QStringLiteral("nomeSimplificado")), r.texto(QStringLiteral("sigla")) };
}

QString digitos(const QString& mesAno)
{
    return QString(mesAno).remove(QLatin1Char('/'));
}

QString prefixo(const QString& sigla)
{
    return sigla.left(3).toUpper();
}

} // namespace

GeracaoArquivos::Escritores GeracaoArquivos::EscritoresPadrao()
{
    Escritores e;
    for (auto escritor : RelatorioEconomico::Escritores())
        e.economicos.append(escritor);
    for (auto escritor : RelatorioEstatistico::Escritores())
        e.estatisticos.append(escritor);
    return e;
}

GeracaoArquivos::GeracaoArquivos(Escritores escritores)
    : m_escritores(std::move(escritores))
{
}

bool GeracaoArquivos::Pronta(int codEmpresa, const QString& mesAno)
{
    const auto s = ValidacaoEmpresa::situacao(codEmpresa);
    return s && s->codEmpresa == codEmpresa && s->validado && s->mesAnoReferencia == mesAno;
}

QString GeracaoArquivos::NomeArquivo(const QString& sigla, const QString& mesAno, bool economico)
{
    return prefixo(sigla) + digitos(mesAno) + (economico ? QStringLiteral("_RO1.txt") : QStringLiteral("_RO2.txt"));
}

bool GeracaoArquivos::PrefixoUtilizavel(const QString& prefixo)
{
    if (prefixo.contains(QLatin1Char('/')) || prefixo.contains(QLatin1Char('\\'))
        || prefixo.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : prefixo)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

GeracaoArquivos::Resultado GeracaoArquivos::Gera(
    int codEmpresa, const QString& mesAno, const QString& pasta, const std::function<void(int)>& progresso)
{
    m_erro.clear();
    m_recuperacao = {};
    if (!Pronta(codEmpresa, mesAno))
        return Resultado::NaoPronta;
    // Consumed before anything is read, so a run that fails leaves the month unvalidated.
    ZeraValidacaoEmpresa(codEmpresa);
    try {
        gera(codEmpresa, mesAno, pasta, progresso);
        return Resultado::Gerado;
    } catch (const SiglaInvalida&) {
        m_erro = QStringLiteral("sigla inválida para o nome dos arquivos");
        return Resultado::SiglaInvalida;
    } catch (const std::exception& e) {
        m_erro = QString::fromStdString(e.what());
    } catch (...) {
        m_erro = QStringLiteral("erro desconhecido");
    }
    return Resultado::Falha;
}

void GeracaoArquivos::gera(
    int codEmpresa, const QString& mesAno, const QString& pasta, const std::function<void(int)>& progresso)
{
    // An earlier run's undo that could not finish holds no run back: it ends as at the next start.
    // A record kept even then (rows that cannot be judged) refuses this run.
    m_recuperacao = RecuperaInterrompida();
    auto banco = Banco::abre();
    const DadosEmpresa empresa = leEmpresa(*banco, codEmpresa);
    if (!PrefixoUtilizavel(prefixo(empresa.sigla)))
        throw SiglaInvalida {};

    // Every writer of both files reads the month's entries from one reading of them.
    MovimentoRelatorio movimento(*banco, codEmpresa, mesAno);
    const QDir destino(pasta);
    int barra = 0;
    auto avanca = [&] {
        barra += 10;
        if (progresso)
            progresso(barra);
    };

    // The files take their names only once both are whole and the rows are written; the
    // rows' commit decides, should the run be killed, which pair the next start keeps.
    TrocaArquivos troca(Registro(), pasta,
        { NomeArquivo(empresa.sigla, mesAno, true), NomeArquivo(empresa.sigla, mesAno, false) });
    troca.inicia();
    ArquivoRelatorio economico(destino.filePath(NomeArquivo(empresa.sigla, mesAno, true)));
    for (const auto& escritor : m_escritores.economicos) {
        avanca();
        escritor(movimento, economico, empresa.nomeSimplificado);
    }
    economico.fecha();

    ArquivoRelatorio estatistico(destino.filePath(NomeArquivo(empresa.sigla, mesAno, false)));
    for (qsizetype i = 0; i < m_escritores.estatisticos.size(); ++i) {
        // The bar reaches 100 only once the last writer is through.
        const bool ultimo = i == m_escritores.estatisticos.size() - 1;
        if (!ultimo)
            avanca();
        m_escritores.estatisticos[i](movimento, estatistico, empresa.nomeSimplificado);
        if (ultimo)
            avanca();
    }
    estatistico.fecha();

    troca.preserva();
    SQLite::Transaction transacao(*banco);
    troca.troca(LinhasGeracao::grava(*banco, codEmpresa, digitos(mesAno)));
    transacao.commit();
    troca.conclui();
}

QString GeracaoArquivos::Registro()
{
    return QFileInfo(Banco::StringConexao()).absoluteDir().filePath(QStringLiteral("GeracaoEmCurso.json"));
}

TrocaArquivos::Recuperacao GeracaoArquivos::RecuperaInterrompida()
{
    return TrocaArquivos::recupera(Registro(), [](const QJsonValue& prova) {
        auto banco = Banco::abre();
        return LinhasGeracao::gravadas(*banco, prova);
    });
}
