// The wait for a command on the graph screen: the crosshair over the picture and the mouse pointer
// over the frame, clicks, command keys by kind and state, and the print cut lines of the arrow keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics_test_support.h"
#include "test_backend.h"
#include "graph/command_wait.h"
#include "graph/coordinates.h"
#include "graph/crosshair.h"
#include "graph/graph_axes.h"
#include "graph/graph_frame.h"
#include "platform/backend.h"
#include "platform/key_codes.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/print_screen.h"
#include "state/program_state.h"

namespace {

// What the mouse driver reads at one poll, and the keys typed at that moment.
struct Step {
  int x, y;
  int buttons = 0;
  std::string keys = {};
};

// Plays one step at every mouse poll and notes the driver's show/hide count as the poll finds it,
// that is as the program left it after the step before. When the steps run out the pointer rests;
// a wait that goes on a while longer ends with MachineStop.
class PointerScript final : public TestBackend {
 public:
  void Poll(PollKind kind) override {
    if (kind != PollKind::Mouse) return;
    MouseDriver& mouse = TheMachine().mouse;
    visibility.push_back(mouse.visibility);
    if (next < steps.size()) {
      const Step& step = steps[next++];
      mouse.x = step.x;
      mouse.y = step.y;
      mouse.buttons = step.buttons;
      for (char key : step.keys) TheMachine().keys.push_back(static_cast<uint8_t>(key));
    } else if (++restingPolls > 50) {
      throw MachineStop{98};
    }
  }

  std::vector<Step> steps;
  size_t next = 0;
  int restingPolls = 0;
  std::vector<int> visibility;
};

constexpr Step kOverPicture{300, 200};
constexpr Step kOverFrame{10, 300};  // the left bar between two buttons

std::string Keys(std::initializer_list<int> codes) {
  std::string keys;
  for (int code : codes) keys.push_back(static_cast<char>(code));
  return keys;
}

class CommandWaitTest : public FreshGraphicsTest {
 protected:
  void SetUp() override {
    FreshGraphicsTest::SetUp();
    state.mouse.functionCode = 3;
    ResetMouse();
    ShowMousePointer();  // as the visit shows it before it waits
    DrawFrame();
    DrawAxes(state.unitLength);
    CaptureCrosshair();  // the pointer is at (0, 0), over the frame: it stays shown
    // Something of every kind under the crosshair's path: a coloured block and the axes.
    SetFillStyle(kSolidFill, 5);
    Bar(250, 150, 350, 250);
    picture = Picture();
    backend = PointerScript{};
    InstallBackend(&backend);
  }
  void TearDown() override {
    InstallBackend(nullptr);
    FreshGraphicsTest::TearDown();
  }

  // The pixels inside the frame, where the crosshair goes; the status bar changes as the pointer
  // moves and is left out.
  static std::vector<int> Picture() {
    std::vector<int> pixels;
    for (int y = 21; y <= 459; ++y) {
      for (int x = 21; x <= 619; ++x) pixels.push_back(GetPixel(x, y));
    }
    return pixels;
  }

  // Runs the wait over the steps; false when it was still waiting after they ran out.
  bool Wait(std::vector<Step> steps, char& key) {
    backend.steps = std::move(steps);
    try {
      WaitForCommand(key);
      return true;
    } catch (const MachineStop&) {
      return false;
    }
  }

  // After reading step i the program had left the pointer shown (true) or hidden.
  bool ShownAfterStep(size_t i) const { return backend.visibility.at(i + 1) == 0; }

  // The crosshair stands at (x, y): both bars differ from the picture there, their ends included,
  // and the pixels just beyond them do not.
  bool CrosshairAt(int x, int y) const {
    const auto before = [&](int px, int py) { return picture[(py - 21) * 599 + (px - 21)]; };
    const auto changed = [&](int px, int py) { return GetPixel(px, py) != before(px, py); };
    return changed(x - 10, y) && changed(x + 10, y) && changed(x, y - 10) && changed(x, y + 10) &&
           !changed(x - 11, y) && !changed(x + 11, y) && !changed(x, y - 11) && !changed(x, y + 11);
  }

  PointerScript backend;
  std::vector<int> picture;
};

TEST_F(CommandWaitTest, TheCrosshairFollowsThePointerAndLeavesThePictureAsItWas) {
  char key = 0;
  ASSERT_TRUE(Wait({kOverPicture, {310, 210}, {330, 190}, {330, 190, 0, "e"}}, key));
  EXPECT_EQ(key, 'E');
  EXPECT_TRUE(CrosshairAt(330, 190));
  EXPECT_TRUE(state.crosshairShown);
  // Over the picture the mouse pointer stays hidden.
  EXPECT_FALSE(ShownAfterStep(0));
  EXPECT_FALSE(ShownAfterStep(2));
  ToggleCrosshair(330, 190);
  EXPECT_EQ(Picture(), picture);
}

// The record of the crosshair: after a jump from the frame straight into the picture none is drawn
// until the pointer moves, and erasing then changes nothing; the print key's overlay hook takes a
// drawn one off the picture and puts it back.
TEST_F(CommandWaitTest, TheCrosshairIsErasedOnlyWhereOneIsAndKeptOffPrints) {
  char key = 0;
  ASSERT_TRUE(Wait({kOverFrame, {10, 200}, {300, 200}, {300, 200, 0, "a"}}, key));
  EXPECT_EQ(key, 'A');
  EXPECT_FALSE(state.crosshairDrawn);
  EraseCrosshair();
  EXPECT_EQ(Picture(), picture);

  backend = PointerScript{};
  ASSERT_TRUE(Wait({kOverPicture, {310, 210}, {310, 210, 0, "a"}}, key));
  ASSERT_TRUE(CrosshairAt(310, 210));
  {
    const PictureWithoutOverlay alone;
    EXPECT_EQ(Picture(), picture);
  }
  EXPECT_TRUE(CrosshairAt(310, 210));
  EraseCrosshair();
  EraseCrosshair();
  EXPECT_EQ(Picture(), picture);
}

TEST_F(CommandWaitTest, OverTheFrameTheCrosshairIsErasedAndThePointerShown) {
  char key = 0;
  state.clockSecond = -1;
  ASSERT_TRUE(Wait({kOverPicture, {310, 210}, kOverFrame, {10, 130}, {10, 130, 0, "E"}}, key));
  EXPECT_EQ(key, 'E');
  EXPECT_FALSE(ShownAfterStep(1));
  EXPECT_TRUE(ShownAfterStep(2));
  EXPECT_FALSE(state.crosshairShown);
  EXPECT_EQ(Picture(), picture);
  // The status bar lives meanwhile: the help of the button under the pointer and the clock.
  bool help = false, clock = false;
  for (const DrawnText& t : TheMachine().drawnTexts) {
    help = help || (t.text == "Extrempunkte zeichnen <E>" && t.x == 150 && t.y == 469);
    clock = clock || (t.text == "9:05:07" && t.x == 20 && t.y == 465);
  }
  EXPECT_TRUE(help);
  EXPECT_TRUE(clock);
}

// Leaving needs a step past 41..604 x 36..443; coming back needs a step into 42..603 x 37..442.
TEST_F(CommandWaitTest, TheZonesForLeavingAndComingBackDifferByOnePixel) {
  const struct {
    const char* side;
    Step inZone, outside, back;
  } sides[] = {
      {"left", {41, 200}, {40, 200}, {42, 200}},
      {"right", {604, 200}, {605, 200}, {603, 200}},
      {"top", {300, 36}, {300, 35}, {300, 37}},
      {"bottom", {300, 443}, {300, 444}, {300, 442}},
  };
  for (const auto& side : sides) {
    SCOPED_TRACE(side.side);
    SetUp();
    char key = 0;
    Step end = side.back;
    end.keys = "E";
    ASSERT_TRUE(Wait({kOverPicture, side.inZone, side.outside, side.inZone, side.back, end}, key));
    EXPECT_FALSE(ShownAfterStep(1));  // still over the picture
    EXPECT_TRUE(ShownAfterStep(2));   // left it
    EXPECT_TRUE(ShownAfterStep(3));   // not yet back
    EXPECT_FALSE(ShownAfterStep(4));  // back
    // The crosshair comes back with the next move only.
    EXPECT_EQ(Picture(), picture);
  }
}

TEST_F(CommandWaitTest, ALeftClickLeavesTheCrosshairWhereTheButtonWentDown) {
  char key = 0;
  ASSERT_TRUE(Wait({kOverPicture, {310, 210}, {310, 210, 1}, {330, 220}}, key));
  EXPECT_EQ(key, 0);
  EXPECT_EQ(state.lastButtons, 1);
  EXPECT_EQ(state.mouse.buttons, 1);
  EXPECT_EQ(state.mouse.x, 330);  // where the button was released
  EXPECT_EQ(state.mouse.y, 220);
  EXPECT_EQ(state.crossX, 310);  // where it went down
  EXPECT_EQ(state.crossY, 210);
  EXPECT_TRUE(CrosshairAt(310, 210));
  ToggleCrosshair(310, 210);
  EXPECT_EQ(Picture(), picture);
}

TEST_F(CommandWaitTest, ARightClickOrAClickDraggedOutOfThePictureLeavesNoCrosshair) {
  const struct {
    int buttons;
    Step release;
  } clicks[] = {{2, {330, 220}}, {1, {10, 220}}};
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.buttons);
    SetUp();
    char key = 0;
    ASSERT_TRUE(Wait({kOverPicture, {310, 210}, {310, 210, click.buttons}, click.release}, key));
    EXPECT_EQ(state.lastButtons, click.buttons);
    EXPECT_EQ(state.mouse.buttons, click.buttons);
    EXPECT_EQ(Picture(), picture);
  }
}

// Moves that a literal reading of the wait would turn into stray crosshairs: entering the zone
// without the frame wait in between, and moving with both buttons held.
TEST_F(CommandWaitTest, NoMoveLeavesACopyOfTheCrosshairBehind) {
  const struct {
    const char* name;
    std::vector<Step> steps;
  } moves[] = {
      {"entering from the picture's edge", {{30, 200}, {300, 200}, {310, 200}, {320, 200}}},
      {"both buttons held", {kOverPicture, {310, 200, 3}, {320, 200, 3}, {330, 200}, {340, 200}}},
      {"out and in again", {kOverPicture, kOverFrame, {300, 250}, {30, 250}, {310, 250}, {320, 250}}},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.name);
    SetUp();
    std::vector<Step> steps = move.steps;
    // End with a right click on the frame, where no crosshair is left.
    steps.insert(steps.end(), {kOverFrame, {10, 300, 2}, kOverFrame});
    char key = 0;
    ASSERT_TRUE(Wait(steps, key));
    EXPECT_EQ(state.lastButtons, 2);
    EXPECT_EQ(Picture(), picture);
  }
}

// A key ends the wait when it is a command for these equations; else a click ends it, and over the
// picture the key is still in `key` then, while over the frame it was dropped.
TEST_F(CommandWaitTest, CommandKeysByKindAndState) {
  const struct {
    std::string typed;
    FunctionKind kind;
    bool parameterUsed;
    int order;
    Step where;
    char command;   // 0: no command, the click ends the wait
    char leftOver;  // key after the click
  } cases[] = {
      {"e", kPolynomials, false, 0, kOverPicture, 'E', 0},
      {"e", kPolynomials, false, 0, kOverFrame, 'E', 0},
      {"\r", kPolynomials, false, 3, kOverPicture, 13, 0},
      {"\x1B", kRationalFunction, false, 0, kOverFrame, 27, 0},
      {" ", kPolynomials, false, 0, kOverPicture, ' ', 0},
      {"+", kPolynomials, false, 0, kOverPicture, '+', 0},
      {"^", kPolynomials, false, 0, kOverPicture, '^', 0},
      {"r", kPolynomials, false, 0, kOverPicture, 'R', 0},
      {"1", kPolynomials, false, 0, kOverPicture, 0, '1'},
      {"1", kPolynomials, false, 0, kOverFrame, 0, 0},
      {"x", kPolynomials, false, 0, kOverFrame, 'X', 0},
      {"c", kStandardFunction, false, 2, kOverPicture, 'C', 0},
      {"y", kRationalFunction, false, 0, kOverPicture, 'Y', 0},
      {"j", kGeneralFunction, false, 1, kOverFrame, 'J', 0},
      {"s", kGeneralFunction, true, 0, kOverPicture, 'S', 0},
      {"s", kGeneralFunction, true, 2, kOverPicture, 'S', 0},
      {"s", kGeneralFunction, false, 0, kOverPicture, 0, 0},
      {"s", kPolynomials, true, 0, kOverPicture, 0, 0},
      {"f", kGeneralFunction, false, 0, kOverPicture, 'F', 0},
      {"f", kGeneralFunction, false, 1, kOverPicture, 0, 0},
      {"f", kStandardFunction, false, 0, kOverFrame, 0, 0},
      {"t", kPolynomials, false, 0, kOverPicture, 'T', 0},
      {"q", kGeneralFunction, true, 0, kOverPicture, 'Q', 0},
      {"q", kGeneralFunction, false, 0, kOverPicture, 0, 0},
      {"q", kPolynomials, true, 0, kOverFrame, 0, 0},
      {"v", kPolynomials, false, 0, kOverFrame, 'V', 0},
      {Keys({0, 'H'}), kStandardFunction, false, 0, kOverPicture, 'H', 0},  // arrow up
      {Keys({0, 'Q'}), kGeneralFunction, true, 0, kOverFrame, 'Q', 0},     // PgDn
      {Keys({0, 'O'}), kRationalFunction, false, 0, kOverPicture, 'O', 0},  // End
      {Keys({0, 'I'}), kPolynomials, false, 0, kOverPicture, 'I', 0},      // PgUp inverts as before
      {Keys({0, 'S'}), kGeneralFunction, true, 0, kOverFrame, 'S', 0},     // Del opens "S" as before
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("typed ") + c.typed + " kind " + c.kind + " order " +
                 std::to_string(c.order) + (c.where.x == kOverFrame.x ? " over the frame" : ""));
    SetUp();
    state.equations.kind = c.kind;
    state.parameters.used[2] = c.parameterUsed;  // C
    state.derivativeOrder = static_cast<int16_t>(c.order);
    Step typed = c.where;
    typed.keys = c.typed;
    Step press = c.where;
    press.buttons = 1;
    char key = 0;
    ASSERT_TRUE(Wait({c.where, typed, c.where, press, c.where}, key));
    if (c.command != 0) {
      EXPECT_EQ(key, c.command);
      EXPECT_EQ(state.lastButtons, 0);
    } else {
      EXPECT_EQ(key, c.leftOver);
      EXPECT_EQ(state.lastButtons, 1);
    }
  }
}

// Over the frame the wait reads one key a poll; a command it has read is not replaced by a key
// typed after it, which stays for whatever reads the keyboard next.
TEST_F(CommandWaitTest, ACommandOverTheFrameKeepsTheKeysTypedAfterIt) {
  char key = 0;
  ASSERT_TRUE(Wait({kOverFrame, {10, 300, 0, "\x1B" "e"}}, key));
  EXPECT_EQ(key, 27);
  ASSERT_EQ(TheMachine().keys.size(), 1u);
  EXPECT_EQ(TheMachine().keys.front(), 'e');
}

TEST(CommandKeys, TheSetOfCommands) {
  // The letters of the first commands, and those of moving around: Home (G), the arrows (H, K, M,
  // P), the trace (O, End), the family step (Q, PgDn), the zoom (U, V), and of the curve
  // discussion: zeros (X), intersections (C), tangent (Y), value table (J). None of the new ones was
  // a command before, so none takes an old command's place.
  const std::string first = "ABDEFILNRSTWZ";
  const std::string moving = "GHKMOPQUV";
  const std::string discussion = "CJXY";
  for (char key : moving + discussion) EXPECT_EQ(first.find(key), std::string::npos) << key;
  for (int c = 0; c < 256; ++c) {
    const char key = static_cast<char>(c);
    const bool command = c == 13 || c == 27 || c == ' ' || c == '+' || c == '^' ||
                         (first + moving + discussion).find(key) != std::string::npos;
    EXPECT_EQ(IsCommandKey(key), command) << c;
  }
}

// In the print layout (light background, no frame) the arrow keys push the cut lines inwards, one
// white line a press; otherwise their scan codes arrive as the letters H, P, K and M, which end the
// wait as commands (the pan).
TEST_F(CommandWaitTest, ArrowKeysMoveTheCutLinesOnlyInThePrintLayout) {
  const struct {
    bool inverted;
    int frame;
    bool moves;
  } layouts[] = {{true, 0, true}, {true, 20, false}, {false, 0, false}, {false, 20, false}};
  for (const auto& layout : layouts) {
    SCOPED_TRACE(std::to_string(layout.inverted) + " frame " + std::to_string(layout.frame));
    SetUp();
    state.invertedPicture = layout.inverted;
    state.frameMargin = static_cast<int16_t>(layout.frame);
    state.cutTop = -1, state.cutBottom = 481, state.cutRight = 641, state.cutLeft = -1;
    // Up, down, left and right, each twice, then a click.
    const std::string arrows = Keys({kExtendedKey, kScanUp, kExtendedKey, kScanUp, kExtendedKey, kScanDown,
                                      kExtendedKey, kScanDown, kExtendedKey, kScanLeft, kExtendedKey, kScanLeft,
                                      kExtendedKey, kScanRight, kExtendedKey, kScanRight});
    std::vector<Step> steps = {kOverPicture, {300, 200, 0, arrows}};
    for (int i = 0; i < 16; ++i) steps.push_back(kOverPicture);
    steps.insert(steps.end(), {{300, 200, 1}, kOverPicture});
    char key = 0;
    ASSERT_TRUE(Wait(steps, key));
    if (layout.moves) {
      EXPECT_EQ(state.lastButtons, 1);
      EXPECT_EQ(key, 0);
      EXPECT_EQ(state.cutBottom, 479);
      EXPECT_EQ(state.cutTop, 1);
      EXPECT_EQ(state.cutRight, 639);
      EXPECT_EQ(state.cutLeft, 1);
      EXPECT_EQ(GetPixel(100, 479), 15);
      EXPECT_EQ(GetPixel(100, 1), 15);
      EXPECT_EQ(GetPixel(639, 100), 15);
      EXPECT_EQ(GetPixel(1, 100), 15);
    } else {
      EXPECT_EQ(key, 'H');  // the first arrow's scan code ends the wait
      EXPECT_EQ(state.lastButtons, 0);
      EXPECT_EQ(state.cutBottom, 481);
      EXPECT_EQ(state.cutTop, -1);
      EXPECT_EQ(state.cutRight, 641);
      EXPECT_EQ(state.cutLeft, -1);
    }
  }
}

// The visit shows the pointer before the wait and again after it; the wait leaves the count where
// one show brings the pointer back, whichever way it ended, and never hides it twice over.
TEST_F(CommandWaitTest, ThePointerComesBackAfterEveryWait) {
  const std::vector<std::vector<Step>> waits = {
      {kOverPicture, {300, 200, 0, "e"}},
      {kOverFrame, {10, 300, 0, "e"}},
      {kOverPicture, kOverFrame, {10, 50, 1}, {10, 50}},
      {kOverFrame, kOverFrame, kOverPicture, {310, 200}, {310, 200, 1}, {10, 200}},
      // Back over the picture with a second key waiting: the pointer stays shown for a while.
      {kOverPicture, kOverFrame, {300, 200, 0, "xx"}, {310, 200}, kOverFrame, {10, 300, 0, "e"}},
  };
  for (size_t i = 0; i < waits.size(); ++i) {
    SCOPED_TRACE(i);
    SetUp();
    char key = 0;
    ASSERT_TRUE(Wait(waits[i], key));
    for (int v : backend.visibility) EXPECT_GE(v, -1);
    ShowMousePointer();
    EXPECT_EQ(TheMachine().mouse.visibility, 0);
  }
}

}  // namespace
