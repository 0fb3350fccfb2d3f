#pragma once

#include "RelatorioTeste.h"
#include "database/Recordset.h"
#include "platform/Relogio.h"
#include "shell/ValidacaoEmpresa.h"
#include "support/ExemploGeracao.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

// What the generation screen says.
namespace TextosGerar {
inline const QString Ro1 = QStringLiteral("ABC032007_RO1.txt");
inline const QString Ro2 = QStringLiteral("ABC032007_RO2.txt");
inline const QString NaoPronta = QStringLiteral(
    "A Empresa com o Mês/Ano selecionado não está pronta para ser gerada.\r\nExecute a opção Pendências do Menu.");
inline const QString Sucesso = QStringLiteral(
    "Os Arquivos referentes ao Relatório Econômico e Relatório Estatístico foram gerados com sucesso.");
inline const QString Falha = QStringLiteral("Não foi possível efetuar a geração.");
// An interrupted run's recovery that could not put its folder right.
inline QString PastaAusente(const QString& pasta)
{
    return QStringLiteral("Uma geração de arquivos foi interrompida e a pasta \"%1\" não foi encontrada.\r\n"
                          "Verifique os arquivos de transmissão dessa pasta.")
        .arg(QDir::toNativeSeparators(pasta));
}
inline QString NaoDesfeita(const QString& pasta)
{
    return QStringLiteral("Uma geração de arquivos foi interrompida e não pôde ser desfeita na pasta \"%1\".\r\n"
                          "Verifique os arquivos terminados em \".anterior\" e \".novo\" dessa pasta.")
        .arg(QDir::toNativeSeparators(pasta));
}
} // namespace TextosGerar

// A database of the current layout, a folder "Envio" for the files, the clock at 14/03/2007
// 10:05:09 and no validated state.
class PastaEnvioTeste : public RelatorioTeste {
protected:
    void SetUp() override
    {
        RelatorioTeste::SetUp();
        QDir(amb.pasta()).mkdir(QStringLiteral("Envio"));
        Relogio::fixa(QDateTime(QDate(2007, 3, 14), QTime(10, 5, 9)));
    }

    QString envio() const { return QDir(amb.pasta()).filePath(QStringLiteral("Envio")); }
    QString noEnvio(const QString& nome) const { return QDir(envio()).filePath(nome); }
    QByteArray conteudo(const QString& nome) const
    {
        QFile f(noEnvio(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    // Everything in the folder, files and folders, hidden ones too.
    QStringList itens() const
    {
        return QDir(envio()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // The folder holds the worked example's two files, byte for byte, and nothing else.
    void esperaArquivosDoExemplo() const
    {
        const QByteArray economico = conteudo(TextosGerar::Ro1);
        EXPECT_EQ(economico.size(), 16547);
        EXPECT_EQ(economico.count("\r\n"), 265);
        EXPECT_EQ(economico, ExemploGeracao::Economico());
        const QByteArray estatistico = conteudo(TextosGerar::Ro2);
        EXPECT_EQ(estatistico.size(), 8887);
        EXPECT_EQ(estatistico.count("\r\n"), 140);
        EXPECT_EQ(estatistico, ExemploGeracao::Estatistico());
        EXPECT_EQ(itens(), QStringList({ TextosGerar::Ro1, TextosGerar::Ro2 }));
    }
    // Every entry under the program's folder by its path from there, links not followed and
    // SQLite's journal left out.
    QStringList tudoNoPrograma() const
    {
        QStringList caminhos;
        QDirIterator it(amb.pasta(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = QDir(amb.pasta()).relativeFilePath(it.next());
            if (!caminho.endsWith(QStringLiteral("-journal")))
                caminhos << caminho;
        }
        caminhos.sort();
        return caminhos;
    }
    void grava(const QString& nome, const QByteArray& bytes) const
    {
        QFile f(noEnvio(nome));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }

    static void valida(int codEmpresa = 5, const QString& mesAno = QStringLiteral("03/2007"))
    {
        ValidacaoEmpresa::registra(codEmpresa, mesAno, true);
    }

    // The rows of a version table, each column as text ("NULL" for null); none when the table
    // does not exist.
    QStringList versoes(const QString& tabela)
    {
        if (amb.escalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = ?"), { tabela }).toInt() == 0)
            return {};
        auto banco = amb.conexao();
        Recordset r;
        r.abre(*banco, QStringLiteral("SELECT * FROM %1").arg(tabela));
        QStringList linhas;
        for (; !r.eof(); r.moveNext()) {
            QStringList campos;
            for (int i = 0; i < r.colunas(); ++i)
                campos << (r.valor(i).isNull() ? QStringLiteral("NULL") : r.valor(i).toString());
            linhas << campos.join(u'|');
        }
        return linhas;
    }
    QStringList todasVersoes()
    {
        return versoes(QStringLiteral("dadoEconomico_Versao")) + versoes(QStringLiteral("dadoEstatistico_Versao"));
    }
};

// The worked example in that database.
class GeracaoTeste : public PastaEnvioTeste {
protected:
    void SetUp() override
    {
        PastaEnvioTeste::SetUp();
        ExemploGeracao::monta(amb);
    }
};
