// "Dados Econômicos": what its save adds (the list of equipment out of operation) and its
// search dialog.
#include "economic/EntradaDados.h"
#include "economic/Localizar_economico.h"
#include "platform/Mensagem.h"

void EntradaDados::depoisDeGravar()
{
    // The marks follow the entry only once it is stored.
    if (!GravaEquipamentosForaOperacao(SecaoLancamento()))
        Mensagem::critico(QStringLiteral("O lançamento foi salvo, mas não foi possível gravar a lista de "
                                         "equipamentos fora de operação no arquivo Tabulor.ini."));
}

void EntradaDados::MostraLocalizar()
{
    Localizar_economico dialogo(*this);
    dialogo.exec();
}
