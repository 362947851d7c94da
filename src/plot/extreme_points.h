// Maxima, minima and inflection points marked while a curve is drawn.
#pragma once

#include "plot/graph_screen_state.h"

// Looks at the six-sample history for an inflection point, a maximum and a minimum, in this
// order, and marks what it finds. Called for every sample in the drawable band inside the drawing
// range, outside the antiderivative pass.
void FindExtremaAndInflections(GraphScreenState& visit);

// The cross and the label "letter(x|y)" for the sample (x3, y3) of the history: the point refined
// on the curve's formula between the neighbouring samples ('W' the zero of the second derivative,
// 'H' and 'T' the zero of the derivative or the extreme of the values), or the sample itself
// where the refinement does not converge.
void MarkPoint(GraphScreenState& visit, char letter);

// The cross and the label "letter(x|y)" of a mark at the world point (x, y), in the marks'
// colours and placement: nothing within five pixels of the frame, a minimum's label below its
// cross and the others above, labels near an edge moved inwards. A label that would cover one
// already drawn in the same picture goes to the other side of its cross, and is left out (the
// cross stays) when both sides are taken.
void MarkPointAt(GraphScreenState& visit, char letter, double x, double y);
