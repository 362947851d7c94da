// The passes of the graph screen: one picture per polynomial or one for all, the picture counter
// in equationCount, the crosshair bars, and the return to text mode.
#include <gtest/gtest.h>

#include <vector>

#include "test_backend.h"
#include "plot/graph_screen.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "state/program_state.h"

namespace {

// Stands in for the user of each visit: notes which picture is shown and whether the mark that the
// visit before left on it is still there, leaves a mark of its own, and presses Esc.
class VisitBackend final : public TestBackend {
 public:
  void Poll(PollKind kind) override {
    Machine& machine = TheMachine();
    if (kind != PollKind::Keyboard || !machine.keys.empty()) return;
    pictures.push_back(state.equations.equationCount);
    markKept.push_back(machine.graphics.At(100, 100) == 12);
    machine.graphics.At(100, 100) = 12;
    machine.keys.push_back(27);
  }
  std::vector<int> pictures;
  std::vector<bool> markKept;
};

class GraphScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachine();
    state = ProgramState{};
    ResetDefaults();
    state.mouse.functionCode = 3;  // as the start-up leaves it: position readings
    InstallBackend(&visits);
  }
  void TearDown() override {
    InstallBackend(nullptr);
    ResetMachine();
  }
  VisitBackend visits;
};

TEST_F(GraphScreenTest, EachPolynomialGetsAFreshPictureUnlessAllGoIntoOne) {
  state.equations.kind = kPolynomials;
  state.equations.equationCount = 3;
  StartGraphics();
  RunGraphScreen(kPolynomials);
  EXPECT_EQ(visits.pictures, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(visits.markKept, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(state.equations.equationCount, 3);
  EXPECT_EQ(TheMachine().mode, ScreenMode::Text);
  EXPECT_EQ(TheMachine().text.cursorShape, kCursorHidden);
  EXPECT_EQ(state.cutLeft, -1);
  EXPECT_EQ(state.cutBottom, 481);

  visits.pictures.clear();
  visits.markKept.clear();
  state.allInOnePicture = true;
  StartGraphics();
  RunGraphScreen(kPolynomials);
  EXPECT_EQ(visits.pictures, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(visits.markKept, (std::vector<bool>{false, true, true}));
}

TEST_F(GraphScreenTest, OtherKindsShowOnePictureAndCaptureTheCrosshairOnce) {
  state.equations.kind = kGeneralFunction;
  state.equations.equationCount = 1;
  StartGraphics();
  RunGraphScreen(kGeneralFunction);
  EXPECT_EQ(visits.pictures, std::vector<int>{1});
  EXPECT_EQ(state.equations.equationCount, 1);
  EXPECT_FALSE(state.crossImagesPending);
  const SavedImage bar = state.crossImageX;
  EXPECT_FALSE(bar.empty());

  // The bars come from the first picture of the run only: a later inverted picture keeps them.
  state.invertedPicture = true;
  StartGraphics();
  RunGraphScreen(kGeneralFunction);
  EXPECT_EQ(state.crossImageX, bar);
}

}  // namespace
