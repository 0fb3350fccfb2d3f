#pragma once

#include "platform/Impressora.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>

// Draws on a QPrinter (a real printer or a PDF file). The painter starts with the first text
// drawn, so font and orientation set before then shape the whole document.
class ImpressoraQt : public Impressora {
public:
    explicit ImpressoraQt(std::unique_ptr<QPrinter> impressora);
    ~ImpressoraQt() override;

    static std::unique_ptr<Impressora> escolheComDialogo(QWidget* pai);
    // A PDF file as printer (used by tests and by "print to file").
    static std::unique_ptr<ImpressoraQt> paraPdf(const QString& arquivo);

    bool falhou() const { return m_falhou; }

protected:
    QSizeF area() const override;
    double larguraLinha(const QString& linha) const override;
    double alturaLinha() const override;
    void desenha(double x, double y, const QString& linha) override;
    void iniciaPaginaNova() override;
    void termina() override;
    void cancela() override;
    void aplicaFonte() override;
    void aplicaOrientacao() override;
    void aplicaCopias() override;

private:
    bool garantePintor();
    double paraTwips(double px) const;
    double paraPixels(double twips) const;

    std::unique_ptr<QPrinter> m_impressora;
    std::unique_ptr<QPainter> m_pintor;
    QFont m_fonte;
    bool m_falhou = false;
};
