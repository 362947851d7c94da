// The mouse pointer is shown again in the main menu after a visit of the graph screen.
#include <gtest/gtest.h>

#include "test_backend.h"
#include "plot/graph_screen.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "state/program_state.h"

namespace {

// Presses Esc whenever the program asks the keyboard, so each visit ends at once.
class EscapeEveryVisit final : public TestBackend {
 public:
  void Poll(PollKind kind) override {
    if (kind == PollKind::Keyboard) TheMachine().keys.push_back(27);
  }
};

TEST(GraphPointer, AVisitLeavesThePointerAsTheMenuShowedIt) {
  ResetMachine();
  state = ProgramState{};
  ResetDefaults();
  EscapeEveryVisit backend;
  InstallBackend(&backend);
  ResetMouse();
  ShowMousePointer();
  // The pointer in the middle of the picture, where the crosshair capture hides it.
  MouseState registers{4, 0, 320, 96};
  MouseCall(registers);
  state.equations.kind = kGeneralFunction;
  state.equations.equationCount = 1;
  state.equations.expressionText = "X";
  for (int visit = 0; visit < 2; ++visit) {
    StartGraphics();
    RunGraphScreen(kGeneralFunction);
    ShowMousePointer();  // as the dispatcher does after the graph screen
    EXPECT_EQ(TheMachine().mouse.visibility, 0) << "after visit " << visit + 1;
  }
  InstallBackend(nullptr);
}

}  // namespace
