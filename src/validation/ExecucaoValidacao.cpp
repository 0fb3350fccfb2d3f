/*
 * Runs the validation of one company-month. It opens a connection, performs the correspondence
 * check and loads the month once. It then walks the economic rows and then the statistical rows
 * through percorre, and finally records the verdict. Any std::exception turns the outcome into
 * Erro while keeping the lines already appended to r.linhas.
 */
#include "validation/ExecucaoValidacao.h"

#include "database/Banco.h"
#include "shell/ValidacaoEmpresa.h"
#include "validation/DadosMes.h"
#include "validation/ValidaLancamentos.h"

#include <SQLiteCpp/Database.h>

namespace ExecucaoValidacao {

namespace {

// Runs the kind's rules on each of its rows; true when some result failed.
bool percorre(TipoLancamento tipo, const DadosMes& dados, Sondas& sondas, const RegistroRegras& regras,
    std::vector<LinhaResultado>& linhas)
{
    const auto lista = regras.regras(tipo);
    // One result is made per rule and row. For example, 40 rows under 25 rules reserve room for
    // 1000 more lines.
    linhas.reserve(linhas.size() + dados.linhas(tipo).size() * lista.size());
    bool falhou = false;
    for (const LinhaDados& linha : dados.linhas(tipo)) {
        // The key and the filter are rebuilt for every row. A key that cannot be read throws and
        // ends the run.
        const ChaveLinha chave = ChaveLinha::le(linha);
        const FiltroAreaLinha filtro = FiltroAreaLinha::daChave(chave);
        const ContextoRegra contexto { linha, chave, filtro, sondas };
        for (const auto& entrada : lista) {
            ResultadoRegra resultado = entrada.regra(contexto);
            // Once falhou is true it stays true. Every rule still runs on every row, and every
            // result is appended.
            falhou = falhou || resultado.erro;
            linhas.push_back({ entrada.codigo, std::move(resultado) });
        }
    }
    return falhou;
}

} // namespace

ResultadoValidacao executa(int codEmpresa, const QString& mesAno, const RegistroRegras& regras)
{
    using Desfecho = ResultadoValidacao::Desfecho;
    ResultadoValidacao r;
    try {
        auto banco = Banco::abre();
        // When the correspondence check fails, the run stops as Inconsistente, records no verdict
        // and loads nothing.
        if (!ValidaLancamentos(*banco, codEmpresa, mesAno)) {
            r.desfecho = Desfecho::Inconsistente;
            r.mensagem = MensagemLancamentosInconsistentes(mesAno);
            return r;
        }
        const DadosMes dados(*banco, codEmpresa, mesAno);
        Sondas sondas(*banco, dados, codEmpresa, mesAno);
        const bool falhouEconomico = percorre(TipoLancamento::Economico, dados, sondas, regras, r.linhas);
        // The statistical walk runs even after an economic failure, so the result list holds every
        // rule's outcome.
        const bool falhouEstatistico = percorre(TipoLancamento::Estatistico, dados, sondas, regras, r.linhas);
        const bool passou = !falhouEconomico && !falhouEstatistico;
        r.desfecho = passou ? Desfecho::Aprovada : Desfecho::Reprovada;
        r.mensagem = passou
            ? QStringLiteral("A empresa passou com sucesso em todas as Regras de Validação para o Mês/Ano selecionado.")
            : QStringLiteral("A empresa não passou em todas as Regras de Validação para o Mês/Ano selecionado.");
        // The verdict is recorded only after both walks finish. If registra throws, the outcome
        // already set is overwritten with Erro.
        ValidacaoEmpresa::registra(codEmpresa, mesAno, passou);
    } catch (const std::exception&) {
        r.desfecho = Desfecho::Erro;
        r.mensagem = QStringLiteral("Não foi possível carregar o formulário.");
    }
    return r;
}

} // namespace ExecucaoValidacao
