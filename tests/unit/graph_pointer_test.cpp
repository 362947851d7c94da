// The mouse pointer is shown again in the main menu after a visit of the graph screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "test_backend.h"
#include "plot/graph_screen.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "state/program_state.h"

namespace {

// As the main menu leaves things for a visit: the program's defaults, the pointer shown and read
// as the program's start leaves the driver, and the general expression `text` entered.
void ReadyForVisit(Backend& backend, const char* text) {
  ResetMachine();
  state = ProgramState{};
  ResetDefaults();
  InstallBackend(&backend);
  ResetMouse();
  ShowMousePointer();
  state.mouse.functionCode = 3;
  state.equations.kind = kGeneralFunction;
  state.equations.equationCount = 1;
  state.equations.expressionText = text;
}

// Presses Esc whenever the program asks the keyboard, so each visit ends at once.
class EscapeEveryVisit final : public TestBackend {
 public:
  void Poll(PollKind kind) override {
    if (kind == PollKind::Keyboard) TheMachine().keys.push_back(27);
  }
};

TEST(GraphPointer, AVisitLeavesThePointerAsTheMenuShowedIt) {
  EscapeEveryVisit backend;
  ReadyForVisit(backend, "X");
  // The pointer in the middle of the picture, where the crosshair capture hides it.
  MouseState registers{4, 0, 320, 96};
  MouseCall(registers);
  for (int visit = 0; visit < 2; ++visit) {
    StartGraphics();
    RunGraphScreen(kGeneralFunction);
    ShowMousePointer();  // as the dispatcher does after the graph screen
    EXPECT_EQ(TheMachine().mouse.visibility, 0) << "after visit " << visit + 1;
  }
  InstallBackend(nullptr);
}

// While the curve is drawn the pointer rests near its right end; during the wait it moves from
// the picture onto the left bar and back, then Esc ends the visit.
class CrosshairThenEscape final : public TestBackend {
 public:
  void Poll(PollKind kind) override {
    MouseDriver& mouse = TheMachine().mouse;
    if (kind == PollKind::Keyboard) {
      waiting = true;
      if (waitReadings > 300) TheMachine().keys.push_back(27);
    } else if (!waiting) {
      mouse.x = 600;
      mouse.y = 230;
      lowestWhileDrawing = std::min(lowestWhileDrawing, mouse.visibility);
    } else {
      const bool overFrame = ++waitReadings / 50 % 2 == 1;
      // From the third reading over the frame on: a wait that has just come back from the frame
      // draws no crosshair before the pointer moves, and so notices the next leaving one
      // reading late.
      if (overFrame && waitReadings % 50 > 1) {
        lowestOverFrame = std::min(lowestOverFrame, mouse.visibility);

      }
      mouse.x = overFrame ? 10 : 330;
      mouse.y = overFrame ? 130 : 230;
    }
  }
  bool waiting = false;
  int waitReadings = 0;
  int lowestWhileDrawing = 0;
  int lowestOverFrame = 0;
};

// The curve y = x/10 passes the pointer at (600, 230) shortly before the right edge; with the
// integral shaded the dots are drawn there too. Near the curve the pointer is hidden once, and
// shown again by the next step, so it is back for the wait over the frame and for the menu.
TEST(GraphPointer, DrawingNearThePointerAndTheCrosshairLeaveItShownOnce) {
  for (bool shading : {false, true}) {
    CrosshairThenEscape backend;
    ReadyForVisit(backend, "X/10");
    state.integralShading = shading;
    state.integralLower = -10;
    state.integralUpper = 10;
    StartGraphics();
    RunGraphScreen(kGeneralFunction);
    ShowMousePointer();  // as the dispatcher does after the graph screen
    EXPECT_EQ(backend.lowestWhileDrawing, -1) << "shading " << shading;
    EXPECT_EQ(backend.lowestOverFrame, 0) << "shading " << shading;
    EXPECT_EQ(TheMachine().mouse.visibility, 0) << "shading " << shading;
    InstallBackend(nullptr);
  }
}

}  // namespace
