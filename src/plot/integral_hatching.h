// The area between the curve and the x axis dotted inside the integration bounds, while the graph
// screen is open from the integral screen.
#pragma once

#include "plot/graph_screen_state.h"

// Called by the sweep for every sample, after the segment is drawn. No dot goes into the margin
// pixels along the top and bottom edges: the frame's width, or a negative margin without the frame.
void HatchIntegralColumn(GraphScreenState& visit, int margin);
