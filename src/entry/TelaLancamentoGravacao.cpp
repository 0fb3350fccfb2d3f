// An entry screen's save-time checks, save and delete.
#include "database/Banco.h"
#include "entry/ConferenciaLancamento.h"
#include "entry/GradePlanilha.h"
#include "entry/GravacaoLancamento.h"
#include "entry/TelaLancamento.h"
#include "platform/Mensagem.h"
#include "shell/ComboSelecao.h"
#include "shell/GradeFlex.h"
#include "shell/Numeros.h"
#include "shell/Sistema.h"
#include "shell/ValidacaoEmpresa.h"

#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

namespace {
// Shown when the checks or the write of a save throw. A delete that throws shows its own message
// instead.
const QString MsgOperacao = QStringLiteral("Não foi possível efetuar a operação.");
} // namespace

QString TelaLancamento::mesLancamento() const
{
    // In inclusion the month is the text as typed. In every other mode it is the stored month
    // chosen, formatted by FormataMesAno. The entry key built for a save uses whichever one the
    // mode gives.
    return FL_INCLUSAO_FORM ? ui->TxMesAno->displayText() : FormataMesAno(ui->LstMesAno->dadoSelecionado());
}

// ---- Checks before a save

TelaLancamento::Conferencia TelaLancamento::ValidaCabecalho()
{
    using namespace ConferenciaLancamento;
    // The typed month is rewritten before the check. Both the check and the key that mesLancamento
    // later gives then read the rewritten text.
    if (FL_INCLUSAO_FORM && ui->LstRede->temSelecao())
        ui->TxMesAno->setText(reescreveMes(ui->TxMesAno->displayText()));

    // faltaNoCabecalho sees the mode, the network code (only when one is chosen), the typed month
    // text, and whether each other list has a choice.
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
    // With nothing missing, the sheet check decides the result. Otherwise the message of the item
    // found missing is shown, and its control may take the focus.
    const auto falta = faltaNoCabecalho(c);
    if (!falta)
        return ValidaPlanilha();

    Mensagem::informacao(falta->mensagem);
    // In the order of ConferenciaLancamento::Controle.
    QWidget* const controles[] = { ui->LstRede, ui->LstEmpresa, ui->TxMesAno, ui->LstMesAno, ui->LstArea, ui->LstLinha,
        ui->LstServico, ui->LstEquipamento };
    // The index relies on Controle's enumerators following the order of the array above.
    // Reordering either one puts the focus on the wrong control.
    QWidget* controle = controles[static_cast<int>(falta->controle)];
    const bool listaFinal = falta->controle == Controle::Servico || falta->controle == Controle::Equipamento;
    // The focus is withheld only when the profile turns off focaFaltaDomesticaNaBusca, the screen
    // is outside inclusion on the domestic network, and the missing item is the service or the
    // equipment. A disabled control never receives it.
    const bool foca = m_perfil.focaFaltaDomesticaNaBusca || FL_INCLUSAO_FORM || !redeDomestica() || !listaFinal;
    if (foca && controle->isEnabled())
        controle->setFocus();
    return Conferencia::Recusada;
}

TelaLancamento::Conferencia TelaLancamento::ValidaPlanilha()
{
    // Both checks below map a grid column to the equipment type recorded for it through this
    // lambda.
    GradePlanilha grade(*ui->GridDados);
    const auto equipamento = [&](int c) { return grade.equipamento(c); };
    // Typed data is never left out of a save that goes on.
    if (const auto c = ConferenciaLancamento::ColunaSemEquipamento(grade, *m_perfil.folha, equipamento)) {
        // The column is named by its heading in row 0.
        Mensagem::critico(QStringLiteral("Não foi possível identificar o equipamento da coluna \"%1\" da Planilha; "
                                         "o lançamento não foi salvo.")
                              .arg(grade.TextMatrix(0, *c)));
        return Conferencia::Recusada;
    }
    // ColunasPlanilha is replaced by the columns that hold data. The write reads only these
    // columns.
    ColunasPlanilha = ConferenciaLancamento::ColunasComDados(grade, *m_perfil.folha, equipamento);
    if (!ColunasPlanilha.isEmpty())
        return Conferencia::Pronta;
    // Answering yes returns the sheet to normal size and reloads the screen. Answering no keeps
    // the sheet, and BtSalvar_Click then puts the cursor on its first input cell.
    if (Mensagem::pergunta(QStringLiteral("Você não forneceu informações na Planilha, logo, o lançamento atual não "
                                          "será salvo.\r\nDeseja realmente ignorar o lançamento atual?"))) {
        BtMinimizar_Click();
        Form_Load();
        return Conferencia::PlanilhaVaziaDescartada;
    }
    return Conferencia::PlanilhaVaziaMantida;
}

// ---- Save

void TelaLancamento::BtSalvar_Click()
{
    Conferencia conferencia = Conferencia::Recusada;
    // ConfirmaGravacao is asked only after every check has passed. Its refusal returns with the
    // screen untouched. An exception from either step shows MsgOperacao.
    try {
        conferencia = ValidaCabecalho();
        if (conferencia == Conferencia::Pronta && !ConfirmaGravacao())
            return;
    } catch (const std::exception&) {
        Mensagem::critico(MsgOperacao);
        return;
    }
    // ValidaPlanilha has already reloaded the screen, so nothing is left to do.
    if (conferencia == Conferencia::PlanilhaVaziaDescartada)
        return;
    if (conferencia != Conferencia::Pronta) {
        // Closes the editor, also one left open on the kept empty sheet.
        BtMinimizar_Click();
        // The kept empty sheet waits on its first input cell for the first value to be typed.
        if (conferencia == Conferencia::PlanilhaVaziaMantida) {
            // Column 1 is the first equipment column.
            ui->GridDados->setCelulaAtual(m_perfil.folha->entradas.value(0), 1);
            ui->GridDados->setFocus();
        }
        return;
    }

    // Read before the write because Form_Load at the end resets the lists, and
    // ZeraValidacaoEmpresa still needs the company after that.
    const int codEmpresa = ui->LstEmpresa->dadoSelecionado();
    const GravacaoLancamento gravacao(*m_perfil.tabelas);
    try {
        GradePlanilha grade(*ui->GridDados);
        // The rows sent to the write come from the grid, limited to the columns in ColunasPlanilha
        // and to the sheet's stored rows.
        const auto detalhes = GravacaoLancamento::detalhes(grade, ColunasPlanilha, m_perfil.folha->gravadas);
        const auto chave = ChaveCabecalho(mesLancamento());
        if (FL_INCLUSAO_FORM) {
            // A new entry whose key is already stored is refused. The screen stays as it is so the
            // header can be changed.
            if (gravacao.inclui(chave, detalhes) == GravacaoLancamento::Resultado::Duplicado) {
                Mensagem::critico(QStringLiteral(
                    "Não foi possível salvar o formulário, você está tentando inserir um valor duplicado."));
                return;
            }
        } else {
            // A column the user emptied loses its stored row.
            QVector<ColunaEquipamento> semDados;
            // Equipment columns run from 1 to Cols()-2, with the labels before them and Total
            // last. Example: with three equipment types Cols() is 5, so c runs 1 to 3. A column
            // with a type but no data is passed for removal.
            for (int c = 1; c < grade.Cols() - 1; ++c)
                if (const auto e = grade.equipamento(c);
                    e && !ConferenciaLancamento::ExisteColuna(ColunasPlanilha, e->codigo, e->tipo))
                    semDados.append({ e->codigo, c, e->tipo });
            // NaoEncontrado means the browsed entry is no longer stored. The screen is not reset,
            // so the sheet keeps what was typed.
            if (gravacao.altera(chave, detalhes, semDados) == GravacaoLancamento::Resultado::NaoEncontrado) {
                Mensagem::informacao(QStringLiteral("Não foram encontrados valores para a busca efetuada."));
                return;
            }
        }
    } catch (const std::exception&) {
        Mensagem::critico(MsgOperacao);
        return;
    }

    // Reached only after a successful write. The screen's hook runs first. The company's
    // validation is then reset because its data changed. Last, the screen returns to a fresh
    // inclusion with the focus on the company list.
    depoisDeGravar();
    Banco::FechaConexao();
    ZeraValidacaoEmpresa(codEmpresa);
    // Normal size first, so the reload leaves the starting state whole.
    BtMinimizar_Click();
    Form_Load();
    focaSePossivel(ui->LstEmpresa);
}

// ---- Delete

void TelaLancamento::BtExcluir_Click()
{
    // The sheet returns to normal size and any open editor closes before the confirmation is
    // shown.
    BtMinimizar_Click();
    if (!Mensagem::pergunta(QStringLiteral("Confirma exclusão do lançamento informado?")))
        return;
    // The lists every delete needs. The international network also needs area and line.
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
        // On a network that is neither domestic nor international, nothing is deleted and no
        // message is shown.
        return;
    }

    const int codEmpresa = ui->LstEmpresa->dadoSelecionado();
    auto resultado = GravacaoLancamento::Resultado::NaoEncontrado;
    try {
        // Item 0 is "Todos": the whole entry.
        const bool umTipo = ui->LstEquipamento->ListIndex() > 0;
        resultado = GravacaoLancamento(*m_perfil.tabelas)
                        .exclui(ChaveCabecalho(FormataMesAno(ui->LstMesAno->dadoSelecionado())),
                            umTipo ? ui->LstEquipamento->dadoSelecionado() : 0, tipoEscolhido());
    } catch (const std::exception&) {
        Mensagem::critico(QStringLiteral("Não foi possível excluir o lançamento."));
        return;
    }
    // Nothing matching was stored, so there is no validation to reset.
    if (resultado == GravacaoLancamento::Resultado::NaoEncontrado)
        Mensagem::informacao(QStringLiteral("Não foi possível localizar o lançamento para exclusão."));
    else
        // Data that a validation saw is gone: the month must be validated again.
        ZeraValidacaoEmpresa(codEmpresa);
    // The screen is reset whether or not anything was found. Only a refusal or an exception above
    // leaves it as it was.
    Form_Load();
}
