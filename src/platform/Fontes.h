#pragma once

// The screens and printouts name Windows faces (Arial, MS Sans Serif, Verdana, Courier New,
// Courier). Where those are missing they are drawn with faces of the same widths, so that labels
// and grids laid out in twips keep their room: Liberation Sans for Arial and MS Sans Serif,
// DejaVu Sans for Verdana (the face drawn to its proportions) and Liberation Mono for the two
// Courier. Called once, right after the application object is made.
namespace Fontes {

void substituiAusentes();

} // namespace Fontes
