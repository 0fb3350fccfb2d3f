#pragma once

#include "reports/ArquivoRelatorio.h"
#include "reports/MovimentoRelatorio.h"
#include "reports/RelatorioEconomico.h"
#include "reports/RelatorioEstatistico.h"
#include "shell/Sistema.h"
#include "support/LancamentosTeste.h"
#include "support/TesteComRedes.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <SQLiteCpp/Database.h>
#include <clocale>
#include <string>

// The section titles as the report files write them, and the month of the report tests.
namespace SecoesTeste {
inline const QString TotalGeral = QStringLiteral("TOTAL GERAL - RESUMO POR EQUIPAMENTO");
inline const QString ResumoDomestico = QStringLiteral("REDE DOMÉSTICA - RESUMO POR EQUIPAMENTO");
inline const QString Domestica = QStringLiteral("REDE DOMÉSTICA");
inline const QString ResumoInternacional = QStringLiteral("REDE INTERNACIONAL - RESUMO POR EQUIPAMENTO");
inline const QString Internacional = QStringLiteral("REDE INTERNACIONAL");
inline const QString Mes = QStringLiteral("03/2007");
} // namespace SecoesTeste

// A database in the current layout with the two networks' codes read, and the economic report
// file written from it into the test's folder.
class RelatorioTeste : public TesteComRedes {
protected:
    QString caminho(const QString& nome = QStringLiteral("TST032007_RO1.txt")) const
    {
        return QDir(amb.pasta()).filePath(nome);
    }

    // Writes and confirms a whole report file with its five writers; returns its bytes.
    QByteArray gera(const std::array<RelatorioEconomico::EscritorSecao, 5>& escritores, int codEmpresa,
        const QString& mesAno, const QString& nome)
    {
        auto banco = amb.conexao();
        MovimentoRelatorio movimento(*banco, codEmpresa, mesAno);
        ArquivoRelatorio arquivo(caminho());
        for (auto escritor : escritores)
            escritor(movimento, arquivo, nome);
        arquivo.confirma();
        QFile f(caminho());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    QByteArray geraEconomico(int codEmpresa, const QString& mesAno, const QString& nome)
    {
        return gera(RelatorioEconomico::Escritores(), codEmpresa, mesAno, nome);
    }
    QByteArray geraEstatistico(int codEmpresa, const QString& mesAno, const QString& nome)
    {
        return gera(RelatorioEstatistico::Escritores(), codEmpresa, mesAno, nome);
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
    QStringList linhasEstatistico(int codEmpresa, const QString& mesAno = QStringLiteral("03/2007"))
    {
        return linhas(geraEstatistico(codEmpresa, mesAno, QStringLiteral("TESTE")));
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

// The process's C and Qt locales, and the environment, set for the life of a scope.
class LocaleDoProcesso {
public:
    explicit LocaleDoProcesso(const char* nome)
        : m_anterior(std::setlocale(LC_ALL, nullptr))
        , m_ambiente(qgetenv("LC_ALL"))
    {
        m_ok = std::setlocale(LC_ALL, nome) != nullptr;
        qputenv("LC_ALL", nome);
        QLocale::setDefault(QLocale(QString::fromLatin1(nome)));
    }
    ~LocaleDoProcesso()
    {
        std::setlocale(LC_ALL, m_anterior.c_str());
        qputenv("LC_ALL", m_ambiente);
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    bool ok() const { return m_ok; }

private:
    std::string m_anterior;
    QByteArray m_ambiente;
    bool m_ok = false;
};
