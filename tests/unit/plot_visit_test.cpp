// The decisions of a visit that have no screen of their own: the colour sequence, the click
// regions, which inputs are commands in which state, and the bounds of the sweep.
#include <gtest/gtest.h>

#include <vector>

#include "plot/commands.h"
#include "plot/plot_equation.h"
#include "state/program_state.h"

namespace {

// The tests change the global state freely, so each one starts from a blank state with the
// defaults applied on top. The expected numbers rest on those defaults, such as the unit length of
// 30.
class VisitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = ProgramState{};
    ResetDefaults();
  }
};

// The first colour counts towards the total, and each result is fed back in, so 13 colours need 12
// calls.
std::vector<int> ColoursFrom(int first, bool light, int count) {
  std::vector<int> colours{first};
  while (static_cast<int>(colours.size()) < count) colours.push_back(NextColour(colours.back(), light));
  return colours;
}

// The sequence leaves out 4, 7 and 11. It wraps after 15 on the dark background and after 14 on
// the light one, where 15 is the background.
TEST(NextColourTest, SkipsTheColoursOfTheFrameAndWrapsBeforeTheBackground) {
  EXPECT_EQ(ColoursFrom(1, false, 13), (std::vector<int>{1, 2, 3, 5, 6, 8, 9, 10, 12, 13, 14, 15, 1}));
  EXPECT_EQ(ColoursFrom(1, true, 12), (std::vector<int>{1, 2, 3, 5, 6, 8, 9, 10, 12, 13, 14, 1}));
  // A first colour of 15 chosen in the options, then the light background: back to 1.
  EXPECT_EQ(NextColour(15, true), 1);
  // A start on a left-out colour goes on to 9, passing over 8, although 6 leads to 8.
  EXPECT_EQ(NextColour(7, false), 9);
}

// The buttons in the side bars lie 40 rows apart with gaps between them: row 50 hits one, rows 40
// and 60 do not. Neighbouring cases pin the picture's edges, where column 41 is inside and 40
// outside.
TEST_F(VisitTest, ClickRegionsFollowTheFrameTheKindAndTheOrder) {
  struct Case {
    int x, y;
    FunctionKind kind;
    int16_t frame, order;
    ClickRegion region;
  } cases[] = {
      {41, 200, 'g', 20, 0, ClickRegion::Picture},
      {40, 200, 'g', 20, 0, ClickRegion::None},
      {603, 443, 'g', 20, 0, ClickRegion::Picture},
      {604, 300, 'g', 20, 0, ClickRegion::None},
      {10, 10, 'g', 20, 0, ClickRegion::CloseBox},
      {10, 50, 'g', 20, 0, ClickRegion::NextDerivative},
      {10, 40, 'g', 20, 0, ClickRegion::None},
      {10, 60, 'g', 20, 0, ClickRegion::None},
      {10, 130, 'g', 20, 0, ClickRegion::ExtremePoints},
      {10, 170, 'g', 20, 0, ClickRegion::None},
      {10, 170, 'a', 20, 0, ClickRegion::FamilyParameters},
      {10, 250, 'a', 20, 0, ClickRegion::InverseFunction},
      {10, 250, 'a', 20, 1, ClickRegion::None},
      {10, 410, 'g', 20, 0, ClickRegion::Print},
      {630, 10, 'g', 20, 0, ClickRegion::FrameOff},
      {630, 50, 'g', 20, 0, ClickRegion::None},
      {630, 50, 'a', 20, 0, ClickRegion::NewFunction},
      {630, 90, 'g', 20, 0, ClickRegion::ResetDrawingRange},
      {630, 130, 'a', 20, 0, ClickRegion::Antiderivative},
      {630, 130, 's', 20, 0, ClickRegion::None},
      {630, 290, 'g', 20, 2, ClickRegion::Trace},
      {630, 300, 'g', 20, 0, ClickRegion::None},
      {630, 370, 'b', 20, 0, ClickRegion::ZoomIn},
      {630, 410, 's', 20, 0, ClickRegion::ZoomOut},
      {630, 450, 'g', 20, 0, ClickRegion::None},
      {630, 450, 'a', 20, 0, ClickRegion::FamilyStep},
      {630, 460, 'a', 20, 0, ClickRegion::None},
      // Without the frame the bars are gone; the top ten rows bring the frame back.
      {10, 50, 'g', 0, 0, ClickRegion::None},
      {300, 9, 'g', 0, 0, ClickRegion::FrameAgain},
      {300, 10, 'g', 0, 0, ClickRegion::None},
      {300, 200, 'g', 0, 0, ClickRegion::Picture},
  };
  for (const Case& c : cases) {
    // RegionAt gets the point and the kind as arguments but reads the frame and the order from the
    // state, so both must be set before the call.
    state.frameMargin = c.frame;
    state.derivativeOrder = c.order;
    EXPECT_EQ(RegionAt(c.x, c.y, c.kind), c.region)
        << "at (" << c.x << ", " << c.y << ") kind " << c.kind << " frame " << c.frame;
  }
}

// The same key appears with different kinds, orders and layouts, because validity depends on the
// combination: 'F' is taken for kind 'a' at order 0 but not at order 1, nor for kind 'g'.
TEST_F(VisitTest, CommandsAreRefusedWhereTheStateOffersNone) {
  struct Case {
    char key;
    FunctionKind kind;
    int16_t order;
    bool rangeSet, printLayout, valid;
  } cases[] = {
      {'E', 'g', 0, false, false, true},  {13, 'g', 3, false, false, true},
      {'Q', 'g', 0, false, false, false}, {0, 'g', 0, false, false, false},
      {'F', 'g', 0, false, false, false}, {'F', 'a', 0, false, false, true},
      {'F', 'a', 1, false, false, false}, {'T', 'a', 1, false, false, false},
      {'T', 's', 0, false, false, false}, {'S', 'b', 0, false, false, false},
      {'S', 'a', 0, false, false, true},  {'N', 'g', 0, false, false, false},
      {'N', 'a', 2, false, false, true},  {'Z', 'a', 0, false, false, false},
      {'Z', 'a', 0, true, false, true},   {'R', 'g', 0, false, false, false},
      {'R', 'g', 0, false, true, true},   {'Q', 'a', 3, false, false, true},
      {'V', 's', 0, false, true, true},   {'G', 'b', 0, false, false, true},
      {'O', 'g', 2, false, false, true},  {'O', 'g', 0, false, true, false},
  };
  for (const Case& c : cases) {
    state.commandKey = c.key;
    // With no button down the key is judged; a pressed button would make the mouse position count
    // instead.
    state.lastButtons = 0;
    state.derivativeOrder = c.order;
    // The pair -1000 and 1000 means that no drawing range is set, and then 'Z' has nothing to
    // reset.
    state.xRangeMin = c.rangeSet ? -2.0 : -1000.0;
    state.xRangeMax = c.rangeSet ? 3.0 : 1000.0;
    state.frameMargin = c.printLayout ? 0 : 20;
    state.invertedPicture = c.printLayout;
    // The cut lies outside the 640 by 480 screen in every case, so the frame and the inverted
    // picture are what separate the print layout from the normal one here.
    state.cutLeft = -1, state.cutTop = -1, state.cutRight = 641, state.cutBottom = 481;
    GraphScreenState visit;
    visit.kind = c.kind;
    EXPECT_EQ(IsValidCommand(visit), c.valid) << "key " << c.key << " kind " << c.kind;
  }
}

// The stale key stays 'x' throughout, so each accepted click must owe its validity to the region
// under the mouse.
TEST_F(VisitTest, AClickIsACommandOnlyInsideARegion) {
  GraphScreenState visit;
  visit.kind = kPolynomials;
  state.commandKey = 'x';  // an earlier key that is no command
  state.lastButtons = 1;
  state.mouse.x = 10, state.mouse.y = 90;
  EXPECT_TRUE(IsValidCommand(visit));
  state.mouse.y = 150;
  EXPECT_FALSE(IsValidCommand(visit));
  // The drawing range region is refused while there is nothing to reset.
  state.mouse.x = 630, state.mouse.y = 90;
  EXPECT_FALSE(IsValidCommand(visit));
  // Moving one end of the range away from its default is enough to make the reset available.
  state.xRangeMin = 0.5;
  EXPECT_TRUE(IsValidCommand(visit));
}

// The half width is 320 less the frame of 20 and 2 more pixels, 298, divided by the unit length of
// 30. An origin moved right by 50 leaves 348 pixels to its left and 248 to its right.
TEST_F(VisitTest, SweepBoundsCoverThePictureAndFollowTheOrigin) {
  GraphScreenState visit;
  visit.kind = kPolynomials;
  SetSweepBounds(visit);
  EXPECT_DOUBLE_EQ(visit.xStart, -298.0 / 30);
  EXPECT_DOUBLE_EQ(visit.xEnd, 298.0 / 30);
  EXPECT_EQ(visit.x, visit.xStart);
  state.originOffsetX = 50;
  SetSweepBounds(visit);
  EXPECT_DOUBLE_EQ(visit.xStart, -348.0 / 30);
  EXPECT_DOUBLE_EQ(visit.xEnd, 248.0 / 30);
  // The inverse function sweeps the picture's height.
  visit.kind = kGeneralFunction;
  // The half height is 240 - 20 - 2 = 218. An origin moved up by 20 rows leaves 238 below it and
  // 198 above, and those become the start and the end.
  state.inverseShown = true;
  state.originOffsetY = -20;
  SetSweepBounds(visit);
  EXPECT_DOUBLE_EQ(visit.xStart, -238.0 / 30);
  EXPECT_DOUBLE_EQ(visit.xEnd, 198.0 / 30);
  // Without the frame the half width grows to 318. The vertical offset is still -20 and must have
  // no effect once the inverse function is off.
  state.frameMargin = 0;
  state.inverseShown = false;
  state.originOffsetX = 0;
  SetSweepBounds(visit);
  EXPECT_DOUBLE_EQ(visit.xEnd, 318.0 / 30);
}

// At order 4 the bounds step copies the current samples into the previous ones, from which the
// next order is formed. At order 5 it must leave them alone: 1.5 stays although the current sample
// is now 2.5, so the fourth derivative comes out again.
TEST_F(VisitTest, TheFifthDerivativeOfAGeneralExpressionReusesTheFourthSamples) {
  GraphScreenState visit;
  visit.kind = kGeneralFunction;
  CurveAt(state.currentCurve, 5) = 1.5;
  state.derivativeOrder = 4;
  SetSweepBounds(visit);
  EXPECT_EQ(CurveAt(state.previousCurve, 5), 1.5);
  CurveAt(state.currentCurve, 5) = 2.5;
  state.derivativeOrder = 5;
  SetSweepBounds(visit);
  EXPECT_EQ(CurveAt(state.previousCurve, 5), 1.5);
}

}  // namespace
