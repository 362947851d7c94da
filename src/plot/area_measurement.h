// The area command "A": regions measured by counting their pixels.
#pragma once

#include "plot/graph_screen_state.h"

// The whole command: waits for a click into the picture and measures the region there, again for
// every further click, until Esc or a right click.
void AreaCommand(GraphScreenState& visit);

// Measures the region around the clicked pixel (x, y), shows the running total, waits for the
// next click and measures again; returns when the user ends the command.
void MeasureArea(GraphScreenState& visit, int x, int y);
