// The definite integral of an expression text by the composite Simpson's rule.
#pragma once

#include <cstdint>
#include <string_view>

// The number of intervals for a span: about ten per unit, the span times 10 rounded (a half to the
// even neighbour) plus 1, made even by one more when odd; so at least 2. Spans below 10000 need
// about 100000 intervals, hence 32 bits.
int32_t IntervalCount(double span);

// The integral of `text` in x from a to b over n intervals (n even, at least 2), with the family
// parameters bound beforehand. The abscissa is advanced by adding the step, as it always was.
// `ok` is cleared when an evaluation fails, the sum is no finite number, or the rule with the
// step doubled, over the same samples, disagrees with it by more than 5 % of the integral of |f|
// (a pole in the span, or a function too fast for the intervals); the value then means nothing.
double SimpsonIntegral(std::string_view text, double a, double b, int32_t n, bool& ok);

// The integral as the integral screen shows it: Simpson's rule from IntervalCount's intervals,
// their number doubled (each time the new midpoints evaluated, the samples before kept) until
// each of the last two doublings changed the result by less than 0.5e-6 max(1, |S|). The rule
// assumes nothing of how fast the error shrinks (SQRT(X) settles far more slowly than a smooth
// function) and rounding over the largest span stays below it. `ok` is false when an evaluation
// fails or the result is no finite number, or when it has not settled within about three million
// evaluations (a pole, a wild oscillation). The family parameters are bound beforehand.
struct SettledIntegral {
  double value = 0.0;
  bool ok = false;
  int64_t evaluations = 0;  // of the expression, for all doublings together
  int64_t intervals = 0;    // of the last rule
};
SettledIntegral SettleIntegral(std::string_view text, double a, double b);
