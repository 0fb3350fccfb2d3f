#pragma once

#include <QWidget>

class QFileSystemModel;
class QTreeView;

// A folder list: the folders of every mounted file system as a tree, files left out; the current
// folder is the one the user or setPath chose, and it stays so when it disappears from the tree
// (the tree then shows no folder as chosen) until another is chosen.
class SeletorPasta : public QWidget {
    Q_OBJECT
public:
    explicit SeletorPasta(QWidget* pai = nullptr);

    // The current folder's full path.
    QString Path() const { return m_caminho; }
    // Makes the folder current, opening the tree down to it; a path that is no folder changes
    // nothing and gives false.
    bool setPath(const QString& caminho);

    QTreeView* arvore() const { return m_arvore; }

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void aoEscolher(const QModelIndex& indice);
    void mostraAtual();

    QFileSystemModel* m_modelo;
    QTreeView* m_arvore;
    QString m_caminho;
    // The tree keeps the current folder in view as folders come in and get sorted, until the
    // user moves it.
    bool m_acompanha = false;
    // Rows are leaving the tree: the current row the view moves meanwhile is not the user's choice.
    bool m_removendo = false;
};
