// "Dados Econômicos": the checks before a save, the save, the delete and the search dialog.
#include "database/Banco.h"
#include "economic/ConferenciaGravacao.h"
#include "economic/EntradaDados.h"
#include "economic/GradeEconomica.h"
#include "economic/GravacaoEconomica.h"
#include "economic/Localizar_economico.h"
#include "platform/Mensagem.h"
#include "shell/ComboSelecao.h"
#include "shell/GradeFlex.h"
#include "shell/Numeros.h"
#include "shell/Sistema.h"
#include "shell/ValidacaoEmpresa.h"

#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace {
const QString MsgOperacao = QStringLiteral("Não foi possível efetuar a operação.");
const QString MsgIni = QStringLiteral("O lançamento foi salvo, mas não foi possível gravar a lista de "
                                      "equipamentos fora de operação no arquivo Tabulor.ini.");
} // namespace

// ---- Checks before a save

EntradaDados::Conferencia EntradaDados::ValidaCabecalho()
{
    using namespace ConferenciaGravacao;
    if (FL_INCLUSAO_FORM && ui->LstRede->temSelecao())
        ui->TxMesAno->setText(reescreveMes(ui->TxMesAno->displayText()));

    Cabecalho c;
    c.inclusao = FL_INCLUSAO_FORM;
    if (ui->LstRede->temSelecao())
        c.rede = ui->LstRede->dadoSelecionado();
    c.codRedeDomestica = Sistema::CodRedeDomestica();
    c.empresa = ui->LstEmpresa->temSelecao();
    c.mesDigitado = ui->TxMesAno->displayText();
    c.mesEscolhido = ui->LstMesAno->temSelecao();
    c.area = ui->LstArea->temSelecao();
    c.linha = ui->LstLinha->temSelecao();
    c.servico = ui->LstServico->temSelecao();
    c.equipamento = ui->LstEquipamento->temSelecao();
    const auto falta = faltaNoCabecalho(c);
    if (!falta)
        return ValidaPlanilha();

    Mensagem::informacao(falta->mensagem);
    QWidget* controle = nullptr;
    switch (falta->controle) {
    case Controle::Rede:
        controle = ui->LstRede;
        break;
    case Controle::Empresa:
        controle = ui->LstEmpresa;
        break;
    case Controle::TxMesAno:
        controle = ui->TxMesAno;
        break;
    case Controle::LstMesAno:
        controle = ui->LstMesAno;
        break;
    case Controle::Area:
        controle = ui->LstArea;
        break;
    case Controle::Linha:
        controle = ui->LstLinha;
        break;
    case Controle::Servico:
        controle = ui->LstServico;
        break;
    case Controle::Equipamento:
        controle = ui->LstEquipamento;
        break;
    }
    if (controle->isEnabled())
        controle->setFocus();
    return Conferencia::Recusada;
}

EntradaDados::Conferencia EntradaDados::ValidaPlanilha()
{
    GradeEconomica grade(*ui->GridDados);
    ColunasPlanilha = ConferenciaGravacao::ColunasComDados(grade, [&](int c) { return grade.equipamento(c); });
    if (!ColunasPlanilha.isEmpty())
        return Conferencia::Pronta;
    if (Mensagem::pergunta(QStringLiteral("Você não forneceu informações na Planilha, logo, o lançamento atual não "
                                          "será salvo.\r\nDeseja realmente ignorar o lançamento atual?"))) {
        BtMinimizar_Click();
        Form_Load();
        return Conferencia::PlanilhaVaziaDescartada;
    }
    return Conferencia::PlanilhaVaziaMantida;
}

// ---- Save

void EntradaDados::BtSalvar_Click()
{
    Conferencia conferencia = Conferencia::Recusada;
    try {
        conferencia = ValidaCabecalho();
    } catch (const std::exception&) {
        Mensagem::critico(MsgOperacao);
        return;
    }
    if (conferencia == Conferencia::PlanilhaVaziaDescartada)
        return;
    if (conferencia != Conferencia::Pronta) {
        BtMinimizar_Click();
        // The kept empty sheet waits for its first value (after the minimise, which would close it).
        if (conferencia == Conferencia::PlanilhaVaziaMantida) {
            ui->GridDados->setCelulaAtual(3, 1);
            EditaCelula(0);
        }
        return;
    }

    const int codEmpresa = ui->LstEmpresa->dadoSelecionado();
    try {
        GradeEconomica grade(*ui->GridDados);
        const auto detalhes = GravacaoEconomica::detalhes(grade, ColunasPlanilha);
        if (FL_INCLUSAO_FORM) {
            const auto r = GravacaoEconomica::inclui(ChaveCabecalho(ui->TxMesAno->displayText()), detalhes);
            if (r == GravacaoEconomica::Resultado::Duplicado) {
                Mensagem::critico(QStringLiteral(
                    "Não foi possível salvar o formulário, você está tentando inserir um valor duplicado."));
                return;
            }
        } else {
            QVector<ColunaEquipamento> semDados;
            for (int c = 1; c < grade.Cols() - 1; ++c)
                if (const auto e = grade.equipamento(c);
                    e && !ConferenciaGravacao::ExisteColuna(ColunasPlanilha, e->codigo, e->tipo))
                    semDados.append({ e->codigo, c, e->tipo });
            const auto chave = ChaveCabecalho(FormataMesAno(ui->LstMesAno->dadoSelecionado()));
            if (GravacaoEconomica::altera(chave, detalhes, semDados) == GravacaoEconomica::Resultado::NaoEncontrado) {
                Mensagem::informacao(QStringLiteral("Não foram encontrados valores para a busca efetuada."));
                return;
            }
        }
    } catch (const std::exception&) {
        Mensagem::critico(MsgOperacao);
        return;
    }

    // The marks follow the entry only once it is stored.
    if (!GravaEquipamentosForaOperacao(SecaoLancamento()))
        Mensagem::critico(MsgIni);
    Banco::FechaConexao();
    ZeraValidacaoEmpresa(codEmpresa);
    // Normal size first, so the reload leaves the starting state whole.
    BtMinimizar_Click();
    Form_Load();
}

// ---- Delete

void EntradaDados::BtExcluir_Click()
{
    BtMinimizar_Click();
    if (!Mensagem::pergunta(QStringLiteral("Confirma exclusão do lançamento informado?")))
        return;
    const bool comum = ui->LstEmpresa->temSelecao() && ui->LstMesAno->temSelecao() && ui->LstServico->temSelecao()
        && ui->LstEquipamento->temSelecao();
    if (redeDomestica()) {
        if (!comum) {
            Mensagem::informacao(QStringLiteral("Selecione a Empresa, Mes/Ano, Serviço e Equipamento para exclusão."));
            return;
        }
    } else if (redeInternacional()) {
        if (!comum || !ui->LstArea->temSelecao() || !ui->LstLinha->temSelecao()) {
            Mensagem::informacao(
                QStringLiteral("Selecione a Empresa, Mes/Ano, Área, Linha, Serviço e Equipamento para exclusão."));
            return;
        }
    } else {
        return;
    }

    const int codEmpresa = ui->LstEmpresa->dadoSelecionado();
    auto resultado = GravacaoEconomica::Resultado::NaoEncontrado;
    try {
        // Item 0 is "Todos": the whole entry.
        const bool umTipo = ui->LstEquipamento->ListIndex() > 0;
        resultado = GravacaoEconomica::exclui(ChaveCabecalho(FormataMesAno(ui->LstMesAno->dadoSelecionado())),
            umTipo ? ui->LstEquipamento->dadoSelecionado() : 0, tipoEscolhido());
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível excluir o lançamento."));
        return;
    }
    if (resultado == GravacaoEconomica::Resultado::NaoEncontrado)
        Mensagem::informacao(QStringLiteral("Não foi possível localizar o lançamento para exclusão."));
    else
        // Data that a validation saw is gone: the month must be validated again.
        ZeraValidacaoEmpresa(codEmpresa);
    Form_Load();
}

// ---- Search dialog

void EntradaDados::MostraLocalizar()
{
    Localizar_economico dialogo(*this);
    dialogo.exec();
}
