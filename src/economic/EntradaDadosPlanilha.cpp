// The list of equipment out of operation of "Dados Econômicos": filled with the sheet's
// equipment types, its stored marks restored with the sheet, a tick zeroing and locking the
// revenue rows of that column, and the marks written to the ini file.
#include "economic/EntradaDados.h"
#include "economic/EquipamentosForaOperacao.h"
#include "economic/GradeEconomica.h"
#include "economic/ListaEquipamentos.h"
#include "platform/Mensagem.h"
#include "shell/ComboSelecao.h"
#include "shell/GradeFlex.h"

#include <QLineEdit>

namespace {
const QString MsgForaOperacao
    = QStringLiteral("Ao Selecionar este equipamento, todos os dados de receitas serão perdidos. Deseja continuar?");
const QString ZeroReceita = QStringLiteral("0,00");
} // namespace

// Empties the list through its own Clear, so no ItemCheck reaches LstEquipamentos_ItemCheck.
void EntradaDados::esvaziaExtras()
{
    LstEquipamentos->Clear();
}

void EntradaDados::antesDaPlanilha(const QList<EquipamentoEmpresa>& equipamentos)
{
    // True when the equipment filter has a positive code selected, so the list shows only some of
    // the entry's types; GravaEquipamentosForaOperacao then keeps the stored marks of the types
    // not shown.
    m_umTipo = ui->LstEquipamento->dadoSelecionado() > 0;
    LstEquipamentos->Clear();
    for (const auto& e : equipamentos)
        LstEquipamentos->AddItem(e);
    // The totals views are read-only: no equipment can be taken out of operation there.
    LstEquipamentos->setEnabled(!IsBuscaTotal());
}

// Must run after antesDaPlanilha has filled the list, since restoring matches stored names against
// its items; in inclusion mode it then puts the cursor on row 3, column 1 and opens the editor
// there.
void EntradaDados::depoisDaPlanilha()
{
    RestauraEquipamentosForaOperacao();
    if (FL_INCLUSAO_FORM) {
        ui->GridDados->setCelulaAtual(3, 1);
        EditaCelula(0);
    }
}

// When the month list has no text, the typed month is used; area and line go into the key only
// when selected, and Secao appends them only on the international network.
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
    // The totals views have no marks to restore; their list is disabled.
    if (IsBuscaTotal())
        return;
    auto* lista = LstEquipamentos;
    // Each stored name ticks every item with the same name through setChecked, which emits no
    // ItemCheck; names with no item are ignored.
    const QStringList nomes = EquipamentosForaOperacao::RetornaEquipamentosForaOperacao(SecaoLancamento());
    for (const auto& nome : nomes)
        for (int i = 0; i < lista->ListCount(); ++i)
            if (EquipamentosForaOperacao::Nome(lista->equipamento(i)) == nome)
                lista->setChecked(i, true);
}

// With stored "A X;B Y", a one-type list showing only "A X" unticked stores "B Y": Mescla keeps
// the stored names the list did not show and then adds the ticked ones.
bool EntradaDados::GravaEquipamentosForaOperacao(const QString& secao)
{
    auto* lista = LstEquipamentos;
    QStringList mostrados;
    QStringList marcados;
    for (int i = 0; i < lista->ListCount(); ++i) {
        const QString nome = EquipamentosForaOperacao::Nome(lista->equipamento(i));
        mostrados << nome;
        if (lista->Checked(i))
            marcados << nome;
    }
    QStringList nomes = marcados;
    // With no type filter the list showed every type, so its ticked names alone replace what was
    // stored.
    if (m_umTipo)
        nomes = EquipamentosForaOperacao::Mescla(
            EquipamentosForaOperacao::RetornaEquipamentosForaOperacao(secao), mostrados, marcados);
    return EquipamentosForaOperacao::GravaEquipamentosForaOperacao(secao, nomes);
}

void EntradaDados::LstEquipamentos_ItemCheck(int indice)
{
    auto* lista = LstEquipamentos;
    // Unticking only marks the sheet changed; the zeroed revenue cells stay as they are.
    if (!lista->Checked(indice)) {
        FL_PLANILHA_ALTERADA = true;
        return;
    }
    if (!Mensagem::pergunta(MsgForaOperacao, Mensagem::Resposta::Sim, Mensagem::Icone::Informacao)) {
        // setChecked emits no ItemCheck, so undoing the tick does not re-enter this handler.
        lista->setChecked(indice, false);
        return;
    }
    FL_PLANILHA_ALTERADA = true;
    const EquipamentoEmpresa equipamento = lista->equipamento(indice);
    GradeEconomica grade(*ui->GridDados);
    int coluna = -1;
    // Data columns run from 1 to Cols()-2, the last column being the total; when several columns
    // hold the pair, the last one wins.
    for (int c = 1; c < grade.Cols() - 1; ++c)
        if (const auto e = grade.equipamento(c); e && mesmoPar(*e, equipamento))
            coluna = c;
    // A type with no column keeps its tick, but nothing is zeroed.
    if (coluna < 0)
        return;
    protegido([&] {
        // Any open edit is cancelled before the cells are rewritten.
        CancelaEdicao();
        ui->GridDados->setFocus();
        // Rows 3 through 11, nine in all, get "0,00", and then the totals are recomputed from the
        // grid.
        for (int l = 3; l <= 11; ++l) {
            ui->GridDados->setCelulaAtual(l, coluna);
            ui->GridDados->setTextMatrix(l, coluna, ZeroReceita);
        }
        PlanilhaEconomica::CalculaTotais(grade);
    });
}

// Columns without an equipment, such as the label column, give false; otherwise true when a ticked
// item holds the column's pair.
bool EntradaDados::ColunaForaOperacao(int coluna) const
{
    const auto equipamento = GradeEconomica(*ui->GridDados).equipamento(coluna);
    if (!equipamento)
        return false;
    const auto* lista = LstEquipamentos;
    for (int i = 0; i < lista->ListCount(); ++i)
        if (lista->Checked(i) && mesmoPar(lista->equipamento(i), *equipamento))
            return true;
    return false;
}
