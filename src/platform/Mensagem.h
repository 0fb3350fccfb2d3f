#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;

// The one way the program shows a message box. Production shows a QMessageBox; tests install
// a MensagemRoteiro that answers from a queue and keeps every text shown.
namespace Mensagem {

enum class Icone { Nenhum, Informacao, Critico, Pergunta, Exclamacao };
enum class Botoes { OK, SimNao, OKAjuda };
enum class Resposta { OK, Sim, Nao };

inline const QString TituloPrograma = QStringLiteral("KORVEL - Tabulor");

struct Pedido {
    QString texto;
    Icone icone = Icone::Nenhum;
    Botoes botoes = Botoes::OK;
    QString titulo = TituloPrograma;
    Resposta padrao = Resposta::OK; // default button of a Yes/No question
    std::function<void()> ajuda; // what the Help button does (Botoes::OKAjuda)
};

class Apresentador {
public:
    virtual ~Apresentador() = default;
    virtual Resposta apresenta(const Pedido& pedido) = 0;
};

Resposta mostra(const Pedido& pedido);

// Shortcuts for the common boxes, all with the program title.
void informacao(const QString& texto);
void critico(const QString& texto);
void exclamacao(const QString& texto);
// Yes/No question with the question icon; true on Yes.
bool pergunta(const QString& texto, Resposta padrao = Resposta::Sim, Icone icone = Icone::Pergunta);

// Replaces the presenter (nullptr restores the QMessageBox one). The caller keeps ownership.
void defineApresentador(Apresentador* apresentador);

} // namespace Mensagem
