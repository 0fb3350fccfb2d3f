/*
 * Runs the database upgrade and table creation behind a frameless splash-style screen whose
 * progress bar reports the work. Each job runs on the calling thread inside a scope that shows a
 * busy cursor and installs a database pulse. The pulse lets windows repaint while user input is
 * held back. Both the cursor and the pulse end before any error message appears. defineBarra feeds
 * the bar, and reaching 100 while shown, or being shown at 100, queues a close.
 */
#include "shell/AcertaBD.h"

#include "database/AtualizacaoBanco.h"
#include "database/Banco.h"
#include "platform/Mensagem.h"
#include "platform/Programa.h"
#include "shell/Global.h"
#include "shell/Sistema.h"
#include "ui_AcertaBD.h"

#include <QCoreApplication>

namespace {
// While the work holds the thread, the windows still paint (user input waits for its end).
class JanelasVivas {
public:
    JanelasVivas()
    {
        // Banco calls the pulse during long work. The destructor clears the pulse, so it stops
        // when the guard's scope ends.
        Banco::definePulso([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    }
    ~JanelasVivas() { Banco::definePulso({}); }
    JanelasVivas(const JanelasVivas&) = delete;
    JanelasVivas& operator=(const JanelasVivas&) = delete;
};
} // namespace

AcertaBD::AcertaBD(QWidget* pai)
    : Tela(pai)
    , ui(std::make_unique<Ui::AcertaBD>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    fixaTamanho();
}

AcertaBD::~AcertaBD() = default;

void AcertaBD::defineBarra(int valor)
{
    ui->barAtualizaBD->setValue(valor);
    // While hidden, only the value is stored; showEvent reacts later if it is 100.
    if (!isVisible())
        return;
    if (valor == 100)
        QMetaObject::invokeMethod(this, &AcertaBD::FechaAtualizacao, Qt::QueuedConnection);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void AcertaBD::carrega()
{
    // The path is read again on every load.
    CaminhoBanco = Sistema::ArquivoBancoPrograma();
    defineBarra(0);
    bool atualizou = false;
    {
        // This scope ends the busy cursor and the pulse before a failure is reported below.
        CursorOcupado cursor;
        JanelasVivas vivas;
        AtualizacaoBanco atualizacao(CaminhoBanco, [this](int valor) { defineBarra(valor); });
        atualizou = atualizacao.executa();
    }
    if (!atualizou) {
        Mensagem::critico(QStringLiteral("Não foi possível carregar o sistema."));
        // The program ends with exit code 1 after the message.
        Programa::encerra(1);
    }
}

void AcertaBD::CriarTabelas(int familia)
{
    // CriarTabelas can run before carrega, so the path is fetched here while it is still empty.
    if (CaminhoBanco.isEmpty())
        CaminhoBanco = Sistema::ArquivoBancoPrograma();
    bool criou = false;
    {
        CursorOcupado cursor;
        JanelasVivas vivas;
        criou = AtualizacaoBanco(CaminhoBanco, [this](int valor) { defineBarra(valor); }).CriarTabelas(familia);
    }
    if (!criou) {
        // The pending error is shown and then cleared, so it is not reported a second time.
        const Banco::Erro& erro = Banco::ErroPendente();
        Mensagem::mostra({ QStringLiteral("%1 - %2").arg(erro.numero).arg(erro.descricao), Mensagem::Icone::Critico,
            Mensagem::Botoes::OK, QString() });
        Banco::LimpaErro();
    }
}

void AcertaBD::showEvent(QShowEvent* evento)
{
    Tela::showEvent(evento);
    // Covers a load that reached 100 while the screen was hidden.
    if (ui->barAtualizaBD->value() == 100)
        QMetaObject::invokeMethod(this, &AcertaBD::FechaAtualizacao, Qt::QueuedConnection);
}

void AcertaBD::FechaAtualizacao()
{
    close();
}
