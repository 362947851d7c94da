// The zeros of a function across the picture's span, the search behind "X", the poles of "X" and
// the intersections of "C": tables of functions with known zeros, and the ones that have none
// although their samples come close (a pole, a gap, a curve that stays above the axis).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "plot/picture_lines.h"
#include "plot/tangent.h"
#include "plot/value_table.h"
#include "plot/zero_search.h"

namespace {

const double kPi = std::numbers::pi;

// The picture's span at unit length 30 and the search's step of a fifth of a pixel.
constexpr double kFrom = -298.0 / 30.0, kTo = 298.0 / 30.0;
constexpr double kStep = 1.0 / 150.0, kHalfPixel = 0.5 / 30.0;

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
      {"x^2 + 0.01 stays above", Defined([](double x) { return x * x + 0.01; }), {}},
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
    const std::vector<double> zeros = FindZeros(c.f, kFrom, kTo, kStep, kHalfPixel);
    ASSERT_EQ(zeros.size(), c.zeros.size());
    for (size_t i = 0; i < zeros.size(); ++i) EXPECT_NEAR(zeros[i], c.zeros[i], 1e-9) << i;
  }
}

TEST(ZeroSearch, NothingOnAnEmptySpan) {
  const ValueFunction f = Defined([](double x) { return x; });
  EXPECT_TRUE(FindZeros(f, 1.0, -1.0, kStep, kHalfPixel).empty());
  EXPECT_TRUE(FindZeros(f, -1.0, 1.0, 0.0, kHalfPixel).empty());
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
