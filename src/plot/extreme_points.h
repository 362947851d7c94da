// Maxima, minima and inflection points marked while a curve is drawn.
#pragma once

#include "plot/graph_screen_state.h"

// Looks at the six-sample history for an inflection point, a maximum and a minimum, in this
// order, and marks what it finds. Called for every sample in the drawable band inside the drawing
// range, outside the antiderivative pass.
void FindExtremaAndInflections(GraphScreenState& visit);

// The cross and the label "letter(x|y)" for the sample (x3, y3) of the history.
void MarkPoint(GraphScreenState& visit, char letter);

// The same for the point (x, y) of the world.
void MarkPointAt(GraphScreenState& visit, char letter, double x, double y);
