#pragma once

#include <optional>

struct ChaveLinha;

// The area-and-line condition of a data row, which every look-up of its rules adds to the row's
// key: a value means "equal to it", nothing means "Null". Built from each row itself, never left
// over from the previous one.
struct FiltroAreaLinha {
    std::optional<int> codArea;
    std::optional<int> codLinha;

    // Null area and line on the domestic network; the row's own area and line on any other.
    static FiltroAreaLinha daChave(const ChaveLinha& chave);

    bool operator==(const FiltroAreaLinha&) const = default;
};
