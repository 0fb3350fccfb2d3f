/*
 * Holds the fixed description of each one-field registry and runs its queries: listing rows sorted
 * by name, saving a name after a duplicate probe, and deleting a row unless an entry header uses
 * it. Table and column names come from the member and are pasted into the SQL text, while every
 * value is bound. Each call opens its own connection, and the writing calls run probe and change
 * inside one transaction.
 */
#include "registries/RegistroSimples.h"

#include "database/Banco.h"
#include "registries/OrdemNomes.h"

#include <SQLiteCpp/Transaction.h>
#include <algorithm>

const MembroRegistro& MembroRegistro::servicos()
{
    // The values follow MembroRegistro's field order: table, code, name and usage columns, title,
    // width and height in twips, help context, control names, then the messages.
    static const MembroRegistro m { "Servico", "codigo", "servico", "codServico", "Cadastro de Serviço", 9255, 4755,
        10008, "TxServico", "LstServico", "CodServico", " este Servico.", "Já existe cadastrado na tabela o Servico ",
        "Confirma exclusão do Serviço selecionada?", "Existem lançamentos para o serviço ",
        "Não foi possível carregar os Serviços." };
    return m;
}

const MembroRegistro& MembroRegistro::redes()
{
    // A help context of 0 gives this screen no help.
    static const MembroRegistro m { "Rede", "codigo", "Descricao", "codRede", "Cadastro de Rede", 9255, 4665, 0,
        "TxRede", "LstRede", "CodRede", " esta Rede.", "Já existe cadastrado na tabela a Rede ",
        "Confirma exclusão da Rede selecionada?", "Existem lançamentos para a rede ",
        "Não foi possível carregar as Redes." };
    return m;
}

const MembroRegistro& MembroRegistro::areas()
{
    static const MembroRegistro m { "Area", "codigo", "Descricao", "codArea", "Cadastro de Área", 9270, 4695, 10006,
        "TxArea", "LstAreas", "CodArea", " esta área.", "Já existe cadastrado na tabela a área ",
        "Confirma exclusão da Área selecionada?", "Existem lançamentos para a área ",
        "Não foi possível carregar as Áreas." };
    return m;
}

const MembroRegistro& MembroRegistro::linhas()
{
    // Here the code column is codlinha, while the headers hold the code as codLinha.
    static const MembroRegistro m { "Linha", "codlinha", "Descricao", "codLinha", "Cadastro de Linha", 9255, 4665,
        10007, "TxLinha", "LstLinha", "CodLinha", " esta linha.", "Já existe cadastrado na tabela a linha ",
        "Confirma exclusão da Linha selecionada?", "Existem lançamentos para a linha ",
        "Não foi possível carregar as Linhas." };
    return m;
}

QList<RegistroSimples::Item> RegistroSimples::lista() const
{
    auto banco = Banco::abre();
    Recordset rs;
    // Reading in code order first and then sorting stably by name leaves rows with equal names in
    // code order.
    rs.abre(*banco,
        QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1")
            .arg(m_membro.colunaCodigo, m_membro.colunaNome, m_membro.tabela));
    QList<Item> itens;
    for (; !rs.eof(); rs.moveNext())
        itens.append({ rs.inteiro(m_membro.colunaCodigo), rs.texto(m_membro.colunaNome) });
    std::stable_sort(itens.begin(), itens.end(),
        [](const Item& a, const Item& b) { return OrdemNomes::compara(a.nome, b.nome) < 0; });
    return itens;
}

RegistroSimples::Gravacao RegistroSimples::grava(std::optional<qint64> codigo, const QString& nome) const
{
    auto banco = Banco::abre();
    // An early return drops the transaction uncommitted, so the probe and the write stand or fall
    // together.
    SQLite::Transaction transacao(*banco);
    // The probe includes the row being edited, so saving a chosen row under its own name, or
    // changing only its case (Rede to REDE), counts as a duplicate.
    const QVariant existe = Banco::escalar(*banco,
        QStringLiteral("SELECT 1 FROM %1 WHERE UCASE(%2) = UCASE(?)").arg(m_membro.tabela, m_membro.colunaNome),
        { nome });
    if (existe.isValid())
        return Gravacao::Duplicado;
    if (codigo)
        Banco::executa(*banco,
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                .arg(m_membro.tabela, m_membro.colunaNome, m_membro.colunaCodigo),
            { nome, *codigo });
    else
        Banco::executa(*banco,
            QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(m_membro.tabela, m_membro.colunaNome), { nome });
    transacao.commit();
    return Gravacao::Gravado;
}

RegistroSimples::Exclusao RegistroSimples::exclui(qint64 codigo) const
{
    auto banco = Banco::abre();
    SQLite::Transaction transacao(*banco);
    // The ?1 placeholder serves both halves of the union, so the one bound code checks both
    // headers; any row found makes the result valid.
    const QVariant usado = Banco::escalar(*banco,
        QStringLiteral("SELECT 1 FROM dadoEconomico_Cabecalho WHERE %1 = ?1 "
                       "UNION ALL SELECT 1 FROM dadoEstatisticoCabecalho WHERE %1 = ?1")
            .arg(m_membro.colunaUso),
        { codigo });
    if (usado.isValid())
        return Exclusao::EmUso;
    Banco::executa(
        *banco, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_membro.tabela, m_membro.colunaCodigo), { codigo });
    transacao.commit();
    return Exclusao::Excluido;
}
