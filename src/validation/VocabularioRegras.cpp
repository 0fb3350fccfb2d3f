/*
 * Holds the title and failure message of each rule code in a table built on the first lookup from
 * a list of code and text pairs, where the array index is the code. Both public functions go
 * through one range check and then read that table. So a code between 0 and 72 that the list never
 * names gives two empty strings rather than an error. Both functions return QString by value, so a
 * caller never keeps a reference into the table.
 */
#include "validation/VocabularioRegras.h"

#include <array>
#include <stdexcept>

namespace VocabularioRegras {

namespace {

// One table slot: a rule's title and its failure message. A slot whose code the list skips keeps
// two default-constructed, empty QStrings.
struct Textos {
    QString titulo;
    QString mensagem;
};

// Returns the shared table, indexed directly by rule code, so it has CodigoMaximo + 1 slots and
// code 72 lands in the last one. The function-local static is initialised on the first call, and
// the language runs that initialisation only once even if several threads call together. Every
// later call returns the same array.
const std::array<Textos, CodigoMaximo + 1>& tabela()
{
    // The lambda is invoked at once, which lets the static stay const while a loop fills it.
    static const auto t = [] {
        // A local array of an unnamed struct keeps each code beside its texts, so gaps such as 0
        // to 14 or 23 and 24 need no placeholder entries.
        const struct {
            int codigo;
            QString titulo;
            QString mensagem;
        } regras[] = {
            { 15, QStringLiteral("Passagens"), QStringLiteral("Falha na regra de validação de Passagens.") },
            { 16, QStringLiteral("Excesso de Bagagem"),
                QStringLiteral("Falha na regra de validação de Excesso de Bagagem.") },
            { 17, QStringLiteral("Carga"), QStringLiteral("Falha na regra de validação de Carga.") },
            { 18, QStringLiteral("Mala Postal"), QStringLiteral("Falha na regra de validação de Mala Postal.") },
            { 19, QStringLiteral("Fretamento PAX"), QStringLiteral("Falha na regra de validação de Fretamento Pax.") },
            { 20, QStringLiteral("Fretamento Carga"),
                QStringLiteral("Falha na regra de validação de Fretamento Carga.") },
            { 21, QStringLiteral("Rede Postal Noturna"),
                QStringLiteral("Falha na regra de validação de Rede Postal Noturna.") },
            { 22, QStringLiteral("Suplementação Tarifária"),
                QStringLiteral("Falha na regra de validação de Suplementação Tarifária.") },
            { 25, QStringLiteral("Horas Voadas"),
                QStringLiteral("Falha na regra de validação de Horas Voadas - econômico.") },
            { 26, QStringLiteral("Vôos Realizados"),
                QStringLiteral("Falha na regra de validação de Vôos Realizados - econômico.") },
            { 27, QStringLiteral("NUM  de Pousos"),
                QStringLiteral("Falha na regra de validação de NUM  de Pousos - econômico.") },
            { 28, QStringLiteral("Consumo de Combustível"),
                QStringLiteral("Falha na regra de validação de Consumo de Combustível - econômico.") },
            { 29, QStringLiteral("Ass-Km Oferecidos"),
                QStringLiteral("Falha na regra de validação de Ass-Km Oferecidos - econômico.") },
            { 30, QStringLiteral("Pax-Km Transportados Total"),
                QStringLiteral("Falha na regra de validação de Pax-Km Transportados Total - econômico.") },
            { 31, QStringLiteral("Pax-Km Transportados Pagos"),
                QStringLiteral("Falha na regra de validação de Pax-Km Transportados Pagos - econômico.") },
            { 32, QStringLiteral("NUM de Pax Emb.Total"),
                QStringLiteral("Falha na regra de validação de NUM de Pax Emb.Total - econômico.") },
            { 33, QStringLiteral("NUM de Pax Emb.Pago"),
                QStringLiteral("Falha na regra de validação de NUM de Pax Emb. Pagos - econômico.") },
            { 34, QStringLiteral("Ton.-Km Oferecidas"),
                QStringLiteral("Falha na regra de validação de Ton.-Km Oferecidas - econômico.") },
            { 35, QStringLiteral("Ton.-Km Carga Total"),
                QStringLiteral("Falha na regra de validação de Ton.-Km Carga Total - econômico.") },
            { 36, QStringLiteral("Ton.-Km Correio"),
                QStringLiteral("Falha na regra de validação de Ton.-Km Correio - econômico.") },
            { 37, QStringLiteral("Ton.-Km Bagagem Total"),
                QStringLiteral("Falha na regra de validação de Ton.-Km Bagagem Total - econômico.") },
            { 38, QStringLiteral("Ton.-Km Excesso Bagagem"),
                QStringLiteral("Falha na regra de validação de Ton.-Km Exces. Bagagem - econômico.") },
            { 39, QStringLiteral("Horas Voadas - estatístico"),
                QStringLiteral("Falha na regra de validação de Horas Voadas.") },
            { 40, QStringLiteral("Horas Voadas e Km Voados"), QStringLiteral("Valor igual a Quilômetros Voados.") },
            { 41, QStringLiteral("Vôos Realizados - estatístico"),
                QStringLiteral("Falha na regra de validação de Vôos Realizados.") },
            { 42, QStringLiteral("NUM  de Pousos - estatístico"),
                QStringLiteral("Falha na regra de validação NUM de Pousos.") },
            { 43, QStringLiteral("Consumo de Combustível - estatístico"),
                QStringLiteral("Falha na regra de validação de Consumo de Combustível.") },
            { 44, QStringLiteral("Ass-Km Oferecidos estatístico"),
                QStringLiteral("Falha na regra de validação de Ass-Km Oferecidos.") },
            { 45, QStringLiteral("Pax-Km Transportados Total - estatístico"),
                QStringLiteral("Falha na regra de validação de Pax-Km Transportados Total.") },
            { 46, QStringLiteral("Assentos Km Oferecidos em relação a Pax-Km Transp.Total"),
                QStringLiteral("Ass.-Km Oferecidos é inferior a Pax-Km Transportados Total") },
            { 47, QStringLiteral("Assentos Km Oferecidos em relação NUM de Pax. Emb. Total"),
                QStringLiteral("Ass.-Km Oferecidos é inferior a NUM de Pax. Emb. Total") },
            { 48, QStringLiteral("Pax-Km Transportados Pagos - estatístico"),
                QStringLiteral("Falha na regra de validação de Pax-Km Transportados Pagos.") },
            { 49, QStringLiteral("Pax-Km Transportados Pagos em relação a Pax-Km Transportados Total"),
                QStringLiteral("Pax-Km Transportados Pagos é superior a Pax-Km Transportados Total.") },
            { 50, QStringLiteral("Pax-Km Transportados Pagos em relação a Ass-Km Oferecidos"),
                QStringLiteral("Pax-Km Transportados Pagos é superior a Ass-Km Oferecidos.") },
            { 51, QStringLiteral("NUM Pax Embarcado Total - estatístico"),
                QStringLiteral("Falha na regra de validação de NUM de Pax Emb. Total.") },
            { 52, QStringLiteral("NUM Pax Embarcado Pagos - estatístico"),
                QStringLiteral("Falha na regra de validação de NUM de Pax. Emb. Pagos.") },
            { 53, QStringLiteral("Ton.-Km Oferecidas - estatístico"),
                QStringLiteral("Falha na regra de validação de Ton.-Km Oferecidas.") },
            { 54, QStringLiteral("Ton.-Km Oferecida em relação a Ton.-Km Utilizadas Total"),
                QStringLiteral("Ton.-Km Oferecidas é inferior a Ton.-Km Utilizadas Total.") },
            { 55, QStringLiteral("Ton.-Km Oferecidas em relação a Ton.-Km Utilizadas Pagas"),
                QStringLiteral("Ton.-Km Oferecidas é inferior a Ton.-Km Utilizadas Pagas") },
            { 56, QStringLiteral("Ton.-Km Utilizadas Total em relação a Ton.-Km Utilizadas Pagas"),
                QStringLiteral("Ton.-Km Utilizadas Total é inferior a Ton.-Km Utilizadas Pagas") },
            { 57, QStringLiteral("Ton.-Km Carga Total-estatístico"),
                QStringLiteral("Falha na regra de validação de Ton.-Km Carga Total.") },
            { 58, QStringLiteral("Ton.-Km Carga Total em relação a Ton.-Km Oferecidas"),
                QStringLiteral("Ton.-Km Carga Total é superior a Ton.-Km Oferecidas.") },
            { 59, QStringLiteral("Ton.-Km Carga Total em relação a Ton.-Km Utilizadas Total"),
                QStringLiteral("Ton.-Km Carga Total é superior a  Ton.-Km Utilizadas Total.") },
            { 60, QStringLiteral("Ton.-Km Carga Total em relação a Ton.-Km Utilizadas Pagas - estatístico"),
                QStringLiteral("Ton.-Km Carga Total é superior a Ton.-Km Utilizadas Pagas.") },
            { 61, QStringLiteral("Ton.-Km Correio - estatístico"),
                QStringLiteral("Falha na regra de validação de Ton.-Km Correio.") },
            { 62, QStringLiteral("Ton.-Km Bagagem Total - estatístico"),
                QStringLiteral("Falha na regra de validação de Ton.-Km Bagagem Total.") },
            { 63, QStringLiteral("Ton.-Km Bagagem Total em relação a Ton.-Km Exces. Bagagem"),
                QStringLiteral("Ton.-Km Bagagem Total é inferior a Ton.-Km Exces. Bagagem.") },
            { 64, QStringLiteral("Ton.-Km Bagagem Total em relação a Ton.-Km Oferecidas"),
                QStringLiteral("Ton.-Km Bagagem Total é superior ou igual a Ton.-Km Oferecidas") },
            { 65, QStringLiteral("Ton.-Km Bagagem Total em relação a Ton.-Km Utilizadas Total"),
                QStringLiteral("Ton.-Km Bagagem Total é superior ou igual a Ton.-Km UtilizadasTotal.") },
            { 66, QStringLiteral("Ton.-Km Bagagem Total em relação a Ton.-Km Utilizadas Paga"),
                QStringLiteral("Ton.-Km Bagagem Total é superior a Ton.-Km Utilizadas Pagas.") },
            { 67, QStringLiteral("Ton.-Km Excesso Bagagem - estatístico"),
                QStringLiteral("Falha na regra de validação de Ton.-Km Exces. Bagagem.") },
            { 68, QStringLiteral("Ton.-Km Excesso Bagagem em relação a Ton.-Km Bagagem Total"),
                QStringLiteral("Ton.-Km Exces. Bagagem é superior a Ton.-Km Bagagem Total.") },
            { 69, QStringLiteral("Ton.-Km Excesso Bagagem em relação a Ton.-Km Oferecidas"),
                QStringLiteral("Ton.-Km Exces. Bagagem é superior a Ton.-Km Oferecidas.") },
            { 70, QStringLiteral("Ton.-Km Excesso Bagagem em relação a Ton.-Km Utilizadas total"),
                QStringLiteral("Ton.-Km Exces. Bagagem é superior a Ton.-Km Utilizadas Total.") },
            { 71, QStringLiteral("Ton.-Km Excesso Bagagem em relação a Ton.-Km Utilizadas Pagas"),
                QStringLiteral("Ton.-Km Exces. Bagagem é superior a Ton.-Km Utilizada Paga.") },
            { 72, QStringLiteral("Velocidade Média: (Km Voados) / (Horas Voadas)"),
                QStringLiteral("Falha na validação de velocidade média.") },
        };
        // Every slot starts empty and only the listed codes are overwritten, which is how unlisted
        // codes read back as empty titles and messages.
        std::array<Textos, CodigoMaximo + 1> a;
        // Each entry goes to the slot of its own code, not its position in the list, so the list's
        // order does not matter. For example, the entry for 25 is ninth in the list but lands in
        // slot 25. If a code were listed twice, the later entry would win.
        for (const auto& r : regras)
            a[r.codigo] = { r.titulo, r.mensagem };
        return a;
    }();
    return t;
}

// Shared lookup for both public functions. It rejects out-of-range codes before indexing, because
// std::array's operator[] does no bounds check. Any code inside the range succeeds, empty texts
// included.
const Textos& textos(int codigo)
{
    // Example: -1 or 73 throws std::out_of_range with the number in its message, while 23 passes
    // the check and returns an empty slot.
    if (codigo < 0 || codigo > CodigoMaximo)
        throw std::out_of_range("código de regra fora de 0 a 72: " + std::to_string(codigo));
    return tabela()[codigo];
}

} // namespace

// Returns a copy of the slot's title, for instance "Carga" for 17, or an empty string for an
// unlisted code such as 5.
QString TituloRegra(int codigo)
{
    return textos(codigo).titulo;
}

// The message need not echo the title: code 40's title speaks of Horas Voadas e Km Voados, while
// its message only says the value equals Quilômetros Voados.
QString MensagemRegra(int codigo)
{
    return textos(codigo).mensagem;
}

} // namespace VocabularioRegras
