// Texts: the bitmap font's pixels, justification in both directions, the composed German
// characters of the stroked fonts, sizes that fit the screen, and the drawn-text log.
#include <climits>
#include <string>
#include <vector>

#include "graphics_test_support.h"
#include "platform/console_fonts.h"

namespace {

struct Style {
  int font, size;
};
constexpr Style kStrokedStyles[] = {{kSmallFont, 5}, {kSmallFont, 4}, {kGothicFont, 3}, {kScriptFont, 1}, {kGothicFont, 12}};

Ink InkOf(const Style& style, int direction, int hjust, int vjust, int x, int y, const std::string& text) {
  StartGraphics();
  SetTextStyle(style.font, direction, style.size);
  SetTextJustify(hjust, vjust);
  OutTextXY(x, y, text);
  return InkOnScreen();
}

TEST_F(GraphicsTest, BitmapFontDrawsTheConsoleGlyphsUprightAndTurned) {
  SetTextStyle(11, kHorizontalText, 3);  // no stroked font 11: the 8 x 8 font at size 1
  SetTextJustify(kLeftText, kTopText);
  SetColor(10);
  OutTextXY(10, 20, "A\x84");
  SetTextStyle(kDefaultFont, kVerticalText, 1);
  OutTextXY(100, 200, "A");
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const bool a = kConsoleFont8x8[static_cast<uint8_t>('A')][r] & (0x80 >> c), umlaut = kConsoleFont8x8[0x84][r] & (0x80 >> c);
      ASSERT_EQ(GetPixel(10 + c, 20 + r), a ? 10 : 0) << c << "," << r;
      ASSERT_EQ(GetPixel(18 + c, 20 + r), umlaut ? 10 : 0) << c << "," << r;
      // turned counter-clockwise: the glyph's top row is the left column, its left column the bottom row
      ASSERT_EQ(GetPixel(100 + r, 207 - c), a ? 10 : 0) << c << "," << r;
    }
  }
}

TEST_F(GraphicsTest, BitmapFontCentresItsCellsAboutThePoint) {
  SetTextJustify(kCentreText, kCentreText);
  OutTextXY(300, 100, "\xDB\xDB");  // two full blocks
  const Ink ink = InkOnScreen();
  EXPECT_EQ(ink.left, 292);
  EXPECT_EQ(ink.right, 307);
  EXPECT_EQ(ink.top, 96);
  EXPECT_EQ(ink.bottom, 103);
}

// "H" is as wide on the left of its strokes as on the right and stands on the baseline, so
// its ink shows where the justification put the text.
TEST_F(GraphicsTest, CentredTextIsCentredAboutThePointInBothDirections) {
  for (const Style& style : kStrokedStyles) {
    for (int direction : {kHorizontalText, kVerticalText}) {
      SCOPED_TRACE(testing::Message() << "font " << style.font << " size " << style.size << " direction " << direction);
      const Ink ink = InkOf(style, direction, kCentreText, kCentreText, 320, 240, "HH");
      ASSERT_FALSE(ink.Empty());
      // The Gothic H is a little lopsided and reaches below the baseline.
      const double along = 1 + 0.03 * TextHeight("H"), across = 1 + 0.1 * TextHeight("H");
      EXPECT_NEAR(ink.CentreX(), 320, direction == kHorizontalText ? along : across);
      EXPECT_NEAR(ink.CentreY(), 240, direction == kHorizontalText ? across : along);
    }
  }
}

// Left-justified at x and right-justified at x + TextWidth must be the same picture: the width
// that places the text is the width that draws it.
TEST_F(GraphicsTest, TextWidthIsTheLengthThatJustificationPlaces) {
  const std::string text = "Fl\x84" "che [-1.23|4.56] \xE1\xFD";
  for (const Style& style : kStrokedStyles) {
    SCOPED_TRACE(testing::Message() << "font " << style.font << " size " << style.size);
    SetTextStyle(style.font, kHorizontalText, style.size);
    const int width = TextWidth(text);
    const Ink left = InkOf(style, kHorizontalText, kLeftText, kCentreText, 30, 240, text);
    const Ink right = InkOf(style, kHorizontalText, kRightText, kCentreText, 30 + width, 240, text);
    EXPECT_NEAR(left.left, right.left, 1);
    EXPECT_NEAR(left.right, right.right, 1);
    EXPECT_GE(left.left, 30);
    EXPECT_LE(left.right, 30 + width);
    // Turned, the text runs upwards: starting at y is the same as ending at y - TextWidth.
    const Ink bottom = InkOf(style, kVerticalText, kCentreText, kBottomText, 320, 470, text);
    const Ink top = InkOf(style, kVerticalText, kCentreText, kTopText, 320, 470 - width, text);
    EXPECT_NEAR(bottom.top, top.top, 1);
    EXPECT_NEAR(bottom.bottom, top.bottom, 1);
    EXPECT_LE(bottom.bottom, 470);
    EXPECT_GE(bottom.top, 470 - width);
  }
}

TEST_F(GraphicsTest, TopAndBottomJustificationPutTheCapitalsAgainstThePoint) {
  const Style small{kSmallFont, 5};
  const int height = (SetTextStyle(kSmallFont, 0, 5), TextHeight("H"));
  const Ink top = InkOf(small, kHorizontalText, kLeftText, kTopText, 100, 100, "H");
  EXPECT_NEAR(top.top, 100, 1);
  EXPECT_NEAR(top.bottom, 100 + height, 1);
  const Ink bottom = InkOf(small, kHorizontalText, kLeftText, kBottomText, 100, 100, "H");
  EXPECT_NEAR(bottom.bottom, 100, 1);
  // Turned, the capitals point left: left justification puts their tops at x.
  const Ink turned = InkOf(small, kVerticalText, kLeftText, kCentreText, 100, 100, "H");
  EXPECT_NEAR(turned.left, 100, 1);
  EXPECT_NEAR(turned.right, 100 + height, 1);
}

// The extra pixels of an umlaut are two separate dots above the letter, which itself is drawn
// unchanged.
TEST_F(GraphicsTest, UmlautsAreTheirLetterWithTwoDotsAbove) {
  const struct {
    char letter;
    char umlaut;
  } umlauts[] = {{'a', '\x84'}, {'o', '\x94'}, {'u', '\x81'}, {'A', '\x8E'}, {'O', '\x99'}, {'U', '\x9A'}};
  for (const Style& style : {Style{kSmallFont, 4}, Style{kSmallFont, 5}, Style{kGothicFont, 5}, Style{kScriptFont, 2}}) {
    for (const auto& u : umlauts) {
      SCOPED_TRACE(testing::Message() << "font " << style.font << " size " << style.size << " letter " << u.letter);
      const Ink letter = InkOf(style, kHorizontalText, kLeftText, kBottomText, 100, 100, std::string(1, u.letter));
      const auto letterPixels = TheMachine().graphics.pixels;
      InkOf(style, kHorizontalText, kLeftText, kBottomText, 100, 100, std::string(1, u.umlaut));
      std::vector<bool> dotColumn(640, false);
      for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
          const bool inLetter = letterPixels[y * 640 + x] != 0, inUmlaut = GetPixel(x, y) != 0;
          ASSERT_FALSE(inLetter && !inUmlaut) << x << "," << y;
          if (inUmlaut && !inLetter) {
            ASSERT_LT(y, letter.top) << x;
            dotColumn[x] = true;
          }
        }
      }
      int dots = 0;
      for (int x = 1; x < 640; ++x) dots += dotColumn[x] && !dotColumn[x - 1];
      EXPECT_EQ(dots, 2);
    }
  }
}

TEST_F(GraphicsTest, EveryStrokedFontHasSharpSSquaredAndTheBoxCorner) {
  for (int font : {kSmallFont, kGothicFont, kScriptFont}) {
    SCOPED_TRACE(font);
    const Style style{font, 5};
    EXPECT_GT(InkOf(style, 0, kLeftText, kBottomText, 100, 100, "\xE1").count, 10);
    const Ink two = InkOf(style, 0, kLeftText, kBottomText, 100, 100, "2");
    const Ink squared = InkOf(style, 0, kLeftText, kBottomText, 100, 100, "\xFD");
    EXPECT_LT(squared.bottom - squared.top, two.bottom - two.top);
    EXPECT_LE(squared.top, two.top + 1);
    EXPECT_LT(squared.bottom, two.bottom - (two.bottom - two.top) / 3);
    // ┘: a line from the left to the middle, and from there up; nothing else.
    const Ink corner = InkOf(style, 0, kLeftText, kBottomText, 100, 100, "\xD9");
    EXPECT_EQ(GetPixel(corner.right, corner.bottom), 15);
    EXPECT_EQ(GetPixel(corner.left, corner.bottom), 15);
    EXPECT_EQ(GetPixel(corner.right, corner.top), 15);
    EXPECT_EQ(corner.count, (corner.right - corner.left) + (corner.bottom - corner.top) + 1);
  }
}

TEST_F(GraphicsTest, TextSizesGrowAndTheProgramsTextsFitTheirPlaces) {
  for (int font : {kSmallFont, kGothicFont, kScriptFont}) {
    int last = 0;
    for (int size = 1; size <= 12; ++size) {
      SetTextStyle(font, kHorizontalText, size);
      EXPECT_GT(TextHeight("H"), last) << font << " " << size;
      last = TextHeight("H");
    }
  }
  const struct {
    Style style;
    std::string text;
    int width, height;  // the room it has
  } places[] = {
      {{kSmallFont, 5}, "n\x84" "chste Ableitung zeichnen <return>", 350, 18},  // help text, 150..500
      {{kSmallFont, 5}, "Der Fl\x84" "cheninhalt betr\x84gt 1234.56 cm\xFD.", 400, 18},
      {{kSmallFont, 5}, "IN", 16, 16},                                          // a button symbol
      {{kSmallFont, 4}, "[-10.00|-7.97]", 90, 18},                              // pointer position
      {{kScriptFont, 1}, "23:59:59", 80, 18},                                   // the clock
      {{kGothicFont, 12}, "Kurvino", 580, 160},                                 // the title
  };
  for (const auto& place : places) {
    SetTextStyle(place.style.font, kHorizontalText, place.style.size);
    EXPECT_LE(TextWidth(place.text), place.width) << place.text;
    EXPECT_LE(TextHeight(place.text), place.height) << place.text;
  }
  SetTextStyle(kGothicFont, kHorizontalText, 12);
  EXPECT_GT(TextWidth("Kurvino"), 300);  // a large title
  SetTextStyle(kSmallFont, kHorizontalText, 4);
  EXPECT_GE(TextHeight("H"), 6);  // a label that can be read
}

TEST_F(GraphicsTest, TextFarOutsideTheScreenDrawsNothing) {
  for (const Style& style : kStrokedStyles) {
    for (int direction : {0, 1}) {
      for (int x : {-5000, 32000}) {
        EXPECT_TRUE(InkOf(style, direction, kCentreText, kCentreText, x, x, "Fl\x84" "che \xD9").Empty());
      }
      // At the ends of the coordinate range the strokes must not wrap round onto the screen.
      for (int far : {INT_MAX, INT_MAX - 3, INT_MIN, INT_MIN + 3}) {
        for (int hjust : {kLeftText, kCentreText, kRightText}) {
          SCOPED_TRACE(testing::Message() << "font " << style.font << " direction " << direction << " at " << far);
          EXPECT_TRUE(InkOf(style, direction, hjust, kCentreText, far, 100, "HHHH").Empty());
          EXPECT_TRUE(InkOf(style, direction, hjust, kCentreText, 100, far, "HHHH").Empty());
        }
      }
    }
  }
  SetTextStyle(kDefaultFont, 0, 1);
  OutTextXY(-100000, 100, "clipped");
  OutTextXY(INT_MAX - 3, 100, "clipped");
  OutTextXY(100, INT_MIN, "clipped");
  EXPECT_EQ(CountPixels(15), 0);
}

TEST_F(GraphicsTest, DrawnTextsAreLoggedWithTheirStyleOncePerVisibleDrawing) {
  TheMachine().drawnTexts.clear();
  SetColor(11);
  SetTextStyle(kScriptFont, kVerticalText, 3);
  SetTextJustify(kCentreText, kCentreText);
  OutTextXY(321, 6, "Fl\x84" "che");
  OutTextXY(321, 6, "Fl\x84" "che");  // over itself: nothing changes, nothing logged
  SetColor(0);
  OutTextXY(321, 6, "Fl\x84" "che");
  SetTextStyle(11, kHorizontalText, 1);
  OutTextXY(-50, 900, "f(x)");  // off the screen, but drawn all the same
  const auto& log = TheMachine().drawnTexts;
  ASSERT_EQ(log.size(), 3u);
  const DrawnText& first = log[0];
  EXPECT_EQ(first.x, 321);
  EXPECT_EQ(first.y, 6);
  EXPECT_EQ(first.colour, 11);
  EXPECT_EQ(first.font, kScriptFont);
  EXPECT_EQ(first.direction, kVerticalText);
  EXPECT_EQ(first.size, 3);
  EXPECT_EQ(first.hjust, kCentreText);
  EXPECT_EQ(first.vjust, kCentreText);
  EXPECT_EQ(first.text, "Fl\x84" "che");
  EXPECT_EQ(log[1].colour, 0);
  EXPECT_EQ(log[2].font, kDefaultFont);
  EXPECT_EQ(log[2].size, 1);
  EXPECT_EQ(log[2].text, "f(x)");
}

}  // namespace
