// The coordinate system of the graph screen: ticks, axes, grid dots, arrowheads and numbers for
// the unit lengths where each of them appears or drops out, with the origin moved and without the
// frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics_test_support.h"
#include "graph/coordinates.h"
#include "graph/graph_axes.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "state/program_state.h"

namespace {

class GraphAxesTest : public FreshGraphicsTest {
 protected:
  static int CountInRow(int y, int colour) {
    int count = 0;
    for (int x = 0; x < kGraphicsWidth; ++x) count += Pixel(x, y) == colour;
    return count;
  }
  static int CountInColumn(int x, int colour) {
    int count = 0;
    for (int y = 0; y < kGraphicsHeight; ++y) count += Pixel(x, y) == colour;
    return count;
  }
  // Pixels of the colour right of and above the origin (319, 239), where no numbers stand.
  static int CountUpperRight(int colour) {
    int count = 0;
    for (int y = 0; y < 239; ++y) {
      for (int x = 320; x < kGraphicsWidth; ++x) count += Pixel(x, y) == colour;
    }
    return count;
  }
  static int CountAll(int colour) {
    int count = 0;
    for (uint8_t pixel : TheMachine().graphics.pixels) count += pixel == colour;
    return count;
  }
  // The texts drawn at column x (or, with byRow, at row y), in drawing order.
  static std::vector<std::string> TextsAt(int position, bool atColumn) {
    std::vector<std::string> texts;
    for (const DrawnText& t : TheMachine().drawnTexts) {
      if ((atColumn ? t.x : t.y) == position) texts.push_back(t.text);
    }
    return texts;
  }
};

std::vector<std::string> Numbers(int from, int to, const std::string& prefix = "") {
  std::vector<std::string> texts;
  for (int i = from; i <= to; ++i) texts.push_back(prefix + std::to_string(i));
  return texts;
}

TEST_F(GraphAxesTest, UnitLengthThirtyAtTheCentre) {
  DrawAxes(30);
  // The axes cross at column 319, row 239 and span the picture inside the frame.
  for (int x = 21; x <= 619; ++x) ASSERT_EQ(Pixel(x, 239), 15) << x;
  for (int y = 21; y <= 459; ++y) ASSERT_EQ(Pixel(319, y), 15) << y;
  EXPECT_EQ(Pixel(20, 239), 0);
  EXPECT_EQ(Pixel(620, 239), 0);
  EXPECT_EQ(Pixel(319, 20), 0);
  EXPECT_EQ(Pixel(319, 460), 0);
  // Nine ticks each way along x, seven up and down, hanging below and standing left.
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(Pixel(319 + 30 * i, 244), 11) << i;
    EXPECT_EQ(Pixel(319 - 30 * i, 244), 11) << i;
  }
  EXPECT_EQ(CountInRow(241, 11), 18);
  EXPECT_EQ(CountInColumn(316, 11), 14);
  EXPECT_EQ(Pixel(314, 239 - 210), 11);
  EXPECT_EQ(Pixel(319 + 30, 245), 0);
  // Grid dots in every quadrant, none on the axes.
  EXPECT_EQ(Pixel(349, 209), 7);
  EXPECT_EQ(Pixel(49, 449), 7);
  EXPECT_EQ(CountAll(7), 18 * 14);
  // Arrowheads at the right end of the x-axis and the top of the y-axis.
  EXPECT_EQ(Pixel(617, 237), 15);
  EXPECT_EQ(Pixel(617, 241), 15);
  EXPECT_EQ(Pixel(317, 23), 15);
  EXPECT_EQ(Pixel(321, 23), 15);
  // Numbers below the x-axis and left of the y-axis, no blank after the minus sign.
  std::vector<std::string> xNumbers;
  for (const DrawnText& t : TheMachine().drawnTexts) {
    EXPECT_EQ(t.colour, 11) << t.text;
    EXPECT_EQ(t.font, 2);
    EXPECT_EQ(t.size, 4);
    EXPECT_EQ(t.hjust, 1);
    EXPECT_EQ(t.vjust, 1);
    if (t.y == 249) xNumbers.push_back(t.text);
  }
  std::vector<std::string> expectedX = Numbers(1, 9);
  for (const std::string& n : Numbers(1, 9, "-")) expectedX.push_back(n);
  EXPECT_EQ(xNumbers, expectedX);
  EXPECT_EQ(TextsAt(309, true), Numbers(1, 7));
  EXPECT_EQ(TextsAt(306, true), Numbers(1, 7, "-"));
  EXPECT_EQ(TextsAt(289, true), std::vector<std::string>{"-1"});
}

TEST_F(GraphAxesTest, WhatEachUnitLengthLeavesOut) {
  struct Case {
    int u;
    int ticks;      // ticks along the x-axis, both sides
    int gridDots;   // in the upper right quadrant
    int numbers;
    int size;       // font size of the numbers
    const char* minusOne;
  } cases[] = {
      {480, 0, 0, 0, 5, nullptr},
      {100, 2 + 2, 2 * 2, 2 + 2 + 2 + 2, 5, "-1"},
      {29, 10 + 10, 10 * 7, 10 + 9 + 7 + 7, 3, "- 1"},
      {25, 11 + 11, 11 * 8, 11 + 11 + 8 + 8, 3, "- 1"},
      {20, 14 + 14, 14 * 10, 14 + 14 + 10 + 10, 3, "- 1"},
      {19, 15 + 15, 15 * 11, 15 + 15 + 11 + 11, 2, "-1"},
      {11, 27 + 27, 27 * 19, 26 + 26 + 19 + 19, 2, "-1"},
      {10, 29 + 29, 0, 0, 0, nullptr},
      {5, 59 + 59, 0, 0, 0, nullptr},
      {4, 0, 0, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SetUp();
    DrawAxes(c.u);
    SCOPED_TRACE("u = " + std::to_string(c.u));
    EXPECT_EQ(CountInRow(241, 11), c.ticks);
    EXPECT_EQ(CountUpperRight(7), c.gridDots);
    EXPECT_LE(CountAll(7), 4 * c.gridDots);
    EXPECT_EQ(Pixel(617, 237), 15);
    EXPECT_EQ(Pixel(317, 23), 15);
    EXPECT_EQ(static_cast<int>(TheMachine().drawnTexts.size()), c.numbers);
    if (c.minusOne) {
      EXPECT_EQ(TextsAt(319 - c.u, true).at(0), c.minusOne);
      EXPECT_EQ(TheMachine().drawnTexts.at(0).size, c.size);
    }
  }
}

TEST_F(GraphAxesTest, MovedOriginAndNoFrame) {
  state.originOffsetX = 100;
  state.originOffsetY = -50;
  DrawAxes(30);
  EXPECT_EQ(Pixel(419, 300), 15);
  EXPECT_EQ(Pixel(100, 189), 15);
  // (319 - 100 - 21) / 30 = 6 to the right, (319 + 100 - 21) / 30 = 13 to the left.
  EXPECT_EQ(CountInRow(191, 11), 6 + 13);
  EXPECT_EQ(TextsAt(419 + 30 * 6, true), std::vector<std::string>{"6"});
  EXPECT_EQ(TextsAt(419 + 30 * 7, true).size(), 0u);
  EXPECT_EQ(TextsAt(419 - 30 * 12, true), std::vector<std::string>{"-12"});
  EXPECT_EQ(TextsAt(419 - 30 * 13, true).size(), 0u);  // (419 - 30) / 30 = 12 numbers only
  // Up (239 - 50 - 21) / 30 = 5, down (239 + 50 - 21) / 30 = 8.
  EXPECT_EQ(CountInColumn(416, 11), 5 + 8);

  SetUp();
  state.frameMargin = 0;
  DrawAxes(30);
  EXPECT_EQ(Pixel(1, 239), 15);
  EXPECT_EQ(Pixel(0, 239), 0);
  EXPECT_EQ(Pixel(639, 239), 15);
  EXPECT_EQ(Pixel(319, 1), 15);
  EXPECT_EQ(Pixel(319, 479), 15);
  EXPECT_EQ(CountInRow(241, 11), 10 + 10);  // 318 / 30 each way
  EXPECT_EQ(Pixel(637, 237), 15);
}

TEST_F(GraphAxesTest, InvertedPictureDrawsInBlackOnWhite) {
  state.invertedPicture = true;
  SetFillStyle(1, 15);
  Bar(0, 0, kMaxX, kMaxY);
  DrawAxes(30);
  EXPECT_EQ(Pixel(100, 239), 0);
  EXPECT_EQ(Pixel(319, 100), 0);
  EXPECT_EQ(Pixel(349, 244), 0);
  EXPECT_EQ(Pixel(349, 209), 7);
  EXPECT_EQ(TheMachine().drawnTexts.at(0).colour, 0);
}

}  // namespace
