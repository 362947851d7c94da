// The value table "J": x, f(x) and f'(x) of the curve in hand in a box over the picture.
#pragma once

#include <string>

#include "plot/graph_screen_state.h"

// Asks the start and the step, shows the table until Enter or Esc and puts the picture back as it
// was; Enter then marks the points of the rows shown on the curve.
void ValueTableCommand(GraphScreenState& visit);

// A table cell: four decimals, E-notation from 10^6 on, "n. def." where there is no value.
std::string TableCell(double value, bool defined);
