#include "platform/Mensagem.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace Mensagem {
namespace {

class ApresentadorQt : public Apresentador {
public:
    Resposta apresenta(const Pedido& p) override
    {
        QMessageBox caixa(QApplication::activeWindow());
        caixa.setWindowTitle(p.titulo.isEmpty() ? QApplication::applicationName() : p.titulo);
        // Texts keep the carriage returns the messages are made of; Qt breaks lines at LF.
        QString texto = p.texto;
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        caixa.setText(texto);
        switch (p.icone) {
        case Icone::Informacao:
            caixa.setIcon(QMessageBox::Information);
            break;
        case Icone::Critico:
            caixa.setIcon(QMessageBox::Critical);
            break;
        case Icone::Pergunta:
            caixa.setIcon(QMessageBox::Question);
            break;
        case Icone::Exclamacao:
            caixa.setIcon(QMessageBox::Warning);
            break;
        case Icone::Nenhum:
            break;
        }
        if (p.botoes == Botoes::SimNao) {
            caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            caixa.setDefaultButton(p.padrao == Resposta::Nao ? QMessageBox::No : QMessageBox::Yes);
            return caixa.exec() == QMessageBox::Yes ? Resposta::Sim : Resposta::Nao;
        }
        caixa.setStandardButtons(QMessageBox::Ok);
        QPushButton* botaoAjuda = nullptr;
        if (p.botoes == Botoes::OKAjuda) {
            // The Help button opens the help and leaves the box open, as the original did.
            botaoAjuda = caixa.addButton(QMessageBox::Help);
            botaoAjuda->disconnect();
            QObject::connect(botaoAjuda, &QPushButton::clicked, [&p] {
                if (p.ajuda)
                    p.ajuda();
            });
        }
        caixa.exec();
        return Resposta::OK;
    }
};

Apresentador& padraoQt()
{
    static ApresentadorQt padrao;
    return padrao;
}
Apresentador*& atual()
{
    static Apresentador* a = &padraoQt();
    return a;
}

} // namespace

Resposta mostra(const Pedido& pedido)
{
    return atual()->apresenta(pedido);
}

void informacao(const QString& texto)
{
    mostra({ texto, Icone::Informacao });
}

void critico(const QString& texto)
{
    mostra({ texto, Icone::Critico });
}

void exclamacao(const QString& texto)
{
    mostra({ texto, Icone::Exclamacao });
}

bool pergunta(const QString& texto, Resposta padrao, Icone icone)
{
    Pedido p { texto, icone, Botoes::SimNao };
    p.padrao = padrao;
    return mostra(p) == Resposta::Sim;
}

void defineApresentador(Apresentador* apresentador)
{
    atual() = apresentador ? apresentador : &padraoQt();
}

} // namespace Mensagem
