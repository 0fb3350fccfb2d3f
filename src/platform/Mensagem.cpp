#include "platform/Mensagem.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace Mensagem {
namespace {

// The active window, unless it deletes itself on close (a splash on its timer): a box parented
// to it would be deleted with it while still open. Then the nearest window above it that does
// not, or none.
QWidget* paiSeguro()
{
    QWidget* janela = QApplication::activeWindow();
    while (janela && janela->testAttribute(Qt::WA_DeleteOnClose))
        janela = janela->parentWidget() ? janela->parentWidget()->window() : nullptr;
    return janela;
}

class ApresentadorQt : public Apresentador {
public:
    Resposta apresenta(const Pedido& p) override
    {
        // On the heap, watched: should its parent go after all, the box goes with it once.
        QPointer<QMessageBox> caixa = new QMessageBox(paiSeguro());
        caixa->setWindowTitle(p.titulo.isEmpty() ? QApplication::applicationName() : p.titulo);
        // Texts keep the carriage returns the messages are made of; Qt breaks lines at LF.
        QString texto = p.texto;
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        caixa->setText(texto);
        switch (p.icone) {
        case Icone::Informacao:
            caixa->setIcon(QMessageBox::Information);
            break;
        case Icone::Critico:
            caixa->setIcon(QMessageBox::Critical);
            break;
        case Icone::Pergunta:
            caixa->setIcon(QMessageBox::Question);
            break;
        case Icone::Exclamacao:
            caixa->setIcon(QMessageBox::Warning);
            break;
        case Icone::Nenhum:
            break;
        }
        Resposta resposta = Resposta::OK;
        if (p.botoes == Botoes::SimNao) {
            caixa->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            caixa->setDefaultButton(p.padrao == Resposta::Nao ? QMessageBox::No : QMessageBox::Yes);
            const int botao = caixa->exec();
            resposta = caixa && botao == QMessageBox::Yes ? Resposta::Sim : Resposta::Nao;
        } else {
            caixa->setStandardButtons(QMessageBox::Ok);
            if (p.botoes == Botoes::OKAjuda) {
                // The Help button opens the help and leaves the box open, as the original did.
                QPushButton* botaoAjuda = caixa->addButton(QMessageBox::Help);
                botaoAjuda->disconnect();
                QObject::connect(botaoAjuda, &QPushButton::clicked, [&p] {
                    if (p.ajuda)
                        p.ajuda();
                });
            }
            caixa->exec();
        }
        delete caixa.data();
        return resposta;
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
