#pragma once

#include "platform/Mensagem.h"
#include "shell/Tela.h"

#include <functional>
#include <initializer_list>

class QLabel;
class QLineEdit;

// Common frame of the registry screens: the banner, the picture buttons (BtExcluir, BtSalvar,
// BtNovo, whichever the screen has), the window size in twips, Enter handlers, text fields
// that never hold half a character, the check that their texts fit the program's files, and
// the screen that closes when its load failed.
class TelaCadastro : public Tela {
    Q_OBJECT
public:
    TelaCadastro(QWidget* pai, int contextoAjuda);

protected:
    // Call once the form is set up: draws the banner `ImgTopo` with the window title, gives
    // the buttons their pictures, keeps the text fields' limits to whole characters, and fixes
    // the window's outer size (in twips), centred.
    void montaMoldura(int larguraTwips, int alturaTwips);
    // The control lost the focus to another control of the screen.
    void aoPerderFoco(QWidget* controle, std::function<void()> acao);
    // A click (left button) on a control that has no click of its own, such as a label.
    void aoClicar(QWidget* controle, std::function<void()> acao);
    // The enabled state of the picture buttons that the screen has.
    void defineBotoes(bool excluir, bool salvar, bool novo);
    // Registry texts end up in the Windows-1252 report files: false, with a message naming the
    // first field (by its caption) that holds a character they cannot, which gets the focus.
    struct CampoTexto {
        QLineEdit* campo;
        const char* nome; // UTF-8
    };
    bool textosGravaveis(std::initializer_list<CampoTexto> campos, Mensagem::Icone icone);
};
