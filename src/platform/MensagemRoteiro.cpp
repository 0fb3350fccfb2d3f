/*
 * Installs itself as the message presenter for its lifetime, restores the QMessageBox one on
 * destruction, and records every request it gets.
 */
#include "platform/MensagemRoteiro.h"

MensagemRoteiro::MensagemRoteiro()
{
    Mensagem::defineApresentador(this);
}

MensagemRoteiro::~MensagemRoteiro()
{
    Mensagem::defineApresentador(nullptr);
}

Mensagem::Resposta MensagemRoteiro::apresenta(const Mensagem::Pedido& pedido)
{
    m_mostradas.append(pedido);
    // Boxes without Yes and No answer OK and leave the queue alone.
    if (pedido.botoes != Mensagem::Botoes::SimNao)
        return Mensagem::Resposta::OK;
    // A Yes/No question with nothing queued is counted and answered No.
    if (m_respostas.empty()) {
        ++m_semResposta;
        return Mensagem::Resposta::Nao;
    }
    auto r = m_respostas.front();
    m_respostas.pop_front();
    return r;
}

QStringList MensagemRoteiro::textos() const
{
    QStringList t;
    for (const auto& p : m_mostradas)
        t << p.texto;
    return t;
}
