// Lines, rectangles, bars and pixels: end points, slopes, corners, fill patterns and clipping.
#include <climits>
#include <cmath>

#include "graphics_test_support.h"
#include "platform/graphics_painter.h"

namespace {

struct LineCase {
  int x1, y1, x2, y2;
};

// Along the longer axis every row or column between the end points has exactly one pixel, the
// one nearest the ideal line; nothing else is drawn.
void ExpectIdealLine(const LineCase& c) {
  const bool steep = std::abs(int64_t{c.y2} - c.y1) > std::abs(int64_t{c.x2} - c.x1);
  int drawn = 0;
  for (int y = 0; y <= GetMaxY(); ++y) {
    for (int x = 0; x <= GetMaxX(); ++x) {
      if (GetPixel(x, y) == 0) continue;
      ++drawn;
      const double major = steep ? y : x, minor = steep ? x : y;
      const double a1 = steep ? c.y1 : c.x1, a2 = steep ? c.y2 : c.x2, b1 = steep ? c.x1 : c.y1,
                   b2 = steep ? c.x2 : c.y2;
      ASSERT_GE(major, std::min(a1, a2)) << x << "," << y;
      ASSERT_LE(major, std::max(a1, a2)) << x << "," << y;
      const double ideal = a1 == a2 ? b1 : b1 + (major - a1) * (b2 - b1) / (a2 - a1);
      ASSERT_LE(std::abs(minor - ideal), 0.5) << x << "," << y;
    }
  }
  // One pixel for every row or column of the longer axis that lies on the screen (where the
  // line's pixel there is on the screen too).
  int expected = 0;
  const int a1 = steep ? c.y1 : c.x1, a2 = steep ? c.y2 : c.x2;
  const int limit = steep ? GetMaxY() : GetMaxX(), otherLimit = steep ? GetMaxX() : GetMaxY();
  for (int major = std::max(std::min(a1, a2), 0); major <= std::min(std::max(a1, a2), limit); ++major) {
    const double b1 = steep ? c.x1 : c.y1, b2 = steep ? c.x2 : c.y2;
    const double ideal = a1 == a2 ? b1 : b1 + (major - double(a1)) * (b2 - b1) / (double(a2) - a1);
    if (std::floor(ideal + 0.5) >= 0 && std::floor(ideal + 0.5) <= otherLimit) ++expected;
  }
  EXPECT_EQ(drawn, expected);
}

TEST_F(GraphicsTest, LinesHitBothEndPointsAndFollowTheirSlope) {
  const LineCase cases[] = {
      {10, 10, 10, 10},  {10, 20, 30, 20},    {30, 40, 30, 10},    {0, 0, 7, 3},       {7, 3, 0, 0},
      {5, 5, 8, 30},     {100, 50, 40, 80},   {0, 479, 639, 0},    {639, 0, 0, 479},   {50, 50, 60, 60},
      {3, 200, 600, 201}, {21, 459, 619, 21},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
    StartGraphics();
    Line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(GetPixel(c.x1, c.y1), 15);
    EXPECT_EQ(GetPixel(c.x2, c.y2), 15);
    ExpectIdealLine(c);
  }
}

TEST_F(GraphicsTest, ALineDrawnBackwardsSetsTheSamePixels) {
  Line(3, 7, 500, 260);
  const auto forwards = TheMachine().graphics.pixels;
  StartGraphics();
  Line(500, 260, 3, 7);
  EXPECT_TRUE(TheMachine().graphics.pixels == forwards);
}

TEST_F(GraphicsTest, LinesFarOutsideTheScreenDrawOnlyTheirVisiblePart) {
  const LineCase cases[] = {
      {-100, 240, 739, 240},   // the plotting loop runs 100 pixels beyond both edges
      {-100, -50, 739, 369},   // enters and leaves through the edges, slope kept
      {319, -100, 320, 579},
      {-1000000, -1000000, 1000000, 1000000},
      {-3000, 100, -10, 400},  // wholly outside
      {700, -5, 900, 600},
      {0, 0, INT_MAX, INT_MAX / 2},  // end points at the end of the range, slope kept
      {10, 10, INT_MAX / 4, INT_MAX},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
    StartGraphics();
    Line(c.x1, c.y1, c.x2, c.y2);
    ExpectIdealLine(c);
  }
  StartGraphics();
  Line(INT_MIN, 0, INT_MAX, 0);
  Line(0, INT_MAX, 0, INT_MIN);
  EXPECT_EQ(CountPixels(15), 640 + 479);
}

TEST_F(GraphicsTest, LineToDrawsFromTheCurrentPositionAndMovesIt) {
  MoveTo(10, 10);
  LineTo(20, 10);
  LineTo(20, 30);
  Line(100, 100, 110, 100);  // leaves the current position alone
  LineTo(10, 30);
  EXPECT_EQ(GetPixel(15, 10), 15);
  EXPECT_EQ(GetPixel(20, 25), 15);
  EXPECT_EQ(GetPixel(15, 30), 15);
  EXPECT_EQ(CountPixels(15), 11 + 20 + 10 + 11);
}

TEST_F(GraphicsTest, RectangleIsAnOutlineWithBothCorners) {
  SetColor(12);
  Rectangle(30, 40, 20, 45);  // corners in any order
  EXPECT_EQ(CountPixels(12), 2 * 11 + 2 * 4);
  for (int x : {20, 30}) {
    for (int y : {40, 45}) EXPECT_EQ(GetPixel(x, y), 12) << x << "," << y;
  }
  EXPECT_EQ(GetPixel(25, 42), 0);
}

TEST_F(GraphicsTest, BarFillsBothCornersWithoutOutline) {
  SetColor(14);
  SetFillStyle(kSolidFill, 4);
  Bar(10, 20, 13, 22);
  EXPECT_EQ(CountPixels(4), 4 * 3);
  EXPECT_EQ(CountPixels(14), 0);
  EXPECT_EQ(GetPixel(10, 20), 4);
  EXPECT_EQ(GetPixel(13, 22), 4);
  EXPECT_EQ(GetPixel(14, 22), 0);
  EXPECT_EQ(GetPixel(13, 23), 0);
  Bar(50, 60, 50, 60);  // a single pixel
  EXPECT_EQ(GetPixel(50, 60), 4);
}

TEST_F(GraphicsTest, BarBeyondTheScreenFillsIt) {
  SetFillStyle(kSolidFill, 1);
  Bar(-100, -100, 739, 579);
  EXPECT_EQ(CountPixels(1), 640 * 480);
  StartGraphics();
  Bar(INT_MIN, INT_MIN, -1, INT_MAX);
  Bar(640, 0, INT_MAX, 479);
  EXPECT_EQ(CountPixels(0), 640 * 480);
}

// The hatch of the title screen: a thin back-slash every eight pixels, fixed to the screen so
// that two bars line up, and black between the lines.
TEST_F(GraphicsTest, HatchedBarHasThinBackslashesOnBlack) {
  SetFillStyle(kSolidFill, 9);
  Bar(0, 0, 639, 479);
  SetFillStyle(kLightBackslashFill, 7);
  Bar(1, 1, 639, 479);
  for (int y = 1; y < 40; ++y) {
    for (int x = 1; x < 40; ++x) {
      const int expected = ((x - y) % 8 + 8) % 8 == 0 ? 7 : 0;
      ASSERT_EQ(GetPixel(x, y), expected) << x << "," << y;
    }
  }
  SetFillStyle(kLightBackslashFill, 1);
  Bar(37, 5, 70, 30);  // a second bar continues the lines of the first
  for (int y = 5; y <= 30; ++y) {
    for (int x = 30; x <= 45; ++x) {
      const int line = x < 37 ? 7 : 1;
      ASSERT_EQ(GetPixel(x, y), ((x - y) % 8 + 8) % 8 == 0 ? line : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(GetPixel(0, 0), 9);
}

TEST_F(GraphicsTest, EveryStandardPatternFillsPartOfABar) {
  for (int pattern = kEmptyFill; pattern <= kCloseDotFill; ++pattern) {
    SCOPED_TRACE(pattern);
    StartGraphics();
    SetFillStyle(pattern, 2);
    Bar(0, 0, 63, 63);
    const int filled = CountPixels(2);
    if (pattern == kEmptyFill) {
      EXPECT_EQ(filled, 0);
    } else if (pattern == kSolidFill) {
      EXPECT_EQ(filled, 64 * 64);
    } else {
      EXPECT_GT(filled, 0);
      EXPECT_LT(filled, 64 * 64);
    }
  }
}

// A bar over a picture of every colour, in every pattern (12 is none and fills solid), sets each
// pixel exactly as the fill style does pixel by pixel, though it fills each row in one pass, and
// a bar that changes nothing counts as no change.
TEST_F(GraphicsTest, BarSetsEachPixelAsTheFillStyleDoes) {
  for (int pattern = kEmptyFill; pattern <= 12; ++pattern) {
    SCOPED_TRACE(pattern);
    StartGraphics();
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) PutPixel(x, y, (x * 7 + y * 3) % 16);
    }
    SetFillStyle(pattern, 13);
    const auto before = TheMachine().graphics.pixels;
    {
      GraphicsPainter painter;
      for (int y = 3; y <= 40; ++y) {
        for (int x = 5; x <= 58; ++x) painter.PlotFill(x, y);
      }
    }
    const auto expected = TheMachine().graphics.pixels;
    TheMachine().graphics.pixels = before;
    Bar(58, 40, 5, 3);
    ASSERT_TRUE(TheMachine().graphics.pixels == expected);
    const uint64_t version = TheMachine().screenVersion;
    Bar(5, 3, 58, 40);
    EXPECT_EQ(TheMachine().screenVersion, version);
  }
}

TEST_F(GraphicsTest, PixelsOutsideTheScreenAreIgnoredAndReadAsBlack) {
  PutPixel(-1, 0, 15);
  PutPixel(640, 479, 15);
  PutPixel(0, 480, 15);
  PutPixel(INT_MIN, INT_MAX, 15);
  EXPECT_EQ(CountPixels(15), 0);
  PutPixel(639, 479, 13);
  EXPECT_EQ(GetPixel(639, 479), 13);
  EXPECT_EQ(GetPixel(640, 479), 0);
  EXPECT_EQ(GetPixel(-1, -1), 0);
  PutPixel(5, 5, 16 + 3);  // the screen has four colour planes
  EXPECT_EQ(GetPixel(5, 5), 3);
}

TEST_F(GraphicsTest, StartGraphicsClearsTheScreenAndResetsTheDrawingState) {
  SetColor(4);
  SetFillStyle(kLightBackslashFill, 2);
  MoveTo(100, 100);
  Line(0, 0, 5, 0);
  StartGraphics();
  EXPECT_EQ(CountPixels(0), 640 * 480);
  LineTo(3, 0);
  Bar(10, 10, 11, 11);
  EXPECT_EQ(GetPixel(0, 0), 15);
  EXPECT_EQ(GetPixel(3, 0), 15);
  EXPECT_EQ(CountPixels(15), 4 + 4);
  EXPECT_EQ(TheMachine().mode, ScreenMode::Graphics);
  CloseGraph();
  EXPECT_EQ(TheMachine().mode, ScreenMode::Text);
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 479);
}

TEST_F(GraphicsTest, OnlyAChangedPictureCountsAsAChange) {
  const uint64_t before = TheMachine().screenVersion;
  Line(0, 0, 100, 0);
  EXPECT_EQ(TheMachine().screenVersion, before + 1);
  Line(0, 0, 100, 0);
  Line(-50, -50, -10, -10);
  SetFillStyle(kSolidFill, 0);
  Bar(200, 200, 300, 300);
  EXPECT_EQ(TheMachine().screenVersion, before + 1);
}

}  // namespace
