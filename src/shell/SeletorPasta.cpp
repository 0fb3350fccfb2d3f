#include "shell/SeletorPasta.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

SeletorPasta::SeletorPasta(QWidget* pai)
    : QWidget(pai)
    , m_modelo(new QFileSystemModel(this))
    , m_arvore(new QTreeView(this))
{
    m_modelo->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    m_modelo->setReadOnly(true);
    m_modelo->setRootPath(QDir::rootPath());
    // A folder that disappears takes the tree's current row with it and the view makes a
    // neighbour current; the chosen folder stays the target all the same. Connected before the
    // view's own handlers, so that the flag is up when they move the current row.
    connect(m_modelo, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { m_removendo = true; });
    m_arvore->setModel(m_modelo);
    // The name alone: size, kind and date say nothing of a folder here.
    for (int coluna = 1; coluna < m_modelo->columnCount(); ++coluna)
        m_arvore->hideColumn(coluna);
    m_arvore->header()->hide();
    m_arvore->setObjectName(QStringLiteral("arvorePastas"));
    m_arvore->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* leiaute = new QVBoxLayout(this);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->addWidget(m_arvore);
    setFocusProxy(m_arvore);

    connect(m_arvore->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& atual) { aoEscolher(atual); });
    // After the view's handlers: no neighbour shows as the target where the chosen folder was.
    connect(m_modelo, &QAbstractItemModel::rowsRemoved, this, [this] {
        m_removendo = false;
        const QModelIndex atual = m_arvore->currentIndex();
        if (atual.isValid() && m_modelo->filePath(atual) != m_caminho) {
            m_arvore->selectionModel()->clear();
            m_acompanha = false;
        }
    });
    // The folders come in the background: once those on the way to the current folder are in,
    // the tree shows it again where it now lies.
    connect(m_modelo, &QFileSystemModel::directoryLoaded, this, [this](const QString& pasta) {
        if (m_caminho == pasta || m_caminho.startsWith(pasta.endsWith(u'/') ? pasta : pasta + u'/'))
            mostraAtual();
    });
    // The model sorts a folder's rows a moment after they came in, which moves the current one.
    connect(m_modelo, &QAbstractItemModel::layoutChanged, this, [this] {
        if (m_acompanha)
            mostraAtual();
    });
    for (QScrollBar* barra : { m_arvore->verticalScrollBar(), m_arvore->horizontalScrollBar() })
        connect(barra, &QAbstractSlider::actionTriggered, this, [this] { m_acompanha = false; });
    m_arvore->viewport()->installEventFilter(this);
}

bool SeletorPasta::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_arvore->viewport()
        && (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::Wheel))
        m_acompanha = false;
    return QWidget::eventFilter(objeto, evento);
}

void SeletorPasta::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    // A disabled tree is not laid out anew; it shows the folder once it can be used.
    if (evento->type() == QEvent::EnabledChange && isEnabled() && m_acompanha)
        mostraAtual();
}

void SeletorPasta::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    mostraAtual();
}

void SeletorPasta::mostraAtual()
{
    if (m_arvore->currentIndex().isValid())
        m_arvore->scrollTo(m_arvore->currentIndex(), QAbstractItemView::PositionAtCenter);
}

bool SeletorPasta::setPath(const QString& caminho)
{
    const QFileInfo info(caminho);
    if (!info.isDir())
        return false;
    const QModelIndex indice = m_modelo->index(info.absoluteFilePath());
    if (!indice.isValid())
        return false;
    m_arvore->setCurrentIndex(indice);
    m_arvore->expand(indice);
    aoEscolher(indice);
    m_acompanha = true;
    mostraAtual();
    return true;
}

void SeletorPasta::aoEscolher(const QModelIndex& indice)
{
    if (!indice.isValid() || m_removendo)
        return;
    m_caminho = m_modelo->filePath(indice);
}
