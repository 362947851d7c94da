#include "integral/simpson_rule.h"

#include <cmath>

#include "expr/evaluator.h"

namespace {

double ValueAt(std::string_view text, double x, bool& ok) {
  SetVariable('x', x);
  const EvalResult result = EvaluateExpression(text);
  if (result.status == kEvalSuccess) return result.value;
  ok = false;
  return 0.0;
}

}  // namespace

int32_t IntervalCount(double span) {
  // nearbyint rounds in the current mode, which is to the nearest with halves to the even one.
  int32_t n = static_cast<int32_t>(std::nearbyint(span * 10.0)) + 1;
  if (n % 2 != 0) ++n;
  return n;
}

double SimpsonIntegral(std::string_view text, double a, double b, int32_t n, bool& ok) {
  ok = true;
  const double h = (b - a) / n;
  const double ends = ValueAt(text, a, ok) + ValueAt(text, b, ok);
  double odd = 0.0, even = 0.0;
  double x = a;
  for (int32_t i = 1; i < n; ++i) {
    x += h;
    const double value = ValueAt(text, x, ok);
    if (i % 2 != 0) {
      odd += value;
    } else {
      even += value;
    }
  }
  const double area = (ends + 4.0 * odd + 2.0 * even) * h / 3.0;
  if (!std::isfinite(area)) ok = false;
  return area;
}
