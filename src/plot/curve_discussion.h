// The curve discussion on the picture: zeros "X" with the poles and the asymptote of a rational
// function, and the intersections "C" of the last two curves drawn.
#pragma once

#include "plot/graph_screen_state.h"

// After a sweep: records the curve drawn (not the inverse function, not the antiderivative) and,
// while "X" is on, marks its zeros with "N(x|0.00)" — for the function itself and for the
// derivative that "+" draws — and, for a rational function, draws its poles and its asymptote.
void DiscussDrawnCurve(GraphScreenState& visit);

// "C": marks where the last two curves drawn meet with "S(x|y)" and tells how many there are.
void MarkIntersections(GraphScreenState& visit);

// The colours of the marks: the cross and the label.
int MarkCrossColour();
int MarkLabelColour();

// The cross alone, for the rows of the value table.
void DrawMarkCross(double x, double y);
