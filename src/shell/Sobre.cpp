/*
 * Sets up the about dialog from its form, removes the minimise and maximise buttons, appends the
 * version text, ties BtOK to accept and fixes the size.
 */
#include "shell/Sobre.h"

#include "shell/Global.h"
#include "shell/Imagens.h"
#include "ui_Sobre.h"

Sobre::Sobre(QWidget* pai)
    : Tela(pai)
    , ui(std::make_unique<Ui::Sobre>())
{
    CarregaImagens();
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    ui->lblVersion->setText(ui->lblVersion->text() + VersaoTexto());
    connect(ui->BtOK, &QPushButton::clicked, this, &QDialog::accept);
    fixaTamanho();
}

Sobre::~Sobre() = default;
