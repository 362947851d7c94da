#include "plot/refine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "expr/evaluator.h"

namespace {

// The highest derivative order any search asks for; higher orders have no value.
constexpr int kMaxOrder = 12;

// The k-th derivative of c x^e at x. An exponent below 1 is a constant, as in the sweep.
double TermDerivative(double c, int e, int k, double x) {
  if (c == 0.0) return 0.0;
  if (e < 1) return k == 0 ? c : 0.0;
  if (k > e) return 0.0;
  double factor = c;
  for (int j = 0; j < k; ++j) factor *= e - j;
  const int power = e - k;
  return power == 0 ? factor : factor * std::pow(x, power);
}

double PolynomialDerivative(const Curve& curve, int equation, int k, double x) {
  double sum = 0.0;
  for (int t = 1; t <= curve.termCount; ++t) {
    sum += TermDerivative(curve.coefficients[t][equation], curve.exponents[t][equation], k, x);
  }
  return sum;
}

double Binomial(int n, int k) {
  double b = 1.0;
  for (int j = 1; j <= k; ++j) b = b * (n - k + j) / j;
  return b;
}

// f = u / v, so f v = u and, by Leibniz, f^(k) = (u^(k) - sum_{j=1..k} C(k,j) v^(j) f^(k-j)) / v.
bool RationalValue(const Curve& curve, double x, int k, double& y) {
  double v[kMaxOrder + 1] = {};  // 0 first: an order below 0 has no value
  double f[kMaxOrder + 1];
  for (int j = 0; j <= k; ++j) v[j] = PolynomialDerivative(curve, 2, j, x);
  if (v[0] == 0.0) return false;
  for (int n = 0; n <= k; ++n) {
    double sum = PolynomialDerivative(curve, 1, n, x);
    for (int j = 1; j <= n; ++j) sum -= Binomial(n, j) * v[j] * f[n - j];
    f[n] = sum / v[0];
  }
  y = f[k];
  return true;
}

// The chain members are the derivatives of sin, ln, e^x and tan; further down each chain go
// its true derivatives (the chain itself stops at -6/x^4 and at 2 sin x / cos^3 x).
bool StandardValue(int member, double x, int k, double& y) {
  if (member >= 1 && member <= 4) {
    const int m = (member - 1 + k) % 4;  // sin, cos, -sin, -cos
    const double values[] = {std::sin(x), std::cos(x), -std::sin(x), -std::cos(x)};
    y = values[m];
    return true;
  }
  if (member >= 5 && member <= 9) {
    if (!(x > 0.0)) return false;
    const int m = member - 5 + k;  // the m-th derivative of ln x
    if (m == 0) {
      y = std::log(x);
      return true;
    }
    // (-1)^(m-1) (m-1)! / x^m
    double factorial = 1.0;
    for (int j = 2; j < m; ++j) factorial *= j;
    y = (m % 2 == 1 ? 1.0 : -1.0) * factorial / std::pow(x, m);
    return true;
  }
  if (member == 10) {
    y = std::exp(x);
    return true;
  }
  if (member >= 11 && member <= 13) {
    const double s = std::sin(x), c = std::cos(x);
    if (c == 0.0) return false;
    switch (member - 11 + k) {
      case 0: y = s / c; return true;
      case 1: y = 1.0 / (c * c); return true;
      case 2: y = 2.0 * s / (c * c * c); return true;
      case 3: y = (2.0 + 4.0 * s * s) / (c * c * c * c); return true;
      case 4: y = (16.0 * s + 8.0 * s * s * s) / (c * c * c * c * c); return true;
      default: return false;
    }
  }
  return false;
}

bool ExpressionValue(const Curve& curve, double x, double& y) {
  for (int letter = 0; letter < 26; ++letter) {
    if (curve.parameterUsed[letter]) {
      SetVariable(static_cast<char>('A' + letter), curve.parameterValues[letter]);
    }
  }
  SetVariable('x', x);
  const EvalResult result = EvaluateExpression(curve.expression);
  if (result.status != kEvalSuccess) return false;
  y = result.value;
  return true;
}

// The difference quotient of the given order at x, built level by level as the sweeps build it:
// level 0 the values at x + m h, each further level the central differences of the one before,
// times 1 / (2 h). A missing value is missing on the next level too; with the sweep's limits so
// is a value of 10000 or more on any level, and a difference over 10000.
bool NestedDifference(const Curve& curve, double x, int order, double h, bool limits, double& y) {
  std::vector<double> level(2 * order + 1);
  std::vector<bool> missing(level.size());
  for (int m = -order; m <= order; ++m) {
    double value = 0.0;
    const bool ok = ExpressionValue(curve, x + m * h, value) && (!limits || value < kMissingSample);
    level[m + order] = value;
    missing[m + order] = !ok;
  }
  for (int n = 1; n <= order; ++n) {
    std::vector<double> next(level.size() - 2);
    std::vector<bool> nextMissing(next.size());
    for (size_t i = 0; i < next.size(); ++i) {
      const double d = level[i + 2] - level[i];
      next[i] = d / (2.0 * h);
      nextMissing[i] = missing[i + 2] || missing[i] ||
                       (limits && (std::fabs(d) > kMissingSample || next[i] >= kMissingSample));
    }
    level = std::move(next);
    missing = std::move(nextMissing);
  }
  if (missing[0]) return false;
  y = level[0];
  return true;
}

// The derivative of the given order itself, to the last bit the arithmetic allows: the nested
// central differences, whose error is a series in h squared, taken at steps shrinking by 1.4 and
// extrapolated to h = 0 (Ridders' method), the extrapolation with the smallest change kept. The
// first step is large (a tenth, at least of |x|) and is halved while the expression has no value
// at its points, which a domain's edge nearby can cause.
bool ExtrapolatedDerivative(const Curve& curve, double x, int order, double& y) {
  constexpr int kSteps = 10;
  constexpr double kShrink = 1.4, kShrink2 = kShrink * kShrink;
  double h = 0.1 * std::max(1.0, std::fabs(x));
  double table[kSteps][kSteps];
  int tries = 0;
  while (!NestedDifference(curve, x, order, h, false, table[0][0])) {
    if (++tries == 30) return false;
    h /= 2.0;
  }
  double best = table[0][0], error = HUGE_VAL;
  for (int i = 1; i < kSteps; ++i) {
    h /= kShrink;
    if (!NestedDifference(curve, x, order, h, false, table[0][i])) break;
    double factor = kShrink2;
    for (int j = 1; j <= i; ++j) {
      table[j][i] = (table[j - 1][i] * factor - table[j - 1][i - 1]) / (factor - 1.0);
      factor *= kShrink2;
      const double change = std::max(std::fabs(table[j][i] - table[j - 1][i]),
                                      std::fabs(table[j][i] - table[j - 1][i - 1]));
      if (change <= error) {
        error = change;
        best = table[j][i];
      }
    }
    // Rounding has taken over once the newest extrapolation moves away again.
    if (std::fabs(table[i][i] - table[i - 1][i - 1]) >= 2.0 * error) break;
  }
  y = best;
  return std::isfinite(best);
}

bool DifferenceValue(const Curve& curve, double x, int order, double& y) {
  if (order == 0) return ExpressionValue(curve, x, y);
  if (curve.trueDerivatives) return ExtrapolatedDerivative(curve, x, order, y);
  if (!(curve.step > 0.0)) return false;
  return NestedDifference(curve, x, order, curve.step, curve.sweepLimits, y);
}

// One point of a search: its place and value, and whether it has one.
struct Probe {
  double x;
  double value;
};

// The golden-section search for the smallest of score(f) on [a, b]; false when a point has no
// value.
template <typename Score>
bool GoldenSection(const ValueFunction& f, double a, double b, Score score, Probe& best) {
  if (a > b) std::swap(a, b);
  const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
  double c = b - ratio * (b - a), d = a + ratio * (b - a);
  double fc = 0.0, fd = 0.0;
  if (!f(c, fc) || !f(d, fd)) return false;
  for (int i = 0; i < 200 && (b - a) > 1e-10 * std::max(1.0, std::fabs(a) + std::fabs(b)); ++i) {
    if (score(fc) <= score(fd)) {
      b = d;
      d = c;
      fd = fc;
      c = b - ratio * (b - a);
      if (!f(c, fc)) return false;
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + ratio * (b - a);
      if (!f(d, fd)) return false;
    }
  }
  best = score(fc) <= score(fd) ? Probe{c, fc} : Probe{d, fd};
  // The ends themselves may be better than the inside (a curve falling over the whole span).
  for (double end : {a, b}) {
    double value = 0.0;
    if (f(end, value) && score(value) < score(best.value)) {
      best = {end, value};
    }
  }
  return true;
}

// One interval [a, b] of the adaptive Simpson rule with its end and middle values and the rule's
// estimate over it: split in two halves until the halves agree with the whole.
struct SimpsonPiece {
  double a, b, fa, fm, fb, whole;
};

bool AdaptSimpson(const Curve& curve, const SimpsonPiece& piece, double tolerance, int depth,
                  int& budget, double& sum) {
  const double m = (piece.a + piece.b) / 2.0;
  double fLeft = 0.0, fRight = 0.0;
  budget -= 2;
  if (budget < 0 || !CurveValue(curve, (piece.a + m) / 2.0, 0, fLeft) ||
      !CurveValue(curve, (m + piece.b) / 2.0, 0, fRight)) {
    return false;
  }
  const double left = (m - piece.a) / 6.0 * (piece.fa + 4.0 * fLeft + piece.fm);
  const double right = (piece.b - m) / 6.0 * (piece.fm + 4.0 * fRight + piece.fb);
  const double change = left + right - piece.whole;
  if (std::fabs(change) <= 15.0 * tolerance) {
    sum += left + right + change / 15.0;
    return true;
  }
  if (depth == 0) return false;
  return AdaptSimpson(curve, {piece.a, m, piece.fa, fLeft, piece.fm, left}, tolerance / 2.0,
                      depth - 1, budget, sum) &&
         AdaptSimpson(curve, {m, piece.b, piece.fm, fRight, piece.fb, right}, tolerance / 2.0,
                      depth - 1, budget, sum);
}

}  // namespace

Curve CurveInHand(const GraphScreenState& visit) {
  Curve curve;
  curve.kind = visit.kind;
  curve.equationIndex = visit.equationIndex;
  curve.termCount = visit.termCount;
  std::memcpy(curve.exponents, visit.exponents, sizeof(ExponentTable));
  std::memcpy(curve.coefficients, visit.coefficients, sizeof(CoefficientTable));
  curve.chainIndex = visit.chainIndex;
  curve.differenceOrder = std::min<int>(state.derivativeOrder, 4);
  curve.step = visit.stepDivisor > 0.0 ? 1.0 / visit.stepDivisor : 0.0;
  if (visit.kind == kGeneralFunction) curve.expression = state.equations.expressionText;
  for (int letter = 0; letter < 26; ++letter) {
    curve.parameterUsed[letter] = state.parameters.used[letter];
    curve.parameterValues[letter] = state.parameters.values[letter];
  }
  return curve;
}

bool CurveValue(const Curve& curve, double x, int extraOrder, double& y) {
  if (extraOrder < 0 || extraOrder > kMaxOrder || !std::isfinite(x)) return false;
  double value = 0.0;
  bool ok = false;
  switch (curve.kind) {
    case kPolynomials:
      value = PolynomialDerivative(curve, curve.equationIndex, extraOrder, x);
      ok = true;
      break;
    case kRationalFunction:
      ok = RationalValue(curve, x, extraOrder, value);
      break;
    case kStandardFunction:
      ok = StandardValue(curve.chainIndex, x, extraOrder, value);
      break;
    case kGeneralFunction:
      ok = curve.differenceOrder + extraOrder <= kMaxOrder &&
           DifferenceValue(curve, x, curve.differenceOrder + extraOrder, value);
      break;
    default:
      break;
  }
  if (!ok || !std::isfinite(value)) return false;
  y = value;
  return true;
}

ValueFunction CurveFunction(const Curve& curve, int extraOrder) {
  return [&curve, extraOrder](double x, double& y) { return CurveValue(curve, x, extraOrder, y); };
}

bool BisectSignChange(const Curve& curve, int extraOrder, double a, double b, double& root) {
  return BisectSignChange(CurveFunction(curve, extraOrder), a, b, root);
}

bool BisectSignChange(const ValueFunction& f, double a, double b, double& root) {
  double fa = 0.0, fb = 0.0;
  if (!f(a, fa) || !f(b, fb)) return false;
  if (fa == 0.0) {
    root = a;
    return true;
  }
  if (fb == 0.0) {
    root = b;
    return true;
  }
  if ((fa < 0.0) == (fb < 0.0)) return false;
  const double startMagnitude = std::min(std::fabs(fa), std::fabs(fb));
  for (int i = 0; i < 2000; ++i) {
    const double middle = a + (b - a) / 2.0;
    if (middle == a || middle == b) break;  // neighbouring numbers: as close as it gets
    double fm = 0.0;
    if (!f(middle, fm)) return false;
    if (fm == 0.0) {
      root = middle;
      return true;
    }
    if ((fm < 0.0) == (fa < 0.0)) {
      a = middle;
      fa = fm;
    } else {
      b = middle;
      fb = fm;
    }
  }
  // At a pole the values grow without bound as the bracket closes in; at a zero they shrink.
  if (std::min(std::fabs(fa), std::fabs(fb)) > startMagnitude) return false;
  root = std::fabs(fa) <= std::fabs(fb) ? a : b;
  return true;
}

bool DomainEdge(const ValueFunction& f, double inside, double outside, double& edge) {
  double value = 0.0;
  if (!f(inside, value) || f(outside, value)) return false;
  for (int i = 0; i < 2000; ++i) {
    const double middle = inside + (outside - inside) / 2.0;
    if (middle == inside || middle == outside) break;
    if (f(middle, value)) {
      inside = middle;
    } else {
      outside = middle;
    }
  }
  edge = inside;
  return true;
}

bool MinimumOfMagnitude(const Curve& curve, int extraOrder, double a, double b, double& x,
                        double& magnitude) {
  return MinimumOfMagnitude(CurveFunction(curve, extraOrder), a, b, x, magnitude);
}

bool MinimumOfMagnitude(const ValueFunction& f, double a, double b, double& x,
                        double& magnitude) {
  Probe best{};
  if (!GoldenSection(f, a, b, [](double value) { return std::fabs(value); }, best)) return false;
  x = best.x;
  magnitude = std::fabs(best.value);
  return true;
}

bool ExtremeOfValues(const Curve& curve, int extraOrder, double a, double b, bool maximum,
                     double& x) {
  Probe best{};
  const double sign = maximum ? -1.0 : 1.0;
  if (!GoldenSection(CurveFunction(curve, extraOrder), a, b,
                     [sign](double value) { return sign * value; }, best)) {
    return false;
  }
  x = best.x;
  return true;
}

bool IntegrateCurve(const Curve& curve, double a, double b, double& value) {
  if (a == b) {
    value = 0.0;
    return true;
  }
  // Sixteen pieces to start with, so that no feature narrower than the span hides between the
  // first samples; the tolerance follows the magnitude seen there.
  constexpr int kPieces = 16;
  const double width = (b - a) / kPieces;
  double f[2 * kPieces + 1];
  for (int i = 0; i <= 2 * kPieces; ++i) {
    if (!CurveValue(curve, a + width * i / 2.0, 0, f[i])) return false;
  }
  double scale = 0.0;
  for (double v : f) scale += std::fabs(v) * std::fabs(width) / 2.0;
  const double tolerance = 1e-9 * std::max(scale, 1e-12) / kPieces;
  int budget = 200'000;
  double sum = 0.0;
  for (int k = 0; k < kPieces; ++k) {
    const double left = a + width * k, right = left + width;
    const SimpsonPiece piece{left, right, f[2 * k], f[2 * k + 1], f[2 * k + 2],
                             width / 6.0 * (f[2 * k] + 4.0 * f[2 * k + 1] + f[2 * k + 2])};
    if (!AdaptSimpson(curve, piece, tolerance, 40, budget, sum)) return false;
  }
  if (!std::isfinite(sum)) return false;
  value = sum;
  return true;
}
