#include "statistical/Estatisticos.h"

#include "economic/ListasEconomicas.h"
#include "entry/GradePlanilha.h"
#include "platform/Mensagem.h"
#include "shell/ComboSelecao.h"
#include "shell/Global.h"
#include "shell/GradeFlex.h"
#include "statistical/Localizar_estatistico.h"
#include "statistical/PlanilhaEstatistica.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int px(int twips)
{
    return twips / 15;
}

} // namespace

// The sheet starts at row 1; leaving the company list does not run its handler again, a network
// choice does not refill the services, and a save of a stored domestic entry refused for its
// service or equipment leaves the focus where it is.
Estatisticos::Estatisticos(QWidget* pai)
    : TelaLancamento({ QStringLiteral("Dados Estatísticos"), QStringLiteral("Estatísticos"), 10011,
                         &PlanilhaEstatistica::Tabelas(), &PlanilhaEstatistica::Folha(), QSize(10680, 7770), 3840,
                         QRect(120, 5400, 10455, 2295), 1, false, false, false },
        pai)
{
    setObjectName(QStringLiteral("Estatisticos"));
    // Without the list of equipment out of operation the search title sits lower in the header.
    ui->LblTitulo->setGeometry(px(2760), px(3600), px(4260), ui->FraCabecalho->height() - px(3600) - 1);
    // Every row is printed: the sheet has no hidden row.
    connect(ui->cmdImprimir, &QPushButton::clicked, this, [this] { ImprimePlanilha({}); });
    Form_Load();
}

Estatisticos::~Estatisticos() = default;

void Estatisticos::montaRotulos()
{
    GradePlanilha(*ui->GridDados).preparaRotulos(PlanilhaEstatistica::Linhas);
    auto& g = *ui->GridDados;
    for (int l = 1; l < PlanilhaEstatistica::Linhas; ++l) {
        g.setTextMatrix(l, 0, PlanilhaEstatistica::rotulo(l));
        g.setCellFontBold(l, 0, true);
        g.setCellBackColor(l, 0, Qt::white);
        g.setCellAlignment(l, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void Estatisticos::escreveValores(int coluna, const QVector<double>& valores)
{
    GradePlanilha grade(*ui->GridDados);
    for (int k = 0; k < valores.size(); ++k)
        grade.escreveValor(k + 1, coluna, PlanilhaEstatistica::Formata(valores.at(k), k + 1));
}

void Estatisticos::CalculaTotais()
{
    GradePlanilha grade(*ui->GridDados);
    PlanilhaEstatistica::CalculaTotais(grade);
}

bool Estatisticos::celulaEditavel(int linha, int coluna) const
{
    return PlanilhaEstatistica::celulaEditavel(linha, coluna, ui->GridDados->Cols());
}

bool Estatisticos::textoAceito(const QString& texto, int linha, EditorCelula::Momento momento) const
{
    return PlanilhaEstatistica::textoAceito(texto, linha, momento);
}

QString Estatisticos::formataCelula(const QString& texto, int linha) const
{
    return PlanilhaEstatistica::Formata(texto, linha);
}

QString Estatisticos::mensagemRecusa(int linha) const
{
    return PlanilhaEstatistica::MensagemRecusa(linha);
}

bool Estatisticos::ValidaEconomico()
{
    const ChaveLancamento chave = ChaveCabecalho(mesLancamento());
    const bool umTipo = ui->LstEquipamento->ListIndex() > 0;
    {
        const CursorOcupado ocupado;
        if (ListasEconomicas::Lancamentos().LancamentoComDetalhes(
                chave, umTipo ? ui->LstEquipamento->dadoSelecionado() : 0, tipoEscolhido()))
            return true;
    }
    // The question has no title of its own; its lines are joined by a carriage return alone.
    const QString texto = QStringLiteral("Não existe cadastrado no Econômico um lançamento referente ao Período: '")
        + chave.mesAno + QStringLiteral("'\rRede: ") + ui->LstRede->Text() + QStringLiteral("\rServiço: ")
        + ui->LstServico->Text() + QStringLiteral("\rEquipamento e Tipo:") + ui->LstEquipamento->Text()
        + QStringLiteral("\rDeseja salvar este lançamento mesmo assim?");
    return Mensagem::mostra({ texto, Mensagem::Icone::Critico, Mensagem::Botoes::SimNao, QString() })
        == Mensagem::Resposta::Sim;
}

void Estatisticos::MostraLocalizar()
{
    Localizar_estatistico dialogo(*this);
    dialogo.exec();
}
