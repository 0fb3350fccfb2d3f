/*
 * Base dialog for the screens. It filters events for the whole application from construction to
 * destruction, so F1 is caught for any of its widgets before the focused control sees it. It also
 * fixes and centres the window size and gives buttons standard icons by object name. It swallows
 * Esc, runs actions on Enter through a small filter object, and stops exec() after falhaCarga.
 */
#include "shell/Tela.h"

#include "shell/vbhelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {
// The filter is parented to the control it watches, so it is deleted along with it; Return and
// Enter are consumed, and other events pass.
class FiltroEnter : public QObject {
public:
    FiltroEnter(QObject* pai, std::function<void()> acao)
        : QObject(pai)
        , m_acao(std::move(acao))
    {
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                m_acao();
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> m_acao;
};
} // namespace

Tela::Tela(QWidget* pai, int contextoAjuda)
    : QDialog(pai)
    , m_contexto(contextoAjuda)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Seen before the focused control gets the key.
    qApp->installEventFilter(this);
}

Tela::~Tela()
{
    qApp->removeEventFilter(this);
}

bool Tela::eventFilter(QObject* objeto, QEvent* evento)
{
    // ShortcutOverride is accepted as well, so F1 is not used as a shortcut elsewhere; the help
    // opens only on the KeyPress.
    if (m_contexto != 0 && (evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride)) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        auto* w = qobject_cast<QWidget*>(objeto);
        const auto mods = tecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // Only Shift, Ctrl and Alt are masked, so another modifier does not block F1. The window
        // check matters because this filter sees every widget in the application.
        if (tecla->key() == Qt::Key_F1 && mods == Qt::NoModifier && w && w->window() == this) {
            if (evento->type() == QEvent::KeyPress)
                MostraAjuda(m_contexto);
            evento->accept();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void Tela::fixaTamanho()
{
    adjustSize();
    setFixedSize(size());
    if (auto* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
}

QList<QPushButton*> Tela::defineFiguras()
{
    const std::pair<const char*, QStyle::StandardPixmap> figuras[] = {
        { "BtExcluir", QStyle::SP_TrashIcon },
        { "BtSalvar", QStyle::SP_DialogSaveButton },
        { "BtNovo", QStyle::SP_FileIcon },
        { "BtCancelar", QStyle::SP_DialogCancelButton },
        { "BtProcurar", QStyle::SP_FileDialogContentsView },
        { "BtMaximizar", QStyle::SP_TitleBarMaxButton },
        { "BtMinimizar", QStyle::SP_TitleBarNormalButton },
        { "cmdImprimir", QStyle::SP_FileDialogDetailedView },
        { "BtOK", QStyle::SP_DialogApplyButton },
        { "BtImprimir", QStyle::SP_FileDialogDetailedView },
    };
    QList<QPushButton*> botoes;
    for (const auto& [nome, figura] : figuras)
        if (auto* botao = findChild<QPushButton*>(QLatin1String(nome))) {
            botao->setIcon(style()->standardIcon(figura));
            botoes << botao;
        }
    // The print buttons then take the theme's print icon where one exists, with the style icon
    // just set as the fallback.
    for (const char* nome : { "cmdImprimir", "BtImprimir" })
        if (auto* imprimir = findChild<QPushButton*>(QLatin1String(nome)))
            imprimir->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), imprimir->icon()));
    return botoes;
}

void Tela::keyPressEvent(QKeyEvent* evento)
{
    // Ignoring the key keeps QDialog::keyPressEvent, which would reject the dialog on Esc, from
    // seeing it.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        evento->ignore();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void Tela::aoTeclarEnter(QWidget* controle, std::function<void()> acao)
{
    controle->installEventFilter(new FiltroEnter(controle, std::move(acao)));
}

int Tela::exec()
{
    if (!m_carregada)
        return Rejected;
    return QDialog::exec();
}

void Tela::falhaCarga()
{
    m_carregada = false;
    // Only a visible dialog is rejected; one not yet shown is stopped by exec instead.
    if (isVisible())
        reject();
}
