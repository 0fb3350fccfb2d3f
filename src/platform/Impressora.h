#pragma once

#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

// The printer as the printouts see it: positions and sizes in twips (1440 per inch), a current
// position that printing moves, a page number from 1, text measured in the current font.
// Printing a text ends the line unless asked to stay on it, as the original printer object did.
class Impressora {
public:
    enum class Orientacao { Retrato, Paisagem };

    virtual ~Impressora() = default;

    double currentX() const { return m_x; }
    double currentY() const { return m_y; }
    void setCurrentX(double x) { m_x = x; }
    void setCurrentY(double y) { m_y = y; }
    int pagina() const { return m_pagina; }

    // Printable area.
    double larguraArea() const { return area().width(); }
    double alturaArea() const { return area().height(); }

    double larguraTexto(const QString& texto) const;
    // Height of the text's lines; an empty text is one line high.
    double alturaTexto(const QString& texto) const;

    // Prints at the current position; lines split at CR LF (or LF). With ficaNaLinha the
    // position moves right by the text's width instead of to the start of the next line.
    void imprime(const QString& texto, bool ficaNaLinha = false);
    void novaPagina();
    void fimDocumento();
    void cancelaDocumento();

    void defineFonte(const QString& nome, double tamanho, bool negrito = false);
    void defineNegrito(bool negrito);
    QString fonteNome() const { return m_fonteNome; }
    double fonteTamanho() const { return m_fonteTamanho; }
    bool fonteNegrito() const { return m_negrito; }
    void defineOrientacao(Orientacao orientacao);
    Orientacao orientacao() const { return m_orientacao; }
    void defineCopias(int copias);
    int copias() const { return m_copias; }

    // Printer choice: production asks with the printer dialog (a PDF file is a printer too);
    // nullptr when the user cancels. Tests replace it.
    using Escolha = std::function<std::unique_ptr<Impressora>(QWidget* pai)>;
    static std::unique_ptr<Impressora> escolhe(QWidget* pai);
    static void defineEscolha(Escolha escolha);

protected:
    virtual QSizeF area() const = 0;
    virtual double larguraLinha(const QString& linha) const = 0;
    virtual double alturaLinha() const = 0;
    virtual void desenha(double x, double y, const QString& linha) = 0;
    virtual void iniciaPaginaNova() = 0;
    virtual void termina() = 0;
    virtual void cancela() = 0;
    virtual void aplicaFonte() { }
    virtual void aplicaOrientacao() { }
    virtual void aplicaCopias() { }

private:
    double m_x = 0;
    double m_y = 0;
    int m_pagina = 1;
    QString m_fonteNome = QStringLiteral("Arial");
    double m_fonteTamanho = 10;
    bool m_negrito = false;
    Orientacao m_orientacao = Orientacao::Retrato;
    int m_copias = 1;
};
