#pragma once

// The two kinds of entry: economic and statistical. The run walks the economic rows first
// (revenue-item rules), then the statistical rows (every other rule).
enum class TipoLancamento { Economico, Estatistico };
