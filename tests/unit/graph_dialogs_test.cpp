// The line editor of the graph screen's dialogs: which keys it takes in number and expression
// mode, how the text scrolls in a full field and comes back with Backspace, the length limit, and
// what ends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "typing_backend.h"
#include "graph/graph_dialogs.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/machine.h"
#include "state/program_state.h"

namespace {

class GraphDialogsTest : public ::testing::Test {
 protected:
  static constexpr int kX = 260, kY = 270, kWidth = 150;

  void SetUp() override {
    ResetMachine();
    state = ProgramState{};
    ResetDefaults();
    InstallBackend(&backend);
    StartGraphics();
    SetColor(0);
  }
  void TearDown() override {
    InstallBackend(nullptr);
    ResetMachine();
  }

  std::string Read(const std::string& keys, bool expressionMode) {
    backend.pending.assign(keys.begin(), keys.end());
    return ReadGraphText(kX, kY, kWidth, expressionMode);
  }

  TypingBackend backend;
};

std::string Digits(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text.push_back(static_cast<char>('0' + (i + 1) % 10));
  return text;
}

// What a 150-pixel field shows just before Enter: the 17 characters that fit, the text's end
// among them, and the caret after the last one.
TEST_F(GraphDialogsTest, FullFieldScrollsAndBackspaceBringsHiddenCharactersBack) {
  struct Case {
    const char* name;
    std::string keys;
    std::string text;   // returned
    std::string shown;  // in the field, from its left edge
  };
  const std::string bs(1, static_cast<char>(kKeyBackspace));
  const std::vector<Case> cases = {
      {"17 fit", Digits(17), Digits(17), Digits(17)},
      {"the 18th scrolls one slot", Digits(18), Digits(18), Digits(18).substr(1)},
      {"20 show the last 17", Digits(20), Digits(20), Digits(20).substr(3)},
      {"Backspace brings the 3rd back", Digits(20) + bs, Digits(19), Digits(19).substr(2)},
      {"all fit again", Digits(20) + bs + bs + bs, Digits(17), Digits(17)},
      {"then the field empties", Digits(20) + std::string(5, kKeyBackspace), Digits(15), Digits(15)},
      {"Backspace on the empty field", bs + "12", "12", "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartGraphics();
    SetColor(0);
    EXPECT_EQ(Read(c.keys + "\r", false), c.text);

    // The same field drawn afresh with the expected characters and the caret.
    const GraphicsScreen shown = backend.screenAtEnter;
    DrawInputField(kX, kY, kWidth, 20);
    SetColor(0);
    SetTextStyle(kSmallFont, kHorizontalText, 5);
    SetTextJustify(kLeftText, kCentreText);
    for (size_t k = 0; k < c.shown.size(); ++k) {
      OutTextXY(kX + 5 + 8 * static_cast<int>(k), kY + 9, c.shown.substr(k, 1));
    }
    const int caretColumn = kX + 4 + 8 * static_cast<int>(c.shown.size());
    Line(caretColumn, kY + 4, caretColumn, kY + 17);
    int differences = 0;
    for (int y = kY; y <= kY + 21; ++y) {
      for (int x = kX; x <= kX + kWidth + 1; ++x) {
        if (shown.At(x, y) != TheMachine().graphics.At(x, y)) ++differences;
      }
    }
    EXPECT_EQ(differences, 0);
  }
}

TEST_F(GraphDialogsTest, KeysTakenInNumberAndExpressionMode) {
  struct Case {
    const char* keys;
    bool expressionMode;
    const char* text;
  };
  const Case cases[] = {
      // Number mode: "-" first only, one ".", no letters, blanks or Esc.
      {"1-2..5\r", false, "12.5"},
      {"-3\r", false, "-3"},
      {"--\r", false, "-"},
      {"1.\b.5\r", false, "1.5"},
      {"ab1 \x1b" "2\r", false, "12"},
      {"e5\r", false, "5"},
      // Expression mode: lower case, digits and ( ) * + - . / ^ only.
      {"a*x^2\r", true, "a*x^2"},
      {"(x+1)/2-.5\r", true, "(x+1)/2-.5"},
      {"Ax\x1b\r", true, "x"},
      // A decimal comma is the point it stands for, in both modes.
      {"1,5\r", false, "1.5"},
      {",5*x\r", true, ".5*x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    state.askDrawingRange = false;
    EXPECT_EQ(Read(c.keys, c.expressionMode), c.text);
    EXPECT_FALSE(state.askDrawingRange);
  }
}

TEST_F(GraphDialogsTest, BlankEndsAnExpressionAndAsksForTheDrawingRange) {
  EXPECT_EQ(Read("x+1 2\r", true), "x+1");
  EXPECT_TRUE(state.askDrawingRange);
  // The field is wiped for the next question.
  for (int x = kX + 2; x < kX + kWidth; ++x) EXPECT_EQ(TheMachine().graphics.At(x, kY + 9), 15);
}

TEST_F(GraphDialogsTest, TypingStopsAt119Characters) {
  std::string keys(125, 'x');
  EXPECT_EQ(Read(keys + "\r", true), std::string(119, 'x'));
  // Backspace still works at the limit.
  EXPECT_EQ(Read(keys + "\b1\r", true), std::string(118, 'x') + "1");
}

TEST_F(GraphDialogsTest, AKeyWaitingBeforeTheFieldIsDropped) {
  TheMachine().keys.push_back('7');
  EXPECT_EQ(Read("1\r", false), "1");
}

// A field opened by a key starts with that key; a key typed behind it, already waiting, is the
// next one, not a leftover to drop.
TEST_F(GraphDialogsTest, TheKeyThatOpenedTheFieldIsItsFirst) {
  TheMachine().keys.push_back('.');
  backend.pending = {'5', '\r'};
  EXPECT_EQ(ReadGraphText(kX, kY, kWidth, false, "-"), "-.5");
}

}  // namespace
