#pragma once

#include "database/EsquemaBanco.h"

#include <QString>

// The upgrade every start runs on the database file: the day's backup copy, the schema brought
// up to date in one transaction (the file compacted after, only when that succeeded), the
// statistical detail rows given their type, and the indexes the program looks rows up by
// created when missing. Progress goes 0, 10, 90, 100 on a current file and 0, 10, 50, 90, 90,
// 100 on an older one.
class AtualizacaoBanco {
public:
    explicit AtualizacaoBanco(const QString& CaminhoBanco, EsquemaBanco::Progresso progresso = {});

    // False when the schema could not be brought up to date (the file is left as it was). A
    // missing file or a connection that cannot open is a fatal stop.
    bool executa();

    // 0 the cost-sheet family, 3 the company equipment types, any other the account map; in one
    // transaction, then (when it succeeded) the compaction, and 90. False (failure pending) when
    // the family failed.
    bool CriarTabelas(int familia);
    // The family's transaction alone, without compaction.
    static bool criaFamilia(const QString& caminho, int familia, const EsquemaBanco::Progresso& progresso = {});

    // The type back-fill on the shared connection, in one transaction; a failure is passed over.
    void AtualizaTipo();
    // The missing indexes on the shared connection, in one transaction; a failure is passed over.
    void CriaIndices();

    // Adds Linha_Planilha.Codigo when missing and the account map when EmpresaConta is missing.
    void ValidaMapa();
    void AlteraTabela();

private:
    void avanca(int valor);

    QString m_caminho;
    EsquemaBanco::Progresso m_progresso;
};
