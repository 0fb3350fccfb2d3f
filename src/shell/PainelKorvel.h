#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class PainelKorvel;
}

// The logo and texts that the splash and the upgrade screen share: the authority, the
// product, "Versão " with the version text and the authority's acronym.
class PainelKorvel : public QWidget {
    Q_OBJECT
public:
    explicit PainelKorvel(QWidget* pai = nullptr);
    ~PainelKorvel() override;

private:
    std::unique_ptr<Ui::PainelKorvel> ui;
};
