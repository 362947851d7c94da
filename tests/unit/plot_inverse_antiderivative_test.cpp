// The mirrored segments of the inverse function and the running sum of the antiderivative.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics_test_support.h"
#include "graph/coordinates.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "plot/inverse_and_antiderivative.h"
#include "state/program_state.h"

namespace {

class InverseAndAntiderivativeTest : public FreshGraphicsTest {
 protected:
  void SetUp() override {
    FreshGraphicsTest::SetUp();
    SetColor(2);
  }
  static int Drawn() {
    int drawn = 0;
    for (uint8_t p : TheMachine().graphics.pixels) drawn += p != 0;
    return drawn;
  }
};

// The sweep hands over the positions computed with x and y negated and the offsets exchanged;
// the segment lands at the mirrored place, shifted by 80 pixels.
TEST_F(InverseAndAntiderivativeTest, InverseSegmentLandsMirrored) {
  // f(a) = b at u = 30, with the origin moved: (a, b) = (1, 2) must land where (2, 1) belongs.
  state.originOffsetX = 12;
  state.originOffsetY = -7;
  const auto positions = [](double a, double b, int16_t& column, int16_t& row) {
    // What the sweep computes in inverse mode.
    column = static_cast<int16_t>(std::nearbyint(30 * -a + kCentreColumn) + state.originOffsetY);
    row = static_cast<int16_t>(std::nearbyint(-30 * -b + kCentreRow) + state.originOffsetX);
  };
  GraphScreenState visit;
  positions(0.9, 1.8, visit.previousColumn, visit.previousRow);
  positions(1.0, 2.0, visit.column, visit.row);
  visit.x = 1.0;
  DrawInverseSegment(visit, 20);
  EXPECT_EQ(Pixel(OriginColumn() + 60, OriginRow() - 30), 2);
  EXPECT_EQ(Pixel(OriginColumn() + 54, OriginRow() - 27), 2);
}

TEST_F(InverseAndAntiderivativeTest, InverseSegmentTests) {
  const struct {
    const char* name;
    int previousColumn, previousRow, column, row, frame;
    bool drawn;
  } cases[] = {
      {"inside", 300, 200, 299, 205, 20, true},
      {"column rises by one", 300, 200, 301, 205, 20, true},
      {"column rises by two", 300, 200, 302, 205, 20, false},
      {"first sample: previous column 0", 0, 0, 300, 200, 20, false},
      {"row 80 + 20 on the frame", 300, 200, 299, -60, 20, false},
      {"row 80 + 21 inside", 300, 200, 299, -59, 20, true},
      {"row 80 + 619 on the frame", 300, 200, 299, 539, 20, false},
      {"column - 80 = 20 on the frame", 101, 200, 100, 205, 20, false},
      {"column - 80 = 458 inside", 538, 200, 538, 205, 20, true},
      {"column - 80 = 459 on the frame", 539, 200, 539, 205, 20, false},
      {"no frame: to the edge", 81, -79, 80, -70, -100, true},
      {"no frame: a row clamped above", 300, 200, 299, -100, -100, false},
      {"no frame: from a row clamped below", 300, 579, 299, 200, -100, false},
      {"no frame: from a row just inside the clamp", 300, 578, 299, 200, -100, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartGraphics();
    SetColor(2);
    GraphScreenState visit;
    visit.previousColumn = static_cast<int16_t>(c.previousColumn);
    visit.previousRow = static_cast<int16_t>(c.previousRow);
    visit.column = static_cast<int16_t>(c.column);
    visit.row = static_cast<int16_t>(c.row);
    DrawInverseSegment(visit, c.frame);
    EXPECT_EQ(Drawn() > 0, c.drawn);
    if (c.drawn) {
      EXPECT_EQ(Pixel(c.row + 80, c.column - 80), 2);
    }
  }
}

// The forward run from the left edge sums f from 0 at the origin for x >= 0, the backward run
// from the right edge for x <= 0; the other side is undefined with value 0.
TEST_F(InverseAndAntiderivativeTest, AntiderivativeOfXIsHalfXSquared) {
  const int u = state.unitLength;
  const double h = 1.0 / (3 * u);
  const int samples = 1790;
  const double xStart = -298.0 / u;
  // A sum of steps of the width h misses the integral by up to x h / 2, and by one step where it
  // starts.
  const auto Tolerance = [h](double x) { return (std::fabs(x) / 2 + 1) * h; };
  for (int i = 1; i <= samples; ++i) CurveAt(state.previousCurve, i) = xStart + (i - 1) * h;
  state.antiderivativeValue = 0.75;  // what an earlier sweep left; the undefined side resets it
  GraphScreenState visit;
  visit.x = xStart;
  for (visit.sampleIndex = 1; visit.sampleIndex <= samples; ++visit.sampleIndex) {
    EvaluateAntiderivative(visit);
    EXPECT_EQ(state.valueUndefined, visit.x < 0);
    if (visit.x >= 0) {
      EXPECT_NEAR(visit.y, visit.x * visit.x / 2, Tolerance(visit.x)) << visit.x;
    }
    visit.x += h;
  }
  // The turn: x one step back, the index one past the last sample taken.
  visit.backward = true;
  visit.x -= 2 * h;
  for (; visit.x > xStart; visit.x -= h) {
    --visit.sampleIndex;
    EvaluateAntiderivative(visit);
    EXPECT_EQ(state.valueUndefined, visit.x > 0);
    if (visit.x <= 0) {
      EXPECT_NEAR(visit.y, visit.x * visit.x / 2, Tolerance(visit.x)) << visit.x;
    }
  }
}

TEST_F(InverseAndAntiderivativeTest, AntiderivativeBeyondTheSampleArraysHasNoValue) {
  GraphScreenState visit;
  visit.x = 1.0;
  visit.sampleIndex = 2001;
  EvaluateAntiderivative(visit);
  EXPECT_TRUE(state.valueUndefined);
  EXPECT_EQ(visit.y, 0.0);
}

}  // namespace
