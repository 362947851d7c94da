// The value of a curve at a sample: polynomials and rational functions with their power chain, the
// standard-function chain with its domain guards, the general expression with its gaps, and the
// difference quotient of the curve drawn before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "plot/function_values.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kUnchanged = -12345.0;  // y before an evaluation that must not change it

class FunctionValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = ProgramState{};
    state.unitLength = 30;
  }

  // Equation 1 as a polynomial of kind 'g' with up to 100 rows, all read.
  void SetPolynomial(int equation, const std::vector<std::pair<double, int>>& rows) {
    for (int t = 1; t <= kTermCount; ++t) {
      const bool filled = t <= static_cast<int>(rows.size());
      visit.coefficients[t][equation] = filled ? rows[t - 1].first : 0.0;
      visit.exponents[t][equation] = static_cast<int16_t>(filled ? rows[t - 1].second : 0);
    }
  }

  void Evaluate(double x) {
    visit.x = x;
    visit.y = kUnchanged;
    EvaluateSample(visit);
  }

  GraphScreenState visit;
};

// x to the exponent as the plain repeated multiplication computes it.
double PlainPower(double x, int exponent) {
  if (exponent < 1) return 1.0;
  if (exponent == 1) return x;
  double power = 1.0;
  for (int k = 0; k < exponent; ++k) power *= x;
  return power;
}

bool SameValue(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;  // tells -0.0 from 0.0
}

TEST_F(FunctionValuesTest, PowersAreExactlyThoseOfTheRepeatedMultiplication) {
  const double tiny = std::numeric_limits<double>::denorm_min();
  const double epsilon = std::numeric_limits<double>::epsilon();
  const double bases[] = {0.0,  -0.0,  1.0,  -1.0,  2.0,   -2.0,  0.5,    -0.5,
                          10.0, -10.0, 0.9,  -0.9,  1.0001, -1.0001, 0.9999, -0.9999,
                          1 + epsilon, -(1 + epsilon), 1 - epsilon / 2, -(1 - epsilon / 2),
                          1e-200, -1e-200, 1e300, -1e300, tiny, -tiny, 3 * tiny, -3 * tiny,
                          kNaN, kInf, -kInf};
  // Exponents in no particular order, with repeats: the rows share one chain of products.
  const int exponents[] = {32767, 2, -32768, 3, 1075, 0, 1, 1074, 4, 1023, 1024, -1, 32766,
                           51, 52, 1076, 2, 32767, 1077, 5};
  visit.kind = kPolynomials;
  visit.termCount = kTermCount;
  std::vector<std::pair<double, int>> rows;
  for (int e : exponents) rows.push_back({1.0, e});
  SetPolynomial(1, rows);
  for (double x : bases) {
    Evaluate(x);
    for (size_t t = 1; t <= rows.size(); ++t) {
      const double want = PlainPower(x, exponents[t - 1]);
      EXPECT_TRUE(SameValue(visit.powers[t], want))
          << x << " ^ " << exponents[t - 1] << ": " << visit.powers[t] << " instead of " << want;
    }
  }
}

TEST_F(FunctionValuesTest, PolynomialValuesAndGapsWhereTheyOverflow) {
  struct Case {
    FunctionKind kind;
    std::vector<std::pair<double, int>> numerator, denominator;
    double x;
    bool undefined;
    double y;  // kUnchanged where y keeps its value
  };
  const Case cases[] = {
      {'g', {{3, 2}, {-1, 1}, {5, 0}}, {}, 2, false, 15},
      {'g', {{1, -3}, {2, 0}}, {}, 7, false, 3},          // a negative exponent counts as 0
      {'g', {{1, 2000}}, {}, 0.5, false, std::pow(0.5, 2000)},
      {'g', {{1, 2000}}, {}, 2, true, kUnchanged},        // infinity
      {'g', {{1, 1025}, {-1, 1025}}, {}, -2, true, kUnchanged},  // -inf + inf is no number
      {'g', {{1e308, 0}, {1e308, 0}}, {}, 1, true, kUnchanged},  // the sum overflows
      {'g', {{0, 2000}, {1, 1}}, {}, 10, false, 10},      // a term worth 0 adds nothing
      {'b', {{1, 1}, {1, 0}}, {{1, 1}, {-1, 0}}, 3, false, 2},
      {'b', {{1, 1}, {1, 0}}, {{1, 1}, {-1, 0}}, 1, false, kUnchanged},  // pole: denominator 0
      {'b', {{1e300, 0}}, {{1e-300, 0}}, 1, true, kUnchanged},  // the quotient overflows
      {'b', {{1, 1}}, {{1, 2000}}, 2, true, kUnchanged},
  };
  for (const Case& c : cases) {
    visit = GraphScreenState{};
    visit.kind = c.kind;
    visit.termCount = c.kind == 'b' ? kTermCount : 9;
    SetPolynomial(1, c.numerator);
    SetPolynomial(2, c.denominator);
    state.valueUndefined = !c.undefined;
    Evaluate(c.x);
    EXPECT_EQ(state.valueUndefined, c.undefined) << c.kind << " at " << c.x;
    EXPECT_EQ(visit.y, c.y) << c.kind << " at " << c.x;
  }
}

// The rows the evaluation reads: up to the last coefficient other than 0 of the equation in hand
// (and of the denominator for 'b'), never past the limit; an exponent alone keeps no row in use.
TEST_F(FunctionValuesTest, TermRowsInUseEndAtTheLastCoefficientOtherThanZero) {
  struct Case {
    FunctionKind kind;
    int equation;
    std::vector<std::pair<double, int>> rows, denominator;
    int limit, expected;
  };
  const Case cases[] = {
      {'g', 1, {{3, 2}, {-1, 1}, {5, 0}}, {}, 9, 3},
      {'g', 1, {{3, 2}, {0, 1}, {0, 7}}, {}, 9, 1},               // rows worth 0 at the end
      {'g', 1, {{0, 4}, {0, 1}, {2, 0}}, {}, 9, 3},               // and at the start
      {'g', 1, {}, {}, 9, 0},
      {'g', 3, {{1, 1}}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, 9, 1},  // equation 2 is another curve
      {'g', 1, std::vector<std::pair<double, int>>(12, {1, 1}), {}, 9, 9},
      {'b', 1, {{1, 1}}, {{1, 2}, {0, 1}, {-1, 0}}, kTermCount, 3},
      {'b', 1, {{1, 3}, {1, 2}, {1, 1}, {1, 0}}, {{1, 0}}, kTermCount, 4},
      {'b', 1, std::vector<std::pair<double, int>>(kTermCount, {-0.5, 2}), {{1, 0}}, kTermCount,
       kTermCount},
  };
  for (const Case& c : cases) {
    visit = GraphScreenState{};
    visit.kind = c.kind;
    visit.equationIndex = static_cast<int16_t>(c.equation);
    SetPolynomial(c.equation, c.rows);
    if (c.equation != 2) SetPolynomial(2, c.denominator);
    EXPECT_EQ(TermRowsInUse(visit, c.limit), c.expected) << c.kind << " equation " << c.equation;
  }
}

// Reading only the rows in use gives the very values of reading all of them, bit for bit, gaps
// included: term lists with rows worth 0 between and after the others, at x across the picture
// and where powers overflow.
TEST_F(FunctionValuesTest, ValuesOfTheRowsInUseAreThoseOfAllRows) {
  const std::vector<std::pair<double, int>> numerator = {{2, 3},    {0, 9},  {-1.5, 1},
                                                         {0.25, 0}, {0, 40}, {0, 0}};
  const std::vector<std::pair<double, int>> denominator = {{1, 2}, {0, 7}, {-4, 0}, {0, 1000}};
  for (FunctionKind kind : {kPolynomials, kRationalFunction}) {
    visit = GraphScreenState{};
    visit.kind = kind;
    SetPolynomial(1, numerator);
    SetPolynomial(2, denominator);
    for (int k = -400; k <= 400; ++k) {
      const double x = k * 0.0625 + (k % 7 == 0 ? 1e-3 : 0.0) + (k == 400 ? 1e200 : 0.0);
      visit.termCount = kTermCount;
      state.valueUndefined = false;
      Evaluate(x);
      const double allY = visit.y;
      const bool allUndefined = state.valueUndefined;
      visit.termCount = TermRowsInUse(visit, kTermCount);
      state.valueUndefined = false;
      Evaluate(x);
      EXPECT_TRUE(SameValue(visit.y, allY) && state.valueUndefined == allUndefined)
          << kind << " at " << x;
    }
  }
}

// Absurd term lists from a loaded file: a hundred full rows with the highest exponents over as
// many. Each evaluation walks one chain of at most 32767 products per equation, so this runs in a
// fraction of a second even without optimisation; a product per row and exponent would take
// minutes.
TEST_F(FunctionValuesTest, HundredFullRowsWithTheHighestExponentsEvaluateQuickly) {
  visit.kind = kRationalFunction;
  visit.termCount = kTermCount;
  std::vector<std::pair<double, int>> numerator, denominator;
  for (int t = 1; t <= kTermCount; ++t) {
    numerator.push_back({t % 2 ? 1e308 : -1e308, 32767 - t % 3});
    denominator.push_back({1.0, 32767 - t % 2});
  }
  SetPolynomial(1, numerator);
  SetPolynomial(2, denominator);
  int defined = 0;
  for (int k = 0; k < 2000; ++k) {
    const double x = k < 1000 ? 0.999 + k * 1e-6 : -10 + (k - 1000) * 0.02;  // slow ones first
    Evaluate(x);
    if (state.valueUndefined) {
      EXPECT_EQ(visit.y, kUnchanged) << "x = " << x;
    } else {
      EXPECT_TRUE(std::isfinite(visit.y)) << "x = " << x;
      ++defined;
    }
  }
  EXPECT_GT(defined, 0);
}

TEST_F(FunctionValuesTest, StandardFunctionChainWithItsDomain) {
  struct Case {
    int member;
    double x;
    bool undefined;  // also: valueUndefined is left as it was for the members without a guard
    double y;
  };
  const double x = 0.7;
  const Case cases[] = {
      {1, x, false, std::sin(x)},
      {2, x, false, std::cos(x)},
      {3, x, false, -std::sin(x)},
      {4, x, false, -std::cos(x)},
      {5, x, false, std::log(x)},
      {6, x, false, 1 / x},
      {7, x, false, -1 / (x * x)},
      {8, x, false, 2 / (x * x * x)},
      {9, x, false, -6 / (x * x * x * x)},
      {10, x, false, std::exp(x)},
      {11, x, false, std::sin(x) / std::cos(x)},
      {12, x, false, 1 / (std::cos(x) * std::cos(x))},
      {13, x, false, 2 * std::sin(x) / std::pow(std::cos(x), 3)},
      {1, -x, false, -std::sin(x)},
      {10, -x, false, std::exp(-x)},
      {11, -x, false, -std::sin(x) / std::cos(x)},
      // The logarithm's domain holds for all its derivatives.
      {5, 0, true, kUnchanged},
      {5, -x, true, kUnchanged},
      {6, -x, true, kUnchanged},
      {7, 0, true, kUnchanged},
      {8, -x, true, kUnchanged},
      {9, -x, true, kUnchanged},
  };
  for (const Case& c : cases) {
    visit.chainIndex = static_cast<int16_t>(c.member);
    visit.kind = kStandardFunction;
    const bool guarded = (c.member >= 5 && c.member <= 9) || c.member >= 11;
    for (bool before : {false, true}) {
      state.valueUndefined = before;
      Evaluate(c.x);
      EXPECT_EQ(state.valueUndefined, guarded ? c.undefined : before)
          << "member " << c.member << " at " << c.x;
      EXPECT_DOUBLE_EQ(visit.y, c.y) << "member " << c.member << " at " << c.x;
    }
  }
}

TEST_F(FunctionValuesTest, GeneralSampleHoldsTheGapOneSampleLonger) {
  visit.kind = kGeneralFunction;
  state.equations.expressionText = "A*SQRT(X)";
  state.parameters.used['A' - 'A'] = true;
  state.parameters.values['A' - 'A'] = 2;
  struct Sample {
    double x;
    bool undefined;
    double stored;  // in currentCurve
  };
  const Sample samples[] = {
      {4, false, 4},  {-1, true, kMissingSample}, {-0.5, true, kMissingSample},
      {1, true, 2},   // the first good sample after the gap is still undefined, but stored
      {9, false, 6},  {-4, true, kMissingSample}, {0, true, 0}, {0.25, false, 1},
  };
  int index = 5;
  for (const Sample& s : samples) {
    visit.sampleIndex = static_cast<int16_t>(index);
    Evaluate(s.x);
    EXPECT_EQ(state.valueUndefined, s.undefined) << "x = " << s.x;
    EXPECT_EQ(CurveAt(state.currentCurve, index), s.stored) << "x = " << s.x;
    EXPECT_EQ(visit.evalError != 0, s.stored == kMissingSample) << "x = " << s.x;
    if (s.stored != kMissingSample) {
      EXPECT_EQ(visit.y, s.stored) << "x = " << s.x;
    }
    ++index;
  }

  // While the inverse function is shown the samples are not stored.
  state.inverseShown = true;
  visit.sampleIndex = 3;
  CurveAt(state.currentCurve, 3) = 77;
  Evaluate(1);
  EXPECT_EQ(visit.y, 2);
  EXPECT_EQ(CurveAt(state.currentCurve, 3), 77);
}

TEST_F(FunctionValuesTest, DifferenceQuotientWidensAGapByOneSampleOnEachSide) {
  visit.kind = kGeneralFunction;
  state.derivativeOrder = 1;
  // The curve before: 3x at samples 1..12 with a step of 1/90, sample 6 missing.
  for (int i = 1; i <= 12; ++i) CurveAt(state.previousCurve, i) = 3.0 * i / 90;
  CurveAt(state.previousCurve, 6) = kMissingSample;
  // Samples 5 and 7 lack a neighbour, 6 and 8 are held after them; 3x has the derivative 3.
  const bool undefined[] = {false, false, false, true, true, true, true, false, false, false};
  for (int i = 2; i <= 11; ++i) {
    visit.sampleIndex = static_cast<int16_t>(i);
    Evaluate(0);
    EXPECT_EQ(state.valueUndefined, undefined[i - 2]) << "sample " << i;
    if (undefined[i - 2]) {
      EXPECT_EQ(CurveAt(state.currentCurve, i), kMissingSample) << "sample " << i;
    } else {
      EXPECT_NEAR(visit.y, 3.0, 1e-9) << "sample " << i;
      EXPECT_EQ(CurveAt(state.currentCurve, i), visit.y) << "sample " << i;
    }
  }

  // Neighbours further apart than 10000 give 0 and a gap, without holding the next sample.
  CurveAt(state.previousCurve, 20) = -9000;
  CurveAt(state.previousCurve, 22) = 5000;
  CurveAt(state.previousCurve, 23) = 5000;
  visit.holdUndefined = 0;
  visit.sampleIndex = 21;
  Evaluate(0);
  EXPECT_TRUE(state.valueUndefined);
  EXPECT_EQ(visit.y, 0.0);
  EXPECT_EQ(CurveAt(state.currentCurve, 21), kMissingSample);
  CurveAt(state.previousCurve, 21) = 0;
  visit.sampleIndex = 22;
  Evaluate(0);
  EXPECT_FALSE(state.valueUndefined);

  // At the ends of the sample arrays a neighbour outside them counts as missing.
  visit.sampleIndex = 2000;
  Evaluate(0);
  EXPECT_TRUE(state.valueUndefined);
}

TEST_F(FunctionValuesTest, SampleChoiceByKindAndOrder) {
  state.equations.expressionText = "X*X";
  visit.kind = kGeneralFunction;
  visit.sampleIndex = 4;
  Evaluate(3);
  EXPECT_EQ(visit.y, 9);  // the expression
  EXPECT_EQ(CurveAt(state.currentCurve, 4), 9);

  // The antiderivative pass at order 0 does not evaluate the expression.
  visit.antiderivativePass = true;
  visit.evalError = 42;
  Evaluate(2);
  EXPECT_EQ(visit.evalError, 42);
  EXPECT_EQ(CurveAt(state.currentCurve, 4), 9);

  // From order 1 on the difference quotient, antiderivative pass or not.
  state.derivativeOrder = 1;
  CurveAt(state.previousCurve, 3) = 1;
  CurveAt(state.previousCurve, 5) = 2;
  Evaluate(0);
  EXPECT_EQ(visit.y, 0.5 * 3 * 30);

  visit.kind = kStandardFunction;
  visit.chainIndex = 10;
  Evaluate(0);
  EXPECT_EQ(visit.y, 1);
}

}  // namespace
