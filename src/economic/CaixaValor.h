#pragma once

#include <QLineEdit>
#include <optional>

// An amount box: while it has the focus it shows the plain text being typed; otherwise a
// number is shown as "#0.00" (a negative one as "(#0.00)" when so set) and any other text as
// it is. text() is always the plain text.
class CaixaValor : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool negativoEntreParenteses READ negativoEntreParenteses WRITE setNegativoEntreParenteses)
public:
    explicit CaixaValor(QWidget* pai = nullptr);

    bool negativoEntreParenteses() const { return m_parenteses; }
    void setNegativoEntreParenteses(bool sim);

    // The text read as a typed number; nothing when it is none.
    std::optional<double> valor() const;
    // Puts the number's plain text in the box.
    void defineValor(double valor);
    // What the box shows while it does not have the focus.
    QString textoExibido() const;

    // A number as plain text with the decimal comma: up to 15 significant digits, no grouping
    // and no exponent, trailing decimal zeros dropped (1300.5 gives "1300,5").
    static QString textoSimples(double valor);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    bool m_parenteses = false;
};
