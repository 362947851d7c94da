// The search for the zeros of a function across the picture, shared by the zeros of a curve ("X"),
// the poles of a rational function (the zeros of its denominator) and the intersections of two
// curves (the zeros of their difference, "C").
#pragma once

#include <vector>

#include "plot/refine.h"

// The zeros of f on [from, to], in increasing order, from samples `step` apart:
// - a sign change between two samples with a value, refined by bisection, which refuses a gap or
//   a pole between them (the values then grow as the bracket closes in);
// - a sample exactly 0 between samples that are not;
// - a place where f only touches the axis: a smallest |f| among three samples of one sign, refined
//   to a magnitude below 1e-9 (however far the samples stay from the axis: at a steep double zero
//   the nearest sample may lie several pixels off it);
// - the edge of f's domain where f is 0 there (the square root at 0).
// A stretch where f is exactly 0 on several samples lies on the axis and holds no single zero.
std::vector<double> FindZeros(const ValueFunction& f, double from, double to, double step);
