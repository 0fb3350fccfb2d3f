#include "shell/Global.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabulor"));
    QApplication::setApplicationVersion(VersaoTexto());
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    QTranslator traducaoQt;
    if (traducaoQt.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traducaoQt);

    InstalaErroFatal();
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Tabulor - QEV"));
    janela.showMaximized();
    return app.exec();
}
