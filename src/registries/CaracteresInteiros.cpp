#include "registries/CaracteresInteiros.h"

// Removes every lone surrogate and accepts the rest; a cursor past a removed unit moves back one,
// so removing index 2 moves cursor 3 to 2.
QValidator::State CaracteresInteiros::validate(QString& texto, int& posicao) const
{
    for (qsizetype i = 0; i < texto.size();) {
        if (texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            i += 2;
        } else if (texto[i].isSurrogate()) {
            texto.remove(i, 1);
            if (posicao > i)
                --posicao;
        } else {
            ++i;
        }
    }
    return Acceptable;
}
