/*
 * Builds the main window's menu bar by hand, giving every menu and entry an objectName that later
 * code finds it by. Entries made by entrada all go through abre, which looks the name up in
 * m_aberturas, runs the wired opener with this window as parent, and then probes the database
 * again through HabilitaMenus. The window registers aplicaMenus as the target of HabilitaMenus
 * when it is built and withdraws it when it is destroyed.
 */
#include "shell/MDITabulor.h"

#include "platform/Mensagem.h"
#include "platform/Programa.h"
#include "shell/HabilitaMenus.h"
#include "shell/Imagens.h"
#include "shell/Sistema.h"
#include "shell/Sobre.h"
#include "shell/vbhelp.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QShowEvent>

namespace {

// The workspace: the system's workspace colour with the background picture in its middle,
// made smaller when the window is.
class AreaTrabalho : public QMdiArea {
public:
    explicit AreaTrabalho(QWidget* pai)
        : QMdiArea(pai)
        , m_fundo(QStringLiteral(":/imagens/fundo.png"))
    {
        setObjectName(QStringLiteral("areaTrabalho"));
    }

protected:
    void paintEvent(QPaintEvent* evento) override
    {
        QMdiArea::paintEvent(evento);
        if (m_fundo.isNull())
            return;
        // The picture takes at most 80% of the viewport and never grows past its own size. A
        // 1000x500 picture in a 600x400 viewport gets 480x320 of room, becomes 480x240 to keep its
        // shape, and stays 480x240. A 200x100 picture in the same viewport stays 200x100.
        const QSize espaco = viewport()->size() * 0.8;
        const QSize tamanho = m_fundo.size().boundedTo(m_fundo.size().scaled(espaco, Qt::KeepAspectRatio));
        QRect alvo(QPoint(), tamanho);
        alvo.moveCenter(viewport()->rect().center());
        // Drawn after QMdiArea has painted the workspace colour, so the picture lies over it.
        QPainter pintor(viewport());
        pintor.setRenderHint(QPainter::SmoothPixmapTransform);
        pintor.drawPixmap(alvo, m_fundo);
    }

private:
    QPixmap m_fundo;
};

} // namespace

MDITabulor::MDITabulor(QWidget* pai)
    : QMainWindow(pai)
{
    CarregaImagens();
    setObjectName(QStringLiteral("MDITabulor"));
    setWindowTitle(QStringLiteral("Tabulor - QEV"));
    setWindowIcon(QIcon(QStringLiteral(":/imagens/icone.png")));
    setCentralWidget(new AreaTrabalho(this));

    QMenu* arquivo = menu(QStringLiteral("mnArquivo"), QStringLiteral("&Arquivo"));
    entrada(arquivo, QStringLiteral("mnuArea"), QStringLiteral("Área"));
    entrada(arquivo, QStringLiteral("mnuEquipamento"), QStringLiteral("Equipamentos"));
    entrada(arquivo, QStringLiteral("mnuEmpresa"), QStringLiteral("Empresa"));
    entrada(arquivo, QStringLiteral("mnuServico"), QStringLiteral("Serviço"));
    entrada(arquivo, QStringLiteral("mnuLinha"), QStringLiteral("Linha"));
    arquivo->addSeparator()->setObjectName(QStringLiteral("mnuSeparador"));
    // Sair is connected directly rather than through abre, so choosing it never probes the menus
    // again.
    QAction* sair = arquivo->addAction(QStringLiteral("Sair"));
    sair->setObjectName(QStringLiteral("mnuSar"));
    connect(sair, &QAction::triggered, this, &MDITabulor::Sair);

    // Entries with no submenu are added to the menu bar as plain actions and are routed through
    // abre like the others.
    entrada(menuBar(), QStringLiteral("mnuEmpresaEquipamento"), QStringLiteral("&Empresa X Equipamento"));

    QMenu* lancamento = menu(QStringLiteral("mnuMovimentacao"), QStringLiteral("&Lançamento"));
    entrada(lancamento, QStringLiteral("mnuEntrada"), QStringLiteral("Dados Econômicos"));
    entrada(lancamento, QStringLiteral("mnuDadosEstatisticos"), QStringLiteral("Dados Estatísticos"));
    entrada(lancamento, QStringLiteral("mnuOperacional"), QStringLiteral("Outras Operacionais"));

    entrada(menuBar(), QStringLiteral("mnuPendencia"), QStringLiteral("&Pendências"));
    entrada(menuBar(), QStringLiteral("mnuGerar"), QStringLiteral("&Gerar"));

    QMenu* ajuda = menu(QStringLiteral("mnuAcao"), QStringLiteral("A&juda"));
    entrada(ajuda, QStringLiteral("mnuSobre"), QStringLiteral("Sobre"));
    QAction* manual = ajuda->addAction(QStringLiteral("Manual do Sistema"));
    manual->setObjectName(QStringLiteral("mnuAjuda"));
    // The manual also bypasses abre and the probes.
    connect(manual, &QAction::triggered, this,
        [] { Ajuda().Show(Sistema::ArquivoAjuda(), QStringLiteral("TabulorHelp"), 10001); });

    // Sobre is the only opener wired here; every other entry opens something only once the program
    // calls defineAbertura for it.
    defineAbertura(QStringLiteral("mnuSobre"), [](QWidget* pai) {
        Sobre sobre(pai);
        sobre.exec();
    });
    DefineAplicacaoMenus([this](const EstadoMenus& estado) { aplicaMenus(estado); });
}

MDITabulor::~MDITabulor()
{
    DefineAplicacaoMenus({});
}

QMenu* MDITabulor::menu(const QString& nome, const QString& titulo)
{
    QMenu* m = menuBar()->addMenu(titulo);
    m->setObjectName(nome);
    // Naming the menu's action too lets aplicaMenus find "mnuMovimentacao" as a QAction and enable
    // or disable the whole Lançamento menu at once.
    m->menuAction()->setObjectName(nome);
    return m;
}

QAction* MDITabulor::entrada(QWidget* onde, const QString& nome, const QString& titulo)
{
    auto* acao = new QAction(titulo, onde);
    acao->setObjectName(nome);
    onde->addAction(acao);
    // The name is captured, and abre looks it up only when the entry is triggered, so an opener
    // wired after construction still takes effect.
    connect(acao, &QAction::triggered, this, [this, nome] { abre(nome); });
    return acao;
}

void MDITabulor::defineAbertura(const QString& entrada, std::function<void(QWidget* pai)> abre)
{
    // Wiring the same entry again replaces its opener.
    m_aberturas.insert(entrada, std::move(abre));
}

void MDITabulor::abre(const QString& entrada)
{
    // An unknown name gives an empty function, so entries with nothing wired do nothing and
    // trigger no probe.
    const auto abertura = m_aberturas.value(entrada);
    if (!abertura)
        return;
    // HabilitaMenus runs only once the opener has returned.
    abertura(this);
    // The window is active again.
    HabilitaMenus();
}

void MDITabulor::aplicaMenus(const EstadoMenus& estado)
{
    // Each name looked up here is given to an action in the constructor.
    findChild<QAction*>(QStringLiteral("mnuEmpresaEquipamento"))->setEnabled(estado.empresaEquipamento);
    for (const char* nome : { "mnuMovimentacao", "mnuPendencia", "mnuGerar" })
        findChild<QAction*>(QLatin1String(nome))->setEnabled(estado.lancamento);
}

void MDITabulor::Sair()
{
    // Declining leaves the program running.
    if (Mensagem::pergunta(QStringLiteral("Confirma a finalização do sistema?")))
        Programa::encerra(0);
}

void MDITabulor::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    // Show events from the window system, such as on restoring the window, are spontaneous; only a
    // show requested by the program probes the menus again.
    if (!evento->spontaneous())
        HabilitaMenus();
}
