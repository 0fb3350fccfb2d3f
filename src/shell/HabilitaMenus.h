#pragma once

#include <functional>

// Which guarded menu entries the database's contents allow.
struct EstadoMenus {
    bool empresaEquipamento = true; // needs a company
    bool lancamento = true; // "&Lançamento", "&Pendências" and "&Gerar": need a company equipment type
};

// Runs the two probes. A probe that fails leaves its entries enabled.
EstadoMenus ConsultaMenus();

// Runs the probes and hands the result to the main window (registered by it).
void HabilitaMenus();
void DefineAplicacaoMenus(std::function<void(const EstadoMenus&)> aplica);
