#include "economic/EquipamentosForaOperacao.h"

#include "entry/EquipamentoEmpresa.h"
#include "shell/Global.h"
#include "shell/Sistema.h"

namespace EquipamentosForaOperacao {

namespace {
const QString Chave = QStringLiteral("EQUIPAMENTOS");
const QChar Separador = u';';
} // namespace

QString Nome(const EquipamentoEmpresa& equipamento)
{
    return equipamento.icao + u' ' + equipamento.tipo;
}

QString Secao(const ChaveLancamento& chave)
{
    QString secao = QString::number(chave.codEmpresa) + chave.mesAno + QString::number(chave.codRede);
    // Decided by the network, not by the state of the screen's lists.
    if (chave.codRede == Sistema::CodRedeInternacional()) {
        if (chave.codArea)
            secao += QString::number(*chave.codArea);
        if (chave.codLinha)
            secao += QString::number(*chave.codLinha);
    }
    return secao + QString::number(chave.codServico);
}

QStringList RetornaEquipamentosForaOperacao(const QString& secao)
{
    const QString valor = LeIni(secao, Chave, ArquivoIniPrograma());
    if (valor.isEmpty())
        return {};
    return valor.split(Separador);
}

bool GravaEquipamentosForaOperacao(const QString& secao, const QStringList& nomes)
{
    std::optional<QString> valor;
    if (!nomes.isEmpty())
        valor = nomes.join(Separador);
    // A list that would not read back as these names (a name holding ";", blanks at the ends of
    // the value, which reading drops, an empty value) is not written; one written is read back
    // to be sure.
    if (valor && (valor->isEmpty() || valor->trimmed() != *valor || valor->split(Separador) != nomes))
        return false;
    return GravaIni(secao, Chave, valor, ArquivoIniPrograma()) && RetornaEquipamentosForaOperacao(secao) == nomes;
}

QStringList Mescla(const QStringList& armazenados, const QStringList& mostrados, const QStringList& marcados)
{
    QStringList nomes;
    for (const auto& n : armazenados)
        if (!n.isEmpty() && !mostrados.contains(n) && !nomes.contains(n))
            nomes << n;
    return nomes << marcados;
}

} // namespace EquipamentosForaOperacao
