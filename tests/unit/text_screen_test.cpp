// The text screen: windows, wrapping, scrolling inside the window, colours and the bell.
#include <gtest/gtest.h>

#include <string>

#include "platform/machine.h"
#include "platform/text_screen.h"

namespace {

// Reads absolute screen cells, not window-relative ones. Columns and rows count from 1, both ends
// are included, and attributes are ignored.
std::string Row(int row, int from, int to) {
  std::string text;
  for (int column = from; column <= to; ++column) {
    text.push_back(static_cast<char>(TheMachine().text.At(column, row).character));
  }
  return text;
}

class TextScreenTest : public ::testing::Test {
 protected:
  // The machine is global, so without the reset a window, colour or logged beep would leak into
  // the next test.
  void SetUp() override { ResetMachine(); }
};

TEST_F(TextScreenTest, WritingWrapsAtTheWindowEdgeAndScrollsOnlyTheWindow) {
  SetWindow(1, 1, 80, 25);
  SetBackground(0);
  ClearWindow();
  WriteText("outside");
  SetWindow(10, 5, 13, 6);  // 4 columns, 2 rows
  SetBackground(1);
  ClearWindow();
  WriteText("abcdefgh");  // the last cell scrolls the window at once
  // "abcd" filled row 5 and "efgh" row 6; the wrap after "h" then moved row 6 up and left a blank
  // row below.
  EXPECT_EQ(Row(5, 10, 13), "efgh");
  EXPECT_EQ(Row(6, 10, 13), "    ");
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(CursorRow(), 2);
  EXPECT_EQ(Row(1, 1, 7), "outside");
  // Column 9 and row 7 border the window, so a scroll reaching one cell too far would show here.
  EXPECT_EQ(Row(5, 9, 9), " ");
  EXPECT_EQ(Row(7, 10, 13), "    ");
  EXPECT_EQ(TheMachine().text.At(10, 6).background, 1);
}

TEST_F(TextScreenTest, ColoursBrightDimAndBlink) {
  SetWindow(1, 1, 80, 25);
  // Adding 128 asks for blinking; the colour itself stays 3.
  SetTextColour(3 + 128);
  SetBackground(15);
  WriteChar('a');
  BrightText();
  WriteChar('b');
  DimText();
  WriteChar('c');
  const TextScreen& s = TheMachine().text;
  EXPECT_EQ(s.At(1, 1).foreground, 3);
  EXPECT_TRUE(s.At(1, 1).blink);
  EXPECT_EQ(s.At(1, 1).background, 15);
  // Bright adds 8 to the colour, 3 + 8 = 11, and dim takes it away again.
  EXPECT_EQ(s.At(2, 1).foreground, 11);
  EXPECT_EQ(s.At(3, 1).foreground, 3);
}

TEST_F(TextScreenTest, BellBeepsInsteadOfShowing) {
  SetWindow(1, 1, 80, 25);
  // The literal is split because "b" is a hex digit and would otherwise become part of the escape.
  WriteText("a\x07" "b");
  EXPECT_EQ(Row(1, 1, 2), "ab");
  ASSERT_EQ(TheMachine().toneLog.size(), 1u);
  EXPECT_EQ(TheMachine().toneLog[0].kind, ToneEvent::kBeep);
}

TEST_F(TextScreenTest, CursorMovesAreWindowRelativeAndIgnoredOutside) {
  SetWindow(3, 3, 78, 23);
  // Window column 43 is screen column 3 + 43 - 1 = 45, and row 4 is 3 + 4 - 1 = 6.
  MoveCursor(43, 4);
  WriteText("x");
  EXPECT_EQ(Row(6, 45, 45), "x");
  MoveCursor(77, 1);  // beyond the window: ignored
  // The window is 76 columns wide, so the cursor stays where writing "x" left it, one past 43.
  EXPECT_EQ(CursorColumn(), 44);
  SetWindow(0, 1, 5, 5);  // off the screen: ignored
  EXPECT_EQ(TheMachine().text.windowLeft, 3);
}

TEST_F(TextScreenTest, FieldsAreRightAlignedAndLineEndsScroll) {
  SetWindow(1, 1, 10, 2);
  WriteText("Kurvino", 9);
  WriteInteger(5, 1);
  // Two blanks pad the seven letters to nine cells, and the 5 takes the tenth.
  EXPECT_EQ(Row(1, 1, 10), "  Kurvino5");
  EXPECT_EQ(CursorRow(), 2);  // the tenth cell wrapped
  WriteReal(2.5, 8, 5);
  WriteLineEnd();  // at the bottom: scrolls
  // "2.50000" has seven characters, so one blank fills the field of eight. It was written on row 2
  // and scrolled up.
  EXPECT_EQ(Row(1, 1, 10), " 2.50000  ");
  EXPECT_EQ(Row(2, 1, 10), "          ");
  ClearWindow();
  WriteText("abcdef");
  MoveCursor(3, 1);
  ClearToLineEnd();
  // Clearing includes the cursor's own cell, so the "c" in column 3 goes too.
  EXPECT_EQ(Row(1, 1, 10), "ab        ");
}

}  // namespace
