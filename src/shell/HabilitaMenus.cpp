#include "shell/HabilitaMenus.h"

#include "database/Banco.h"

namespace {
std::function<void(const EstadoMenus&)>& aplicacao()
{
    static std::function<void(const EstadoMenus&)> f;
    return f;
}

// True when the query has a row; nothing when it failed.
std::optional<bool> temLinha(const QString& sql)
{
    Banco::ComandoSQL() = sql;
    if (!Banco::AbreRecordset(Banco::ComandoSQL())) {
        Banco::LimpaErro();
        return std::nullopt;
    }
    const bool tem = !Banco::Consulta().eof();
    Banco::FechaRecordset();
    return tem;
}
} // namespace

EstadoMenus ConsultaMenus()
{
    EstadoMenus estado;
    if (!Banco::AbreConexao())
        return estado;
    // A failed probe keeps the menus usable; the screen behind them reports its own failure.
    estado.empresaEquipamento = temLinha(QStringLiteral("SELECT 1 FROM Empresa")).value_or(true);
    estado.lancamento = temLinha(QStringLiteral("SELECT 1 FROM EmpresaEquipamentoTipo")).value_or(true);
    Banco::FechaConexao();
    return estado;
}

void HabilitaMenus()
{
    const EstadoMenus estado = ConsultaMenus();
    if (aplicacao())
        aplicacao()(estado);
}

void DefineAplicacaoMenus(std::function<void(const EstadoMenus&)> aplica)
{
    aplicacao() = std::move(aplica);
}
