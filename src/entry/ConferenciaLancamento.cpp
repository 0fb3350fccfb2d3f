/*
 * Checks an entry before saving: faltaNoCabecalho returns the first header choice still missing,
 * with the control to focus and its message, and the column helpers find which equipment columns
 * hold input data. ColunasComDados also completes those columns, writing the sheet's zero into
 * their empty input cells.
 */
#include "entry/ConferenciaLancamento.h"

#include "entry/CelulasPlanilha.h"
#include "shell/Numeros.h"

namespace ConferenciaLancamento {

std::optional<Falta> faltaNoCabecalho(const Cabecalho& c)
{
    if (!c.rede)
        return Falta { Controle::Rede, QStringLiteral("Selecione a Rede.") };
    if (!c.empresa)
        return Falta { Controle::Empresa, QStringLiteral("Selecione a Empresa.") };
    // Inclusion checks the typed month, other modes a chosen one; area and line are asked only
    // after the month.
    if (c.inclusao) {
        if (!MesAnoValido(c.mesDigitado))
            return Falta { Controle::TxMesAno, QStringLiteral("Preencha o Mês/Ano corretamente.") };
    } else if (!c.mesEscolhido) {
        return Falta { Controle::LstMesAno, QStringLiteral("Selecione o Mês/Ano.") };
    }
    if (*c.rede != c.codRedeDomestica) {
        if (!c.area)
            return Falta { Controle::Area, QStringLiteral("Selecione a Área.") };
        if (!c.linha)
            return Falta { Controle::Linha, QStringLiteral("Selecione a Linha.") };
    }
    if (!c.servico)
        return Falta { Controle::Servico, QStringLiteral("Selecione o Serviço.") };
    if (!c.equipamento)
        return Falta { Controle::Equipamento, QStringLiteral("Selecione o Equipamento.") };
    return std::nullopt;
}

QString reescreveMes(const QString& texto)
{
    QString mes = texto;
    // "_5/2024" becomes "05/2024" when MesAnoValido accepts it; otherwise the typed text comes
    // back unchanged.
    mes.replace(u'_', u'0');
    return MesAnoValido(mes) ? mes : texto;
}

bool ColunaPreenchida(const CelulasPlanilha& celulas, const FolhaLancamento& folha, int coluna)
{
    // Only input rows count; computed rows and rows past the grid's end are ignored.
    for (int l : folha.entradas)
        if (l < celulas.Rows() && !celulas.TextMatrix(l, coluna).isEmpty())
            return true;
    return false;
}

bool ExisteColuna(const QVector<ColunaEquipamento>& colunas, int codEquipamento, const QString& tipo)
{
    for (const auto& c : colunas)
        if (c.tipo == tipo && c.codEquipamento == codEquipamento)
            return true;
    return false;
}

std::optional<int> ColunaSemEquipamento(
    const CelulasPlanilha& celulas, const FolhaLancamento& folha, const EquipamentoDaColuna& equipamento)
{
    for (int c = 1; c < celulas.Cols() - 1; ++c)
        if (ColunaPreenchida(celulas, folha, c) && !equipamento(c))
            return c;
    return std::nullopt;
}

QVector<ColunaEquipamento> ColunasComDados(
    CelulasPlanilha& celulas, const FolhaLancamento& folha, const EquipamentoDaColuna& equipamento)
{
    QVector<ColunaEquipamento> colunas;
    for (int c = 1; c < celulas.Cols() - 1; ++c) {
        if (!ColunaPreenchida(celulas, folha, c))
            continue;
        const auto e = equipamento(c);
        // A later column of the same code and type is not listed again, yet it is still
        // zero-filled below, as is a filled column of no equipment.
        if (e && !ExisteColuna(colunas, e->codigo, e->tipo))
            colunas.append({ e->codigo, c, e->tipo });
        for (int l : folha.entradas)
            if (l < celulas.Rows() && celulas.TextMatrix(l, c).isEmpty())
                celulas.setTextMatrix(l, c, folha.zero);
    }
    return colunas;
}

} // namespace ConferenciaLancamento
