// "O" (or End): a point that runs along the curve in hand, column by column, with its value from
// the formula in the status bar.
#pragma once

#include "plot/graph_screen_state.h"

// Starts at the pointer's column, or at the origin's when the pointer is off the picture. The
// arrows left and right move the point one column, Home and End to the first and the last column
// where the curve is drawn in the picture; the status bar shows "P(x|y)" or "P(x|n. def.)". A
// digit, "-", "." or "," opens an "x =" field on the status bar, and the point jumps to the x
// typed.
// Enter leaves a labelled mark at the point, Esc or a right click ends. The point is a small cross
// drawn by exclusive or: the picture afterwards is the picture before, but for the marks. The
// visit keeps waiting afterwards.
void TraceCurve(GraphScreenState& visit);
