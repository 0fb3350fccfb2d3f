#pragma once

#include "MesTeste.h"
#include "database/Recordset.h"
#include "shell/Global.h"
#include "validation/ChaveLinha.h"
#include "validation/DadosMes.h"
#include "validation/FiltroAreaLinha.h"
#include "validation/RegrasPadrao.h"

#include <SQLiteCpp/Database.h>

// Company 5 in 03/2007 with the equipment 7 "B738" ("PAX") and 9 "DC3" ("Carga"), and one
// domestic entry of each kind on service 2 with a B738 "PAX" row whose every account and item
// is 100.
class TesteRegras : public TesteValidacao {
protected:
    static constexpr int Empresa = 5;
    static inline const QString Marco = QStringLiteral("03/2007");
    static inline const QString Pax = QStringLiteral("PAX");
    static inline const QString Carga = QStringLiteral("Carga");
    static constexpr int B738 = 7;
    static constexpr int DC3 = 9;

    void SetUp() override
    {
        TesteValidacao::SetUp();
        amb.executa(
            QStringLiteral("INSERT INTO Empresa (codigo, nomeEmpresa) VALUES (?, 'Aerolinhas Sul')"), { Empresa });
        equipamento(B738, QStringLiteral("B738"), Pax);
        equipamento(DC3, QStringLiteral("DC3"), Carga);
        inserePar(amb, { .codigo = 1, .empresa = Empresa, .servico = 2 }, {});
        detalhe(TipoLancamento::Economico, 1, B738, Pax);
        detalhe(TipoLancamento::Estatistico, 1, B738, Pax);
    }

    void equipamento(int codigo, const QString& icao, const QString& tipo)
    {
        amb.executa(QStringLiteral("INSERT INTO Equipamento (codigo, icao) VALUES (?, ?)"), { codigo, icao });
        amb.executa(
            QStringLiteral("INSERT INTO EmpresaEquipamentoTipo (CodEmpresa, CodEquipamento, Tipo) VALUES (?, ?, ?)"),
            { Empresa, codigo, tipo });
    }

    // A detail row of the header whose every account (item) holds the value.
    void detalhe(TipoLancamento tipo, int cabecalho, int ical, const QVariant& tipoEquip, double valor = 100)
    {
        const bool economico = tipo == TipoLancamento::Economico;
        const QString tabela
            = economico ? QStringLiteral("dadoEconomicoDetalhe") : QStringLiteral("dadosEstatisticoDetalhe");
        const QStringList chaves { economico ? QStringLiteral("codDadoEconomicoFK")
                                             : QStringLiteral("codDadoEstatistico"),
            QStringLiteral("codIcal"), QStringLiteral("tipo") };
        Valores valores;
        auto banco = amb.conexao();
        Recordset r;
        for (r.abre(*banco, QStringLiteral("SELECT name FROM pragma_table_info(?)"), { tabela }); !r.eof();
             r.moveNext())
            if (!chaves.contains(r.texto(QStringLiteral("name")), Qt::CaseInsensitive))
                valores << qMakePair(r.texto(QStringLiteral("name")), QVariant(valor));
        insereDetalhe(amb, tipo, cabecalho, ical, tipoEquip, valores);
    }

    // Sets a column of the kind's detail rows of the equipment.
    void poe(TipoLancamento tipo, const QString& coluna, const QVariant& valor, int ical = B738)
    {
        const bool economico = tipo == TipoLancamento::Economico;
        amb.executa(
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE codIcal = ?")
                .arg(economico ? QStringLiteral("dadoEconomicoDetalhe") : QStringLiteral("dadosEstatisticoDetalhe"),
                    coluna),
            { valor, ical });
    }
    void conta(const QString& coluna, const QVariant& valor, int ical = B738)
    {
        poe(TipoLancamento::Economico, coluna, valor, ical);
    }
    void item(const QString& coluna, const QVariant& valor, int ical = B738)
    {
        poe(TipoLancamento::Estatistico, coluna, valor, ical);
    }

    // The equipment types out of operation of an economic entry's ini section.
    void foraDeOperacao(const QString& secao, const QString& lista)
    {
        ASSERT_TRUE(GravaIni(secao, QStringLiteral("EQUIPAMENTOS"), lista, amb.arquivoIni()));
    }

    // The rule on the first row of the kind that the chooser takes, as the run calls it.
    ResultadoRegra aplica(
        const Regra& regra, TipoLancamento tipo, const std::function<bool(const ChaveLinha&)>& escolhe)
    {
        auto banco = amb.conexao();
        const DadosMes dados(*banco, Empresa, Marco);
        Sondas sondas(*banco, dados, Empresa, Marco);
        for (const LinhaDados& linha : dados.linhas(tipo)) {
            const ChaveLinha chave = ChaveLinha::le(linha);
            if (!escolhe(chave))
                continue;
            const FiltroAreaLinha filtro = FiltroAreaLinha::daChave(chave);
            return regra(ContextoRegra { linha, chave, filtro, sondas });
        }
        ADD_FAILURE() << "nenhuma linha escolhida";
        return {};
    }
    ResultadoRegra aplica(const Regra& regra, TipoLancamento tipo, int ical = B738, int servico = 2)
    {
        return aplica(regra, tipo, [=](const ChaveLinha& c) { return c.codICAL == ical && c.codServico == servico; });
    }

    // The program's rule of the code, on the row of its kind.
    ResultadoRegra aplica(int codigo, int ical = B738, int servico = 2)
    {
        const TipoLancamento tipo = codigo <= 22 ? TipoLancamento::Economico : TipoLancamento::Estatistico;
        for (const auto& entrada : RegrasPadrao().regras(tipo))
            if (entrada.codigo == codigo)
                return aplica(entrada.regra, tipo, ical, servico);
        ADD_FAILURE() << "regra " << codigo << " não registrada";
        return {};
    }

    // What a rule that applies carries besides its verdict: the row's codes and type.
    static ResultadoRegra daLinha(
        int ical, const QString& tipo, int servico = 2, int rede = 1, int area = 0, int linha = 0)
    {
        return {
            .codRede = rede, .codArea = area, .codLinha = linha, .codServico = servico, .codICAL = ical, .tipo = tipo
        };
    }
    static ResultadoRegra falha(ResultadoRegra r, const QString& mensagem)
    {
        r.erro = true;
        r.mensagem = mensagem;
        return r;
    }
};

// The failure text of missing economic accounts, for the longer lists.
inline QString faltamContas(const QStringList& contas)
{
    return QStringLiteral("As Contas abaixo possuem valor inferior ou igual a Zero: \r\n\tDados Econômicos\r\n\t\t")
        + contas.join(QStringLiteral("\r\n\t\t")) + QStringLiteral("\r\n\t");
}
