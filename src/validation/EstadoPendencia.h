#pragma once

#include <optional>

// What each moment of the validation screen does to the enabled state of its controls; an
// empty value leaves the control as it was. Filling and emptying the lists is the moment's own
// work.
namespace EstadoPendencia {

enum class Momento {
    Carga, // the company list filled, the month list emptied
    AtivacaoComEmpresas,
    AtivacaoSemEmpresas,
    EmpresaComMeses, // a company with equipment types and months chosen
    EmpresaSemMeses, // a company with equipment types but no month
    InicioExecucao, // the result list emptied
    ExecucaoAprovada,
    ExecucaoReprovada,
    ExecucaoInterrompida, // stopped by the correspondence check or by an error
};

struct Controles {
    std::optional<bool> LstEmpresa;
    std::optional<bool> LstMesAno;
    std::optional<bool> BtOKCancelar; // BtOK and BtCancelar
    std::optional<bool> BtImprimir;
    std::optional<bool> LstValidacao;
};

Controles controles(Momento momento);

} // namespace EstadoPendencia
