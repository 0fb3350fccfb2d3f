#pragma once

class RegistroRegras;

// The revenue-conditioned baggage rules (codes 64 to 66 and 69 to 71): when the row's economic
// entry (same equipment, key, area and line, and type) has revenue, total and excess baggage
// ton-km must each stay strictly below the offered, total used and paying used ton-km of the
// same statistical row; without revenue both items of the pair must be zero. Rules 64 and 65
// spare an equipment the economic entry lists as out of operation; the others judge every row.
namespace RegrasBagagem {

void registra(RegistroRegras& registro);

} // namespace RegrasBagagem
