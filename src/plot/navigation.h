// Moving around the picture: zoom, pan and back home. Each either changes the origin or the unit
// length and asks for the screen to be built again, or, when nothing would change, leaves the
// visit waiting.
#pragma once

#include "plot/graph_screen_state.h"

// "V" doubles the unit length, "U" halves it (halves rounded to the even neighbour); a result
// outside 1..3000 beeps once and changes nothing. The origin stays where it is on the screen.
void Zoom(GraphScreenState& visit, bool enlarge);

// The arrow keys, as the letters of their scan codes: "H" up, "P" down, "K" left, "M" right. The
// view moves 40 pixels that way, so the origin moves 40 pixels the other way, as far as a click
// could put it.
void Pan(GraphScreenState& visit, char arrow);

// The origin back in the centre and the unit length back to the one the graph screen was opened
// with.
void GoHome(GraphScreenState& visit);
