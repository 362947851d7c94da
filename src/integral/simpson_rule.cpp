#include "integral/simpson_rule.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "expr/evaluator.h"

namespace {

// The shown sum and a coarser one from the same samples disagreeing by more than this share of
// the integral of |f| mean that the rule has not settled: the span holds a pole, or the function
// changes faster than the intervals follow. Integrable kinks and jumps (SQRT(X) at 0, INT(X))
// stay well below it; a pole, whose nearest sample is weighted differently by the two rules,
// lies far above it.
constexpr double kMaxDisagreement = 0.05;

double ValueAt(std::string_view text, double x, bool& ok) {
  SetVariable('x', x);
  const EvalResult result = EvaluateExpression(text);
  if (result.status == kEvalSuccess) return result.value;
  ok = false;
  return 0.0;
}

// Simpson's rule with the step 2h over the samples first .. last ((last - first) a multiple of 4).
double CoarseRule(const std::vector<double>& f, double h, int32_t first, int32_t last) {
  double sum = f[first] + f[last];
  for (int32_t i = first + 2; i < last; i += 2) sum += ((i - first) % 4 == 2 ? 4.0 : 2.0) * f[i];
  return sum * 2.0 * h / 3.0;
}

// One panel of the rule with the step h over the samples first .. first + 2.
double FinePanel(const std::vector<double>& f, double h, int32_t first) {
  return (f[first] + 4.0 * f[first + 1] + f[first + 2]) * h / 3.0;
}

// How far the rule with the step 2h lands from `area`. When n / 2 is odd, one panel keeps the
// step h, and that panel's middle sample is weighted alike by both rules; so the panel is put once
// at the start and once at the end, and the larger disagreement counts. Every sample then has a
// different weight in at least one coarse sum.
double CoarseDisagreement(const std::vector<double>& f, double h, int32_t n, double area) {
  if (n % 4 == 0) return std::abs(area - CoarseRule(f, h, 0, n));
  if (n < 6) return 0.0;  // three samples: nothing to compare with
  return std::max(std::abs(area - FinePanel(f, h, 0) - CoarseRule(f, h, 2, n)),
                  std::abs(area - CoarseRule(f, h, 0, n - 2) - FinePanel(f, h, n - 2)));
}

}  // namespace

int32_t IntervalCount(double span) {
  // nearbyint rounds in the current mode, which is to the nearest with halves to the even one.
  int32_t n = static_cast<int32_t>(std::nearbyint(span * 10.0)) + 1;
  if (n % 2 != 0) ++n;
  return n;
}

SettledIntegral SettleIntegral(std::string_view text, double a, double b) {
  // About three million evaluations take well under a second.
  constexpr int64_t kMaxEvaluations = 3'300'000;
  constexpr double kSettled = 0.5e-6;
  SettledIntegral result;
  bool ok = true;
  int64_t n = IntervalCount(b - a);
  double h = (b - a) / static_cast<double>(n);
  // Simpson's rule is (ends + 4 odd + 2 even) h / 3; doubling makes every sample so far an even
  // one and adds the midpoints as the odd ones.
  const double ends = ValueAt(text, a, ok) + ValueAt(text, b, ok);
  double odd = 0.0, even = 0.0;
  for (int64_t i = 1; i < n; ++i) {
    (i % 2 != 0 ? odd : even) += ValueAt(text, a + static_cast<double>(i) * h, ok);
  }
  result.evaluations = n + 1;
  double last = (ends + 4.0 * odd + 2.0 * even) * h / 3.0;
  int settledDoublings = 0;
  while (ok && std::isfinite(last) && settledDoublings < 2) {
    if (result.evaluations + n > kMaxEvaluations) {
      ok = false;
      break;
    }
    even += odd;
    odd = 0.0;
    for (int64_t i = 0; i < n && ok; ++i) {
      odd += ValueAt(text, a + (static_cast<double>(i) + 0.5) * h, ok);
    }
    result.evaluations += n;
    n *= 2;
    h /= 2.0;
    const double next = (ends + 4.0 * odd + 2.0 * even) * h / 3.0;
    const bool small = std::abs(next - last) < kSettled * std::max(1.0, std::abs(next));
    settledDoublings = small ? settledDoublings + 1 : 0;
    last = next;
  }
  result.value = last;
  result.ok = ok && std::isfinite(last);
  result.intervals = n;
  return result;
}

double SimpsonIntegral(std::string_view text, double a, double b, int32_t n, bool& ok) {
  ok = true;
  const double h = (b - a) / n;
  std::vector<double> f(static_cast<size_t>(n) + 1);
  f[0] = ValueAt(text, a, ok);
  f[n] = ValueAt(text, b, ok);
  double odd = 0.0, even = 0.0;
  double x = a;
  for (int32_t i = 1; i < n; ++i) {
    x += h;
    f[i] = ValueAt(text, x, ok);
    if (i % 2 != 0) {
      odd += f[i];
    } else {
      even += f[i];
    }
  }
  const double area = (f[0] + f[n] + 4.0 * odd + 2.0 * even) * h / 3.0;
  double absolute = 0.0;  // the integral of |f|, by rectangles: a scale for the disagreement
  for (double value : f) absolute += std::abs(value) * std::abs(h);
  if (!std::isfinite(area) ||
      !(CoarseDisagreement(f, h, n, area) <= kMaxDisagreement * absolute)) {
    ok = false;
  }
  return area;
}
