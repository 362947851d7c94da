// The mouse driver: the show/hide counter, text-mode units, the wheel, and a machine without a
// driver.
#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/mouse.h"

namespace {

class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetMachine(); }

  // Puts the pointer at (x, y) with function 4 and reads it back with function 3.
  static MouseState MovedTo(int x, int y) {
    MouseState r{4, 0, static_cast<int16_t>(x), static_cast<int16_t>(y)};
    MouseCall(r);
    r.functionCode = 3;
    MouseCall(r);
    return r;
  }
};

TEST_F(MouseTest, ShowAndHideCountAsTheDriverDoes) {
  ResetMouse();
  EXPECT_EQ(TheMachine().mouse.visibility, -1);
  ShowMousePointer();
  EXPECT_EQ(TheMachine().mouse.visibility, 0);
  ShowMousePointer();  // never above 0
  EXPECT_EQ(TheMachine().mouse.visibility, 0);
  HideMousePointer();
  HideMousePointer();
  ShowMousePointer();
  EXPECT_EQ(TheMachine().mouse.visibility, -1);
}

TEST_F(MouseTest, TextModePositionsAreMultiplesOfEightOnA640By200Screen) {
  ResetMouse();
  const MouseState r = MovedTo(1000, 87);
  EXPECT_EQ(r.x, 632);
  EXPECT_EQ(r.y, 80);
  EXPECT_EQ(r.buttons, 0);
}

TEST_F(MouseTest, GraphicsModeCountsPixels) {
  ResetMouse();
  SetScreenMode(ScreenMode::Graphics);
  const MouseState r = MovedTo(637, 477);
  EXPECT_EQ(r.x, 637);
  EXPECT_EQ(r.y, 477);
}

TEST_F(MouseTest, WithoutADriverEveryCallLeavesTheRegistersAlone) {
  TheMachine().mouse.installed = false;
  MouseState r{3, 5, 6, 7};
  MouseCall(r);
  WaitRelease(r);
  EXPECT_FALSE(MouseInstalled());
  EXPECT_EQ(r.functionCode, 3);
  EXPECT_EQ(r.buttons, 5);
  EXPECT_EQ(r.x, 6);
  EXPECT_EQ(r.y, 7);
}

TEST_F(MouseTest, ResetAnswersWithTheButtonCount) {
  MouseState r;
  r.functionCode = 0;
  MouseCall(r);
  EXPECT_EQ(r.functionCode, -1);
  EXPECT_EQ(r.buttons, 2);
}

// The wheel extension: function 11h tells that a wheel is there; function 5 with BX = FFFFh gives
// the buttons in AX and the signed count since the last reading in BX, and starts it again. Without
// BX = FFFFh function 5 leaves the wheel's count alone; a reset clears it.
TEST_F(MouseTest, TheWheelCountsStepsSinceTheLastReading) {
  ResetMouse();
  MouseState check{0x11, 0, 0, 0};
  MouseCall(check);
  EXPECT_EQ(check.functionCode, 0x574D);
  EXPECT_EQ(check.x & 1, 1);

  MouseDriver& mouse = TheMachine().mouse;
  mouse.buttons = 1;
  mouse.wheel = -3;
  MouseState other{5, 0, 0, 0};
  MouseCall(other);
  EXPECT_EQ(mouse.wheel, -3);
  MouseState r{5, -1, 0, 0};
  MouseCall(r);
  EXPECT_EQ(r.functionCode, 1);
  EXPECT_EQ(r.buttons, -3);
  EXPECT_EQ(mouse.wheel, 0);
  mouse.wheel = 2;
  EXPECT_EQ(ReadWheelSteps(), 2);
  EXPECT_EQ(ReadWheelSteps(), 0);
  mouse.wheel = 5;
  ResetMouse();
  EXPECT_EQ(ReadWheelSteps(), 0);
  mouse.installed = false;
  mouse.wheel = 4;
  EXPECT_EQ(ReadWheelSteps(), 0);
}

}  // namespace
