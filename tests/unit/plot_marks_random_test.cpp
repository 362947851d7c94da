// The marks of random cubic polynomials with known extremes and inflection point, drawn by the
// graph screen as a user sees them: every label is right in both decimals it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "graph/number_text.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "plot/graph_screen.h"
#include "state/program_state.h"
#include "test_backend.h"

namespace {

// Draws once, and ends the graph screen with Esc at its first wait.
class EscAtFirstWait final : public TestBackend {
 public:
  void Poll(PollKind kind) override {
    Machine& machine = TheMachine();
    if (kind != PollKind::Keyboard || !machine.keys.empty()) return;
    if (++waits > 5) throw MachineStop{98};
    machine.keys.push_back(27);
  }
  int waits = 0;
};

// f'(x) = 3a (x - p)(x - q): f(x) = a (x^3 - 1.5 (p + q) x^2 + 3 p q x) + c, whose extremes are at
// p and q and whose inflection point is at (p + q) / 2.
struct Cubic {
  double a, p, q, c;
  double operator()(double x) const {
    return a * (x * x * x - 1.5 * (p + q) * x * x + 3 * p * q * x) + c;
  }
};

std::string Label(char letter, double x, double y) {
  return std::string(1, letter) + "(" + FixedDecimals(x, 2) + "|" + FixedDecimals(y, 2) + ")";
}

std::vector<std::string> DrawnLabels() {
  std::vector<std::string> labels;
  for (const DrawnText& t : TheMachine().drawnTexts) {
    if (t.text.size() > 2 && t.text[1] == '(') labels.push_back(t.text);
  }
  std::sort(labels.begin(), labels.end());
  return labels;
}

class RandomMarksTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallBackend(&backend); }
  void TearDown() override {
    InstallBackend(nullptr);
    ResetMachine();
  }

  // Draws f with the given switches and returns the labels of its marks, sorted.
  std::vector<std::string> Marks(const Cubic& f, bool extremes, bool inflections) {
    ResetMachine();
    state = ProgramState{};
    ResetDefaults();
    state.mouse.functionCode = 3;
    state.showExtremePoints = extremes;
    state.showInflectionPoints = inflections;
    const double terms[4][2] = {{f.a, 3}, {-1.5 * f.a * (f.p + f.q), 2}, {3 * f.a * f.p * f.q, 1},
                                {f.c, 0}};
    for (int t = 0; t < 4; ++t) {
      state.equations.coefficients[t + 1][1] = terms[t][0];
      state.equations.exponents[t + 1][1] = static_cast<int16_t>(terms[t][1]);
    }
    state.equations.kind = kPolynomials;
    state.equations.equationCount = 1;
    backend.waits = 0;
    StartGraphics();
    RunGraphScreen(kPolynomials);
    return DrawnLabels();
  }

  EscAtFirstWait backend;
};

TEST_F(RandomMarksTest, ExtremesAndInflectionsOfCubicsAreRightToTheShownDigits) {
  std::mt19937 random(20);  // a fixed seed: the same curves every run
  std::uniform_real_distribution<double> place(-7.5, 7.5), height(-2.5, 2.5);
  int curves = 0;
  while (curves < 40) {
    Cubic f{0, place(random), place(random), height(random)};
    if (std::fabs(f.p - f.q) < 3) continue;  // labels of neighbouring marks apart
    // The scale keeps the extremes inside the picture: |f(p) - f(q)| = |a| |p - q|^3 / 2.
    const double spread = std::pow(std::fabs(f.p - f.q), 3) / 2;
    f.a = (random() % 2 ? 1 : -1) * std::uniform_real_distribution<double>(1, 8)(random) / spread;
    if (std::fabs(f(f.p)) > 6 || std::fabs(f(f.q)) > 6) continue;
    ++curves;
    SCOPED_TRACE(testing::Message() << "a=" << f.a << " p=" << f.p << " q=" << f.q
                                    << " c=" << f.c);
    const double low = std::min(f.p, f.q), high = std::max(f.p, f.q);
    // a > 0: the maximum at the lower of the two.
    std::vector<std::string> extremes = {Label(f.a > 0 ? 'H' : 'T', low, f(low)),
                                         Label(f.a > 0 ? 'T' : 'H', high, f(high))};
    std::sort(extremes.begin(), extremes.end());
    EXPECT_EQ(Marks(f, true, false), extremes);
    const double middle = (f.p + f.q) / 2;
    EXPECT_EQ(Marks(f, false, true), std::vector<std::string>{Label('W', middle, f(middle))});
  }
}

}  // namespace
