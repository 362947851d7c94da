// Curves as the graph screen draws them, checked pixel by pixel against the true function: every
// pixel of a curve's colour lies within a pixel of the function, and wherever the function runs
// inside the picture the curve is there. Each visit is driven by keys, one a wait.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "expr/checker.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "plot/graph_screen.h"
#include "state/program_state.h"
#include "test_backend.h"

namespace {

using Function = std::function<double(double)>;

// At each wait of the visit the backend calls the check of the curve just drawn and types the
// next key; after the last key it types Esc.
class KeyByKeyBackend final : public TestBackend {
 public:
  void Poll(PollKind kind) override {
    Machine& machine = TheMachine();
    if (kind != PollKind::Keyboard || !machine.keys.empty()) return;
    if (onWait) onWait(waits);
    machine.keys.push_back(waits < keys.size() ? keys[waits] : 27);
    ++waits;
    if (waits > keys.size() + 5) throw MachineStop{98};
  }
  std::string keys;
  size_t waits = 0;
  std::function<void(size_t)> onWait;
};

constexpr int kTop = 21, kBottom = 458, kLeft = 21, kRight = 619;

double RowOf(double y) { return 239 - 30 * y; }
double XOfColumn(double column) { return (column - 319) / 30.0; }

// The true rows of f over the pixel column c, widened by `slack` pixels on each side.
bool NearCurve(const Function& f, int column, int row, double slack = 1.0) {
  double low = 1e300, high = -1e300;
  for (int i = 0; i <= 20; ++i) {
    const double y = f(XOfColumn(column - 1 + i / 10.0));
    if (!std::isfinite(y)) continue;
    low = std::min(low, RowOf(y));
    high = std::max(high, RowOf(y));
  }
  return low - slack <= row && row <= high + slack;
}

// Every pixel of the colour lies on f (within `slack` pixels); every column whose curve point lies well inside the
// picture holds a pixel of the colour within one row of it. `from` and `to` bound the columns
// where f is expected; the sweep starts in column 21 and its last sample lies left of column 617.
void ExpectCurve(const Function& f, int colour, int from = kLeft, int to = 616,
                 double slack = 1.0) {
  const GraphicsScreen& screen = TheMachine().graphics;
  int stray = 0, missing = 0;
  for (int column = kLeft; column <= kRight; ++column) {
    bool found = false;
    const double y = f(XOfColumn(column));
    const double row = std::isfinite(y) ? RowOf(y) : -1000;
    for (int r = kTop; r <= kBottom; ++r) {
      if (screen.At(column, r) != colour) continue;
      if (!NearCurve(f, column, r, slack)) ++stray;
      if (std::fabs(r - row) <= 1.5) found = true;
    }
    if (column >= from && column <= to && row > kTop + 3 && row < kBottom - 3 && !found) {
      ++missing;
      ADD_FAILURE() << "no curve in column " << column;
    }
  }
  EXPECT_EQ(stray, 0) << "pixels of colour " << colour << " off the curve";
  EXPECT_EQ(missing, 0) << "columns without the curve in colour " << colour;
}

class CurvesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachine();
    state = ProgramState{};
    ResetDefaults();
    state.mouse.functionCode = 3;
    InstallBackend(&backend);
  }
  void TearDown() override {
    InstallBackend(nullptr);
    ResetMachine();
  }
  void Polynomial(std::vector<std::pair<double, int>> terms, int equation = 1) {
    for (size_t t = 0; t < terms.size(); ++t) {
      state.equations.coefficients[t + 1][equation] = terms[t].first;
      state.equations.exponents[t + 1][equation] = static_cast<int16_t>(terms[t].second);
    }
  }
  void General(std::string text) {
    ASSERT_TRUE(CheckExpression(text));
    state.equations.expressionText = text;
    state.equations.kind = kGeneralFunction;
    state.equations.equationCount = 1;
  }
  // Draws the equations and runs `checks[i]` at the i-th wait, typing keys[i] after it.
  void Run(FunctionKind kind, std::string keys, std::vector<std::function<void()>> checks) {
    backend.keys = std::move(keys);
    backend.onWait = [&](size_t wait) {
      if (wait < checks.size() && checks[wait]) checks[wait]();
    };
    StartGraphics();
    RunGraphScreen(kind);
    EXPECT_GE(backend.waits, checks.size());
  }
  KeyByKeyBackend backend;
};

TEST_F(CurvesTest, EnterDrawsEachDerivativeOfAPolynomialOverTheOnesBefore) {
  Polynomial({{1, 2}});
  state.equations.kind = kPolynomials;
  state.equations.equationCount = 1;
  Run(kPolynomials, "\r\r\r",
      {[] { ExpectCurve([](double x) { return x * x; }, 1); },
       [] { ExpectCurve([](double x) { return 2 * x; }, 2); },
       [] {
         ExpectCurve([](double) { return 2.0; }, 3);
         EXPECT_EQ(TheMachine().graphics.At(349, 209), 1) << "x^2 still there";
       },
       [] { ExpectCurve([](double) { return 0.0; }, 5); }});
}

TEST_F(CurvesTest, DerivativesOfASecondDegreePolynomial) {
  Polynomial({{3, 2}, {2, 1}, {5, 0}});
  state.equations.kind = kPolynomials;
  state.equations.equationCount = 1;
  Run(kPolynomials, "\r\r\r",
      {[] { ExpectCurve([](double x) { return 3 * x * x + 2 * x + 5; }, 1); },
       [] { ExpectCurve([](double x) { return 6 * x + 2; }, 2); },
       [] { ExpectCurve([](double) { return 6.0; }, 3); },
       [] { ExpectCurve([](double) { return 0.0; }, 5); }});
}

TEST_F(CurvesTest, RationalFunctionsKeepTheirPolesApart) {
  Polynomial({{3, 1}, {2, 0}}, 1);
  Polynomial({{1, 1}}, 2);
  state.equations.kind = kRationalFunction;
  state.equations.equationCount = 2;
  Run(kRationalFunction, "\r",
      {[] { ExpectCurve([](double x) { return (3 * x + 2) / x; }, 1); },
       [] { ExpectCurve([](double x) { return -2 / (x * x); }, 2); }});
}

TEST_F(CurvesTest, TwoBranchesAroundAPoleAndTheTrueSecondDerivative) {
  Polynomial({{1, 1}, {1, 0}}, 1);
  Polynomial({{1, 1}, {-1, 0}}, 2);
  state.equations.kind = kRationalFunction;
  state.equations.equationCount = 2;
  auto noColourOnPoleColumn = [](int colour) {
    for (int r = kTop; r <= kBottom; ++r) {
      EXPECT_NE(TheMachine().graphics.At(349, r), colour) << "row " << r;
    }
  };
  Run(kRationalFunction, "\r\r",
      {[&] {
         ExpectCurve([](double x) { return (x + 1) / (x - 1); }, 1);
         noColourOnPoleColumn(1);
       },
       [] { ExpectCurve([](double x) { return -2 / ((x - 1) * (x - 1)); }, 2); },
       [&] {
         ExpectCurve([](double x) { return 4 / ((x - 1) * (x - 1) * (x - 1)); }, 3);
         noColourOnPoleColumn(3);
       }});
}

TEST_F(CurvesTest, StandardFunctionsWalkTheirDerivativeChains) {
  state.equations.kind = kStandardFunction;
  state.standardFunction = 1;  // Sinus
  Run(kStandardFunction, "\r\r\r\r",
      {[] { ExpectCurve([](double x) { return std::sin(x); }, 1); },
       [] { ExpectCurve([](double x) { return std::cos(x); }, 2); },
       [] { ExpectCurve([](double x) { return -std::sin(x); }, 3); },
       [] { ExpectCurve([](double x) { return -std::cos(x); }, 5); },
       [] { ExpectCurve([](double x) { return std::sin(x); }, 6); }});
}

TEST_F(CurvesTest, TangensAndItsTwoDerivatives) {
  state.equations.kind = kStandardFunction;
  state.standardFunction = 3;
  auto second = [](double x) { return 2 * std::sin(x) / std::pow(std::cos(x), 3); };
  Run(kStandardFunction, "\r\r\r",
      {[] { ExpectCurve([](double x) { return std::tan(x); }, 1); },
       [] { ExpectCurve([](double x) { return 1 / (std::cos(x) * std::cos(x)); }, 2); },
       [&] { ExpectCurve(second, 3); }, [&] { ExpectCurve(second, 5); }});
}

TEST_F(CurvesTest, TheLogarithmDrawsNothingLeftOfTheOrigin) {
  state.equations.kind = kStandardFunction;
  state.standardFunction = 5;
  auto nothingLeft = [](int colour) {
    for (int c = kLeft; c <= 319; ++c) {
      for (int r = kTop; r <= kBottom; ++r) {
        EXPECT_NE(TheMachine().graphics.At(c, r), colour) << "(" << c << ", " << r << ")";
      }
    }
  };
  Run(kStandardFunction, "\r",
      {[&] {
         ExpectCurve([](double x) { return std::log(x); }, 1, 321);
         nothingLeft(1);
       },
       [&] {
         ExpectCurve([](double x) { return 1 / x; }, 2, 321);
         nothingLeft(2);
       }});
}

// The first column from the left that holds the colour.
int FirstColumnOf(int colour) {
  for (int c = kLeft; c <= kRight; ++c) {
    for (int r = kTop; r <= kBottom; ++r) {
      if (TheMachine().graphics.At(c, r) == colour) return c;
    }
  }
  return -1;
}

TEST_F(CurvesTest, GeneralExpressionsResumeOneSampleAfterAGap) {
  General("SQRT(X)");
  Run(kGeneralFunction, "\r",
      {[] {
         ExpectCurve([](double x) { return std::sqrt(x); }, 1, 320);
         // The first defined sample lies at the origin; the curve starts there.
         EXPECT_EQ(FirstColumnOf(1), 319);
       },
       [] {
         ExpectCurve([](double x) { return 0.5 / std::sqrt(x); }, 2, 324);
         EXPECT_EQ(FirstColumnOf(2), 320) << "a gap one sample wider";
       }});
}

TEST_F(CurvesTest, AGapInsideTheCurveWidensWithEveryDerivative) {
  General("SQRT(X*X-1)");
  auto f = [](double x) { return std::sqrt(x * x - 1); };
  auto gapColumns = [](int colour) {
    int first = -1, last = -1;
    for (int c = 250; c <= 390; ++c) {
      bool any = false;
      for (int r = kTop; r <= kBottom; ++r) any = any || TheMachine().graphics.At(c, r) == colour;
      if (!any) {
        if (first < 0) first = c;
        last = c;
      }
    }
    return std::make_pair(first, last);
  };
  std::pair<int, int> gap0, gap1;
  Run(kGeneralFunction, "\r",
      {[&] {
         ExpectCurve(f, 1, 21, 288);
         gap0 = gapColumns(1);
       },
       [&] { gap1 = gapColumns(2); }});
  EXPECT_EQ(gap0.first, 290);
  EXPECT_EQ(gap0.second, 348);
  EXPECT_EQ(gap1.first, gap0.first - 1);
  EXPECT_EQ(gap1.second, gap0.second + 1);
}

TEST_F(CurvesTest, TheFifthDerivativeOfAnExpressionRepeatsTheFourth) {
  General("SIN(X)");
  auto pictureMaskOf = [](int colour) {
    std::vector<bool> mask;
    for (int r = kTop; r <= kBottom; ++r) {
      for (int c = kLeft; c <= kRight; ++c) mask.push_back(TheMachine().graphics.At(c, r) == colour);
    }
    return mask;
  };
  std::vector<bool> fourth;
  Run(kGeneralFunction, "\r\r\r\r\r",
      {nullptr, [] { ExpectCurve([](double x) { return std::cos(x); }, 2, 22, 615); }, nullptr,
       nullptr,
       [&] {
         ExpectCurve([](double x) { return std::sin(x); }, 6, 23, 614);
         fourth = pictureMaskOf(6);
       },
       [&] { EXPECT_EQ(pictureMaskOf(8), fourth); }});
}

// Without the frame the curve runs from the screen's left edge to its right one, and no segment
// joins its first sample to a pixel it never had.
TEST_F(CurvesTest, WithoutTheFrameTheCurveReachesTheScreensEdges) {
  General("SIN(X)");
  const Function f = [](double x) { return std::sin(x); };
  Run(kGeneralFunction, "^",
      {nullptr, [&] {
         const GraphicsScreen& screen = TheMachine().graphics;
         int stray = 0;
         for (int column = 0; column < 640; ++column) {
           bool found = false;
           for (int row = 0; row < 480; ++row) {
             if (screen.At(column, row) != 1) continue;
             found = true;
             if (!NearCurve(f, column, row)) ++stray;
           }
           if (column >= 2 && column <= 637) {
             EXPECT_TRUE(found) << "no curve in column " << column;
           }
         }
         EXPECT_EQ(stray, 0) << "pixels of the curve off the curve";
       }});
}

// "T" sums the curve drawn before from the origin, both halves; "F" mirrors the curve at y = x.
// Each lies within a pixel of the true antiderivative or inverse wherever that runs inside the
// picture; the sum for COS(X) drifts by up to two pixels far from the origin. The mirrored cube
// takes about five columns a sample near the picture's sides, and a segment with an end outside
// the picture is left out, so its curve begins and ends up to five columns inside.
TEST_F(CurvesTest, AntiderivativesAndInversesOfGeneralExpressions) {
  const struct {
    const char* text;
    char command;
    Function expected;
    int from, to;
    double slack;
  } cases[] = {
      {"X", 'T', [](double x) { return x * x / 2; }, kLeft, 616, 1.0},
      {"COS(X)", 'T', [](double x) { return std::sin(x); }, kLeft, 616, 2.0},
      {"X^3", 'F', [](double x) { return std::cbrt(x); }, 26, 611, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.command << " on " << c.text);
    backend.waits = 0;
    General(c.text);
    Run(kGeneralFunction, std::string(1, c.command),
        {nullptr, [&] { ExpectCurve(c.expected, 2, c.from, c.to, c.slack); }});
  }
}

// Without the frame the inverse runs to the screen's edges, from wherever the origin stands. The
// mirrored X^3/4-X leaves the screen to the right where the function climbs far above it; no
// pixel of it may lie off the mirrored curve, and every row whose curve point lies well inside
// the screen holds one near it.
TEST_F(CurvesTest, TheInverseWithoutTheFrameStaysOnTheMirroredCurve) {
  const Function f = [](double x) { return x * x * x / 4 - x; };
  const struct {
    int offsetX, offsetY;
  } cases[] = {{0, 0}, {81, 61}, {-60, -40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "origin moved by " << c.offsetX << ", " << c.offsetY);
    SetUp();
    backend.waits = 0;
    state.frameMargin = 0;
    state.originOffsetX = static_cast<int16_t>(c.offsetX);
    state.originOffsetY = static_cast<int16_t>(c.offsetY);
    General("X^3/4-X");
    const int cx = 319 + c.offsetX, cy = 239 + c.offsetY;
    auto columnOf = [&](double y) { return cx + 30 * f(y); };
    auto yOfRow = [&](double row) { return (cy - row) / 30.0; };
    Run(kGeneralFunction, "F", {nullptr, [&] {
          const GraphicsScreen& screen = TheMachine().graphics;
          int stray = 0, missing = 0;
          for (int row = 0; row < 480; ++row) {
            // The true columns over the pixel row, a pixel either side.
            double low = 1e300, high = -1e300;
            for (int i = 0; i <= 20; ++i) {
              const double column = columnOf(yOfRow(row - 1 + i / 10.0));
              low = std::min(low, column);
              high = std::max(high, column);
            }
            const double expected = columnOf(yOfRow(row));
            bool found = false;
            for (int column = 0; column < 640; ++column) {
              if (screen.At(column, row) != 2) continue;
              if (column < low - 1 || column > high + 1) ++stray;
              if (std::fabs(column - expected) <= 1.5) found = true;
            }
            if (row > 3 && row < 476 && expected > 3 && expected < 636 && !found) ++missing;
          }
          EXPECT_EQ(stray, 0) << "pixels of the inverse off the mirrored curve";
          EXPECT_EQ(missing, 0) << "rows without the inverse";
        }});
  }
}

}  // namespace
