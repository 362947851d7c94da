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
