#include "shell/Imagens.h"

#include <QtGlobal>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registraImagens()
{
    Q_INIT_RESOURCE(imagens);
}

void CarregaImagens()
{
    static const bool feito = (registraImagens(), true);
    Q_UNUSED(feito)
}
