#pragma once

#include <QString>

// An item of a selection list: the text shown and its datum (a code or a month code).
struct ItemLista {
    QString texto;
    int dado = 0;
    bool operator==(const ItemLista&) const = default;
};
