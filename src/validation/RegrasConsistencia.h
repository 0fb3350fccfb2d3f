#pragma once

class RegistroRegras;

// The statistical consistency rules, which judge a statistical row against itself (presence and
// comparison) and against its economic entry's revenue (baggage).
namespace RegrasConsistencia {

void registra(RegistroRegras& registro);

} // namespace RegrasConsistencia
