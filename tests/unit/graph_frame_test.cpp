// The frame of the graph screen: bars, buttons with their edges and symbols, the printer, the
// title and the clock; and the clock's text and when it is redrawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics_test_support.h"
#include "test_backend.h"
#include "graph/graph_clock.h"
#include "graph/graph_frame.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "state/program_state.h"

namespace {

class GraphFrameTest : public FreshGraphicsTest {
 protected:
  void TearDown() override {
    InstallBackend(nullptr);
    FreshGraphicsTest::TearDown();
  }

  // The colour of the last drawing of `text` at (x, y), -1 when it was not drawn there.
  static int TextColourAt(const std::string& text, int x, int y) {
    int colour = -1;
    for (const DrawnText& t : TheMachine().drawnTexts) {
      if (t.text == text && t.x == x && t.y == y) colour = t.colour;
    }
    return colour;
  }
};

TEST_F(GraphFrameTest, BarsButtonsAndPrinter) {
  DrawFrame();
  // Dark grey bars between the buttons and along the bottom; the picture is left alone.
  EXPECT_EQ(Pixel(10, 30), 8);
  EXPECT_EQ(Pixel(630, 350), 8);
  EXPECT_EQ(Pixel(300, 470), 8);
  EXPECT_EQ(Pixel(100, 10), 8);
  EXPECT_EQ(Pixel(21, 21), 0);
  EXPECT_EQ(Pixel(619, 459), 0);
  // The close box: red, white inner edge, black outer edge, a white minus with a black shadow.
  EXPECT_EQ(Pixel(3, 3), 4);
  EXPECT_EQ(Pixel(1, 5), 15);
  EXPECT_EQ(Pixel(0, 5), 0);
  EXPECT_EQ(Pixel(10, 10), 15);
  EXPECT_EQ(Pixel(16, 13), 0);
  // Ten raised red buttons down the left bar, seven down the right one, and the frame-off button.
  for (int y0 = 40; y0 <= 400; y0 += 40) {
    SCOPED_TRACE(y0);
    EXPECT_EQ(Pixel(1, y0 + 5), 15);
    EXPECT_EQ(Pixel(20, y0 + 19), 0);
    EXPECT_EQ(Pixel(19, y0 + 20), 0);
    EXPECT_EQ(Pixel(19, y0 + 19), 8);
    if (y0 < 400) {
      EXPECT_EQ(Pixel(16, y0 + 16), 4);
    }
  }
  for (int y0 : {40, 80, 120, 280, 360, 400, 440}) {
    SCOPED_TRACE(y0);
    EXPECT_EQ(Pixel(620, y0 + 5), 15);
    EXPECT_EQ(Pixel(639, y0 + 19), 0);
    EXPECT_EQ(Pixel(636, y0 + 16), 4);
  }
  EXPECT_EQ(Pixel(636, 16), 4);
  EXPECT_EQ(Pixel(619, 10), 0);
  EXPECT_EQ(Pixel(620, 5), 15);
  // The printer button: yellow, a grey printer with a white sheet and a blue line on it.
  EXPECT_EQ(Pixel(2, 402), 14);
  EXPECT_EQ(Pixel(16, 416), 14);
  EXPECT_EQ(Pixel(8, 411), 7);
  EXPECT_EQ(Pixel(8, 414), 7);
  EXPECT_EQ(Pixel(3, 409), 8);
  EXPECT_EQ(Pixel(11, 406), 15);
  EXPECT_EQ(Pixel(12, 405), 1);
  EXPECT_EQ(Pixel(12, 410), 15);
  // The stroke of the inverse-function "f".
  EXPECT_EQ(Pixel(7, 243), 14);
  EXPECT_EQ(Pixel(14, 245), 0);
}

TEST_F(GraphFrameTest, TitleSymbolsAndClockOverTheirShadows) {
  state.clockSecond = 7;  // a frame drawn again within the second of the last clock
  DrawFrame();
  EXPECT_EQ(TextColourAt("Kurvino", 323, 4), 0);
  EXPECT_EQ(TextColourAt("Kurvino", 321, 6), 11);
  EXPECT_EQ(TextColourAt("<", 11, 50), 0);
  EXPECT_EQ(TextColourAt("<", 9, 48), 15);
  EXPECT_EQ(TextColourAt("\xD9", 12, 46), 15);  // ┘
  EXPECT_EQ(TextColourAt("IN", 10, 87), 10);
  EXPECT_EQ(TextColourAt("S", 12, 169), 0);
  EXPECT_EQ(TextColourAt("S", 10, 167), 14);
  EXPECT_EQ(TextColourAt("T", 630, 127), 14);
  EXPECT_EQ(TextColourAt("O", 630, 287), 14);
  EXPECT_EQ(TextColourAt("V", 628, 369), 0);
  EXPECT_EQ(TextColourAt("V", 630, 367), 14);
  EXPECT_EQ(TextColourAt("U", 630, 407), 14);
  EXPECT_EQ(TextColourAt("Q", 630, 447), 14);
  EXPECT_EQ(TextColourAt(">", 625, 10), 0);
  EXPECT_EQ(TextColourAt(">", 627, 8), 15);
  EXPECT_EQ(TextColourAt("9:05:07", 22, 467), 0);
  EXPECT_EQ(TextColourAt("9:05:07", 20, 465), 11);
  for (const DrawnText& t : TheMachine().drawnTexts) {
    if (t.text == ">") {
      EXPECT_EQ(t.direction, 1);
    }
  }
}

// A button's shadows all lie under its symbol: every pixel of the symbol, drawn alone, keeps the
// symbol's colour in the frame. The Enter button has two symbols, the inverse-function button a
// letter and a stroke.
TEST_F(GraphFrameTest, NoShadowCoversItsButtonsSymbol) {
  struct Part {
    const char* text;  // nullptr: the stroke
    int x, y;
  };
  const struct {
    std::vector<Part> parts;
    int colour;
  } buttons[] = {
      {{{"<", 9, 48}, {"\xD9", 12, 46}}, 15},
      {{{"f", 10, 248}, {nullptr, 7, 243}}, 14},
      {{{"IN", 10, 87}}, 10},
      {{{"LE", 10, 287}}, 14},
      {{{"N", 630, 47}}, 14},
      {{{"V", 630, 367}}, 14},
      {{{"Q", 630, 447}}, 14},
  };
  DrawFrame();
  const auto frame = TheMachine().graphics.pixels;
  for (const auto& button : buttons) {
    SCOPED_TRACE(button.parts[0].text);
    StartGraphics();
    SetTextStyle(kSmallFont, kHorizontalText, 5);
    SetTextJustify(kCentreText, kCentreText);
    SetColor(button.colour);
    for (const Part& part : button.parts) {
      if (part.text) {
        OutTextXY(part.x, part.y, part.text);
      } else {
        Line(part.x, part.y, part.x + 5, part.y);
      }
    }
    int symbolPixels = 0;
    for (int y = 0; y < kGraphicsHeight; ++y) {
      for (int x = 0; x < kGraphicsWidth; ++x) {
        if (Pixel(x, y) == 0) continue;
        ++symbolPixels;
        EXPECT_EQ(frame[y * kGraphicsWidth + x], button.colour) << x << "," << y;
      }
    }
    EXPECT_GT(symbolPixels, 5);
  }
}

TEST_F(GraphFrameTest, NoFrameDrawsNothing) {
  state.frameMargin = 0;
  DrawFrame();
  for (uint8_t pixel : TheMachine().graphics.pixels) ASSERT_EQ(pixel, 0);
  EXPECT_TRUE(TheMachine().drawnTexts.empty());
}

// A clock that stands where the test puts it.
class SetClockBackend final : public TestBackend {
 public:
  WallClock Now() override { return now; }
  WallClock now;
};

TEST_F(GraphFrameTest, ClockShowsHoursWithoutLeadingZeroAndRedrawsOnANewSecond) {
  SetClockBackend clock;
  InstallBackend(&clock);
  const struct {
    int hour, minute, second;
    const char* text;
  } cases[] = {{9, 5, 7, "9:05:07"}, {14, 30, 0, "14:30:00"}, {0, 0, 9, "0:00:09"},
               {23, 59, 59, "23:59:59"}, {10, 10, 10, "10:10:10"}};
  for (const auto& c : cases) {
    TheMachine().drawnTexts.clear();
    clock.now.hour = c.hour;
    clock.now.minute = c.minute;
    clock.now.second = c.second;
    ShowGraphClock();
    EXPECT_EQ(TextColourAt(c.text, 20, 465), 11) << c.text;
    EXPECT_EQ(Pixel(99, 479), 8);
  }
  // The same second again, or no frame: nothing is drawn.
  TheMachine().drawnTexts.clear();
  clock.now.minute = 11;
  ShowGraphClock();
  EXPECT_TRUE(TheMachine().drawnTexts.empty());
  clock.now.second = 11;
  state.frameMargin = 0;
  ShowGraphClock();
  EXPECT_TRUE(TheMachine().drawnTexts.empty());
}

}  // namespace
