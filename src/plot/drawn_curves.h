// The record of the curves drawn on the present picture, the last two of them: the ones "C"
// intersects. Each is kept as its formula (the numerical core's Curve), so a curve drawn before
// "N", "S" or Enter keeps its own.
#pragma once

#include "plot/refine.h"

// A clean picture holds no curve.
void ForgetDrawnCurves();
// The sweep has just drawn the visit's curve.
void RememberDrawnCurve(const GraphScreenState& visit);
// How many curves the record holds, 0..2.
int DrawnCurveCount();
// The last curve drawn (0) and the one before it (1).
const Curve& DrawnCurveBack(int index);
