#pragma once

#include "platform/Impressora.h"

#include <QList>
#include <functional>

// Test printer with fixed metrics: every character as wide as largura, every line alta
// linha; records what each page holds.
class ImpressoraGravadora : public Impressora {
public:
    struct Texto {
        double x;
        double y;
        QString texto;
        bool negrito;
    };

    ImpressoraGravadora(
        double larguraArea = 11000, double alturaArea = 15000, double larguraCaractere = 100, double alturaLinha = 200);
    ImpressoraGravadora(const ImpressoraGravadora&) = default;
    ~ImpressoraGravadora() override;

    // Called with the printer as it stands when it is destroyed (the code under test owns it).
    std::function<void(const ImpressoraGravadora&)> aoDestruir;

    const QList<QList<Texto>>& paginas() const { return m_paginas; }
    // Texts of a page (from 1) in printing order.
    QStringList textos(int pagina) const;
    // Lines of a page: texts drawn at one height joined left to right.
    QStringList linhas(int pagina) const;
    bool terminado() const { return m_terminado; }
    bool cancelado() const { return m_cancelado; }
    // Makes the next drawn text fail, as a printer that went away would.
    void falhaNoProximoTexto() { m_falhar = true; }

protected:
    QSizeF area() const override;
    double larguraLinha(const QString& linha) const override;
    double alturaLinha() const override;
    void desenha(double x, double y, const QString& linha) override;
    void iniciaPaginaNova() override;
    void termina() override;
    void cancela() override;

private:
    double m_larguraArea, m_alturaArea, m_larguraCaractere, m_alturaLinha;
    QList<QList<Texto>> m_paginas { {} };
    bool m_terminado = false;
    bool m_cancelado = false;
    bool m_falhar = false;
};
