#pragma once

#include "shell/Sistema.h"
#include "support/TesteComRedes.h"
#include "validation/TipoLancamento.h"

#include <QPair>
#include <optional>

// Entries of a company-month for the validation tests, written straight into the database.
// Networks: 1 domestic, 2 international (as shipped).

using Valores = QList<QPair<QString, QVariant>>;

struct Cabecalho {
    int codigo;
    int empresa = 1;
    QString mes = QStringLiteral("03/2007");
    int rede = 1;
    QVariant area = {};
    QVariant linha = {};
    int servico = 1;
};

inline void insereCabecalho(AmbienteTeste& amb, TipoLancamento tipo, const Cabecalho& c)
{
    const QString sql = tipo == TipoLancamento::Economico
        ? QStringLiteral("INSERT INTO dadoEconomico_Cabecalho (codDadosEconomico, codEmpresa, mesAnoReferencia, "
                         "codRede, codArea, codLinha, codServico) VALUES (?, ?, ?, ?, ?, ?, ?)")
        : QStringLiteral("INSERT INTO dadoEstatisticoCabecalho (codDadoEstatistico, codEmpresa, mesAnoReferencia, "
                         "codRede, codArea, codLinha, codServico) VALUES (?, ?, ?, ?, ?, ?, ?)");
    amb.executa(sql, { c.codigo, c.empresa, c.mes, c.rede, c.area, c.linha, c.servico });
}

// A detail row of the header: the equipment, its type and the given values (others Null).
inline void insereDetalhe(AmbienteTeste& amb, TipoLancamento tipo, int cabecalho, QVariant codIcal, QVariant tipoEquip,
    const Valores& valores = {})
{
    const bool economico = tipo == TipoLancamento::Economico;
    QStringList colunas { economico ? QStringLiteral("codDadoEconomicoFK") : QStringLiteral("codDadoEstatistico"),
        QStringLiteral("codIcal"), economico ? QStringLiteral("tipo") : QStringLiteral("Tipo") };
    QVariantList parametros { cabecalho, codIcal, tipoEquip };
    QStringList marcas { QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?") };
    for (const auto& [coluna, valor] : valores) {
        colunas << coluna;
        parametros << valor;
        marcas << QStringLiteral("?");
    }
    amb.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(economico ? QStringLiteral("dadoEconomicoDetalhe") : QStringLiteral("dadosEstatisticoDetalhe"),
                        colunas.join(u','), marcas.join(u',')),
        parametros);
}

// An entry (header and detail rows of the given equipment types) of each kind with the same key.
inline void inserePar(AmbienteTeste& amb, const Cabecalho& c, const QList<QPair<int, QString>>& equipamentos)
{
    for (auto tipo : { TipoLancamento::Economico, TipoLancamento::Estatistico }) {
        insereCabecalho(amb, tipo, c);
        for (const auto& [ical, t] : equipamentos)
            insereDetalhe(amb, tipo, c.codigo, ical, t);
    }
}

// The current layout, the two networks known to the program, and an empty validated state.
class TesteValidacao : public TesteComRedes { };

#include "validation/RegistroRegras.h"

// A registry with every slot filled by the same test rule, which is told its code.
inline RegistroRegras registroDeTeste(const std::function<ResultadoRegra(int, const ContextoRegra&)>& regra)
{
    RegistroRegras registro;
    for (auto tipo : { TipoLancamento::Economico, TipoLancamento::Estatistico })
        for (int codigo : RegistroRegras::Codigos(tipo))
            registro.registra(codigo, [codigo, regra](const ContextoRegra& c) { return regra(codigo, c); });
    return registro;
}
