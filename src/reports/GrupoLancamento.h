#pragma once

#include <QtGlobal>
#include <optional>

// The entries of one per-group report section: one service of the month on a network, with the
// area and line on the international network only.
struct GrupoLancamento {
    std::optional<qint64> codArea;
    std::optional<qint64> codLinha;
    qint64 codServico = 0;
    bool internacional() const { return codArea.has_value(); }
    bool operator==(const GrupoLancamento&) const = default;
};
