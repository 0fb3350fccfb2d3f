#pragma once

class RegistroRegras;

// The statistical presence rules (codes 39, 41 to 45, 48, 51 to 53, 61, 62 and 67): when a
// statistical row's trigger item is above zero, the rule's companion items of the same row must
// be above zero too, and the failure names every one that is not. A row whose trigger item is
// not above zero is none of the rule's business: its result is empty, codes included.
namespace RegrasPresenca {

void registra(RegistroRegras& registro);

} // namespace RegrasPresenca
