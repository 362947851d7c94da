// How the current-equation box writes one term of a polynomial.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "entry/current_equation.h"

namespace {

// Compares the text TermText returns for a coefficient and an exponent with the expected spelling,
// including values with no ordinary decimal form.
TEST(CurrentEquationTerm, CoefficientAndPowerAsTheBoxWritesThem) {
  struct Case {
    double coefficient;
    int exponent;
    const char* text;
  };
  // A coefficient of 1 or -1 loses its digit only before an x. Fractions get one decimal before x,
  // two when alone: 2.25 gives "2.2x", 0.5 gives "0.50".
  const Case cases[] = {
      {3, 2, "3x^2"},      {-1, 1, "-x"},         {5, 0, "5"},          {1, 3, "x^3"},
      {-2.5, 1, "-2.5x"},  {-1, 2, "-x^2"},       {1, 0, "1"},          {-1, 0, "-1"},
      {0.5, 0, "0.50"},    {4, 1, "4x"},          {0, 0, "0"},          {-0.0, 3, "0x^3"},
      {-0.3, 15, "-0.3x^15"}, {2.25, 1, "2.2x"},  {2.35, 0, "2.35"},    {1e20, 1, "100000000000000000000x"},
      {7, -3, "7x^-3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TermText(c.coefficient, c.exponent), c.text) << c.coefficient << " " << c.exponent;
  }
}

TEST(CurrentEquationTerm, ValuesOnlyAFileCanHoldAreWrittenToo) {
  EXPECT_FALSE(TermText(std::numeric_limits<double>::quiet_NaN(), 1).empty());
  EXPECT_FALSE(TermText(std::numeric_limits<double>::infinity(), 0).empty());
  // 1e308 has 309 digits before the point, and "x^2" adds three characters.
  EXPECT_EQ(TermText(1e308, 2).size(), 309u + 3u);
}

}  // namespace
