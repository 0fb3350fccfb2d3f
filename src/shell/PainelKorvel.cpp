/*
 * Builds the shared logo panel from its form, then sets the fractional font sizes the form cannot
 * hold and adds the version text.
 */
#include "shell/PainelKorvel.h"

#include "shell/Global.h"
#include "shell/Imagens.h"
#include "ui_PainelKorvel.h"

PainelKorvel::PainelKorvel(QWidget* pai)
    : QWidget(pai)
    , ui(std::make_unique<Ui::PainelKorvel>())
{
    CarregaImagens();
    ui->setupUi(this);
    // Point sizes with a fraction do not fit the form file.
    QFont fonte = ui->lblProductName->font();
    fonte.setPointSizeF(32.25);
    ui->lblProductName->setFont(fonte);
    fonte = ui->lblSigla->font();
    fonte.setPointSizeF(8.25);
    ui->lblSigla->setFont(fonte);
    // The version is appended to the form's own label text, so the form supplies the prefix.
    ui->lblVersion->setText(ui->lblVersion->text() + VersaoTexto());
}

PainelKorvel::~PainelKorvel() = default;
