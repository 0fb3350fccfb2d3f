/*
 * Points every later connection at the program's database file, then reads the Rede table for the
 * codes of the domestic and international networks and stores both in Sistema. If either code is
 * still zero, because no row matched, the row's code was zero or the read threw, the user is told
 * and the program ends with status 1.
 */
#include "shell/InicializaSistema.h"

#include "database/Banco.h"
#include "platform/Mensagem.h"
#include "platform/Programa.h"
#include "shell/Sistema.h"

#include <SQLiteCpp/Database.h>

void InicializaSistema()
{
    Banco::StringConexao() = Sistema::ArquivoBancoPrograma();
    int domestica = 0;
    int internacional = 0;
    try {
        auto banco = Banco::abre();
        Recordset rede;
        rede.abre(*banco, QStringLiteral("SELECT * FROM Rede"));
        for (; !rede.eof(); rede.moveNext()) {
            // toUpper makes the match ignore letter case, and the loop keeps going after a match,
            // so a later matching row overwrites an earlier one's code.
            const QString descricao = rede.texto(QStringLiteral("descricao")).toUpper();
            if (descricao == QStringLiteral("DOMÉSTICA"))
                domestica = int(rede.inteiro(QStringLiteral("codigo")));
            else if (descricao == QStringLiteral("INTERNACIONAL"))
                internacional = int(rede.inteiro(QStringLiteral("codigo")));
        }
    } catch (const std::exception&) {
        // A read that throws partway drops any code already found, so the check below always fails
        // in that case.
        domestica = internacional = 0;
    }
    Sistema::CodRedeDomestica() = domestica;
    Sistema::CodRedeInternacional() = internacional;
    if (domestica == 0 || internacional == 0) {
        Mensagem::critico(QStringLiteral("Não foi possível carregar o sistema."));
        Programa::encerra(1);
    }
}
