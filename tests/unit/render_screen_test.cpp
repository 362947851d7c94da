/*
 * Sets up the machine's text or graphics screen by hand, renders it to a picture and compares
 * pixels with the font table and the palette. Text cells are 8 by 16 pixels, so 80 by 25 cells
 * give 640 by 400, while the graphics screen gives 640 by 480. The machine is shared by the whole
 * program, so the fixture resets it before and after each test. The second argument of
 * RenderScreen chooses the blink phase.
 */
#include <gtest/gtest.h>

#include "platform/console_fonts.h"
#include "platform/machine.h"
#include "platform/render.h"

namespace {

class RenderScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetMachine(); }
  void TearDown() override { ResetMachine(); }

  static uint32_t PixelAt(const Picture& picture, int x, int y) { return picture.pixels[y * picture.width + x]; }

  // Counts the pixels of a text cell (1-based) that have the colour `rgb`.
  static int CountInCell(const Picture& picture, int column, int row, uint32_t rgb) {
    int count = 0;
    // Cell (3, 2) covers x from 16 to 23 and y from 16 to 31; the upper bounds are exclusive.
    for (int y = (row - 1) * 16; y < row * 16; ++y) {
      for (int x = (column - 1) * 8; x < column * 8; ++x) count += PixelAt(picture, x, y) == rgb;
    }
    return count;
  }
};

// The number of foreground pixels a character must produce, taken from the font itself so that the
// tests don't depend on a glyph's shape.
int InkPixels(uint8_t character) {
  int count = 0;
  for (uint8_t line : kConsoleFont8x16[character]) count += __builtin_popcount(line);
  return count;
}

TEST_F(RenderScreenTest, TextCellShowsItsGlyphInItsColours) {
  TextCell& cell = TheMachine().text.At(3, 2);
  cell = {'A', 14, 1, false};
  const Picture picture = RenderScreen(TheMachine(), true);
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 400);
  // Guards the counts below: with an empty glyph they would hold even if no character were drawn.
  ASSERT_GT(InkPixels('A'), 10);
  EXPECT_EQ(CountInCell(picture, 3, 2, kPalette[14]), InkPixels('A'));
  // Ink and background together must make up the 128 pixels of the cell, so no third colour can
  // appear in it.
  EXPECT_EQ(CountInCell(picture, 3, 2, kPalette[1]), 128 - InkPixels('A'));
  // Glyph lines land on their scan lines, bit 7 at the left.
  for (int line = 0; line < 16; ++line) {
    for (int bit = 0; bit < 8; ++bit) {
      const bool ink = kConsoleFont8x16[static_cast<uint8_t>('A')][line] & (0x80 >> bit);
      EXPECT_EQ(PixelAt(picture, 16 + bit, 16 + line), ink ? kPalette[14] : kPalette[1]) << line << "," << bit;
    }
  }
  // The neighbours keep the power-on colours, light grey on black blanks.
  EXPECT_EQ(CountInCell(picture, 2, 2, kPalette[0]), 128);
  EXPECT_EQ(CountInCell(picture, 3, 1, kPalette[0]), 128);
}

TEST_F(RenderScreenTest, LastCellFillsTheBottomRightCorner) {
  TheMachine().text.At(80, 25) = {0xDB, 12, 0, false};  // █
  const Picture picture = RenderScreen(TheMachine(), true);
  EXPECT_EQ(CountInCell(picture, 80, 25, kPalette[12]), 128);
  EXPECT_EQ(PixelAt(picture, 639, 399), kPalette[12]);
  EXPECT_EQ(PixelAt(picture, 631, 399), kPalette[0]);
  EXPECT_EQ(PixelAt(picture, 639, 383), kPalette[0]);
}

TEST_F(RenderScreenTest, BlinkingCellShowsItsCharacterOnlyWhileBlinkIsOn) {
  TheMachine().text.At(1, 1) = {'X', 15, 4, true};
  TheMachine().text.At(2, 1) = {'X', 15, 4, false};
  const Picture on = RenderScreen(TheMachine(), true);
  const Picture off = RenderScreen(TheMachine(), false);
  EXPECT_EQ(CountInCell(on, 1, 1, kPalette[15]), InkPixels('X'));
  // In the off phase the whole cell takes the background colour; the character vanishes but its
  // background stays.
  EXPECT_EQ(CountInCell(off, 1, 1, kPalette[4]), 128);
  EXPECT_EQ(CountInCell(off, 2, 1, kPalette[15]), InkPixels('X'));
}

TEST_F(RenderScreenTest, CursorAndMousePointerAreNotDrawn) {
  Machine& m = TheMachine();
  m.text.cursorShape = kCursorShown;
  m.mouse.visibility = 0;
  m.mouse.x = 0;
  m.mouse.y = 0;
  const Picture picture = RenderScreen(m, true);
  // The cell is blank and black, so a single pixel of a cursor or pointer would bring the count
  // below 128.
  EXPECT_EQ(CountInCell(picture, 1, 1, kPalette[0]), 128);
}

TEST_F(RenderScreenTest, GraphicsScreenGoesThroughThePalette) {
  SetScreenMode(ScreenMode::Graphics);
  GraphicsScreen& g = TheMachine().graphics;
  // The points step 40 to the right and 30 down, ending at (600, 450), so no two share a row or
  // column and swapped coordinates would show.
  for (int colour = 0; colour < 16; ++colour) g.At(colour * 40, colour * 30) = static_cast<uint8_t>(colour);
  g.At(639, 479) = 14;
  const Picture picture = RenderScreen(TheMachine(), true);
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 480);
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(PixelAt(picture, colour * 40, colour * 30), kPalette[colour]) << colour;
  }
  EXPECT_EQ(PixelAt(picture, 639, 479), 0xFFFF55u);  // yellow
  EXPECT_EQ(PixelAt(picture, 1, 0), 0x000000u);
  // Brown is the VGA's dark yellow with half the green, not olive.
  EXPECT_EQ(kPalette[6], 0xAA5500u);
  EXPECT_EQ(kPalette[1], 0x0000AAu);  // blue in the low byte
  EXPECT_EQ(kPalette[4], 0xAA0000u);
}

}  // namespace
