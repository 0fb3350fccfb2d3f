#pragma once

#include <QListWidget>

// The registries' list box: each line keeps its row's key as item datum, and `clique` says
// that the user chose a line (a click, also on the line already chosen, or the arrow keys).
// Filling or clearing the list from code raises nothing.
class ListaRegistros : public QListWidget {
    Q_OBJECT
public:
    explicit ListaRegistros(QWidget* pai = nullptr);

    void adiciona(const QString& texto, qint64 dado);
    qint64 dado(int linha) const;

signals:
    void clique(int linha);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
};
