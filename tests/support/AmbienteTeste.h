#pragma once

#include "support/QtGtest.h"

#include "database/Banco.h"
#include "platform/ImpressoraGravadora.h"
#include "platform/MensagemRoteiro.h"

#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

namespace SQLite {
class Database;
}

// A program folder of its own for one test: a fresh copy of the shipped database in Data/ and an
// empty help file, message boxes answered from a script, a fixed clock (13/12/2007 10:00), fatal
// stops turned into Programa::Encerrado, help launches and printers recorded.
class AmbienteTeste {
public:
    AmbienteTeste();
    ~AmbienteTeste();

    QString pasta() const;
    QString arquivoBanco() const;
    QString arquivoIni() const;

    // The current layout: what the start-up upgrade makes of the shipped file.
    void atualizaEsquema();

    // Statements on a connection of the test's own.
    int executa(const QString& sql, const QVariantList& parametros = {});
    QVariant escalar(const QString& sql, const QVariantList& parametros = {});
    std::unique_ptr<SQLite::Database> conexao();

    MensagemRoteiro mensagens;
    struct Ajuda {
        QString programa;
        QStringList argumentos;
    };
    QList<Ajuda> ajudas;
    // The printers the code under test chose, in order (owned by that code: valid while it
    // keeps them), and a copy of each as it stood when that code let it go.
    QList<ImpressoraGravadora*> impressoras;
    QList<ImpressoraGravadora> impressas;
    // When set, choosing a printer answers "cancelled".
    bool cancelaImpressora = false;

private:
    QTemporaryDir m_pasta;
};

// Fixture with one AmbienteTeste per test.
class TesteComBanco : public ::testing::Test {
protected:
    AmbienteTeste amb;
};
