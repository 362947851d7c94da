// The live parts of the graph screen's frame: the looks of the command bar, the help line, the
// pointer position, the print cut lines, and hiding the pointer near a curve being drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics_test_support.h"
#include "test_backend.h"
#include "graph/command_bar.h"
#include "graph/graph_frame.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "state/program_state.h"

namespace {

class CommandBarTest : public FreshGraphicsTest {
 protected:
  void SetUp() override {
    FreshGraphicsTest::SetUp();
    state.mouse.functionCode = 3;
    InstallBackend(&backend);
    ResetMouse();
    ShowMousePointer();
    DrawFrame();
    TheMachine().drawnTexts.clear();
  }
  void TearDown() override {
    InstallBackend(nullptr);
    FreshGraphicsTest::TearDown();
  }

  static void PointerAt(int x, int y) {
    MouseState registers{4, 0, static_cast<int16_t>(x), static_cast<int16_t>(y)};
    MouseCall(registers);
    MouseCall(state.mouse);
  }

  // The colour of the last drawing of `text` at (x, y), -1 when it was not drawn there.
  static int TextColourAt(const std::string& text, int x, int y) {
    int colour = -1;
    for (const DrawnText& t : TheMachine().drawnTexts) {
      if (t.text == text && t.x == x && t.y == y) colour = t.colour;
    }
    return colour;
  }

  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const DrawnText& t : TheMachine().drawnTexts) texts.push_back(t.text);
    return texts;
  }

  TestBackend backend;
};

// Each symbol in its active colour, or grey (7) in the quiet look and where the command is not
// available: S without a general expression with a parameter in use, f and T without a general
// expression at order 0, N without a general expression, Z without a drawing range, C while the
// picture holds one curve.
TEST_F(CommandBarTest, ActiveAndQuietLooks) {
  struct Look {
    int minus, enter, in, s, f, n, z, t, others;  // others: W, LE, A, B, X, Y, J, the printer
    int q, moving;                                // moving: O, V and U
    int c;
  };
  const struct {
    const char* name;
    bool active;
    FunctionKind kind;
    bool parameterUsed;
    int order;
    bool drawingRange;
    bool secondCurve;
    Look look;
  } cases[] = {
      {"all available", true, kGeneralFunction, true, 0, true, true, {15, 15, 10, 14, 14, 14, 14, 14, 14, 14, 14, 14}},
      {"quiet", false, kGeneralFunction, true, 0, true, true, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
      {"polynomials", true, kPolynomials, true, 0, true, true, {15, 15, 10, 7, 7, 7, 14, 7, 14, 7, 14, 14}},
      {"no parameter", true, kGeneralFunction, false, 0, true, true, {15, 15, 10, 7, 14, 14, 14, 14, 14, 7, 14, 14}},
      {"a derivative", true, kGeneralFunction, true, 1, true, true, {15, 15, 10, 14, 7, 14, 14, 7, 14, 14, 14, 14}},
      {"no drawing range", true, kGeneralFunction, true, 0, false, true, {15, 15, 10, 14, 14, 14, 7, 14, 14, 14, 14, 14}},
      {"one curve", true, kPolynomials, false, 0, false, false, {15, 15, 10, 7, 7, 7, 7, 7, 14, 7, 14, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    state.equations.kind = c.kind;
    state.parameters.used[0] = c.parameterUsed;
    state.derivativeOrder = static_cast<int16_t>(c.order);
    if (c.drawingRange) state.xRangeMin = -2.0;
    state.secondCurveInPicture = c.secondCurve;
    SetCommandBarLook(c.active);
    const Look& look = c.look;
    EXPECT_EQ(GetPixel(10, 10), look.minus);
    EXPECT_EQ(TextColourAt("<", 9, 48), look.enter);
    EXPECT_EQ(TextColourAt("\xD9", 12, 46), look.enter);
    EXPECT_EQ(TextColourAt(">", 627, 8), look.enter);
    EXPECT_EQ(TextColourAt("IN", 10, 87), look.in);
    EXPECT_EQ(TextColourAt("E", 10, 127), look.in);
    EXPECT_EQ(TextColourAt("W", 10, 207), look.others);
    EXPECT_EQ(TextColourAt("LE", 10, 287), look.others);
    EXPECT_EQ(TextColourAt("A", 10, 327), look.others);
    EXPECT_EQ(TextColourAt("B", 10, 367), look.others);
    EXPECT_EQ(TextColourAt("S", 10, 167), look.s);
    EXPECT_EQ(TextColourAt("f", 10, 248), look.f);
    EXPECT_EQ(GetPixel(7, 243), look.f);  // the stroke through it
    EXPECT_EQ(TextColourAt("N", 630, 47), look.n);
    EXPECT_EQ(TextColourAt("Z", 630, 87), look.z);
    EXPECT_EQ(TextColourAt("T", 630, 127), look.t);
    EXPECT_EQ(TextColourAt("Q", 630, 447), look.q);
    EXPECT_EQ(TextColourAt("O", 630, 287), look.moving);
    EXPECT_EQ(TextColourAt("V", 630, 367), look.moving);
    EXPECT_EQ(TextColourAt("U", 630, 407), look.moving);
    EXPECT_EQ(TextColourAt("C", 630, 207), look.c);
    EXPECT_EQ(TextColourAt("X", 630, 167), look.others);
    EXPECT_EQ(TextColourAt("Y", 630, 247), look.others);
    EXPECT_EQ(TextColourAt("J", 630, 327), look.others);
    EXPECT_EQ(GetPixel(2, 402), look.others);
    EXPECT_EQ(GetPixel(11, 406), 15);  // the printer's sheet is drawn again
    EXPECT_EQ(GetPixel(19, 60), 0);    // button edges stay
    EXPECT_EQ(TheMachine().mouse.visibility, 0);
  }
}

TEST_F(CommandBarTest, NoLookWithoutTheFrame) {
  state.frameMargin = 0;
  const auto before = TheMachine().graphics.pixels;
  SetCommandBarLook(false);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(TheMachine().graphics.pixels, before);
}

// Rows of 20 pixels: the even ones are the buttons, the odd ones the gaps between them.
TEST_F(CommandBarTest, HelpLineForTheButtonUnderThePointer) {
  const struct {
    int x, y;
    const char* help;  // nullptr: the help area is cleared
  } cases[] = {
      {0, 0, "Graphikbild schlie\xE1" "en <Esc>"},
      {19, 59, "n\x84" "chste Ableitung zeichnen <return>"},
      {5, 80, "Graphikbild invertieren <I>"},
      {5, 120, "Extrempunkte zeichnen <E>"},
      {5, 139, "Extrempunkte zeichnen <E>"},
      {5, 140, nullptr},
      {5, 159, nullptr},
      {5, 165, "Scharparameter eingeben <S>"},
      {5, 205, "Wendepunkte zeichnen <W>"},
      {5, 245, "Umkehrfunktion zeichnen <F>"},
      {5, 285, "neue L\x84ngeneinheit eingeben <L>"},
      {5, 325, "Fl\x84" "cheninhalte berechnen <A>"},
      {5, 365, "Graphen beschriften <B>"},
      {5, 405, "Drucken vorbereiten <D>"},
      {5, 440, nullptr},
      {20, 130, nullptr},
      {621, 10, "Bild ohne Rahmen zeichnen < >"},
      {630, 50, "neue Funktion eingeben <N>"},
      {630, 90, "Zeichnungsbereich aufheben <Z>"},
      {639, 130, "Stammfunktion zeichnen <T>"},
      {630, 170, "Nullstellen zeichnen <X>"},
      {630, 210, "Schnittpunkte zeichnen <C>"},
      {630, 259, "Tangente zeichnen <Y>"},
      {630, 260, nullptr},
      {630, 290, "Kurve verfolgen <O>"},
      {630, 300, nullptr},
      {630, 320, "Wertetabelle zeigen <J>"},
      {630, 340, nullptr},
      {630, 370, "Bild vergr\x94\xE1" "ern <V>"},
      {630, 410, "Bild verkleinern <U>"},
      {630, 459, "n\x84" "chste Scharkurve zeichnen <Q>"},
      {630, 460, nullptr},
      {620, 50, nullptr},
      {300, 470, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    SetUp();
    // Something left in the help area from before.
    SetFillStyle(kSolidFill, 3);
    Bar(150, 462, 500, 480);
    ShowCommandHelp(c.x, c.y);
    if (c.help) {
      EXPECT_EQ(TextColourAt(c.help, 150, 469), 14);
      EXPECT_EQ(TheMachine().drawnTexts.front().hjust, 0);
      EXPECT_EQ(GetPixel(499, 479), 3);  // drawn over what is there
    } else {
      EXPECT_TRUE(Texts().empty());
      EXPECT_EQ(GetPixel(150, 462), 8);
      EXPECT_EQ(GetPixel(500, 479), 8);
    }
  }
}

// The pointer can go from one button onto another without passing a gap that clears the help
// area (a jump, or through the picture): the new help then looks as if it stood there alone.
TEST_F(CommandBarTest, AnotherButtonsHelpGoesBeforeTheNewOne) {
  const struct {
    int fromX, fromY, toX, toY;
  } cases[] = {
      {5, 125, 5, 165},      // E, then S
      {630, 450, 630, 410},  // Q, then U
      {5, 45, 630, 250},     // Enter, then Y
      {630, 5, 630, 50},     // the frame-off help with its turned arrow, then N
      {630, 170, 630, 175},  // the same help again
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.fromX) + ", " + std::to_string(c.fromY) + " to " +
                 std::to_string(c.toX) + ", " + std::to_string(c.toY));
    SetUp();
    ShowCommandHelp(c.toX, c.toY);
    const auto alone = TheMachine().graphics.pixels;
    SetUp();
    ShowCommandHelp(c.fromX, c.fromY);
    ShowCommandHelp(c.toX, c.toY);
    EXPECT_EQ(TheMachine().graphics.pixels, alone);
  }
}

// A command's message in the status bar stays while the pointer stands where it was; a move over
// the frame brings the help line back in a cleared area.
TEST_F(CommandBarTest, AStatusMessageStaysUntilThePointerMoves) {
  state.mouse.x = 630, state.mouse.y = 450;
  ShowStatusMessage("A = 3.00");
  EXPECT_EQ(TextColourAt("A = 3.00", 150, 469), 15);
  const auto withMessage = TheMachine().graphics.pixels;
  TheMachine().drawnTexts.clear();
  ShowCommandHelp(630, 450);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(TheMachine().graphics.pixels, withMessage);
  ShowCommandHelp(630, 451);
  EXPECT_EQ(TextColourAt("n\x84" "chste Scharkurve zeichnen <Q>", 150, 469), 14);
  EXPECT_FALSE(state.statusMessageShown);
  // Without the frame there is no status bar.
  state.frameMargin = 0;
  TheMachine().drawnTexts.clear();
  ShowStatusMessage("A = 4.00");
  EXPECT_TRUE(Texts().empty());
}

TEST_F(CommandBarTest, TheFrameOffHelpHasTheTurnedArrowBetweenItsBrackets) {
  ShowCommandHelp(630, 5);
  ASSERT_EQ(Texts().size(), 2u);
  const DrawnText& arrow = TheMachine().drawnTexts[1];
  EXPECT_EQ(arrow.text, ">");
  EXPECT_EQ(arrow.x, 354);
  EXPECT_EQ(arrow.y, 467);
  EXPECT_EQ(arrow.direction, 1);
  EXPECT_EQ(arrow.colour, 14);
}

TEST_F(CommandBarTest, PointerPositionInWorldCoordinates) {
  const struct {
    int x, y, unitLength, offsetX, offsetY;
    const char* text;
  } cases[] = {
      {319, 239, 30, 0, 0, "[0.00|0.00]"},
      {320, 239, 30, 0, 0, "[0.03|0.00]"},
      {289, 269, 30, 0, 0, "[-1.00|-1.00]"},
      {21, 21, 30, 0, 0, "[-9.93|7.27]"},
      {329, 229, 30, 10, -10, "[0.00|0.00]"},
      {318, 239, 1000, 0, 0, "[0.00|0.00]"},  // -0.001, never "-0.00"
      {639, 0, 1, -319, 239, "[639.00|478.00]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    state.unitLength = static_cast<int16_t>(c.unitLength);
    state.originOffsetX = static_cast<int16_t>(c.offsetX);
    state.originOffsetY = static_cast<int16_t>(c.offsetY);
    PointerAt(c.x, c.y);
    std::string shownX, shownY;
    ShowPointerPosition(shownX, shownY);
    ASSERT_EQ(Texts().size(), 1u);
    const DrawnText& t = TheMachine().drawnTexts[0];
    EXPECT_EQ(t.text, c.text);
    EXPECT_EQ(t.x, 600);
    EXPECT_EQ(t.y, 470);
    EXPECT_EQ(t.colour, 15);
    EXPECT_EQ(t.size, 4);
    EXPECT_EQ(t.hjust, 1);
    EXPECT_EQ("[" + shownX + "|" + shownY + "]", c.text);
  }
}

TEST_F(CommandBarTest, PointerPositionRedrawnOnlyOnChange) {
  std::string shownX, shownY;
  PointerAt(320, 239);
  ShowPointerPosition(shownX, shownY);
  // The same place again: nothing drawn; a new text clears the old one first.
  SetFillStyle(kSolidFill, 3);
  Bar(550, 460, 640, 480);
  ShowPointerPosition(shownX, shownY);
  EXPECT_EQ(Texts().size(), 1u);
  EXPECT_EQ(GetPixel(551, 461), 3);
  PointerAt(321, 239);
  ShowPointerPosition(shownX, shownY);
  EXPECT_EQ(Texts().back(), "[0.07|0.00]");
  EXPECT_EQ(GetPixel(551, 461), 8);
  // The pointer still, but the origin or the unit moved under it; and a visit's fresh start,
  // which empties the texts.
  state.originOffsetX = 2;
  ShowPointerPosition(shownX, shownY);
  EXPECT_EQ(Texts().back(), "[0.00|0.00]");
  state.originOffsetY = 30;
  ShowPointerPosition(shownX, shownY);
  EXPECT_EQ(Texts().back(), "[0.00|1.00]");
  state.unitLength = 10;
  ShowPointerPosition(shownX, shownY);
  EXPECT_EQ(Texts().back(), "[0.00|3.00]");
  shownX.clear();
  shownY.clear();
  ShowPointerPosition(shownX, shownY);
  EXPECT_EQ(Texts().size(), 6u);
  // Without the frame nothing is shown.
  state.frameMargin = 0;
  PointerAt(400, 239);
  ShowPointerPosition(shownX, shownY);
  EXPECT_EQ(Texts().size(), 6u);
}

// The last button of the right bar reaches into the status bar with its bottom edge; the position
// display beside it leaves that edge as the other buttons have theirs, in either look of the bar.
TEST_F(CommandBarTest, ThePositionDisplayLeavesTheLastButtonsEdge) {
  for (const bool active : {true, false}) {
    SCOPED_TRACE(active ? "active" : "quiet");
    SetUp();
    SetCommandBarLook(active);
    std::string shownX, shownY;
    PointerAt(320, 239);
    ShowPointerPosition(shownX, shownY);
    PointerAt(630, 450);
    ShowPointerPosition(shownX, shownY);
    for (int x = 620; x <= 639; ++x) {
      EXPECT_EQ(GetPixel(x, 460), GetPixel(x, 420)) << x;  // the edge of the button above it
      EXPECT_EQ(GetPixel(x, 459), GetPixel(x, 419)) << x;
    }
    EXPECT_EQ(GetPixel(551, 460), 8);
    EXPECT_EQ(Texts().back(), "[10.37|-7.03]");
  }
}

TEST_F(CommandBarTest, EachArrowMovesItsCutLineByOnePixel) {
  const struct {
    char code;
    int16_t ProgramState::*cut;
    int moved;
    int x, y;  // a pixel of the white line
  } arrows[] = {
      {'H', &ProgramState::cutBottom, 478, 300, 478},
      {'P', &ProgramState::cutTop, 2, 300, 2},
      {'K', &ProgramState::cutRight, 638, 638, 200},
      {'M', &ProgramState::cutLeft, 2, 2, 200},
  };
  for (const auto& arrow : arrows) {
    SCOPED_TRACE(arrow.code);
    SetUp();
    state.cutTop = 1, state.cutBottom = 479, state.cutRight = 639, state.cutLeft = 1;
    PointerAt(300, 200);
    const ProgramState before = state;
    MoveCutLine(arrow.code);
    EXPECT_EQ(state.*arrow.cut, arrow.moved);
    EXPECT_EQ(GetPixel(arrow.x, arrow.y), 15);
    EXPECT_EQ(GetPixel(300, 200), 0);
    for (auto cut : {&ProgramState::cutTop, &ProgramState::cutBottom, &ProgramState::cutRight,
                     &ProgramState::cutLeft}) {
      if (cut != arrow.cut) {
        EXPECT_EQ(state.*cut, before.*cut);
      }
    }
  }
  // Any other scan code does nothing.
  SetUp();
  const auto pixels = TheMachine().graphics.pixels;
  MoveCutLine('G');
  EXPECT_EQ(TheMachine().graphics.pixels, pixels);
}

// Over the picture the command wait has hidden the pointer already; elsewhere the cut line hides
// it for the drawing only.
TEST_F(CommandBarTest, ACutLineLeavesThePointerAsItWas) {
  const struct {
    int x, y, visibility;
  } cases[] = {{300, 200, -1}, {10, 200, 0}, {604, 200, 0}, {300, 443, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    SetUp();
    PointerAt(c.x, c.y);
    if (c.visibility < 0) HideMousePointer();
    MoveCutLine('H');
    EXPECT_EQ(TheMachine().mouse.visibility, c.visibility);
  }
}

// With the pointer 60 pixels right of and below the origin at u = 30, world x in 1..3 and world y
// in -3..-1 (bounds excluded) are drawn within 30 pixels of it.
TEST_F(CommandBarTest, HideThePointerNearTheCurve) {
  const struct {
    double value;
    bool hidesNearX, hidesNearY;
  } cases[] = {
      {2.0, true, false}, {1.01, true, false}, {2.99, true, false}, {1.0, false, false},
      {3.0, false, false}, {0.0, false, false}, {-2.0, false, true}, {-1.01, false, true},
      {-3.0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    SetUp();
    state.originOffsetX = 5;
    state.originOffsetY = -5;
    PointerAt(324 + 60, 234 + 60);
    HideMouseNearX(c.value);
    EXPECT_EQ(TheMachine().mouse.visibility, c.hidesNearX ? -1 : 0);
    ShowMousePointer();
    HideMouseNearY(c.value);
    EXPECT_EQ(TheMachine().mouse.visibility, c.hidesNearY ? -1 : 0);
  }
}

}  // namespace
