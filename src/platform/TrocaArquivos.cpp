#include "platform/TrocaArquivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::function<void(const char*)>& observador()
{
    static std::function<void(const char*)> o;
    return o;
}

fs::path nativo(const QString& caminho)
{
    return fs::path(QFile::encodeName(caminho).toStdString());
}

QString texto(const std::error_code& erro)
{
    return QString::fromStdString(erro.message());
}

fs::file_status estado(const QString& caminho)
{
    std::error_code erro;
    return fs::symlink_status(nativo(caminho), erro);
}

// A file (or a link) stands under the name; a folder never counts.
bool arquivoExiste(const QString& caminho)
{
    const auto e = estado(caminho);
    return fs::exists(e) && !fs::is_directory(e);
}

// Removes a file under the name; nothing when there is none. Never removes a folder.
void removeArquivo(const QString& caminho)
{
    if (!arquivoExiste(caminho))
        return;
    if (::unlink(QFile::encodeName(caminho).constData()) != 0 && errno != ENOENT)
        throw TrocaArquivos::Erro(QStringLiteral("%1: %2").arg(caminho, QString::fromLocal8Bit(strerror(errno))));
}

void renomeia(const QString& de, const QString& para)
{
    std::error_code erro;
    fs::rename(nativo(de), nativo(para), erro);
    if (erro)
        throw TrocaArquivos::Erro(QStringLiteral("%1 -> %2: %3").arg(de, para, texto(erro)));
}

// The older file kept under another name: a hard link, or a synced copy where the file system
// refuses links.
void guarda(const QString& caminho, const QString& reserva)
{
    std::error_code erro;
    fs::create_hard_link(nativo(caminho), nativo(reserva), erro);
    if (!erro)
        return;
    fs::copy_file(nativo(caminho), nativo(reserva), fs::copy_options::overwrite_existing, erro);
    if (erro)
        throw TrocaArquivos::Erro(QStringLiteral("%1: %2").arg(reserva, texto(erro)));
    QFile copia(reserva);
    if (!copia.open(QIODevice::ReadOnly))
        throw TrocaArquivos::Erro(QStringLiteral("%1: %2").arg(reserva, copia.errorString()));
    TrocaArquivos::sincronizaArquivo(copia.handle(), reserva);
}

// Replaces the file with the bytes in one rename, synced before and after.
void gravaInteiro(const QString& caminho, const QByteArray& bytes)
{
    const QString temporario = TrocaArquivos::nomeNovo(caminho);
    QFile f(temporario);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        throw TrocaArquivos::Erro(QStringLiteral("%1: %2").arg(temporario, f.errorString()));
    TrocaArquivos::sincronizaArquivo(f.handle(), temporario);
    f.close();
    renomeia(temporario, caminho);
    TrocaArquivos::sincronizaPasta(QFileInfo(caminho).absolutePath());
}

void removeRegistro(const QString& registro)
{
    removeArquivo(registro);
    TrocaArquivos::sincronizaPasta(QFileInfo(registro).absolutePath());
}

const QString Preparando = QStringLiteral("preparando");
const QString Trocando = QStringLiteral("trocando");

struct Registro {
    QString pasta;
    QStringList nomes;
    bool trocando = false;
    QList<bool> anteriores;
    QJsonValue prova;
};

bool nomeSimples(const QString& nome)
{
    return !nome.isEmpty() && nome != QStringLiteral(".") && nome != QStringLiteral("..")
        && !nome.contains(QLatin1Char('/')) && !nome.contains(QChar(0));
}

// The record as a run wrote it; nothing when it does not read as one (its names must be plain
// names inside its folder).
std::optional<Registro> leRegistro(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    Registro r;
    r.pasta = o.value(QStringLiteral("pasta")).toString();
    const QString fase = o.value(QStringLiteral("fase")).toString();
    r.trocando = fase == Trocando;
    r.prova = o.value(QStringLiteral("prova"));
    for (const auto& nome : o.value(QStringLiteral("nomes")).toArray())
        r.nomes << nome.toString();
    for (const auto& anterior : o.value(QStringLiteral("anteriores")).toArray())
        r.anteriores << anterior.toBool();
    if (!QDir::isAbsolutePath(r.pasta) || r.nomes.isEmpty() || (fase != Preparando && !r.trocando))
        return std::nullopt;
    for (const auto& nome : r.nomes)
        if (!nomeSimples(nome))
            return std::nullopt;
    if (r.trocando && r.anteriores.size() != r.nomes.size())
        return std::nullopt;
    return r;
}

// Runs a step that may fail without stopping the others; false when it failed.
template <typename F> bool tenta(F passo)
{
    try {
        passo();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Back to the older files. Before the renames the names were never touched and only the work
// files go; after them each kept file goes back over its name, and a name that had no older
// file loses the new one. A kept file that cannot go back stays. False when anything failed.
bool volta(const QString& pasta, const QStringList& nomes, bool trocando, const QList<bool>& anteriores)
{
    const QDir dir(pasta);
    bool ok = true;
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        const QString final = dir.filePath(nomes[i]);
        const QString anterior = TrocaArquivos::nomeAnterior(final);
        if (trocando && anteriores[i]) {
            // Gone already when an earlier recovery put it back.
            if (arquivoExiste(anterior)) {
                if (!tenta([&] { renomeia(anterior, final); })) {
                    ok = false;
                    continue;
                }
                TrocaArquivos::passo("restaura");
            }
        } else if (trocando) {
            ok = tenta([&] { removeArquivo(final); }) && ok;
        }
        // A rename between two links of one file leaves both: the kept one is still there.
        ok = tenta([&] { removeArquivo(anterior); }) && ok;
        ok = tenta([&] { removeArquivo(TrocaArquivos::nomeNovo(final)); }) && ok;
        TrocaArquivos::passo("limpa");
    }
    return tenta([&] { TrocaArquivos::sincronizaPasta(pasta); }) && ok;
}

// The last step went through: every new file still under its work name takes its name (a rename
// that did not reach the disk), and the kept files go.
bool avanca(const QString& pasta, const QStringList& nomes)
{
    const QDir dir(pasta);
    bool ok = true;
    for (const auto& nome : nomes) {
        const QString final = dir.filePath(nome);
        const QString novo = TrocaArquivos::nomeNovo(final);
        if (arquivoExiste(novo) && !tenta([&] { renomeia(novo, final); })) {
            ok = false;
            continue;
        }
        ok = tenta([&] { removeArquivo(TrocaArquivos::nomeAnterior(final)); }) && ok;
        TrocaArquivos::passo("limpa");
    }
    return tenta([&] { TrocaArquivos::sincronizaPasta(pasta); }) && ok;
}

} // namespace

TrocaArquivos::TrocaArquivos(QString registro, QString pasta, QStringList nomes)
    : m_registro(std::move(registro))
    // No folder named is no folder: never the working directory.
    , m_pasta(pasta.isEmpty() ? QString() : QDir(pasta).absolutePath())
    , m_nomes(std::move(nomes))
    , m_anteriores(m_nomes.size(), false)
{
}

TrocaArquivos::~TrocaArquivos()
{
    try {
        desfaz();
    } catch (...) {
    }
}

QString TrocaArquivos::nomeNovo(const QString& caminho)
{
    return caminho + QStringLiteral(".novo");
}

QString TrocaArquivos::nomeAnterior(const QString& caminho)
{
    return caminho + QStringLiteral(".anterior");
}

QString TrocaArquivos::caminho(qsizetype i) const
{
    return QDir(m_pasta).filePath(m_nomes[i]);
}

QString TrocaArquivos::novo(qsizetype i) const
{
    return nomeNovo(caminho(i));
}

void TrocaArquivos::gravaRegistro(const QJsonValue& prova) const
{
    QJsonObject o;
    o.insert(QStringLiteral("pasta"), m_pasta);
    o.insert(QStringLiteral("nomes"), QJsonArray::fromStringList(m_nomes));
    o.insert(QStringLiteral("fase"), prova.isUndefined() ? Preparando : Trocando);
    if (!prova.isUndefined()) {
        QJsonArray anteriores;
        for (bool a : m_anteriores)
            anteriores.append(a);
        o.insert(QStringLiteral("anteriores"), anteriores);
        o.insert(QStringLiteral("prova"), prova);
    }
    gravaInteiro(m_registro, QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void TrocaArquivos::inicia()
{
    if (arquivoExiste(m_registro))
        throw Erro(QStringLiteral("%1: outra troca não terminou").arg(m_registro));
    // Nothing is written anywhere while the folder is not there (a dead link neither).
    if (m_pasta.isEmpty() || !QFileInfo(m_pasta).isDir())
        throw Erro(QStringLiteral("%1: pasta inexistente").arg(m_pasta));
    for (qsizetype i = 0; i < m_nomes.size(); ++i) {
        if (!nomeSimples(m_nomes[i]))
            throw Erro(QStringLiteral("%1: nome inválido").arg(m_nomes[i]));
        const QFileInfo final(caminho(i));
        if (final.isDir())
            throw Erro(QStringLiteral("%1: é uma pasta").arg(final.filePath()));
        // The older file stays untouched by a run that may not write it.
        if (final.exists() && !final.isWritable())
            throw Erro(QStringLiteral("%1: não pode ser gravado").arg(final.filePath()));
    }
    passo("inicio");
    gravaRegistro(QJsonValue::Undefined);
    m_fase = Fase::Preparando;
    passo("registro");
    for (qsizetype i = 0; i < m_nomes.size(); ++i) {
        removeArquivo(novo(i));
        removeArquivo(nomeAnterior(caminho(i)));
    }
    passo("sobras");
}

void TrocaArquivos::preserva()
{
    sincronizaPasta(m_pasta);
    passo("novos");
    for (qsizetype i = 0; i < m_nomes.size(); ++i) {
        m_anteriores[i] = arquivoExiste(caminho(i));
        if (m_anteriores[i]) {
            // The new file takes the older one's permissions with its name.
            std::error_code erro;
            fs::permissions(nativo(novo(i)), fs::status(nativo(caminho(i)), erro).permissions(), erro);
            guarda(caminho(i), nomeAnterior(caminho(i)));
            passo("guarda");
        }
    }
    sincronizaPasta(m_pasta);
    passo("guardados");
}

void TrocaArquivos::troca(const QJsonValue& prova)
{
    gravaRegistro(prova.isUndefined() ? QJsonValue(QJsonValue::Null) : prova);
    m_fase = Fase::Trocando;
    passo("registro");
    for (qsizetype i = 0; i < m_nomes.size(); ++i) {
        renomeia(novo(i), caminho(i));
        passo("troca");
    }
    sincronizaPasta(m_pasta);
    passo("trocados");
}

void TrocaArquivos::conclui()
{
    // The caller's last step is through: what is left here is cleaning, which the next start
    // finishes should it fail now.
    m_fase = Fase::Concluido;
    if (avanca(m_pasta, m_nomes) && tenta([&] { removeRegistro(m_registro); }))
        passo("fim");
}

void TrocaArquivos::desfaz()
{
    if (m_fase != Fase::Preparando && m_fase != Fase::Trocando)
        return;
    const bool trocando = m_fase == Fase::Trocando;
    m_fase = Fase::Parado;
    // A folder that went during the run took its files with it: nothing is left to put back
    // there, and the caller reports the failure.
    if (volta(m_pasta, m_nomes, trocando, m_anteriores) || !QFileInfo(m_pasta).isDir())
        removeRegistro(m_registro);
}

TrocaArquivos::Recuperacao TrocaArquivos::recupera(
    const QString& registro, const std::function<bool(const QJsonValue&)>& concluida)
{
    // A record whose own replacement was cut short.
    tenta([&] { removeArquivo(nomeNovo(registro)); });
    if (!arquivoExiste(registro))
        return {};
    const auto r = leRegistro(registro);
    if (!r) {
        tenta([&] { removeRegistro(registro); });
        return { Desfecho::RegistroInvalido, QString() };
    }
    Recuperacao rec { Desfecho::Anteriores, r->pasta };
    if (!QFileInfo(r->pasta).isDir()) {
        rec.desfecho = Desfecho::PastaAusente;
    } else if (r->trocando) {
        bool feita = false;
        if (!tenta([&] { feita = concluida(r->prova); }))
            return { Desfecho::Indeterminado, r->pasta };
        const bool ok = feita ? avanca(r->pasta, r->nomes) : volta(r->pasta, r->nomes, true, r->anteriores);
        rec.desfecho = !ok ? Desfecho::NaoRestaurado : feita ? Desfecho::Novos : Desfecho::Anteriores;
    } else if (!volta(r->pasta, r->nomes, false, r->anteriores)) {
        rec.desfecho = Desfecho::NaoRestaurado;
    }
    tenta([&] { removeRegistro(registro); });
    return rec;
}

void TrocaArquivos::passo(const char* nome)
{
    if (observador())
        observador()(nome);
}

void TrocaArquivos::defineObservador(std::function<void(const char*)> o)
{
    observador() = std::move(o);
}

void TrocaArquivos::sincronizaArquivo(int descritor, const QString& caminho)
{
    if (descritor < 0)
        throw Erro(QStringLiteral("%1: arquivo fechado").arg(caminho));
    if (::fsync(descritor) != 0)
        throw Erro(QStringLiteral("%1: %2").arg(caminho, QString::fromLocal8Bit(strerror(errno))));
}

void TrocaArquivos::sincronizaPasta(const QString& pasta)
{
    const int d = ::open(QFile::encodeName(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0)
        throw Erro(QStringLiteral("%1: %2").arg(pasta, QString::fromLocal8Bit(strerror(errno))));
    const int r = ::fsync(d);
    const int erro = errno;
    ::close(d);
    if (r != 0 && erro != EINVAL)
        throw Erro(QStringLiteral("%1: %2").arg(pasta, QString::fromLocal8Bit(strerror(erro))));
}
