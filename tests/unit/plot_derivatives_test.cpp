// The derivative steps of the graph screen: polynomials, the quotient rule on term lists and the
// standard-function chain.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "plot/derivatives.h"
#include "plot/function_values.h"

namespace {

struct Row {
  double coefficient;
  int exponent;
};

class DerivativesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = ProgramState{};
    state.unitLength = 30;
  }

  void SetRows(int equation, const std::vector<Row>& rows) {
    for (int t = 1; t <= kTermCount; ++t) {
      const bool filled = t <= static_cast<int>(rows.size());
      visit.coefficients[t][equation] = filled ? rows[t - 1].coefficient : 0.0;
      visit.exponents[t][equation] = static_cast<int16_t>(filled ? rows[t - 1].exponent : 0);
    }
  }

  // The rows 1..count of an equation, and every row after them must be empty.
  void ExpectRows(int equation, const std::vector<Row>& rows) {
    for (int t = 1; t <= kTermCount; ++t) {
      const Row want = t <= static_cast<int>(rows.size()) ? rows[t - 1] : Row{0.0, 0};
      EXPECT_EQ(visit.coefficients[t][equation], want.coefficient) << "equation " << equation
                                                                   << " row " << t;
      EXPECT_EQ(visit.exponents[t][equation], want.exponent) << "equation " << equation << " row "
                                                             << t;
    }
  }

  double ValueAt(double x) {
    visit.x = x;
    visit.y = -12345.0;
    state.valueUndefined = false;
    EvaluatePolynomials(visit);
    EXPECT_FALSE(state.valueUndefined) << "x = " << x;
    return visit.y;
  }

  void StartRational(const std::vector<Row>& u, const std::vector<Row>& v) {
    visit.kind = kRationalFunction;
    visit.termCount = kTermCount;
    visit.equationIndex = 1;
    SetRows(1, u);
    SetRows(2, v);
  }

  GraphScreenState visit;
};

TEST_F(DerivativesTest, PolynomialStepsDownToZeroAndStayThere) {
  visit.kind = kPolynomials;
  visit.termCount = 9;
  visit.equationIndex = 3;
  SetRows(3, {{3, 2}, {2, 1}, {5, 0}});
  struct Step {
    std::vector<Row> rows;  // rows 1..3; rows 4..9 stay worth 0
    double at2, atMinus1;
  };
  const Step steps[] = {
      {{{6, 1}, {2, 0}, {0, -1}}, 14, -4},     // 6x + 2
      {{{6, 0}, {0, -1}, {0, -2}}, 6, 6},      // 6
      {{{0, -1}, {0, -2}, {0, -3}}, 0, 0},     // 0
      {{{0, -2}, {0, -3}, {0, -4}}, 0, 0},     // still 0
  };
  EXPECT_EQ(ValueAt(2), 21);
  int n = 1;
  for (const Step& step : steps) {
    DerivePolynomial(visit);
    for (int t = 1; t <= 3; ++t) {
      EXPECT_EQ(visit.coefficients[t][3], step.rows[t - 1].coefficient) << "step " << n;
      EXPECT_EQ(visit.exponents[t][3], step.rows[t - 1].exponent) << "step " << n;
    }
    EXPECT_EQ(ValueAt(2), step.at2) << "step " << n;
    EXPECT_EQ(ValueAt(-1), step.atMinus1) << "step " << n;
    ++n;
  }
  // Empty rows run down below 0 like the others but stay worth 0; other equations are untouched.
  EXPECT_EQ(visit.exponents[9][3], -4);
  EXPECT_EQ(visit.coefficients[9][3], 0.0);
  EXPECT_EQ(visit.exponents[1][1], 0);
}

TEST_F(DerivativesTest, PolynomialLowestExponentDoesNotWrapRound) {
  visit.equationIndex = 1;
  SetRows(1, {{1, -32768}, {1, 32767}});
  DerivePolynomial(visit);
  EXPECT_EQ(visit.exponents[1][1], -32768);
  EXPECT_EQ(visit.coefficients[1][1], -32768.0);
  EXPECT_EQ(visit.exponents[2][1], 32766);
  EXPECT_EQ(visit.coefficients[2][1], 32767.0);
}

TEST_F(DerivativesTest, RationalThreeXPlusTwoOverX) {
  StartRational({{3, 1}, {2, 0}}, {{1, 1}});
  DeriveRational(visit);
  ExpectRows(1, {{3, 1}, {0, 1}, {-3, 1}, {-2, 0}});
  ExpectRows(2, {{1, 2}});
  for (double x : {-3.0, 0.5, 2.0}) EXPECT_DOUBLE_EQ(ValueAt(x), -2 / (x * x)) << "x = " << x;
}

TEST_F(DerivativesTest, RationalXPlusOneOverXMinusOneFirstAndSecondDerivative) {
  StartRational({{1, 1}, {1, 0}}, {{1, 1}, {-1, 0}});
  DeriveRational(visit);
  ExpectRows(1, {{1, 1}, {-1, 0}, {0, 1}, {0, 0}, {-1, 1}, {0, 1}, {-1, 0}, {0, 0}});
  ExpectRows(2, {{1, 2}, {-1, 1}, {-1, 1}, {1, 0}});
  for (double x : {-2.0, 0.5, 3.0}) {
    EXPECT_NEAR(ValueAt(x), -2 / std::pow(x - 1, 2), 1e-12) << "x = " << x;
  }

  // Rows 1..7 of the numerator (the empty row 4 included) over 4 rows: 56 terms over 16.
  DeriveRational(visit);
  EXPECT_EQ(visit.coefficients[16][2], 1.0);  // the last denominator term, 1 * 1
  for (int t = 57; t <= kTermCount; ++t) {
    EXPECT_EQ(visit.coefficients[t][1], 0.0) << "row " << t;
    EXPECT_EQ(visit.exponents[t][1], 0) << "row " << t;
    if (t > 16) {
      EXPECT_EQ(visit.coefficients[t][2], 0.0) << "row " << t;
    }
  }
  for (double x : {-2.0, 0.5, 3.0}) {
    const double exact = 4 / std::pow(x - 1, 3);
    EXPECT_NEAR(ValueAt(x), exact, 1e-12 * std::fabs(exact)) << "x = " << x;
  }
}

TEST_F(DerivativesTest, RationalStepAbandonedBeyondOneHundredTermsOrTheExponentRange) {
  struct Case {
    int uTerms, vTerms;
    int uExponent, vExponent;  // of every term
    bool abandoned;
  };
  const Case cases[] = {
      {5, 10, 1, 1, false},  // 2 * 5 * 10 = 100 and 10 * 10 = 100 terms just fit
      {6, 9, 1, 1, true},    // 108 numerator terms
      {1, 11, 1, 1, true},   // 22 numerator terms, but 121 denominator terms
      {1, 1, 32767, 1, false},
      {1, 1, 32767, 2, true},     // u'v needs x^32768
      {1, 1, 1, -20000, true},    // v^2 needs x^-40000
  };
  for (const Case& c : cases) {
    std::vector<Row> u, v;
    for (int t = 1; t <= c.uTerms; ++t) u.push_back({double(t), c.uExponent});
    for (int t = 1; t <= c.vTerms; ++t) v.push_back({double(-t), c.vExponent});
    StartRational(u, v);
    const GraphScreenState before = visit;
    DeriveRational(visit);
    const bool unchanged =
        std::memcmp(visit.coefficients, before.coefficients, sizeof visit.coefficients) == 0 &&
        std::memcmp(visit.exponents, before.exponents, sizeof visit.exponents) == 0;
    EXPECT_EQ(unchanged, c.abandoned) << c.uTerms << " over " << c.vTerms << " terms, exponents "
                                      << c.uExponent << " and " << c.vExponent;
  }
}

TEST_F(DerivativesTest, StandardFunctionChain) {
  struct Case {
    int start;
    std::vector<int> next;  // the members after each Enter
  };
  const Case cases[] = {
      {1, {2, 3, 4, 1, 2}},     // sin, cos, -sin, -cos, sin again
      {2, {3, 4, 1}},           // cos
      {5, {6, 7, 8, 9, 9, 9}},  // ln x down to -6/x^4, which stays
      {10, {10, 10}},           // e^x is its own derivative
      {11, {12, 13, 13, 13}},   // tan x, 1/cos^2 x, 2 sin x / cos^3 x stays
  };
  for (const Case& c : cases) {
    visit.chainIndex = static_cast<int16_t>(c.start);
    for (size_t k = 0; k < c.next.size(); ++k) {
      NextChainMember(visit);
      EXPECT_EQ(visit.chainIndex, c.next[k]) << "from " << c.start << " after " << k + 1;
    }
  }
}

}  // namespace
