#pragma once

// What a user does on the screens of the whole chain, from the registries to the report files,
// through the controls only.

#include "registries/ApoioTelas.h"
#include "reports/GeracaoTeste.h"
#include "support/EscolhaLista.h"
#include "support/EscolhaPasta.h"

#include "reports/Gerar.h"
#include "shell/ComboSelecao.h"
#include "shell/GradeFlex.h"
#include "validation/Pendencia.h"

#include <QListView>

namespace UsuarioTelas {

inline const QString Mes = QStringLiteral("03/2007");

inline void escolhe(const QWidget& tela, const char* lista, const QString& texto)
{
    EscolheNaLista(controle<QComboBox>(tela, QString::fromLatin1(lista)), texto);
}

// The header of an entry screen: the company, the month typed in its box, the network (on the
// international one also area and line), the service "Regular" and every equipment type.
inline void cabecalhoLancamento(const QWidget& tela, const QString& empresa, bool internacional)
{
    escolhe(tela, "LstEmpresa", empresa);
    auto* mes = controle<QLineEdit>(tela, QStringLiteral("TxMesAno"));
    QTest::mouseClick(mes, Qt::LeftButton);
    QTest::keyClick(mes, Qt::Key_Home);
    QTest::keyClicks(mes, QStringLiteral("032007"));
    QTest::keyClick(mes, Qt::Key_Return);
    escolhe(tela, "LstRede", internacional ? QStringLiteral("INTERNACIONAL") : QStringLiteral("DOMÉSTICA"));
    if (internacional) {
        escolhe(tela, "LstArea", QStringLiteral("América do Sul"));
        escolhe(tela, "LstLinha", QStringLiteral("Rio-Buenos Aires"));
    }
    escolhe(tela, "LstServico", QStringLiteral("Regular"));
    escolhe(tela, "LstEquipamento", QStringLiteral("Todos"));
}

// The sheet's column headed by the text ("B738  PAX"); -1 when none is.
inline int colunaDaPlanilha(const GradeFlex& grade, const QString& cabeca)
{
    for (int c = 1; c < grade.Cols(); ++c)
        if (grade.TextMatrix(0, c) == cabeca)
            return c;
    return -1;
}

// A click on the cell of the first row, then down the column: each text typed and Enter (which
// moves one row down), an empty one passed with the Down key.
inline void digitaColuna(GradeFlex& grade, int primeiraLinha, int coluna, const QStringList& textos)
{
    grade.scrollToTop();
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.retanguloCelula(primeiraLinha, coluna).center());
    for (const QString& texto : textos) {
        if (texto.isEmpty()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            continue;
        }
        for (const QChar letra : texto)
            QTest::keyClick(QApplication::focusWidget(), letra.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
}

// A number as the user types it: decimal comma, no grouping.
inline QString numeroDigitado(double valor)
{
    return QString::number(valor, 'f', valor == qRound64(valor) ? 0 : 2).replace(u'.', u',');
}

// "Verificar Pendências" with the program's rules on the company's month; the result lines.
inline QStringList verificaPendencias(const QString& empresa)
{
    Pendencia tela;
    mostra(tela);
    escolhe(tela, "LstEmpresa", empresa);
    escolhe(tela, "LstMesAno", Mes);
    clica(tela, QStringLiteral("BtOK"));
    QStringList linhasValidacao;
    const auto* modelo = controle<QListView>(tela, QStringLiteral("LstValidacao"))->model();
    for (int i = 0; i < modelo->rowCount(); ++i)
        linhasValidacao << modelo->index(i, 0).data().toString();
    return linhasValidacao;
}

} // namespace UsuarioTelas
