#pragma once

#include <QValidator>

// Keeps a text field from holding half a character: a field cut at its maximum length between
// the two halves of a pair (an emoji) drops the half that was left, so the character that did
// not fit is refused whole, as any other character beyond the limit.
class CaracteresInteiros : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& texto, int& posicao) const override;
};
