// The tangent "Y": waits for a click into the picture and draws the tangent of the curve in hand
// at the clicked x.
#pragma once

#include <string>

#include "plot/graph_screen_state.h"

// Esc or a right click cancels; where the curve has no value at the clicked x, one beep and
// nothing drawn. Otherwise the line across the picture, the point "P(x|y)" and the line's
// equation on the status bar.
void TangentCommand(GraphScreenState& visit);

// The status text of the tangent with this slope through (x, y): "Tangente: y = 2.00x - 1.00",
// or "Tangente: x = 1.00" steeper than 10^4.
std::string TangentText(double x, double y, double slope);
