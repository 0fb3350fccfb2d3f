#pragma once

#include "platform/Mensagem.h"

#include <QList>
#include <deque>

// Test presenter: answers questions from a queue (Yes when the queue is empty is a test error,
// so an unexpected question fails loudly) and records every box shown.
class MensagemRoteiro : public Mensagem::Apresentador {
public:
    MensagemRoteiro();
    ~MensagemRoteiro() override;

    Mensagem::Resposta apresenta(const Mensagem::Pedido& pedido) override;

    void responde(Mensagem::Resposta resposta) { m_respostas.push_back(resposta); }
    void respondeSim() { responde(Mensagem::Resposta::Sim); }
    void respondeNao() { responde(Mensagem::Resposta::Nao); }

    const QList<Mensagem::Pedido>& mostradas() const { return m_mostradas; }
    QStringList textos() const;
    QString ultimoTexto() const { return m_mostradas.isEmpty() ? QString() : m_mostradas.last().texto; }
    void limpa() { m_mostradas.clear(); }
    bool respostasPendentes() const { return !m_respostas.empty(); }
    // Questions asked with no answer queued (each answered No).
    int perguntasSemResposta() const { return m_semResposta; }

private:
    std::deque<Mensagem::Resposta> m_respostas;
    QList<Mensagem::Pedido> m_mostradas;
    int m_semResposta = 0;
};
