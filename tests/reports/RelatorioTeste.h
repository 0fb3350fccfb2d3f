#pragma once

#include "reports/ArquivoRelatorio.h"
#include "reports/RelatorioEconomico.h"
#include "shell/Sistema.h"
#include "support/AmbienteTeste.h"
#include "support/LancamentosTeste.h"

#include <QDir>
#include <QFile>
#include <SQLiteCpp/Database.h>

// A database in the current layout with the two networks' codes read, and the economic report
// file written from it into the test's folder.
class RelatorioTeste : public TesteComBanco {
protected:
    void SetUp() override
    {
        amb.atualizaEsquema();
        Sistema::CodRedeDomestica() = 1;
        Sistema::CodRedeInternacional() = 2;
    }
    void TearDown() override
    {
        Sistema::CodRedeDomestica() = 0;
        Sistema::CodRedeInternacional() = 0;
    }

    QString caminho(const QString& nome = QStringLiteral("TST032007_RO1.txt")) const
    {
        return QDir(amb.pasta()).filePath(nome);
    }

    // Writes and confirms the whole economic file; returns its bytes.
    QByteArray geraEconomico(int codEmpresa, const QString& mesAno, const QString& nome)
    {
        auto banco = amb.conexao();
        ArquivoRelatorio arquivo(caminho());
        for (auto escritor : RelatorioEconomico::Escritores())
            escritor(*banco, arquivo, codEmpresa, mesAno, nome);
        arquivo.confirma();
        QFile f(caminho());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    // The lines of a file, each of which must end in CR LF (the texts hold no character that
    // Windows-1252 and Latin-1 write differently).
    static QStringList linhas(const QByteArray& bytes)
    {
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
        QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        l.removeLast();
        return l;
    }

    QStringList linhasEconomico(int codEmpresa, const QString& mesAno = QStringLiteral("03/2007"))
    {
        return linhas(geraEconomico(codEmpresa, mesAno, QStringLiteral("TESTE")));
    }
};

// The line of a section's body whose label starts it, after the section's title line.
inline QString linhaDaSecao(const QStringList& linhas, const QString& titulo, const QString& rotulo, int ocorrencia = 0)
{
    int inicio = -1;
    for (int i = 0, vistas = 0; i < linhas.size(); ++i)
        if (linhas[i] == titulo && vistas++ == ocorrencia) {
            inicio = i;
            break;
        }
    if (inicio < 0)
        return QStringLiteral("<sem seção>");
    for (int i = inicio + 1; i < linhas.size() && linhas[i] != QStringLiteral("DEMONSTRATIVO DO RELATÓRIO OPERACIONAL");
         ++i)
        if (linhas[i].startsWith(rotulo))
            return linhas[i];
    return QStringLiteral("<sem linha>");
}
