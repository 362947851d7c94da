// The dots between the curve and the x axis inside the integration bounds.
#include <gtest/gtest.h>

#include "graphics_test_support.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "plot/integral_hatching.h"
#include "state/program_state.h"

namespace {

class IntegralHatchingTest : public FreshGraphicsTest {
 protected:
  void SetUp() override {
    FreshGraphicsTest::SetUp();
    state.integralShading = true;
    state.integralLower = 0.0;
    state.integralUpper = 2.0;
  }

  // The rows of the column that are red, as a bit per row.
  static std::vector<int> RedRows(int column) {
    std::vector<int> rows;
    for (int y = 0; y < 480; ++y) {
      if (TheMachine().graphics.At(column, y) == 4) rows.push_back(y);
    }
    return rows;
  }
  static std::vector<int> EveryThird(int from, int to) {
    std::vector<int> rows;
    for (int y = from; y <= to; ++y) {
      if (y % 3 == 0) rows.push_back(y);
    }
    return rows;
  }
  static GraphScreenState Sample(double x, int column, int row) {
    GraphScreenState visit;
    visit.x = x;
    visit.column = static_cast<int16_t>(column);
    visit.row = static_cast<int16_t>(row);
    return visit;
  }
};

TEST_F(IntegralHatchingTest, DotsBetweenCurveAndAxis) {
  // Above the axis: from row 237 up to the curve; below it: from row 243 down to the curve.
  GraphScreenState above = Sample(1.0, 349, 209);
  HatchIntegralColumn(above, 20);
  EXPECT_EQ(RedRows(349), EveryThird(209, 237));
  GraphScreenState below = Sample(1.5, 364, 284);
  HatchIntegralColumn(below, 20);
  EXPECT_EQ(RedRows(364), EveryThird(243, 284));
  // A curve in the free rows around the axis gets no dots.
  GraphScreenState near = Sample(1.2, 355, 240);
  HatchIntegralColumn(near, 20);
  EXPECT_TRUE(RedRows(355).empty());
  // Pixels that are not background (the curve, an axis) stay.
  PutPixel(370, 225, 15);
  GraphScreenState onCurve = Sample(1.7, 370, 225);
  HatchIntegralColumn(onCurve, 20);
  EXPECT_EQ(RedRows(370), EveryThird(228, 237));
  EXPECT_EQ(TheMachine().graphics.At(370, 225), 15);
}

TEST_F(IntegralHatchingTest, FrameAndBackground) {
  // Not into the frame; without it (the sweep passes -100) down to the screen's edge.
  GraphScreenState high = Sample(1.0, 349, -100);
  HatchIntegralColumn(high, 20);
  EXPECT_EQ(RedRows(349), EveryThird(21, 237));
  GraphScreenState low = Sample(1.0, 350, 579);
  HatchIntegralColumn(low, -100);
  EXPECT_EQ(RedRows(350), EveryThird(243, 479));
  // With the origin moved the free rows move along; on the light picture the white is dotted.
  state.originOffsetY = 30;
  state.invertedPicture = true;
  SetFillStyle(kSolidFill, 15);
  Bar(0, 0, 639, 479);
  GraphScreenState moved = Sample(1.0, 351, 300);
  HatchIntegralColumn(moved, 20);
  EXPECT_EQ(RedRows(351), EveryThird(273, 300));
}

TEST_F(IntegralHatchingTest, OnlyInsideTheBoundsOnThePlainCurve) {
  const struct {
    const char* name;
    double x;
    bool shading, inverse, antiderivative;
    int order;
    bool dots;
  } cases[] = {
      {"inside", 0.01, true, false, false, 0, true},
      {"at the lower bound", 0.0, true, false, false, 0, false},
      {"at the upper bound", 2.0, true, false, false, 0, false},
      {"left of the bounds", -0.5, true, false, false, 0, false},
      {"right of the bounds", 2.5, true, false, false, 0, false},
      {"not from the integral screen", 1.0, false, false, false, 0, false},
      {"inverse function", 1.0, true, true, false, 0, false},
      {"antiderivative", 1.0, true, false, true, 0, false},
      {"derivative", 1.0, true, false, false, 1, false},
  };
  int column = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state.integralShading = c.shading;
    state.inverseShown = c.inverse;
    state.derivativeOrder = static_cast<int16_t>(c.order);
    GraphScreenState visit = Sample(c.x, ++column, 200);
    visit.antiderivativePass = c.antiderivative;
    HatchIntegralColumn(visit, 20);
    EXPECT_EQ(RedRows(column).empty(), !c.dots);
  }
}

}  // namespace
