// The area between the curve and the x axis dotted inside the integration bounds, while the graph
// screen is open from the integral screen.
#pragma once

#include "plot/graph_screen_state.h"

// Called by the sweep for every sample, after the segment is drawn.
void HatchIntegralColumn(GraphScreenState& visit);
