/*
 * Gives the registry screens their shared frame: a drawn banner, standard icons and keyboard
 * behaviour for the command buttons, whole-character validators on plain text fields, and a fixed
 * size converted from twips. Event filters owned by each control let a screen hook focus loss and
 * left clicks without subclassing, and textosGravaveis checks field texts against Windows-1252
 * before a save.
 */
#include "registries/TelaCadastro.h"

#include "platform/Windows1252.h"
#include "registries/CaracteresInteiros.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QToolButton>

namespace {

// Hands a control's events to a function, which says whether it took the event.
class Filtro : public QObject {
public:
    // The filter is a child of the control, so it goes away with the control.
    Filtro(QObject* pai, std::function<bool(QEvent*)> trata)
        : QObject(pai)
        , m_trata(std::move(trata))
    {
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // True from the function swallows the event; false lets the normal filtering go on.
        return m_trata(evento) || QObject::eventFilter(objeto, evento);
    }

private:
    std::function<bool(QEvent*)> m_trata;
};

QPixmap desenhaFaixa(const QSize& tamanho, const QString& titulo)
{
    QPixmap faixa(tamanho);
    QPainter p(&faixa);
    // The gradient runs left to right, from dark to light blue across the banner's width.
    QLinearGradient fundo(0, 0, tamanho.width(), 0);
    fundo.setColorAt(0, QColor(16, 42, 92));
    fundo.setColorAt(1, QColor(96, 150, 210));
    p.fillRect(faixa.rect(), fundo);
    p.setRenderHint(QPainter::Antialiasing);
    // A plane's track across the sky.
    p.setPen(QPen(QColor(255, 255, 255, 70), 3));
    QPainterPath rastro;
    // The track curves from 45% of the width near the bottom up to 97% of the width at 15% of the
    // height.
    rastro.moveTo(tamanho.width() * 0.45, tamanho.height() * 0.95);
    rastro.quadTo(tamanho.width() * 0.75, tamanho.height() * 0.9, tamanho.width() * 0.97, tamanho.height() * 0.15);
    p.drawPath(rastro);
    QFont fonte = p.font();
    fonte.setPointSize(18);
    fonte.setBold(true);
    p.setFont(fonte);
    p.setPen(Qt::white);
    // The title sits vertically centred with 20 pixels kept clear at each side.
    p.drawText(faixa.rect().adjusted(20, 0, -20, 0), Qt::AlignVCenter | Qt::AlignLeft, titulo);
    return faixa;
}

} // namespace

TelaCadastro::TelaCadastro(QWidget* pai, int contextoAjuda)
    : Tela(pai, contextoAjuda)
{
}

void TelaCadastro::montaMoldura(int larguraTwips, int alturaTwips)
{
    // The banner is drawn at the label's current size, so the form must be laid out before this
    // call.
    if (auto* faixa = findChild<QLabel*>(QStringLiteral("ImgTopo")))
        faixa->setPixmap(desenhaFaixa(faixa->size(), windowTitle()));
    const std::pair<const char*, QStyle::StandardPixmap> figuras[] = {
        { "BtExcluir", QStyle::SP_TrashIcon },
        { "BtSalvar", QStyle::SP_DialogSaveButton },
        { "BtNovo", QStyle::SP_FileIcon },
    };
    for (const auto& [nome, figura] : figuras)
        if (auto* botao = findChild<QToolButton*>(QLatin1String(nome))) {
            botao->setIcon(style()->standardIcon(figura));
            // Command buttons: a click takes the focus (the field left runs its check first),
            // and Enter on a focused button presses it.
            botao->setFocusPolicy(Qt::StrongFocus);
            aoTeclarEnter(botao, [botao] { botao->click(); });
        }
    for (auto* campo : findChildren<QLineEdit*>())
        if (!campo->validator() && campo->inputMask().isEmpty())
            campo->setValidator(new CaracteresInteiros(campo));
    // The twips are the outer size; the frame takes a border and the caption of it.
    setFixedSize(larguraTwips / 15 - 6, alturaTwips / 15 - 30);
    fixaTamanho();
}

void TelaCadastro::aoPerderFoco(QWidget* controle, std::function<void()> acao)
{
    controle->installEventFilter(new Filtro(controle, [acao = std::move(acao)](QEvent* evento) {
        // A message box or another window taking the focus is no leaving of the field.
        if (evento->type() == QEvent::FocusOut) {
            const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                acao();
        }
        // Returning false lets the field still receive its focus-out event.
        return false;
    }));
}

void TelaCadastro::aoClicar(QWidget* controle, std::function<void()> acao)
{
    controle->installEventFilter(new Filtro(controle, [acao = std::move(acao)](QEvent* evento) {
        // Other events and other buttons pass on; the left release is consumed so the control's
        // own handling does not also see it.
        if (evento->type() != QEvent::MouseButtonRelease
            || static_cast<QMouseEvent*>(evento)->button() != Qt::LeftButton)
            return false;
        acao();
        return true;
    }));
}

void TelaCadastro::defineBotoes(bool excluir, bool salvar, bool novo)
{
    const std::pair<const char*, bool> estados[]
        = { { "BtExcluir", excluir }, { "BtSalvar", salvar }, { "BtNovo", novo } };
    for (const auto& [nome, ligado] : estados)
        if (auto* botao = findChild<QToolButton*>(QLatin1String(nome)))
            botao->setEnabled(ligado);
}

bool TelaCadastro::textosGravaveis(std::initializer_list<CampoTexto> campos, Mensagem::Icone icone)
{
    // Fields are checked in the order given, and the first bad one stops the check.
    for (const auto& [campo, nome] : campos) {
        const QString invalido = Windows1252::caractereInvalido(campo->text());
        if (invalido.isEmpty())
            continue;
        Mensagem::mostra({ QStringLiteral("O campo %1 contém o caractere \"%2\", que não pode ser gravado.")
                               .arg(QString::fromUtf8(nome), invalido),
            icone });
        campo->setFocus();
        return false;
    }
    return true;
}
