// The questions of the commands "S", "N" and "L": the order of the questions, how the answers are
// taken over, the drawing range asked again after a beep, the unit length's bounds and rounding,
// and the picture under the box put back.
#include <gtest/gtest.h>

#include "platform/colours.h"

#include <string>

#include "typing_backend.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "plot/graph_screen_state.h"
#include "plot/input_dialogs.h"
#include "state/program_state.h"

namespace {

class InputDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachine();
    state = ProgramState{};
    ResetDefaults();
    InstallBackend(&backend);
    StartGraphics();
    state.equations.kind = kGeneralFunction;
    state.equations.expressionText = "X";
    state.clockSecond = 7;  // the clock stands at the backend's second, so it is not redrawn
  }
  void TearDown() override {
    InstallBackend(nullptr);
    ResetMachine();
  }

  void Type(const std::string& keys) { backend.pending.assign(keys.begin(), keys.end()); }

  static int Beeps() {
    int beeps = 0;
    for (const ToneEvent& event : TheMachine().toneLog) beeps += event.kind == ToneEvent::kBeep;
    return beeps;
  }

  // Whether some text was drawn on the graphics screen.
  static bool Drawn(const std::string& text) {
    for (const DrawnText& t : TheMachine().drawnTexts) {
      if (t.text == text) return true;
    }
    return false;
  }

  // A picture of stripes in every colour, so that a box left behind shows.
  static void DrawStripes() {
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) PutPixel(x, y, (x / 3 + y / 5) % 16);
    }
  }

  TypingBackend backend;
  GraphScreenState visit;
};

TEST_F(InputDialogsTest, UnitLengthTakenBetween1And3000RoundedHalvesToEven) {
  const struct {
    const char* keys;
    int unitLength;
  } cases[] = {
      {"2.5\r", 2},  {"3.5\r", 4},  {"45\r", 45},    {"3000\r", 3000}, {"1\r", 1},
      {"0.4\r", 30}, {"3001\r", 30}, {"-5\r", 30},   {"-\r", 30},      {".\r", 30},
      {"\r", 30},    {"0\r", 30},    {"2.50000000009\r", 2},  // only 10 characters count
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    state.unitLength = 30;
    Type(c.keys);
    AskUnitLength(visit);
    EXPECT_EQ(state.unitLength, c.unitLength);
  }
  EXPECT_TRUE(Drawn("neuen L\x84ngeneinheit"));
  EXPECT_TRUE(Drawn("LE ="));
}

TEST_F(InputDialogsTest, NewFunctionAsksItsParametersAndRestoresThePicture) {
  DrawStripes();
  // The status bar, dark grey as the frame draws it, carries the message about the refused text.
  SetFillStyle(kSolidFill, kDarkGrey);
  Bar(0, 460, 639, 479);
  const GraphicsScreen before = TheMachine().graphics;
  state.derivativeOrder = 2;
  // A refused text is asked again with the text kept and the reason on the status bar; the
  // accepted one is stored normalised, then A and B are asked.
  Type("x+\r\b\bb*x^2+a\r2\r-\r");
  AskNewFunction(visit);
  EXPECT_EQ(state.equations.expressionText, "B*X^2+A");
  EXPECT_TRUE(state.parameters.used[0]);
  EXPECT_TRUE(state.parameters.used[1]);
  EXPECT_FALSE(state.parameters.used[23]);
  EXPECT_EQ(state.parameters.values[0], 2.0);
  EXPECT_EQ(state.parameters.values[1], 0.0);  // "-" alone is no number
  EXPECT_EQ(visit.promptText, "B =");
  EXPECT_EQ(state.derivativeOrder, 0);
  EXPECT_TRUE(Drawn("f(x)="));
  EXPECT_TRUE(Drawn("Ausdruck unvollst\x84ndig"));
  EXPECT_TRUE(Drawn("Scharparameterwerte :"));
  EXPECT_EQ(state.xRangeMin, -1000.0);
  EXPECT_EQ(state.xRangeMax, 1000.0);
  EXPECT_TRUE(TheMachine().graphics.pixels == before.pixels);
}

TEST_F(InputDialogsTest, EmptyNewFunctionKeepsTheOldOneAndAsksNothing) {
  state.equations.expressionText = "A*X";
  state.parameters.used[0] = true;
  state.parameters.values[0] = 7.0;
  Type("\r");
  AskNewFunction(visit);
  EXPECT_EQ(state.equations.expressionText, "A*X");
  EXPECT_EQ(state.parameters.values[0], 7.0);
  EXPECT_FALSE(Drawn("Scharparameterwerte :"));
  EXPECT_FALSE(visit.redrawAfterCommand);
}

TEST_F(InputDialogsTest, DrawingRangeAfterTheBlank) {
  const struct {
    const char* name;
    const char* keys;
    double min, max;
    int beeps;
  } cases[] = {
      {"bounds in order", "x -2\r3\r", -2.0, 3.0, 0},
      {"left above right: a beep and both again", "x 5\r1\r-2\r3\r", -2.0, 3.0, 1},
      {"both empty: no range", "x \r\r", -1000.0, 1000.0, 0},
      {"equal bounds: no range", "x 1.5\r1.5\r", -1000.0, 1000.0, 0},
      {"the blank on an empty text: a range for the old function", " 0\r4\r", 0.0, 4.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TheMachine().toneLog.clear();
    TheMachine().drawnTexts.clear();
    Type(c.keys);
    AskNewFunction(visit);
    EXPECT_EQ(state.xRangeMin, c.min);
    EXPECT_EQ(state.xRangeMax, c.max);
    EXPECT_EQ(Beeps(), c.beeps);
    EXPECT_FALSE(state.askDrawingRange);
    EXPECT_EQ(state.equations.expressionText, "X");
    EXPECT_TRUE(Drawn("Zeichnungsbereich"));
    EXPECT_TRUE(Drawn("rechte Grenze :"));
  }
}

TEST_F(InputDialogsTest, FamilyParametersAskEachLetterInUseInOrder) {
  DrawStripes();
  const GraphicsScreen before = TheMachine().graphics;
  state.equations.expressionText = "K*SIN(X)+C";
  state.parameters.used[2] = state.parameters.used[10] = true;
  state.derivativeOrder = 1;
  Type("1.5\r-0.25\r");
  AskFamilyParameters(visit);
  EXPECT_EQ(state.parameters.values[2], 1.5);    // C first
  EXPECT_EQ(state.parameters.values[10], -0.25);  // then K
  EXPECT_EQ(visit.promptText, "K =");
  EXPECT_TRUE(visit.redrawAfterCommand);
  EXPECT_EQ(state.derivativeOrder, 0);
  EXPECT_TRUE(TheMachine().graphics.pixels == before.pixels);
}

TEST_F(InputDialogsTest, FamilyParametersWithoutParametersAskNothing) {
  Type("");
  AskFamilyParameters(visit);
  EXPECT_FALSE(visit.redrawAfterCommand);
  EXPECT_TRUE(TheMachine().drawnTexts.empty());
}

}  // namespace
