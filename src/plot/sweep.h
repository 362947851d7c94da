// The sweep: one pass of x across the picture that samples the curve and draws it segment by
// segment.
#pragma once

#include "plot/graph_screen_state.h"

// Rows up to this far outside the screen still give a segment that the library clips; a row is
// clamped to -kRowMargin .. H + kRowMargin, and a row on either bound stands for a value far off
// the picture, not for a pixel.
constexpr int kRowMargin = 100;

// From visit.xStart to visit.xEnd (and back again for the antiderivative), one sample after the
// other: the value, its pixel, the marks, the segment from the sample before, the integral
// shading, the next step.
void Sweep(GraphScreenState& visit);

// The line from the sample before to the sample in hand, unless the value is undefined, a pixel
// lies off the picture, or x lies outside the drawing range. The picture ends margin pixels inside
// the screen's edges: the frame's width, or a negative margin where the library clips.
void DrawSegment(GraphScreenState& visit, int margin);

// x rounded to the nearest integer, an exact half to the even neighbour.
int RoundHalfEven(double x);
