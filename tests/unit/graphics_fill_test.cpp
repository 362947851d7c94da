// FloodFill: up to the border colour, in the fill style, through 4-connected pixels only.
#include "graphics_test_support.h"

namespace {

// A closed diamond of diagonal lines in colour 8 around (100, 100), with a stray pixel of
// another colour inside and a yellow pixel outside.
void DrawDiamond() {
  SetColor(8);
  MoveTo(100, 60);
  LineTo(140, 100);
  LineTo(100, 140);
  LineTo(60, 100);
  LineTo(100, 60);
  PutPixel(100, 100, 12);
  PutPixel(30, 30, 14);
}

bool InsideDiamond(int x, int y) { return std::abs(x - 100) + std::abs(y - 100) < 40; }

TEST_F(GraphicsTest, FloodFillStopsAtADiagonalBorderAndPaintsOverOtherColours) {
  DrawDiamond();
  SetFillStyle(kSolidFill, 7);
  FloodFill(100, 90, 8);
  for (int y = 50; y <= 150; ++y) {
    for (int x = 50; x <= 150; ++x) {
      const int colour = GetPixel(x, y);
      if (InsideDiamond(x, y)) {
        ASSERT_TRUE(colour == 7 || colour == 8) << x << "," << y;  // the line's own pixels are 8
      } else if (colour != 8) {
        ASSERT_EQ(colour, 0) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(GetPixel(100, 100), 7);
  EXPECT_EQ(GetPixel(30, 30), 14);
  EXPECT_EQ(GetPixel(101, 61), 8);
}

TEST_F(GraphicsTest, FloodFillInAPatternFillsTheWholeRegionWithoutGaps) {
  SetColor(4);
  Rectangle(10, 10, 50, 30);
  SetFillStyle(kLightBackslashFill, 2);
  FloodFill(30, 20, 4);
  for (int y = 11; y <= 29; ++y) {
    for (int x = 11; x <= 49; ++x) {
      ASSERT_EQ(GetPixel(x, y), ((x - y) % 8 + 8) % 8 == 0 ? 2 : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(CountPixels(4), 2 * 41 + 2 * 19);
  EXPECT_EQ(CountPixels(2) + CountPixels(0), 640 * 480 - CountPixels(4));
  EXPECT_EQ(GetPixel(9, 9), 0);
}

// The pattern paints black between its lines; in a region bounded by black that must neither
// leak nor run for ever.
TEST_F(GraphicsTest, FloodFillWhosePatternPaintsTheBorderColourEnds) {
  SetFillStyle(kSolidFill, 15);
  Bar(200, 200, 260, 240);
  SetFillStyle(kHatchFill, 3);
  FloodFill(230, 220, 0);
  EXPECT_EQ(CountPixels(15), 0);
  EXPECT_GT(CountPixels(3), 0);
  EXPECT_EQ(CountPixels(3) + CountPixels(0), 640 * 480);
  for (int y = 200; y <= 240; ++y) {
    for (int x : {199, 261}) ASSERT_EQ(GetPixel(x, y), 0);
  }
}

TEST_F(GraphicsTest, FloodFillFromABorderPixelOrOffTheScreenDoesNothing) {
  DrawDiamond();
  const auto before = TheMachine().graphics.pixels;
  SetFillStyle(kSolidFill, 7);
  FloodFill(100, 60, 8);
  FloodFill(-1, 100, 8);
  FloodFill(100, 480, 8);
  EXPECT_TRUE(TheMachine().graphics.pixels == before);
}

TEST_F(GraphicsTest, FloodFillOfTheOpenScreenFillsItAll) {
  SetFillStyle(kSolidFill, 5);
  FloodFill(639, 479, 8);
  EXPECT_EQ(CountPixels(5), 640 * 480);
}

}  // namespace
