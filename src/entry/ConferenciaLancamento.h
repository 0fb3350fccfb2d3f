#pragma once

#include "entry/ColunaEquipamento.h"
#include "entry/EquipamentoEmpresa.h"
#include "entry/FolhaLancamento.h"

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

class CelulasPlanilha;

// What a save checks before it writes: the header complete for the mode and the network, and
// the sheet columns that hold data.
namespace ConferenciaLancamento {

// The header controls a missing choice sends the focus to.
enum class Controle { Rede, Empresa, TxMesAno, LstMesAno, Area, Linha, Servico, Equipamento };

// The header as the screen shows it at the save.
struct Cabecalho {
    bool inclusao = true;
    std::optional<int> rede; // the chosen network's code
    int codRedeDomestica = 0;
    bool empresa = false;
    QString mesDigitado; // the month box's text, inclusion mode
    bool mesEscolhido = false; // a month chosen in the list, browse modes
    bool area = false;
    bool linha = false;
    bool servico = false;
    bool equipamento = false;
};

struct Falta {
    Controle controle;
    QString mensagem;
};

// The first missing choice, in the order the save asks for them; nothing when complete. Every
// network but the domestic one needs area and line.
std::optional<Falta> faltaNoCabecalho(const Cabecalho& cabecalho);

// The typed month with every "_" read as "0"; rewritten as "MM/YYYY" when that names a month,
// otherwise left as it is (the month check then refuses it).
QString reescreveMes(const QString& texto);

// Maps a sheet column to its equipment type; nothing for a column of none.
using EquipamentoDaColuna = std::function<std::optional<EquipamentoEmpresa>(int coluna)>;

// An input row of the column holds a text.
bool ColunaPreenchida(const CelulasPlanilha& celulas, const FolhaLancamento& folha, int coluna);
// The list already holds the equipment type (code and type, case counts).
bool ExisteColuna(const QVector<ColunaEquipamento>& colunas, int codEquipamento, const QString& tipo);

// The first equipment column that holds data but names no equipment type, if any.
std::optional<int> ColunaSemEquipamento(
    const CelulasPlanilha& celulas, const FolhaLancamento& folha, const EquipamentoDaColuna& equipamento);

// The equipment columns that hold data, in column order, once per equipment type (a column of no
// equipment type is not listed); the empty input cells of every column with data get the
// sheet's zero. Columns without data are left alone.
QVector<ColunaEquipamento> ColunasComDados(
    CelulasPlanilha& celulas, const FolhaLancamento& folha, const EquipamentoDaColuna& equipamento);

} // namespace ConferenciaLancamento
