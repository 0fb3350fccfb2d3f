#pragma once

#include <QString>

// Every rule code with its title (the result line) and failure message (the problem detail).
// Codes run from 0 to 72; 0 to 14, 23 and 24 have empty texts, and 35, 40, 57, 68 and 72 have
// texts but no rule. The texts are kept exactly as users know them, odd spellings and double
// blanks included.
namespace VocabularioRegras {

inline constexpr int CodigoMaximo = 72;

// Throw std::out_of_range for a code outside 0 to 72.
QString TituloRegra(int codigo);
QString MensagemRegra(int codigo);

} // namespace VocabularioRegras
