// The commands "F" (inverse function, the curve mirrored at y = x) and "T" (the antiderivative
// through the origin), each drawn in one sweep.
#pragma once

#include "plot/graph_screen_state.h"

// Draws the mirrored segment, both its ends more than margin pixels inside the screen's edges and
// neither of them a row clamped for a value far off the picture; called by the segment drawing
// while inverseShown is set.
void DrawInverseSegment(GraphScreenState& visit, int margin);

// The value of the antiderivative at the sample in hand; called for a general expression at
// derivative order 0 during the antiderivative pass.
void EvaluateAntiderivative(GraphScreenState& visit);
