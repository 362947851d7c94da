// The numerical core: values of curves of every kind at any x and derivative order, and the
// searches that refine a sign change, a smallest magnitude and an extreme, against known roots
// and extremes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "plot/refine.h"

namespace {

using Terms = std::vector<std::pair<double, int>>;  // coefficient, exponent

// Terms are stored one-based: the first pair goes to index 1 of the equation's column, so a list
// of two terms fills rows 1 and 2. Rows past the list keep what a new Curve holds, which is why
// each helper starts from a fresh one.
void SetTerms(Curve& curve, int equation, const Terms& terms) {
  for (size_t t = 0; t < terms.size(); ++t) {
    curve.coefficients[t + 1][equation] = terms[t].first;
    curve.exponents[t + 1][equation] = static_cast<int16_t>(terms[t].second);
  }
}

Curve Polynomial(const Terms& terms) {
  Curve curve;
  curve.kind = kPolynomials;
  SetTerms(curve, 1, terms);
  return curve;
}

// The numerator takes equation column 1 and the denominator column 2, so {{1, 0}} over {{1, 1}} is
// 1 / x. The kind must be set as well, since it decides how the two columns are combined.
Curve Rational(const Terms& numerator, const Terms& denominator) {
  Curve curve;
  curve.kind = kRationalFunction;
  curve.termCount = kTermCount;
  SetTerms(curve, 1, numerator);
  SetTerms(curve, 2, denominator);
  return curve;
}

// The number is a place in a chain in which a derivative is a later member: 1 is sin, 4 is -cos
// and its derivative leads back to 1. From 5 the ln chain runs on to -6/x^4 at 9, 10 is e^x and 11
// is tan.
Curve Standard(int member) {
  Curve curve;
  curve.kind = kStandardFunction;
  curve.chainIndex = member;
  return curve;
}

// The order is the one the curve is drawn at, and an extraOrder passed to CurveValue adds to it:
// "X^3" with order 1 and extraOrder 1 gives the second quotient, 6x.
Curve Expression(const std::string& text, int order = 0) {
  Curve curve;
  curve.kind = kGeneralFunction;
  curve.expression = text;
  curve.differenceOrder = order;
  curve.step = 1.0 / 90.0;  // the sweep's step of kind 'a' at unit length 30
  return curve;
}

const double kPi = std::numbers::pi;

// With defined false, y and tolerance are not looked at. A tolerance of 0 demands the exact
// double, which suits small whole numbers and values taken straight from the same library
// function.
struct ValueCase {
  const char* name;
  Curve curve;
  double x;
  int extraOrder;
  bool defined;
  double y;
  double tolerance;
};

// The fifth derivative of ln is reached twice, from member 5 with order 5 and from member 9 with
// order 1. Both must give 24 / 2^5, so the step past the end of the stored chain agrees with the
// chain itself.
TEST(RefineTest, ValuesOfEveryKindAndOrder) {
  const Curve cubic = Polynomial({{1, 3}, {-3, 1}});                   // x^3 - 3x
  const Curve hyperbola = Rational({{1, 0}}, {{1, 1}});               // 1 / x
  const Curve shifted = Rational({{1, 2}, {-1, 0}}, {{1, 1}, {-2, 0}});  // (x^2 - 1) / (x - 2)
  // The quotient takes one step to either side, which is where the h^2 comes from: ((x + h)^3 - (x
  // - h)^3) / 2h = 3x^2 + h^2. For the square root at 0.005 the left neighbour lies at about
  // -0.006, outside the domain, although the point itself has a value.
  const ValueCase cases[] = {
      {"cubic", cubic, 2, 0, true, 2, 0},
      {"cubic'", cubic, 2, 1, true, 9, 0},
      {"cubic''", cubic, 2, 2, true, 12, 0},
      {"cubic'''", cubic, 2, 3, true, 6, 0},
      {"cubic''''", cubic, 2, 4, true, 0, 0},
      {"negative exponent is a constant", Polynomial({{1, -3}, {2, 0}}), 7, 0, true, 3, 0},
      {"its derivative is 0", Polynomial({{1, -3}, {2, 0}}), 7, 1, true, 0, 0},
      {"1/x", hyperbola, 4, 0, true, 0.25, 1e-15},
      {"(1/x)'", hyperbola, 4, 1, true, -1.0 / 16, 1e-15},
      {"(1/x)''", hyperbola, 2, 2, true, 0.25, 1e-15},
      {"(1/x)'''", hyperbola, 1, 3, true, -6, 1e-12},
      {"1/x at its pole", hyperbola, 0, 0, false, 0, 0},
      {"(x^2-1)/(x-2)", shifted, 3, 0, true, 8, 1e-14},
      {"(x^2-1)/(x-2)'", shifted, 3, 1, true, -2, 1e-14},  // (x^2 - 4x + 1) / (x - 2)^2
      {"(x^2-1)/(x-2)''", shifted, 3, 2, true, 6, 1e-13},  // 6 / (x - 2)^3
      {"sin", Standard(1), 1, 0, true, std::sin(1.0), 0},
      {"sin' = cos", Standard(1), 1, 1, true, std::cos(1.0), 0},
      {"-cos' = sin (round the chain)", Standard(4), 1, 1, true, std::sin(1.0), 0},
      {"ln", Standard(5), std::exp(2.0), 0, true, 2, 1e-15},
      {"ln''''' beyond the chain", Standard(5), 2, 5, true, 24.0 / 32, 1e-15},
      {"-6/x^4 on down", Standard(9), 2, 1, true, 24.0 / 32, 1e-15},
      {"ln at 0", Standard(5), 0, 0, false, 0, 0},
      {"1/x of the ln chain keeps x > 0", Standard(6), -1, 0, false, 0, 0},
      {"e^x stays", Standard(10), 1, 3, true, std::exp(1.0), 1e-15},
      {"tan", Standard(11), 0.5, 0, true, std::tan(0.5), 1e-15},
      {"tan''", Standard(11), 0.5, 2,
       true, 2 * std::sin(0.5) / std::pow(std::cos(0.5), 3), 1e-14},
      {"tan''' by formula", Standard(12), 0.5, 2, true,
       (2 + 4 * std::pow(std::sin(0.5), 2)) / std::pow(std::cos(0.5), 4), 1e-13},
      {"sqrt", Expression("SQRT(X)"), 4, 0, true, 2, 1e-15},
      {"sqrt of a negative", Expression("SQRT(X)"), -1, 0, false, 0, 0},
      // The difference quotient with h = 1/90 of x^3 is 3x^2 + h^2; of order 2 it is 6x.
      {"x^3 quotient", Expression("X^3"), 1, 1, true, 3 + 1.0 / 8100, 1e-9},
      {"x^3 drawn at order 1", Expression("X^3", 1), 1, 0, true, 3 + 1.0 / 8100, 1e-9},
      {"x^3 second quotient", Expression("X^3", 1), 1, 1, true, 6, 1e-9},
      // A neighbour without value leaves the quotient without value, as in the sweep.
      {"sqrt quotient at its edge", Expression("SQRT(X)"), 0.005, 1, false, 0, 0},
      {"a value of 10000 counts as missing", Expression("10000+X"), 1, 1, false, 0, 0},
  };
  for (const ValueCase& c : cases) {
    // A start value that no case expects shows whether y was written; with 0 a stray write of 0
    // would go unnoticed.
    double y = -12345.0;
    const bool defined = CurveValue(c.curve, c.x, c.extraOrder, y);
    EXPECT_EQ(defined, c.defined) << c.name;
    if (c.defined) {
      EXPECT_NEAR(y, c.y, c.tolerance) << c.name;
    } else {
      EXPECT_EQ(y, -12345.0) << c.name << ": y unchanged";
    }
  }
}

// The state is global and is replaced first, so that nothing set by an earlier test reaches the
// curve. The formula, its parameters and the order come from the state, the kind and the step
// divisor from the visit.
TEST(RefineTest, CurveInHandTakesTheVisitsFormula) {
  state = ProgramState{};
  state.equations.expressionText = "A*X";
  state.parameters.used[0] = true;
  state.parameters.values[0] = 3;
  state.derivativeOrder = 7;  // from order 5 on the sweep draws the fourth again
  GraphScreenState visit;
  visit.kind = kGeneralFunction;
  visit.stepDivisor = 90;
  const Curve curve = CurveInHand(visit);
  EXPECT_EQ(curve.differenceOrder, 4);
  EXPECT_DOUBLE_EQ(curve.step, 1.0 / 90);
  state.parameters.values[0] = 5;  // the next family member: the copy keeps its own
  // The fourth quotient of a straight line is 0 whatever the parameter is, so the order is set to
  // 0 to see the formula itself. With the copied value 3 the result at 2 is 6; reading the changed
  // state would give 10.
  Curve first = curve;
  first.differenceOrder = 0;
  double y = 0;
  ASSERT_TRUE(CurveValue(first, 2, 0, y));
  EXPECT_DOUBLE_EQ(y, 6);

  // A polynomial takes its terms from the visit, in the column of equationIndex: 2 * 3^2 = 18. The
  // state's derivativeOrder is still 7 here and must not differentiate these terms again, or the
  // value would be 0.
  visit = GraphScreenState{};
  visit.kind = kPolynomials;
  visit.equationIndex = 3;
  visit.coefficients[1][3] = 2;
  visit.exponents[1][3] = 2;
  ASSERT_TRUE(CurveValue(CurveInHand(visit), 3, 0, y));
  EXPECT_DOUBLE_EQ(y, 18);
}

// The ends a and b may come in either order. The extraOrder picks the derivative whose zero is
// sought: 1 for an extreme, 2 for an inflection point.
struct RootCase {
  const char* name;
  Curve curve;
  int extraOrder;
  double a, b;
  bool found;
  double root;
};

// A change of sign is not enough: 1 / x goes from -10 at -0.1 to about 3.3 at 0.3, yet the search
// must report nothing, because the values grow towards the crossing instead of shrinking.
TEST(RefineTest, BisectionFindsRootsToTheLastBitAndRefusesPoles) {
  const Curve cubic = Polynomial({{1, 3}, {-3, 1}});
  const RootCase cases[] = {
      {"x^3 - 3x at -sqrt 3", cubic, 0, -2, -1, true, -std::sqrt(3.0)},
      {"x^3 - 3x at 0", cubic, 0, -0.5, 0.7, true, 0},
      {"x^3 - 3x at sqrt 3 (ends reversed)", cubic, 0, 2, 1.5, true, std::sqrt(3.0)},
      {"x^3 - 3x extreme: zero of the derivative", cubic, 1, 0.5, 1.7, true, 1},
      {"x^3 inflection: zero of the second derivative", Polynomial({{1, 3}}), 2, -0.3, 0.2,
       true, 0},
      {"no sign change", cubic, 0, 2, 3, false, 0},
      {"an end exactly 0", cubic, 0, 0, 1, true, 0},
      {"sin at pi", Standard(1), 0, 3, 3.5, true, kPi},
      {"cos extreme of sin", Standard(1), 1, 1, 2, true, kPi / 2},
      {"ln at 1", Standard(5), 0, 0.5, 3, true, 1},
      {"ln with an end outside its domain", Standard(5), 0, -1, 3, false, 0},
      {"sqrt(x) - 2 at 4", Expression("SQRT(X)-2"), 0, 1, 9, true, 4},
      {"1/x: a pole is no zero", Rational({{1, 0}}, {{1, 1}}), 0, -0.1, 0.3, false, 0},
      {"tan at pi/2: a pole is no zero", Standard(11), 0, 1.5, 1.7, false, 0},
      {"(x^2-1)/(x-2) at 1", Rational({{1, 2}, {-1, 0}}, {{1, 1}, {-2, 0}}), 0, 0.5, 1.7, true,
       1},
  };
  for (const RootCase& c : cases) {
    double root = -12345.0;
    const bool found = BisectSignChange(c.curve, c.extraOrder, c.a, c.b, root);
    EXPECT_EQ(found, c.found) << c.name;
    if (c.found) {
      // The tolerance is absolute up to a root of size 1 and relative above it, as the spacing of
      // doubles grows with their size.
      EXPECT_NEAR(root, c.root, 1e-14 * std::max(1.0, std::fabs(c.root))) << c.name;
    } else {
      EXPECT_EQ(root, -12345.0) << c.name;
    }
  }
}

struct ExtremeCase {
  const char* name;
  Curve curve;
  double a, b;
  bool maximum;
  double x;
  double tolerance;
};

// Close to a smooth extreme the values change only with the square of the distance, so comparing
// them cannot fix x much better than about 1e-8; hence 1e-7 here against 1e-14 for roots. The
// falling line has its maximum at an end, which must be returned exactly.
TEST(RefineTest, ExtremesOfTheValuesBetweenTwoSamples) {
  const ExtremeCase cases[] = {
      {"x^3 - 3x maximum", Polynomial({{1, 3}, {-3, 1}}), -1.03, -0.98, true, -1, 1e-7},
      {"x^3 - 3x minimum", Polynomial({{1, 3}, {-3, 1}}), 0.99, 1.02, false, 1, 1e-7},
      {"sin maximum", Standard(1), 1.5, 1.6, true, kPi / 2, 1e-7},
      {"x ln x minimum at 1/e", Expression("X*LN(X)"), 0.3, 0.4, false, std::exp(-1.0), 1e-7},
      {"x + 1/x minimum at 1", Rational({{1, 2}, {1, 0}}, {{1, 1}}), 0.5, 2, false, 1, 1e-7},
      {"falling over the span: the end", Polynomial({{-1, 1}}), 0, 1, true, 0, 0},
      {"sqrt(x) - x maximum at 1/4", Expression("SQRT(X)-X"), 0.2, 0.3, true, 0.25, 1e-7},
  };
  for (const ExtremeCase& c : cases) {
    double x = -12345.0;
    ASSERT_TRUE(ExtremeOfValues(c.curve, 0, c.a, c.b, c.maximum, x)) << c.name;
    EXPECT_NEAR(x, c.x, c.tolerance) << c.name;
  }
  double x = 0;
  // The square root does have a largest value at 1, but part of the span has no value, and that
  // alone makes the search fail.
  EXPECT_FALSE(ExtremeOfValues(Expression("SQRT(X)"), 0, -1, 1, true, x)) << "no value on part";
}

// A curve that touches the axis has no change of sign for a bisection to find. The returned
// magnitude tells a real zero from a near miss: x^2 + 0.01 also has its minimum at 0, but 0.01 is
// left there.
TEST(RefineTest, SmallestMagnitudeFindsATouchingZero) {
  struct Case {
    const char* name;
    Curve curve;
    double a, b;
    double x, magnitude;
  };
  const Case cases[] = {
      {"(x - 1)^2", Polynomial({{1, 2}, {-2, 1}, {1, 0}}), 0.9, 1.2, 1, 0},
      {"x^2 + 0.01 stays away", Polynomial({{1, 2}, {0.01, 0}}), -0.1, 0.1, 0, 0.01},
      {"sin^2 at pi", Expression("SQR(SIN(X))"), 3.0, 3.3, kPi, 0},
  };
  for (const Case& c : cases) {
    double x = 0, magnitude = -1;
    ASSERT_TRUE(MinimumOfMagnitude(c.curve, 0, c.a, c.b, x, magnitude)) << c.name;
    EXPECT_NEAR(x, c.x, 1e-7) << c.name;
    EXPECT_NEAR(magnitude, c.magnitude, 1e-12) << c.name;
  }
}

}  // namespace

namespace {

// The integral is signed: x^2 - 4 lies below the axis from 0 to 2 and gives 8/3 - 8 = -16/3, and
// exchanging the bounds turns the sign. A pole or a gap in the domain between the bounds must be
// refused, not summed over.
TEST(RefineTest, IntegralsOfCurves) {
  struct Case {
    const char* name;
    Curve curve;
    double a, b;
    bool found;
    double value;
  };
  const Case cases[] = {
      {"x^2 - 4 from 0 to 2", Polynomial({{1, 2}, {-4, 0}}), 0, 2, true, -16.0 / 3},
      {"reversed", Polynomial({{1, 2}, {-4, 0}}), 2, 0, true, 16.0 / 3},
      {"sqrt", Expression("SQRT(X)"), 0, 1, true, 2.0 / 3},
      {"sin", Standard(1), 0, kPi, true, 2},
      {"ln", Standard(5), 0.001, 1, true, 0.001 - 0.001 * std::log(0.001) - 1},
      {"1/x across its pole", Rational({{1, 0}}, {{1, 1}}), -1, 1.5, false, 0},
      {"sqrt outside its domain", Expression("SQRT(X)"), -1, 1, false, 0},
  };
  for (const Case& c : cases) {
    double value = -12345.0;
    EXPECT_EQ(IntegrateCurve(c.curve, c.a, c.b, value), c.found) << c.name;
    if (c.found) {
      EXPECT_NEAR(value, c.value, 1e-8) << c.name;
    }
  }
}

}  // namespace
