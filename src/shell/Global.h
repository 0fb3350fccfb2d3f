#pragma once

#include <QString>
#include <optional>

// Small procedures every screen shares: text filling, occurrence count, the busy pointer,
// the fatal stop, one value of the ini file, and the program's version text.

// The text followed (CompletaDireita) or preceded (CompletaEsquerda) by copies of the fill
// text up to the width; never cut.
QString CompletaDireita(const QString& texto, int largura, const QString& preenchimento);
QString CompletaEsquerda(const QString& texto, int largura, const QString& preenchimento);

// Start positions at which the searched text occurs (overlaps count); exato compares case.
int ContaOcorrencias(const QString& texto, const QString& procurado, bool exato);

void CursorAmpulheta();
void CursorNormal();

// Busy pointer for the life of a scope, put back on every path.
class CursorOcupado {
public:
    CursorOcupado() { CursorAmpulheta(); }
    ~CursorOcupado() { CursorNormal(); }
    CursorOcupado(const CursorOcupado&) = delete;
    CursorOcupado& operator=(const CursorOcupado&) = delete;
};

// The fatal stop: with a text, or with a pending database error, shows the fixed message and
// ends the program after closing the shared query and connection; with neither it returns.
void ErroFatal(const QString& texto = QString());
// Makes the database module's fatal stops (a connection that cannot open) use ErroFatal.
void InstalaErroFatal();

// Whole value of a key of an ini file, or the empty text.
QString LeIni(const QString& secao, const QString& chave, const QString& arquivo);
// Writes the value; an absent value removes the key. False, writing nothing, when the file could
// not be written or the value holds a line break or a character outside Windows-1252.
bool GravaIni(const QString& secao, const QString& chave, const std::optional<QString>& valor, const QString& arquivo);

// "1.0.8": major, minor and revision of the program.
QString VersaoTexto();

// The ini file beside the program, "Tabulor.ini".
QString ArquivoIniPrograma();
