#pragma once

#include <QString>
#include <optional>

// Opens the help file at a context number (or at its default topic), in the named window.
class vbhelp {
public:
    void Show(const QString& NewFile, const QString& WindowPane, std::optional<int> ContextID = std::nullopt);
};

// The one help object every screen uses.
vbhelp& Ajuda();

// The help file in the window "TabulorHelp" at the context.
void MostraAjuda(int contexto);
