/*
 * Starts the application. It sets the Portuguese (Brazil) locale and installs Qt's own translation
 * when its file is found. It then wires each menu entry name to the screen that entry opens, hands
 * Gerar::RecuperaInterrompida to the start-up object to run before its window, and calls carrega.
 * The wiring is done before carrega.
 */
#include "economic/EntradaDados.h"
#include "economic/OutrasOper.h"
#include "platform/Fontes.h"
#include "registries/Area.h"
#include "registries/Empresa.h"
#include "registries/Empresa_Equipamento.h"
#include "registries/Equipamento.h"
#include "registries/Linha.h"
#include "registries/Servico.h"
#include "reports/Gerar.h"
#include "shell/Global.h"
#include "shell/Inicio.h"
#include "shell/MDITabulor.h"
#include "statistical/Estatisticos.h"
#include "validation/Pendencia.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Each opener builds the screen as a local with the given parent and runs its exec loop. The
// screen is destroyed as soon as exec returns, so every opening builds a new one.
template <typename T> static void liga(MDITabulor& janela, const char* entrada)
{
    janela.defineAbertura(QString::fromLatin1(entrada), [](QWidget* pai) {
        T tela(pai);
        tela.exec();
    });
}

// The screens the menu entries open; the main window knows none of them.
static void ligaTelas(MDITabulor& janela)
{
    // Entry names are Latin-1 literals converted to QString. A name must match the menu entry's
    // object name exactly for its opener to be found.
    liga<Area>(janela, "mnuArea");
    liga<Equipamento>(janela, "mnuEquipamento");
    liga<Empresa>(janela, "mnuEmpresa");
    liga<Servico>(janela, "mnuServico");
    liga<Linha>(janela, "mnuLinha");
    liga<Empresa_Equipamento>(janela, "mnuEmpresaEquipamento");
    liga<EntradaDados>(janela, "mnuEntrada");
    liga<Estatisticos>(janela, "mnuDadosEstatisticos");
    liga<OutrasOper>(janela, "mnuOperacional");
    liga<Pendencia>(janela, "mnuPendencia");
    liga<Gerar>(janela, "mnuGerar");
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Fontes::substituiAusentes();
    QApplication::setApplicationName(QStringLiteral("Tabulor"));
    QApplication::setApplicationVersion(VersaoTexto());
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The translator lives in main's scope because installTranslator keeps only its address, and
    // it must outlive app.exec(). If load fails, Qt's built-in texts stay untranslated.
    QTranslator traducaoQt;
    if (traducaoQt.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traducaoQt);

    Inicio inicio;
    ligaTelas(inicio.janela());
    inicio.defineAntesDaJanela(&Gerar::RecuperaInterrompida);
    inicio.carrega();
    return app.exec();
}
