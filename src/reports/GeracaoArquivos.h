#pragma once

#include "platform/TrocaArquivos.h"

#include <QList>
#include <QString>
#include <functional>

class ArquivoRelatorio;
class MovimentoRelatorio;

// The generation of a company's month once the validation has passed it: the economic and the
// statistical report file in the chosen folder, and a generation row in each version table. The
// files replace older ones of their names only when both are whole and both rows are in; any
// failure leaves the older files, no new file and no row. The pass is consumed in any case.
// A run killed half-way is finished at the next start (RecuperaInterrompida): the folder then
// holds the older pair or the new one, whichever the version rows tell.
class GeracaoArquivos {
public:
    enum class Resultado {
        Gerado,
        NaoPronta, // no pass of the validation for that company and month: nothing done
        SiglaInvalida, // the company's sigla would name files outside the folder
        Falha,
    };

    // A section writer: (the company's month, open file, nomeSimplificado).
    using Escritor = std::function<void(MovimentoRelatorio&, ArquivoRelatorio&, const QString&)>;
    struct Escritores {
        QList<Escritor> economicos;
        QList<Escritor> estatisticos;
    };
    // The five writers of each file, in their order.
    static Escritores EscritoresPadrao();

    explicit GeracaoArquivos(Escritores escritores = EscritoresPadrao());

    // The validation's last run for the company passed this month, and nothing has consumed or
    // cleared that pass since.
    static bool Pronta(int codEmpresa, const QString& mesAno);

    // Generates the company's month ("MM/YYYY") into the folder. progresso gets the progress
    // bar's value: 10 before each economic writer, 10 before each of the first four statistical
    // ones and 100 after the last.
    Resultado Gera(
        int codEmpresa, const QString& mesAno, const QString& pasta, const std::function<void(int)>& progresso = {});

    // What failed the last run (no message shows it).
    const QString& erro() const { return m_erro; }
    // What the last run did, before its own files, with the record an earlier run left behind
    // (an undo that could not finish): the start-up's recovery, whose outcome the screen reports.
    const TrocaArquivos::Recuperacao& recuperacao() const { return m_recuperacao; }

    // The report file's name: the sigla's first three characters in capitals, the month's
    // digits and "_RO1.txt" (economic) or "_RO2.txt" (statistical).
    static QString NomeArquivo(const QString& sigla, const QString& mesAno, bool economico);
    // A file prefix that keeps the name inside its folder: no "/", "\", ".." or control character.
    static bool PrefixoUtilizavel(const QString& prefixo);

    // The record of a run in progress, beside the database.
    static QString Registro();
    // Ends a run that the record shows interrupted: the new pair when its rows were committed,
    // else the older pair.
    static TrocaArquivos::Recuperacao RecuperaInterrompida();

private:
    void gera(int codEmpresa, const QString& mesAno, const QString& pasta, const std::function<void(int)>& progresso);

    Escritores m_escritores;
    QString m_erro;
    TrocaArquivos::Recuperacao m_recuperacao;
};
