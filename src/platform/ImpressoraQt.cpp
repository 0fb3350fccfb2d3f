/*
 * Maps the twip printer onto a QPrinter, with a QPainter begun only when first needed and twips
 * converted to pixels at the printer's resolution; base-class font, orientation and copy settings
 * reach the QFont and QPrinter through the apply hooks, and failing to begin or to add a page sets
 * falhou and throws.
 */
#include "platform/ImpressoraQt.h"

#include <QFontMetricsF>
#include <QPrintDialog>
#include <stdexcept>

ImpressoraQt::ImpressoraQt(std::unique_ptr<QPrinter> impressora)
    : m_impressora(std::move(impressora))
{
    // Builds the first font from the base defaults, so text can be measured before any defineFonte
    // call.
    aplicaFonte();
}

ImpressoraQt::~ImpressoraQt()
{
    if (m_pintor && m_pintor->isActive())
        m_pintor->end();
}

std::unique_ptr<Impressora> ImpressoraQt::escolheComDialogo(QWidget* pai)
{
    // The dialog edits this printer in place; on acceptance the configured printer is handed over,
    // on cancel it is dropped.
    auto impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialogo(impressora.get(), pai);
    dialogo.setWindowTitle(QStringLiteral("Configurar Impressora"));
    if (dialogo.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<ImpressoraQt>(std::move(impressora));
}

std::unique_ptr<ImpressoraQt> ImpressoraQt::paraPdf(const QString& arquivo)
{
    auto impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    impressora->setOutputFormat(QPrinter::PdfFormat);
    impressora->setOutputFileName(arquivo);
    return std::make_unique<ImpressoraQt>(std::move(impressora));
}

double ImpressoraQt::paraTwips(double px) const
{
    // Example: at 600 dpi, 300 pixels are 720 twips.
    return px * 1440.0 / m_impressora->resolution();
}

double ImpressoraQt::paraPixels(double twips) const
{
    return twips * m_impressora->resolution() / 1440.0;
}

QSizeF ImpressoraQt::area() const
{
    // The paint rectangle leaves out the page margins.
    const QRectF r = m_impressora->pageLayout().paintRectPixels(m_impressora->resolution());
    return { paraTwips(r.width()), paraTwips(r.height()) };
}

double ImpressoraQt::larguraLinha(const QString& linha) const
{
    return paraTwips(QFontMetricsF(m_fonte, m_impressora.get()).horizontalAdvance(linha));
}

double ImpressoraQt::alturaLinha() const
{
    return paraTwips(QFontMetricsF(m_fonte, m_impressora.get()).height());
}

bool ImpressoraQt::garantePintor()
{
    // A painter once made is not begun again; its active state is the answer.
    if (m_pintor)
        return m_pintor->isActive();
    m_pintor = std::make_unique<QPainter>();
    if (!m_pintor->begin(m_impressora.get())) {
        m_falhou = true;
        throw std::runtime_error("impressora indisponível");
    }
    m_pintor->setFont(m_fonte);
    return true;
}

void ImpressoraQt::desenha(double x, double y, const QString& linha)
{
    garantePintor();
    m_pintor->setFont(m_fonte);
    // The y given is the top of the line while drawText places the baseline, so the font's ascent
    // is added.
    const double topo = paraPixels(y) + QFontMetricsF(m_fonte, m_impressora.get()).ascent();
    m_pintor->drawText(QPointF(paraPixels(x), topo), linha);
}

void ImpressoraQt::iniciaPaginaNova()
{
    garantePintor();
    // The painter is begun first so the first page exists before newPage moves past it.
    if (!m_impressora->newPage()) {
        m_falhou = true;
        throw std::runtime_error("falha ao iniciar nova página");
    }
}

void ImpressoraQt::termina()
{
    // A document with nothing drawn still yields one (empty) page.
    garantePintor();
    m_pintor->end();
}

void ImpressoraQt::cancela()
{
    // With no active painter nothing was begun, so there is nothing to abort.
    if (m_pintor && m_pintor->isActive()) {
        m_impressora->abort();
        m_pintor->end();
    }
}

void ImpressoraQt::aplicaFonte()
{
    m_fonte = QFont(fonteNome());
    // Columns of the printouts line up only in a fixed-pitch face, whatever the system calls it.
    if (fonteNome().startsWith(QStringLiteral("Courier"), Qt::CaseInsensitive))
        m_fonte.setStyleHint(QFont::TypeWriter);
    m_fonte.setPointSizeF(fonteTamanho());
    m_fonte.setBold(fonteNegrito());
    if (m_pintor && m_pintor->isActive())
        m_pintor->setFont(m_fonte);
}

void ImpressoraQt::aplicaOrientacao()
{
    m_impressora->setPageOrientation(
        orientacao() == Orientacao::Paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void ImpressoraQt::aplicaCopias()
{
    m_impressora->setCopyCount(copias());
}
