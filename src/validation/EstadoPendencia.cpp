/*
 * Maps each moment of the validation screen to the controls it enables or disables. Designated
 * initializers leave every other control empty, which means that control is left as it was.
 */
#include "validation/EstadoPendencia.h"

namespace EstadoPendencia {

Controles controles(Momento momento)
{
    switch (momento) {
    case Momento::Carga:
        return { .LstMesAno = false };
    case Momento::AtivacaoComEmpresas:
        return { .LstEmpresa = true, .BtOKCancelar = true };
    case Momento::AtivacaoSemEmpresas:
        return { .LstEmpresa = false };
    case Momento::EmpresaComMeses:
        // Choosing a company with months enables the month list and disables printing and the
        // result list.
        return { .LstMesAno = true, .BtImprimir = false, .LstValidacao = false };
    case Momento::EmpresaSemMeses:
        return { .LstMesAno = false, .BtImprimir = false, .LstValidacao = false };
    case Momento::InicioExecucao:
        return { .LstValidacao = true };
    case Momento::ExecucaoAprovada:
        return { .BtImprimir = false };
    case Momento::ExecucaoReprovada:
        return { .BtImprimir = true };
    case Momento::ExecucaoInterrompida:
        // An interrupted run changes no control.
        return {};
    }
    // Reached only for a value outside the enumerators; it then changes nothing.
    return {};
}

} // namespace EstadoPendencia
