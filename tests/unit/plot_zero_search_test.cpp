// The zeros of a function across the picture's span, the search behind "X", the poles of "X" and
// the intersections of "C": tables of functions with known zeros, and the ones that have none
// although their samples come close (a pole, a gap, a curve that stays above the axis).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "graph/number_text.h"

#include "plot/picture_lines.h"
#include "plot/tangent.h"
#include "plot/value_table.h"
#include "plot/zero_search.h"

namespace {

const double kPi = std::numbers::pi;

// The picture's span at unit length 30 and the search's step of a fifth of a pixel.
constexpr double kFrom = -298.0 / 30.0, kTo = 298.0 / 30.0;
constexpr double kStep = 1.0 / 150.0;

ValueFunction Defined(double (*f)(double)) {
  return [f](double x, double& y) {
    y = f(x);
    return std::isfinite(y);
  };
}

TEST(ZeroSearch, KnownZerosToFullPrecision) {
  const struct {
    const char* name;
    ValueFunction f;
    std::vector<double> zeros;
  } cases[] = {
      {"x^2 - 4", Defined([](double x) { return x * x - 4.0; }), {-2.0, 2.0}},
      {"x^3 - 3x", Defined([](double x) { return x * x * x - 3.0 * x; }),
       {-std::sqrt(3.0), 0.0, std::sqrt(3.0)}},
      {"(x - 1)^2 touches", Defined([](double x) { return (x - 1.0) * (x - 1.0); }), {1.0}},
      {"10000 (x - 3.001)^2: touches steeply, the samples pixels off the axis",
       Defined([](double x) { return 10000.0 * (x - 3.001) * (x - 3.001); }), {3.001}},
      {"sin x", Defined([](double x) { return std::sin(x); }),
       {-3 * kPi, -2 * kPi, -kPi, 0.0, kPi, 2 * kPi, 3 * kPi}},
      {"tan x: the multiples of pi, not the poles", Defined([](double x) { return std::tan(x); }),
       {-3 * kPi, -2 * kPi, -kPi, 0.0, kPi, 2 * kPi, 3 * kPi}},
      {"sqrt x at the edge of its domain", [](double x, double& y) {
         if (x < 0.0) return false;
         y = std::sqrt(x);
         return true;
       }, {0.0}},
      {"1/x", Defined([](double x) { return 1.0 / x; }), {}},
      {"x^2 + 0.01 comes within half a pixel and stays above", Defined([](double x) { return x * x + 0.01; }), {}},
      {"ln x: its edge is no zero", [](double x, double& y) {
         if (!(x > 0.0)) return false;
         y = std::log(x);
         return true;
       }, {1.0}},
      {"0 everywhere: on the axis, no single zero", Defined([](double) { return 0.0; }), {}},
      {"a gap across the sign change", [](double x, double& y) {
         if (std::fabs(x - 0.5) < 0.01) return false;
         y = x - 0.5;
         return true;
       }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> zeros = FindZeros(c.f, kFrom, kTo, kStep);
    ASSERT_EQ(zeros.size(), c.zeros.size());
    for (size_t i = 0; i < zeros.size(); ++i) EXPECT_NEAR(zeros[i], c.zeros[i], 1e-9) << i;
  }
}

TEST(ZeroSearch, NothingOnAnEmptySpan) {
  const ValueFunction f = Defined([](double x) { return x; });
  EXPECT_TRUE(FindZeros(f, 1.0, -1.0, kStep).empty());
  EXPECT_TRUE(FindZeros(f, -1.0, 1.0, 0.0).empty());
}

// Polynomials built from random roots, some of them double (the curve only touches the axis
// there), as the sweep's term rows: every zero is found once, right in both decimals shown.
TEST(ZeroSearch, RandomPolynomialsFromTheirRoots) {
  std::mt19937 random(20);
  std::uniform_int_distribution<int> hundredths(-900, 900), degree(1, 4), coin(0, 3);
  for (int trial = 0; trial < 200; ++trial) {
    std::vector<double> roots;
    while (static_cast<int>(roots.size()) < degree(random)) {
      // Off the rounding boundary of the second decimal, and apart from the others.
      const double r = hundredths(random) / 100.0 + 0.003;
      if (std::none_of(roots.begin(), roots.end(), [&](double o) { return std::fabs(o - r) < 0.1; })) {
        roots.push_back(r);
      }
    }
    std::sort(roots.begin(), roots.end());
    // The coefficients of the product of (x - r), a root counted twice now and then.
    std::vector<double> coefficients{1.0};  // index: exponent
    std::string name;
    for (double r : roots) {
      const int times = coin(random) == 0 ? 2 : 1;
      for (int t = 0; t < times; ++t) {
        std::vector<double> next(coefficients.size() + 1, 0.0);
        for (size_t e = 0; e < coefficients.size(); ++e) {
          next[e + 1] += coefficients[e];
          next[e] -= r * coefficients[e];
        }
        coefficients = next;
        name += "(x - " + std::to_string(r) + ")";
      }
    }
    Curve curve;
    curve.kind = kPolynomials;
    for (size_t e = 0; e < coefficients.size(); ++e) {
      curve.coefficients[e + 1][1] = coefficients[e];
      curve.exponents[e + 1][1] = static_cast<int16_t>(e);
    }
    SCOPED_TRACE(name);
    const std::vector<double> zeros = FindZeros(CurveFunction(curve, 0), kFrom, kTo, kStep);
    ASSERT_EQ(zeros.size(), roots.size());
    for (size_t i = 0; i < roots.size(); ++i) {
      EXPECT_EQ(FixedDecimals(zeros[i], 2), FixedDecimals(roots[i], 2));
    }
  }
}

TEST(DomainEdge, FoundToTheLastBit) {
  const ValueFunction root = [](double x, double& y) {
    if (x < 2.0) return false;
    y = std::sqrt(x - 2.0);
    return true;
  };
  double edge = 0.0;
  ASSERT_TRUE(DomainEdge(root, 3.0, 1.0, edge));
  EXPECT_EQ(edge, 2.0);
  EXPECT_FALSE(DomainEdge(root, 1.0, 3.0, edge));  // the inside has no value
  EXPECT_FALSE(DomainEdge(root, 3.0, 4.0, edge));  // the outside has one
}

// The value table and the tangent take the difference quotient of a general expression wherever
// the expression has values; the sweep's limits leave out values of 10000 or more, as its drawn
// derivative does.
TEST(DifferenceQuotient, TheSweepsLimitsOnlyWhereTheyAreAskedFor) {
  Curve cube;
  cube.kind = kGeneralFunction;
  cube.expression = "X^3";
  cube.step = 1.0 / 90.0;
  double slope = 0.0;
  EXPECT_FALSE(CurveValue(cube, 100.0, 1, slope));
  ASSERT_TRUE(CurveValue(cube, 2.0, 1, slope));
  EXPECT_NEAR(slope, 12.0, 1e-3);
  cube.sweepLimits = false;
  ASSERT_TRUE(CurveValue(cube, 100.0, 1, slope));
  EXPECT_NEAR(slope, 30000.0, 1e-3);
  ASSERT_TRUE(CurveValue(cube, 100.0, 2, slope));
  EXPECT_NEAR(slope, 600.0, 1e-3);
  EXPECT_FALSE(CurveValue(cube, std::nan(""), 1, slope));
}

// The numbers the value table and the tangent print for a general expression are its derivatives
// to the last digit shown (four decimals), not the drawn difference quotient, which at the sweep's
// step is off in the third decimal for EXP(X) at 5.
TEST(DifferenceQuotient, TrueDerivativesToTheDigitsShown) {
  struct Case {
    const char* text;
    double x;
    int order;
    double derivative;
  };
  const Case cases[] = {
      {"EXP(X)", 5.0, 1, std::exp(5.0)},
      {"EXP(X)", 5.0, 2, std::exp(5.0)},
      {"SIN(X)", 1.0, 2, -std::sin(1.0)},
      {"SIN(X)", 1.0, 4, std::sin(1.0)},
      {"X^3", 100.0, 1, 30000.0},
      {"SQRT(X)", 0.01, 1, 5.0},    // beside the edge of the domain
      {"LN(X)", 1000.0, 1, 0.001},
      {"1/X", -0.5, 1, -4.0},
      {"X^5", 2.0, 5, 120.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " order " + std::to_string(c.order));
    Curve curve;
    curve.kind = kGeneralFunction;
    curve.expression = c.text;
    curve.step = 1.0 / 90.0;
    curve.sweepLimits = false;
    curve.trueDerivatives = true;
    double value = 0.0;
    ASSERT_TRUE(CurveValue(curve, c.x, c.order, value));
    EXPECT_NEAR(value, c.derivative, 5e-6 * std::max(1.0, std::fabs(c.derivative)));
  }
}

TEST(DiscussionTexts, LinesTablesAndTangents) {
  EXPECT_EQ(LineEquationText(2.0, -1.0), "y = 2.00x - 1.00");
  EXPECT_EQ(LineEquationText(1.0, 2.0), "y = 1.00x + 2.00");
  EXPECT_EQ(LineEquationText(-0.5, 0.0), "y = -0.50x");
  EXPECT_EQ(LineEquationText(0.001, 4.0), "y = 4.00");
  EXPECT_EQ(LineEquationText(0.0, -0.001), "y = 0.00");
  EXPECT_EQ(TangentText(1.0, 1.0, 2.0), "Tangente: y = 2.00x - 1.00");
  EXPECT_EQ(TangentText(0.0, 4.0, 0.0), "Tangente: y = 4.00");
  EXPECT_EQ(TangentText(1.0, 0.0, 2e4), "Tangente: x = 1.00");
  EXPECT_EQ(TableCell(4.0, true), "4.0000");
  EXPECT_EQ(TableCell(-0.00001, true), "0.0000");
  EXPECT_EQ(TableCell(999999.99994, true), "999999.9999");
  EXPECT_EQ(TableCell(1e6, true), "1.0000E+06");
  EXPECT_EQ(TableCell(-123456789.0, true), "-1.2346E+08");
  EXPECT_EQ(TableCell(0.0, false), "n. def.");
}

}  // namespace
