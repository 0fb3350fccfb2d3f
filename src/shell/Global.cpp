/*
 * Implements the shared helpers declared in Global.h. They cover text padding and occurrence
 * counting, the busy pointer, and the fatal stop hooked into the database module. There are thin
 * wrappers over ArquivoIni, a version text built from the version macros, and the ini path in the
 * program's folder.
 */
#include "shell/Global.h"

#include "database/Banco.h"
#include "platform/ArquivoIni.h"
#include "platform/Mensagem.h"
#include "platform/Programa.h"

#include <QApplication>
#include <QDir>

QString CompletaDireita(const QString& texto, int largura, const QString& preenchimento)
{
    if (texto.size() >= largura)
        return texto;
    // A fill text longer than one character is repeated whole for each missing character, so the
    // result can pass the width.
    return texto + preenchimento.repeated(largura - texto.size());
}

QString CompletaEsquerda(const QString& texto, int largura, const QString& preenchimento)
{
    if (texto.size() >= largura)
        return texto;
    // Example: CompletaEsquerda("7", 3, "0") repeats the fill twice, giving "007".
    return preenchimento.repeated(largura - texto.size()) + texto;
}

int ContaOcorrencias(const QString& texto, const QString& procurado, bool exato)
{
    if (texto.isEmpty())
        return 0;
    const auto modo = exato ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int conta = 0;
    // Every start position is compared, so "aaa" holds "aa" twice. An empty searched text matches
    // at each position 0..length of a non-empty text.
    for (int i = 0; i + procurado.size() <= texto.size(); ++i)
        if (QStringView(texto).mid(i, procurado.size()).compare(procurado, modo) == 0)
            ++conta;
    return conta;
}

void CursorAmpulheta()
{
    // Only a GUI application has a pointer to change; in other application types the call does
    // nothing.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CursorNormal()
{
    // Removes every override, not just one, so nested CursorAmpulheta calls are all undone at
    // once.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

void ErroFatal(const QString& textoDado)
{
    QString texto = textoDado;
    const auto& erro = Banco::ErroPendente();
    if (texto.isEmpty() && erro.pendente())
        texto = erro.descricao;
    if (texto.isEmpty())
        return;
    Mensagem::critico(
        QStringLiteral("Não foi possível carregar o sistema. Procure o administrador do Sistema!") + u'\r' + texto);
    // The shared query is closed before the connection, then 1 is passed to Programa::encerra.
    Banco::FechaRecordset();
    Banco::FechaConexao();
    Programa::encerra(1);
}

void InstalaErroFatal()
{
    Banco::defineErroFatal([](const QString& texto) { ErroFatal(texto); });
}

QString LeIni(const QString& secao, const QString& chave, const QString& arquivo)
{
    return ArquivoIni::le(arquivo, secao, chave);
}

bool GravaIni(const QString& secao, const QString& chave, const std::optional<QString>& valor, const QString& arquivo)
{
    return ArquivoIni::grava(arquivo, secao, chave, valor);
}

QString VersaoTexto()
{
    return QStringLiteral("%1.%2.%3").arg(TABULOR_VERSAO_MAIOR).arg(TABULOR_VERSAO_MENOR).arg(TABULOR_VERSAO_REVISAO);
}

QString ArquivoIniPrograma()
{
    return QDir(Programa::pasta()).filePath(QStringLiteral("Tabulor.ini"));
}
