#include "shell/AcertaBD.h"

#include "database/AtualizacaoBanco.h"
#include "database/Banco.h"
#include "platform/Mensagem.h"
#include "platform/Programa.h"
#include "shell/Global.h"
#include "shell/Sistema.h"
#include "ui_AcertaBD.h"

AcertaBD::AcertaBD(QWidget* pai)
    : Tela(pai)
    , ui(std::make_unique<Ui::AcertaBD>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    fixaTamanho();
}

AcertaBD::~AcertaBD() = default;

void AcertaBD::carrega()
{
    CaminhoBanco = Sistema::ArquivoBancoPrograma();
    ui->barAtualizaBD->setValue(0);
    bool atualizou = false;
    {
        CursorOcupado cursor;
        AtualizacaoBanco atualizacao(CaminhoBanco, [this](int valor) { ui->barAtualizaBD->setValue(valor); });
        atualizou = atualizacao.executa();
    }
    if (!atualizou) {
        Mensagem::critico(QStringLiteral("Não foi possível carregar o sistema."));
        Programa::encerra(1);
    }
}

void AcertaBD::CriarTabelas(int familia)
{
    if (CaminhoBanco.isEmpty())
        CaminhoBanco = Sistema::ArquivoBancoPrograma();
    bool criou = false;
    {
        CursorOcupado cursor;
        criou = AtualizacaoBanco(CaminhoBanco, [this](int valor) {
            ui->barAtualizaBD->setValue(valor);
        }).CriarTabelas(familia);
    }
    if (!criou) {
        const Banco::Erro& erro = Banco::ErroPendente();
        Mensagem::mostra({ QStringLiteral("%1 - %2").arg(erro.numero).arg(erro.descricao), Mensagem::Icone::Critico,
            Mensagem::Botoes::OK, QString() });
        Banco::LimpaErro();
    }
}

void AcertaBD::showEvent(QShowEvent* evento)
{
    Tela::showEvent(evento);
    if (ui->barAtualizaBD->value() == 100)
        QMetaObject::invokeMethod(this, &AcertaBD::FechaAtualizacao, Qt::QueuedConnection);
}

void AcertaBD::FechaAtualizacao()
{
    close();
}
