// Simpson's rule over expression texts, and the number of intervals it is given.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "expr/evaluator.h"
#include "integral/simpson_rule.h"

namespace {

TEST(SimpsonRule, IntegralsOfKnownValue) {
  struct Case {
    std::string text;
    double a, b;
    double expected;
  };
  const Case cases[] = {
      {"X^2", 0, 1, 1.0 / 3.0},  {"X^3", 0, 2, 4.0},       {"1", 0, 1, 1.0},
      {"X", -3, 1, -4.0},        {"SIN(X)", 0, 3.141592653589793, 2.0},
      {"2*X+1", -1, 9999, 9999.0 * 9999.0 - 1.0 + 10000.0},
  };
  for (const Case& c : cases) {
    bool ok = false;
    const double area = SimpsonIntegral(c.text, c.a, c.b, IntervalCount(c.b - c.a), ok);
    EXPECT_TRUE(ok) << c.text;
    EXPECT_NEAR(area, c.expected, 1e-6 * (1.0 + std::abs(c.expected))) << c.text;
  }
}

// The rule is exact for cubics whatever the even count, the smallest included.
TEST(SimpsonRule, ExactForCubicsAtEveryEvenCount) {
  for (int32_t n : {2, 4, 6, 10, 1000}) {
    bool ok = false;
    EXPECT_NEAR(SimpsonIntegral("X^3-2*X", 0, 2, n, ok), 0.0, 1e-9) << n;
    EXPECT_TRUE(ok);
  }
}

TEST(SimpsonRule, ParametersAreTheBoundValues) {
  SetVariable('A', 2.0);
  bool ok = false;
  EXPECT_NEAR(SimpsonIntegral("A*X^2", 0, 3, IntervalCount(3), ok), 18.0, 1e-9);
  EXPECT_TRUE(ok);
}

// A failed evaluation anywhere, at an end or inside, marks the result as not computable.
TEST(SimpsonRule, FailedEvaluationClearsOk) {
  struct Case {
    std::string text;
    double a, b;
  };
  const Case cases[] = {{"1/X", 0, 1}, {"1/X", -1, 0}, {"SQRT(X)", -1, 1}, {"LN(X-0.55)", 0, 1}};
  for (const Case& c : cases) {
    bool ok = true;
    SimpsonIntegral(c.text, c.a, c.b, IntervalCount(c.b - c.a), ok);
    EXPECT_FALSE(ok) << c.text;
  }
  bool ok = false;
  SimpsonIntegral("X", 0, 1, 2, ok);
  EXPECT_TRUE(ok) << "a good integral sets ok again";
}

// Across a pole no abscissa lands on it, so every evaluation succeeds and the sum is a confident
// number; a function too fast for the intervals is as wrong. Both must fail. Well-behaved
// integrals, an integrable kink at an end (SQRT) and a jump (INT) included, keep the five
// decimals of the plain rule with today's interval count.
TEST(SimpsonRule, PolesAndUnsettledSumsFailWhileGoodIntegralsKeepTheirDigits) {
  struct Case {
    std::string text;
    double a, b;
    const char* shown;  // the five decimals, or nullptr when the integral must fail
  };
  const Case cases[] = {
      {"X^2", 0, 1, "0.33333"},        {"X^3", 0, 2, "4.00000"},
      {"1/X", 1, 2, "0.69315"},        {"SQRT(X)", 0, 1, "0.66471"},
      {"INT(X)", 0, 5, "10.03205"},    {"TAN(X)", 0, 1.5, "2.67700"},
      {"1/X", 0.1, 1, "2.31198"},      {"EXP(X)", 0, 20, "485165453.12681"},
      {"1/X", -1, 1, nullptr},         {"1/X", -1, 2, nullptr},
      {"1/X^2", -1, 1, nullptr},       {"TAN(X)", 0, 2, nullptr},
      {"1/(X-1)", 0, 3, nullptr},      {"1/X", -100, 9000, nullptr},
      {"1/X", 0.001, 1, nullptr},      {"SIN(30*X)", 0, 3, nullptr},
      {"TAN(X)", -10, 10, nullptr},  // poles in pairs whose samples cancel in the shown sum
  };
  for (const Case& c : cases) {
    bool ok = false;
    const double area = SimpsonIntegral(c.text, c.a, c.b, IntervalCount(c.b - c.a), ok);
    if (c.shown == nullptr) {
      EXPECT_FALSE(ok) << c.text << " on " << c.a << ".." << c.b << " gave " << area;
      continue;
    }
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.5f", area);
    EXPECT_TRUE(ok) << c.text << " on " << c.a << ".." << c.b;
    EXPECT_STREQ(shown, c.shown) << c.text << " on " << c.a << ".." << c.b;
  }
}

// About ten intervals per unit: the span times 10, rounded with halves to even, plus 1, then even.
TEST(SimpsonRule, IntervalCountIsEvenAndAboutTenPerUnit) {
  struct Case {
    double span;
    int32_t n;
  };
  const Case cases[] = {{1e-9, 2},  {0.25, 4},      {0.75, 10},         {1, 12},
                        {1.25, 14}, {2, 22},        {9999.9999, 100002}, {9999, 99992}};
  for (const Case& c : cases) EXPECT_EQ(IntervalCount(c.span), c.n) << c.span;
}

// The widest span the bounds allow, with its 99 992 intervals: Simpson's rule is exact for a
// parabola, so the sum may differ from 9999³ - 9999² only by rounding. The processor time is
// printed beside its target; a machine busy with other work moves it, so it never fails the test
// (make bench has the figure: Simpson100000).
TEST(SimpsonRule, HundredThousandIntervalsGiveTheExactAreaOfAParabola) {
  SetVariable('A', 3.0);
  SetVariable('B', -2.0);
  bool ok = false;
  const std::clock_t start = std::clock();
  const double area = SimpsonIntegral("A*X^2+B*X", 0, 9999, IntervalCount(9999), ok);
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  EXPECT_TRUE(ok);
  const double exact = 9999.0 * 9999.0 * 9999.0 - 9999.0 * 9999.0;
  EXPECT_NEAR(area, exact, exact * 1e-9);
  std::printf("# Simpson's rule, %d intervals: %.3f s of processor time, target under 1 s: %s\n",
              static_cast<int>(IntervalCount(9999)), seconds, seconds < 1.0 ? "met" : "not met");
}

}  // namespace

namespace {

// The integral screen's value: the rule doubled until it has settled, right in the five decimals
// shown, or no value at all where it cannot settle; never a wrong one.
TEST(SettledIntegral, RightInEveryShownDigitOrNoValue) {
  struct Case {
    const char* text;
    double a, b;
    bool ok;
    const char* shown;  // with five decimals, as the screen writes it
  };
  const Case cases[] = {
      {"X^2", 0, 1, true, "0.33333"},
      {"X^3", 0, 2, true, "4.00000"},
      {"1", 0, 1, true, "1.00000"},
      {"SQRT(X)", 0, 1, true, "0.66667"},
      {"LN(X)", 0.001, 1, true, "-0.99209"},
      {"SIN(X)", 0, 3.141592653589793, true, "2.00000"},
      {"1/(1+X^2)", -4999, 4999, true, "3.14119"},  // 2 arctan 4999 over the largest span
      {"2*X+1", -1, 9999, true, "99990000.00000"},
      {"1/X", -1, 1, false, ""},
      {"1/X", -1, 1.5, false, ""},      // no sample at the pole: the sums do not settle
      {"1/(X*X)", -1, 2, false, ""},
      {"SQRT(X)", -1, 1, false, ""},    // outside the domain
  };
  for (const Case& c : cases) {
    const SettledIntegral integral = SettleIntegral(c.text, c.a, c.b);
    EXPECT_EQ(integral.ok, c.ok) << c.text << " " << integral.value;
    EXPECT_LE(integral.evaluations, 3'300'000) << c.text;
    if (!c.ok) continue;
    char shown[40];
    std::snprintf(shown, sizeof shown, "%.5f", integral.value);
    EXPECT_EQ(std::string(shown), c.shown) << c.text;
  }
}

// sin(1/x) oscillates ever faster towards 0: either the true value or no value.
TEST(SettledIntegral, AWildOscillationGivesTheTrueValueOrNone) {
  const SettledIntegral integral = SettleIntegral("SIN(1/X)", 0.002, 1);
  if (integral.ok) {
    char shown[40];
    std::snprintf(shown, sizeof shown, "%.5f", integral.value);
    EXPECT_EQ(std::string(shown), "0.50407");
  }
}

// A smooth function settles after the doublings needed to tell that it has: the count before,
// twice and four times, each sample evaluated once.
TEST(SettledIntegral, EachSampleIsEvaluatedOnce) {
  const SettledIntegral integral = SettleIntegral("X^2", 0, 1);
  EXPECT_EQ(integral.intervals, 12 * 4);
  EXPECT_EQ(integral.evaluations, 12 * 4 + 1);
}

}  // namespace
