// The sheet of "Dados Econômicos": its build and value loading, the cell editor's events and
// the list of equipment out of operation.
#include "economic/EditorCelula.h"
#include "economic/EntradaDados.h"
#include "economic/EquipamentosForaOperacao.h"
#include "economic/GradeEconomica.h"
#include "economic/ListasEconomicas.h"
#include "economic/ValoresPlanilha.h"
#include "platform/Mensagem.h"
#include "shell/Numeros.h"
#include "ui_EntradaDados.h"

#include <optional>

namespace {
const QString MsgForaOperacao
    = QStringLiteral("Ao Selecionar este equipamento, todos os dados de receitas serão perdidos. Deseja continuar?");
const QString ZeroReceita = QStringLiteral("0,00");
} // namespace

// ---- Build

void EntradaDados::MontaPlanilha()
{
    if (m_editor->aberto())
        CancelaEdicao();
    const int codEquipamento = ui->LstEquipamento->dadoSelecionado();
    m_umTipo = codEquipamento > 0;
    const QString tipo = m_umTipo ? ui->LstEquipamento->currentData(PapelTipoEquipamento).toString() : QString();
    const auto equipamentos
        = ListasEconomicas::EquipamentosEmpresa(ui->LstEmpresa->dadoSelecionado(), codEquipamento, tipo);
    CarregaLstEquipamentos(equipamentos);
    // The totals views are read-only: no equipment can be taken out of operation there.
    ui->LstEquipamentos->setEnabled(!IsBuscaTotal());

    ui->GridDados->show();
    ui->BtMaximizar->show();
    ui->BtMaximizar->setEnabled(true);
    ui->BtMinimizar->hide();
    ui->BtMinimizar->setEnabled(false);

    GradeEconomica grade(*ui->GridDados);
    grade.montaRotulos();
    ColunasPlanilha.clear();
    std::optional<ValoresPlanilha> valores;
    if (CondicaoCarga())
        valores.emplace(FiltroCarga());
    const auto& linhas = PlanilhaEconomica::linhasGravadas();
    for (const auto& e : equipamentos) {
        const int c = grade.adicionaEquipamento(e);
        ColunasPlanilha.append({ e.codigo, c, e.tipo });
        if (!valores)
            continue;
        if (const auto v = valores->valores(e.codigo, e.tipo))
            for (int k = 0; k < linhas.size(); ++k)
                grade.escreveValor(linhas[k], c, v->at(k));
    }
    grade.adicionaColuna(QStringLiteral("Total"), PlanilhaEconomica::LarguraTotal);
    PlanilhaEconomica::CalculaTotais(grade);
    grade.destacaLinhas();
    ui->GridDados->setCelulaAtual(2, 1);
    // The heads scroll with the sheet here, so row 1 comes first below them from the top.
    ui->GridDados->scrollToTop();
    ui->cmdImprimir->setEnabled(true);

    RestauraEquipamentosForaOperacao();
    if (FL_INCLUSAO_FORM) {
        ui->GridDados->setCelulaAtual(3, 1);
        EditaCelula(0);
    }
}

bool EntradaDados::CondicaoCarga() const
{
    const bool mes = ui->LstMesAno->temSelecao();
    const bool areaLinha = ui->LstArea->temSelecao() && ui->LstLinha->temSelecao();
    const bool servico = ui->LstServico->temSelecao();
    switch (FL_OPCAO_BUSCA) {
    case 1:
        return mes && servico;
    case 2:
        return mes && areaLinha && servico;
    case 3:
        return mes;
    case 4:
        return mes && areaLinha;
    default:
        return false;
    }
}

FiltroValores EntradaDados::FiltroCarga() const
{
    FiltroValores f;
    f.soma = IsBuscaTotal();
    f.codEmpresa = ui->LstEmpresa->dadoSelecionado();
    f.mesAno = FormataMesAno(ui->LstMesAno->dadoSelecionado());
    const auto escolhido = [](const ComboSelecao* lista) {
        return lista->temSelecao() ? std::optional<int>(lista->dadoSelecionado()) : std::nullopt;
    };
    f.codRede = escolhido(ui->LstRede);
    f.codArea = escolhido(ui->LstArea);
    f.codLinha = escolhido(ui->LstLinha);
    f.codServico = escolhido(ui->LstServico);
    return f;
}

// ---- Equipment out of operation

void EntradaDados::CarregaLstEquipamentos(const QList<EquipamentoEmpresa>& equipamentos)
{
    ui->LstEquipamentos->Clear();
    for (const auto& e : equipamentos)
        ui->LstEquipamentos->AddItem(e);
}

QString EntradaDados::SecaoLancamento() const
{
    ChaveLancamento chave;
    chave.codEmpresa = ui->LstEmpresa->dadoSelecionado();
    const QString mes = ui->LstMesAno->Text();
    chave.mesAno = mes.isEmpty() ? ui->TxMesAno->displayText() : mes;
    chave.codRede = ui->LstRede->dadoSelecionado();
    if (ui->LstArea->temSelecao())
        chave.codArea = ui->LstArea->dadoSelecionado();
    if (ui->LstLinha->temSelecao())
        chave.codLinha = ui->LstLinha->dadoSelecionado();
    chave.codServico = ui->LstServico->dadoSelecionado();
    return EquipamentosForaOperacao::Secao(chave);
}

// The stored marks of the entry tick their items; they ask nothing and zero nothing.
void EntradaDados::RestauraEquipamentosForaOperacao()
{
    if (IsBuscaTotal())
        return;
    auto* lista = ui->LstEquipamentos;
    const QStringList nomes = EquipamentosForaOperacao::RetornaEquipamentosForaOperacao(SecaoLancamento());
    for (const auto& nome : nomes)
        for (int i = 0; i < lista->ListCount(); ++i)
            if (EquipamentosForaOperacao::Nome(lista->equipamento(i)) == nome)
                lista->setChecked(i, true);
}

bool EntradaDados::GravaEquipamentosForaOperacao(const QString& secao)
{
    auto* lista = ui->LstEquipamentos;
    QStringList mostrados;
    QStringList marcados;
    for (int i = 0; i < lista->ListCount(); ++i) {
        const QString nome = EquipamentosForaOperacao::Nome(lista->equipamento(i));
        mostrados << nome;
        if (lista->Checked(i))
            marcados << nome;
    }
    QStringList nomes = marcados;
    if (m_umTipo)
        nomes = EquipamentosForaOperacao::Mescla(
            EquipamentosForaOperacao::RetornaEquipamentosForaOperacao(secao), mostrados, marcados);
    return EquipamentosForaOperacao::GravaEquipamentosForaOperacao(secao, nomes);
}

void EntradaDados::LstEquipamentos_ItemCheck(int indice)
{
    auto* lista = ui->LstEquipamentos;
    if (!lista->Checked(indice)) {
        FL_PLANILHA_ALTERADA = true;
        return;
    }
    if (!Mensagem::pergunta(MsgForaOperacao, Mensagem::Resposta::Sim, Mensagem::Icone::Informacao)) {
        lista->setChecked(indice, false);
        return;
    }
    FL_PLANILHA_ALTERADA = true;
    const EquipamentoEmpresa equipamento = lista->equipamento(indice);
    GradeEconomica grade(*ui->GridDados);
    int coluna = -1;
    for (int c = 1; c < grade.Cols() - 1; ++c)
        if (const auto e = grade.equipamento(c); e && mesmoPar(*e, equipamento))
            coluna = c;
    if (coluna < 0)
        return;
    protegido([&] {
        CancelaEdicao();
        ui->GridDados->setFocus();
        for (int l = 3; l <= 11; ++l) {
            ui->GridDados->setCelulaAtual(l, coluna);
            ui->GridDados->setTextMatrix(l, coluna, ZeroReceita);
        }
        PlanilhaEconomica::CalculaTotais(grade);
    });
}

bool EntradaDados::ColunaForaOperacao(int coluna) const
{
    const auto equipamento = GradeEconomica(*ui->GridDados).equipamento(coluna);
    if (!equipamento)
        return false;
    const auto* lista = ui->LstEquipamentos;
    for (int i = 0; i < lista->ListCount(); ++i)
        if (lista->Checked(i) && mesmoPar(lista->equipamento(i), *equipamento))
            return true;
    return false;
}

// ---- Cell editor

void EntradaDados::EditaCelula(int codigo)
{
    m_editor->EditaCelula(codigo);
}

void EntradaDados::CancelaEdicao()
{
    m_editor->CancelaEdicao();
}

void EntradaDados::GridDados_DblClick()
{
    if (!IsBuscaTotal())
        EditaCelula(0);
}

void EntradaDados::GridDados_KeyPress(int codigo)
{
    if (!IsBuscaTotal())
        EditaCelula(codigo);
}

void EntradaDados::GridDados_LeaveCell()
{
    if (!IsBuscaTotal())
        m_editor->saiDaCelula();
}

void EntradaDados::GridDados_Scroll()
{
    if (!IsBuscaTotal())
        m_editor->rolou();
}
