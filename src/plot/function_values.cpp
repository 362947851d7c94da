#include "plot/function_values.h"

#include <algorithm>
#include <cmath>

#include "expr/evaluator.h"
#include "plot/inverse_and_antiderivative.h"

namespace {

constexpr int kFirstSample = -10;
constexpr int kLastSample = 2000;

bool SampleInRange(int index) { return index >= kFirstSample && index <= kLastSample; }

// Fills visit.powers for term rows 1..termCount of one equation with x raised to each row's
// exponent by repeated multiplication from 1.0 (an exponent below 1 gives 1.0, exponent 1 gives x).
// One chain of products serves every row: the rows are taken in the order of their exponents, and
// a row's power is the product in the chain at its exponent, exactly what its own repeated
// multiplication gives. The chain stops early once a product has the magnitude of the one before
// (0, infinity, |x| = 1, or a subnormal that rounding keeps): from there on every further product
// has that magnitude and only its sign follows the sign of x. A NaN stays NaN.
void FillPowers(GraphScreenState& visit, int equation, double x) {
  int rows[kTermCount];
  int rowCount = 0;
  for (int t = 1; t <= visit.termCount; ++t) {
    const int exponent = visit.exponents[t][equation];
    if (exponent < 1) {
      visit.powers[t] = 1.0;
    } else if (exponent == 1) {
      visit.powers[t] = x;
    } else {
      rows[rowCount++] = t;
    }
  }
  std::sort(rows, rows + rowCount, [&](int a, int b) {
    return visit.exponents[a][equation] < visit.exponents[b][equation];
  });

  double power = 1.0;
  int reached = 0;  // power is x to this exponent
  for (int k = 0; k < rowCount; ++k) {
    const int row = rows[k];
    const int exponent = visit.exponents[row][equation];
    bool settled = false;
    while (reached < exponent) {
      const double next = power * x;
      ++reached;
      settled = next == power || next == -power || next != next;  // the last: NaN
      power = next;
      if (settled) break;
    }
    if (settled) {
      // Every row from here on gets the settled magnitude; a negative x flips the sign once per
      // further factor.
      for (int m = k; m < rowCount; ++m) {
        const int remaining = visit.exponents[rows[m]][equation] - reached;
        const bool flip = std::signbit(x) && remaining % 2 == 1 && !std::isnan(power);
        visit.powers[rows[m]] = flip ? -power : power;
      }
      return;
    }
    visit.powers[row] = power;
  }
}

// The sum of coefficient times power over term rows 1..termCount, in row order from 0.0. A row
// whose coefficient is 0 adds nothing, also where its power has overflowed (0 times infinity
// would otherwise turn the whole sum into NaN).
double TermSum(const GraphScreenState& visit, int equation) {
  double sum = 0.0;
  for (int t = 1; t <= visit.termCount; ++t) {
    const double coefficient = visit.coefficients[t][equation];
    if (coefficient != 0.0) sum += coefficient * visit.powers[t];
  }
  return sum;
}

// The release rule after a gap: the first good sample after a failed one still counts as
// undefined, so the curve resumes one sample later.
void ReleaseAfterGap(GraphScreenState& visit) {
  if (visit.holdUndefined == 0) state.valueUndefined = false;
  if (visit.holdUndefined == 1) visit.holdUndefined = 0;
}

}  // namespace

int16_t TermRowsInUse(const GraphScreenState& visit, int limit) {
  const bool rational = visit.kind == kRationalFunction;
  for (int t = limit; t >= 1; --t) {
    const bool inUse = visit.coefficients[t][visit.equationIndex] != 0.0 ||
                       (rational && visit.coefficients[t][2] != 0.0);
    if (inUse) return static_cast<int16_t>(t);
  }
  return 0;
}

void EvaluateSample(GraphScreenState& visit) {
  switch (visit.kind) {
    case kGeneralFunction:
      if (state.derivativeOrder > 0) {
        DifferenceQuotient(visit);
      } else if (visit.antiderivativePass) {
        EvaluateAntiderivative(visit);
      } else {
        EvaluateGeneralSample(visit);
      }
      break;
    case kStandardFunction:
      EvaluateStandard(visit);
      break;
    case kPolynomials:
    case kRationalFunction:
      EvaluatePolynomials(visit);
      break;
    default:
      break;
  }
}

// A value that overflows to infinity or is no number leaves a gap; y then keeps its last value,
// so the sweep never meets a value it cannot place on the screen.
void EvaluatePolynomials(GraphScreenState& visit) {
  const double x = visit.x;
  FillPowers(visit, visit.equationIndex, x);
  const double numerator = TermSum(visit, visit.equationIndex);
  double denominator = visit.denominator;
  if (visit.kind == kRationalFunction) {
    FillPowers(visit, 2, x);
    denominator = TermSum(visit, 2);
  }
  visit.numerator = numerator;
  visit.denominator = denominator;
  if (!std::isfinite(numerator) || !std::isfinite(denominator)) {
    state.valueUndefined = true;
    return;
  }
  // A denominator of exactly 0 keeps the last value; the segment test of kind 'b' keeps it off
  // the picture.
  if (denominator == 0.0) {
    state.valueUndefined = false;
    return;
  }
  const double quotient = numerator / denominator;
  state.valueUndefined = !std::isfinite(quotient);
  if (!state.valueUndefined) visit.y = quotient;
}

// The chain of the standard functions and their derivatives. ln x and its derivatives keep the
// domain x > 0; the tangent's members leave a gap where the cosine is exactly 0.
void EvaluateStandard(GraphScreenState& visit) {
  const double x = visit.x;
  const int member = visit.chainIndex;
  if (member >= 5 && member <= 9) {
    if (!(x > 0.0)) {
      state.valueUndefined = true;
      visit.holdUndefined = 1;
      return;
    }
    // The sample before the first one inside the domain stands at a height left over from an
    // earlier sample: the first is computed but not joined to it, as after a gap of an expression.
    state.valueUndefined = visit.holdUndefined == 1;
    visit.holdUndefined = 0;
  }
  if (member >= 11 && member <= 13) {
    state.valueUndefined = std::cos(x) == 0.0;
    if (state.valueUndefined) return;
  }
  switch (member) {
    case 1: visit.y = std::sin(x); break;
    case 2: visit.y = std::cos(x); break;
    case 3: visit.y = -std::sin(x); break;
    case 4: visit.y = -std::cos(x); break;
    case 5: visit.y = std::log(x); break;
    case 6: visit.y = 1.0 / x; break;
    case 7: visit.y = -1.0 / (x * x); break;
    case 8: visit.y = 2.0 / (x * x * x); break;
    case 9: visit.y = -6.0 / (x * x * x * x); break;
    case 10: visit.y = std::exp(x); break;
    case 11: visit.y = std::sin(x) / std::cos(x); break;
    case 12: visit.y = 1.0 / (std::cos(x) * std::cos(x)); break;
    case 13: visit.y = 2.0 * std::sin(x) / (std::cos(x) * std::cos(x) * std::cos(x)); break;
    default: break;
  }
}

// The general expression at x with the parameters in use; its value is kept in currentCurve for
// the difference quotient of the next sweep (kMissingSample when it failed).
void EvaluateGeneralSample(GraphScreenState& visit) {
  for (int letter = 0; letter < 26; ++letter) {
    if (state.parameters.used[letter]) {
      SetVariable(static_cast<char>('A' + letter), state.parameters.values[letter]);
    }
  }
  SetVariable('x', visit.x);
  const EvalResult result = EvaluateExpression(state.equations.expressionText);
  visit.y = result.value;
  visit.evalError = result.status;
  if (!state.inverseShown && SampleInRange(visit.sampleIndex)) {
    CurveAt(state.currentCurve, visit.sampleIndex) =
        visit.evalError == kEvalSuccess ? visit.y : kMissingSample;
  }
  if (visit.evalError != kEvalSuccess) {
    state.valueUndefined = true;
    visit.holdUndefined = 1;
  } else {
    ReleaseAfterGap(visit);
  }
}

// The next derivative of a general expression from the curve drawn before: the central difference
// of the two neighbouring samples over the fixed step 1 / (3 unitLength) of kind 'a'. A missing
// neighbour leaves a gap, so the gap of the curve before grows by one sample on each side.
void DifferenceQuotient(GraphScreenState& visit) {
  const int i = visit.sampleIndex;
  const bool inRange = SampleInRange(i - 1) && SampleInRange(i + 1);
  const double after = inRange ? CurveAt(state.previousCurve, i + 1) : kMissingSample;
  const double before = inRange ? CurveAt(state.previousCurve, i - 1) : kMissingSample;
  if (after >= kMissingSample || before >= kMissingSample) {
    state.valueUndefined = true;
    visit.holdUndefined = 1;
  } else {
    ReleaseAfterGap(visit);
  }
  const double d = after - before;
  if (std::fabs(d) > kMissingSample) {
    visit.y = 0.0;
    state.valueUndefined = true;
  } else {
    visit.y = d * 0.5 * 3.0 * state.unitLength;
  }
  if (SampleInRange(i)) {
    CurveAt(state.currentCurve, i) = state.valueUndefined ? kMissingSample : visit.y;
  }
}
