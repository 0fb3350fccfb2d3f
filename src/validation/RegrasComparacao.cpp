/*
 * Registers eleven rules that compare two statistical columns of the same row, all evaluated by
 * avalia from the static Membros table. Each entry sets the direction of failure and the heading
 * that starts the failure text. The rules capture references to table entries, which stay valid
 * for the program's lifetime.
 */
#include "validation/RegrasComparacao.h"

#include "validation/ParContas.h"
#include "validation/RegistroRegras.h"
#include "validation/TextoFalha.h"

#include <vector>

namespace RegrasComparacao {

namespace {

// The failure the heading announces: the first account below, or above, the second.
enum class Falha { Inferior, Superior };

struct Membro {
    int codigo;
    ParContas par;
    Falha falha;
    QString cabecalho;
};

const std::vector<Membro>& Membros()
{
    // The table is built once, on the first call, and its ParContas constructors throw there for
    // an unknown column.
    static const std::vector<Membro> membros = [] {
        const QString inferiorA = QStringLiteral("A 1ª Conta abaixo possui valor inferior a 2ª Conta: ");
        const QString superiorA = QStringLiteral("A 1ª Conta abaixo possui valor superior a 2ª Conta: ");
        // The headings differ only in "a" against "à". Rules 60 and 63 use the "à" wording; every
        // other rule uses "a".
        const QString superiorCrase = QStringLiteral("A 1ª Conta abaixo possui valor superior à 2ª Conta: ");
        const QString inferiorCrase = QStringLiteral("A 1ª Conta abaixo possui valor inferior à 2ª Conta: ");
        const auto inferior = Falha::Inferior;
        const auto superior = Falha::Superior;
        // Rule 47 sets a count of passengers against seat-km, as users have always had it.
        return std::vector<Membro> {
            { 46, { "assKmOferecido", "paxKmTransportadosTotal" }, inferior, inferiorA },
            { 47, { "assKmOferecido", "nPaxEmbTotal" }, inferior, inferiorA },
            { 49, { "paxKmTransportadosPagos", "paxKmTransportadosTotal" }, superior, superiorA },
            { 50, { "paxKmTransportadosPagos", "assKmOferecido" }, superior, superiorA },
            { 54, { "tonKmOferecida", "tonKmUtilizadaTotal" }, inferior, inferiorA },
            { 55, { "tonKmOferecida", "tonKmUtilizadaPaga" }, inferior, inferiorA },
            { 56, { "tonKmUtilizadaTotal", "tonKmUtilizadaPaga" }, inferior, inferiorA },
            { 58, { "tonKmCargaTotal", "tonKmOferecida" }, superior, superiorA },
            { 59, { "tonKmCargaTotal", "tonKmUtilizadaTotal" }, superior, superiorA },
            { 60, { "tonKmCargaTotal", "tonKmUtilizadaPaga" }, superior, superiorCrase },
            { 63, { "tonKmBagagemTotal", "tonKmExcessBagagem" }, inferior, inferiorCrase },
        };
    }();
    return membros;
}

ResultadoRegra avalia(const Membro& m, const ContextoRegra& c)
{
    ResultadoRegra r = c.resultadoDaLinha();
    const double primeira = m.par.valorPrimeira(c.linha);
    const double segunda = m.par.valorSegunda(c.linha);
    // Both comparisons are strict, so equal values pass. For rule 46, 900 seat-km offered against
    // 1000 passenger-km transported fails as inferior.
    r.erro = m.falha == Falha::Inferior ? primeira < segunda : primeira > segunda;
    if (r.erro)
        r.mensagem = TextoFalha(m.cabecalho, DadosEstatisticos(), { m.par.nomes });
    return r;
}

} // namespace

void registra(RegistroRegras& registro)
{
    // Registration follows the table's order, and registra throws if any code is already filled.
    for (const Membro& membro : Membros())
        registro.registra(membro.codigo, [&membro](const ContextoRegra& c) { return avalia(membro, c); });
}

} // namespace RegrasComparacao
