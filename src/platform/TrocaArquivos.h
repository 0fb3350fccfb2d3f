#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

// Puts a group of new files in the place of the older files of their names so that a process
// killed at any moment leaves every name holding a whole file, the older or the new one, and the
// next start brings the group back to one whole state: all older or all new.
//
// The run, each step on disk before the next:
//  1. a record of the run (its folder and names) beside the caller's data; leftovers of an
//     earlier run under the work names go;
//  2. the caller writes every new file whole under "<name>.novo" and syncs it;
//  3. preserva: each older file is kept as "<name>.anterior" by a hard link (a copy where links
//     are impossible); the names keep their older files;
//  4. troca: the record learns which names had an older file and the caller's proof of its last
//     step (a database row it has written but not committed); each new file is renamed over its
//     name, one atomic rename each;
//  5. the caller's last step (the commit); conclui drops the kept files and the record.
// A record left behind tells recupera, at the next start, what to do: before 4, the names were
// never touched and only the work files go; from 4 on, the proof decides: the new files stay
// when the last step is through, otherwise the kept files go back over their names (a name
// without an older file loses the new one). Each of these steps can run again after a kill.
class TrocaArquivos {
public:
    // Thrown when the run cannot start or a step fails.
    class Erro : public std::runtime_error {
    public:
        explicit Erro(const QString& mensagem)
            : std::runtime_error(mensagem.toStdString())
        {
        }
    };

    // registro: the record's file, in a folder of the caller's (not the target folder).
    TrocaArquivos(QString registro, QString pasta, QStringList nomes);
    // A run that started and did not conclude is undone.
    ~TrocaArquivos();
    TrocaArquivos(const TrocaArquivos&) = delete;
    TrocaArquivos& operator=(const TrocaArquivos&) = delete;

    // The work names beside a file: the new file while it is written, the kept older one.
    static QString nomeNovo(const QString& caminho);
    static QString nomeAnterior(const QString& caminho);

    // Writes the record and removes the work files an earlier run left under these names.
    // Refuses a run while another run's record exists, a folder that is not there, a name taken
    // by a folder and an older file that may not be written.
    void inicia();
    // Full path of the new file of name i ("<name>.novo"), for the caller to write.
    QString novo(qsizetype i) const;
    // The new files are whole and synced: keeps each older file beside its name.
    void preserva();
    // Records the proof of the caller's last step, then renames every new file over its name.
    void troca(const QJsonValue& prova);
    // The caller's last step is through: the kept files and the record go.
    void conclui();
    // Puts the older files back now; the record stays when that is not possible, for the next
    // start or run, unless the folder itself has gone.
    void desfaz();

    enum class Desfecho {
        Nenhum, // no record: nothing to do
        Novos, // the new files stayed
        Anteriores, // the older files are back (or the names were never touched)
        PastaAusente, // the record's folder is gone: nothing done, the record dropped
        NaoRestaurado, // a kept file could not go back: it stays beside its name, the record dropped
        Indeterminado, // the proof could not be read: nothing done, the record kept for the next start
        RegistroInvalido, // the record cannot be read: nothing done in any folder, the record dropped
    };
    struct Recuperacao {
        Desfecho desfecho = Desfecho::Nenhum;
        QString pasta;
    };
    // Ends the run the record shows interrupted. concluida: whether the caller's last step went
    // through, judged from the proof; it throws when it cannot tell.
    static Recuperacao recupera(const QString& registro, const std::function<bool(const QJsonValue&)>& concluida);

    // Called at the start of a run and after each of its steps on disk, with the step's name;
    // tests stop a run there. Report files call it around their own steps.
    static void passo(const char* nome);
    static void defineObservador(std::function<void(const char*)> observador);

    // Writes a file's data and a folder's entries through to the disk. Throw Erro.
    static void sincronizaArquivo(int descritor, const QString& caminho);
    static void sincronizaPasta(const QString& pasta);

private:
    enum class Fase { Parado, Preparando, Trocando, Concluido };
    void gravaRegistro(const QJsonValue& prova) const;
    QString caminho(qsizetype i) const;

    QString m_registro;
    QString m_pasta;
    QStringList m_nomes;
    QList<bool> m_anteriores;
    Fase m_fase = Fase::Parado;
};
