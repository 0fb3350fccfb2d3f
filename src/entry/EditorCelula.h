#pragma once

#include <QObject>
#include <functional>

class GradeFlex;
class QLineEdit;

// The text box laid over one cell of a sheet while a value is typed. It opens on the grid's
// current cell when the sheet allows it, and always writes into the cell it was opened on:
// a refused text keeps the grid's current cell there, so the user corrects it in place.
class EditorCelula : public QObject {
    Q_OBJECT
public:
    EditorCelula(GradeFlex& grade, QLineEdit& caixa, QObject* pai = nullptr);

    // When a text is judged: on Enter in the box, or when the grid's current cell is about to
    // change.
    enum class Momento { Enter, Saida };

    // The sheet's rules: which cells open, which texts of a row may be written (a blank one
    // empties the cell) and how they are written.
    std::function<bool(int linha, int coluna)> editavel;
    std::function<bool(const QString& texto, int linha, Momento momento)> aceita;
    std::function<QString(const QString& texto, int linha)> formata;

    bool aberto() const;
    // The cell being edited (meaningful while open).
    int linha() const { return m_linha; }
    int coluna() const { return m_coluna; }

    // Opens on the current cell when it is editable, once the cell is brought wholly into view;
    // a code above 32 (a typed character) replaces the cell's text, 0 and the other codes keep it.
    void EditaCelula(int codigo);
    // Hides and empties the box without writing; the grid gets the focus when shown.
    void CancelaEdicao();
    // Writes the box's text (blank: an empty cell) into the edited cell and closes.
    void GravaCelula();
    // The next row of the grid becomes current (not past the last), and gets the focus.
    void ProximaLinha();

    // The grid's current cell is about to change: a number is written, a refused text keeps
    // the cell, a blank one is left as it is.
    void saiDaCelula();
    // The grid scrolled: an open edit is dropped.
    void rolou();

Q_SIGNALS:
    // A value was written into the sheet.
    void gravou();
    // The text was refused for the row (the screen says why); the edit goes on.
    void recusado(int linha);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void confirma();
    void desiste();

    GradeFlex& m_grade;
    QLineEdit& m_caixa;
    // The most characters the user may type.
    const int m_limite;
    int m_linha = -1;
    int m_coluna = -1;
};
