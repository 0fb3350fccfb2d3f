// The sheet of an entry screen: its build with the stored values or sums, the "Total Geral"
// view, the cell editor's events and the printout.
#include "entry/GradePlanilha.h"
#include "entry/ImpressaoPlanilha.h"
#include "entry/ListasCadastro.h"
#include "entry/TelaLancamento.h"
#include "entry/ValoresPlanilha.h"
#include "platform/Impressora.h"
#include "platform/Mensagem.h"
#include "shell/ComboSelecao.h"
#include "shell/GradeFlex.h"
#include "shell/Numeros.h"

#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <stdexcept>

// ---- Build

void TelaLancamento::mostraPlanilha(bool visivel)
{
    // After this call BtMaximizar is the button shown, enabled only while the grid is visible.
    // BtMinimizar stays hidden and disabled until the sheet is maximised.
    ui->GridDados->setVisible(visivel);
    ui->BtMaximizar->show();
    ui->BtMaximizar->setEnabled(visivel);
    ui->BtMinimizar->hide();
    ui->BtMinimizar->setEnabled(false);
}

void TelaLancamento::montaColunas(const QList<EquipamentoEmpresa>& equipamentos,
    const std::optional<FiltroValores>& filtro, void (TelaLancamento::*escreve)(int, const QVector<double>&),
    QVector<ColunaEquipamento>* registro)
{
    GradePlanilha grade(*ui->GridDados);
    // A reader is made only when a filter is given. A build without one opens no connection and
    // leaves every column empty.
    std::optional<ValoresPlanilha> valores;
    if (filtro)
        valores.emplace(*m_perfil.tabelas, *filtro);
    // Every equipment type gets a column, even when nothing is stored for it. The index that
    // adicionaEquipamento returns is recorded and then filled through escreve, which is
    // escreveValores or escreveSomasTotalGeral.
    for (const auto& e : equipamentos) {
        const int c = grade.adicionaEquipamento(e);
        if (registro)
            registro->append({ e.codigo, c, e.tipo });
        if (!valores)
            continue;
        if (const auto v = valores->valores(e.codigo, e.tipo))
            (this->*escreve)(c, *v);
    }
    // The reader and its connection are released before the Total column is added.
    valores.reset();
    grade.adicionaTotal();
}

void TelaLancamento::MontaPlanilha()
{
    // The open edit is dropped so that no editor remains over the grid being rebuilt.
    if (editorAberto())
        CancelaEdicao();
    const auto equipamentos = ListasCadastro::EquipamentosEmpresa(
        ui->LstEmpresa->dadoSelecionado(), ui->LstEquipamento->dadoSelecionado(), tipoEscolhido());
    antesDaPlanilha(equipamentos);
    mostraPlanilha(true);
    montaRotulos();
    // ColunasPlanilha is cleared and refilled in column order by montaColunas, so after every
    // build it matches the grid.
    ColunasPlanilha.clear();
    // In modes 0 and 5, and whenever a list the mode needs has no choice, no filter is passed and
    // the columns stay empty.
    montaColunas(equipamentos, CondicaoCarga() ? std::optional(FiltroCarga()) : std::nullopt,
        &TelaLancamento::escreveValores, &ColunasPlanilha);
    concluiPlanilha();
    ui->GridDados->setCelulaAtual(m_perfil.linhaInicial, 1);
    // The heads scroll with the sheet here, so the first row comes first below them from the top.
    ui->GridDados->scrollToTop();
    ui->cmdImprimir->setEnabled(true);
    depoisDaPlanilha();
}

bool TelaLancamento::CondicaoCarga() const
{
    // Example: in mode 2 with month, area and service chosen but no line, nothing loads.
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

FiltroValores TelaLancamento::FiltroCarga() const
{
    FiltroValores f;
    // Sums are requested in modes 3 to 5. A list with no choice leaves its code unset, so the
    // query covers every value of it.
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

// ---- "Total Geral"

void TelaLancamento::MontaPlanilhaTotalGeral()
{
    if (editorAberto())
        CancelaEdicao();
    ui->GridDados->Clear();
    mostraPlanilha(true);
    montaRotulosTotalGeral();

    const int codEmpresa = ui->LstEmpresa->dadoSelecionado();
    // With the company or the month missing, the columns stay empty and concluiTotalGeral receives
    // an empty month.
    const bool escolhidos = ui->LstEmpresa->temSelecao() && ui->LstMesAno->temSelecao();
    const QString mesAno = escolhidos ? FormataMesAno(ui->LstMesAno->dadoSelecionado()) : QString();
    // Every entry of the company's month: both networks, every area, line and service.
    std::optional<FiltroValores> somas;
    if (escolhidos)
        somas = FiltroValores { true, codEmpresa, mesAno, {}, {}, {}, {} };
    // Every equipment type of the company is included with no record kept, so this view never
    // changes ColunasPlanilha.
    montaColunas(ListasCadastro::EquipamentosEmpresa(codEmpresa), somas, &TelaLancamento::escreveSomasTotalGeral);
    concluiTotalGeral(codEmpresa, mesAno);
    ui->GridDados->setCelulaAtual(1, 1);
    ui->GridDados->scrollToTop();
    ui->cmdImprimir->setEnabled(true);
}

void TelaLancamento::concluiTotalGeral(int codEmpresa, const QString& mesAno)
{
    Q_UNUSED(codEmpresa)
    Q_UNUSED(mesAno)
    CalculaTotais();
}

// ---- Cell editor

void TelaLancamento::EditaCelula(int codigo)
{
    m_editor->EditaCelula(codigo);
}

void TelaLancamento::CancelaEdicao()
{
    m_editor->CancelaEdicao();
}

bool TelaLancamento::editorAberto() const
{
    return m_editor->aberto();
}

void TelaLancamento::GridDados_DblClick()
{
    // A double-click passes code 0, while a key press passes its own code.
    if (!IsBuscaTotal())
        EditaCelula(0);
}

void TelaLancamento::GridDados_KeyPress(int codigo)
{
    if (!IsBuscaTotal())
        EditaCelula(codigo);
}

void TelaLancamento::GridDados_LeaveCell()
{
    if (!IsBuscaTotal())
        m_editor->saiDaCelula();
}

void TelaLancamento::GridDados_Scroll()
{
    if (!IsBuscaTotal())
        m_editor->rolou();
}

// ---- Printout

void TelaLancamento::ImprimePlanilha(const QSet<int>& omitidas)
{
    auto impressora = Impressora::escolhe(this);
    // A printer dialog with no printer chosen ends here.
    if (!impressora) {
        Mensagem::critico(QStringLiteral("Impressão cancelada."));
        return;
    }
    CabecalhoImpressao cabecalho { ui->LstEmpresa->Text(), ui->LstMesAno->Text(), ui->LstRede->Text(),
        ui->LstArea->Text(), ui->LstLinha->Text(), ui->LstServico->Text(), ui->LstEquipamento->Text() };
    // In inclusion the month is the one typed.
    if (FL_INCLUSAO_FORM && cabecalho.mesAno.isEmpty() && MesAnoValido(ui->TxMesAno->displayText()))
        cabecalho.mesAno = ui->TxMesAno->displayText();
    try {
        GradePlanilha grade(*ui->GridDados);
        const int paginas = ImpressaoPlanilha(m_perfil.titulo, omitidas).imprime(*impressora, grade, cabecalho);
        Mensagem::informacao(
            QStringLiteral("Impressão finalizada com sucesso.\r\nTotal de %1 página(s).").arg(paginas));
    } catch (const std::exception& erro) {
        const QString descricao = QString::fromUtf8(erro.what());
        // An exception with an empty what() falls back to the generic message.
        Mensagem::critico(descricao.isEmpty() ? QStringLiteral("Não foi possível imprimir.") : descricao);
    }
}
