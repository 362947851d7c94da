// The area command: exact pixel counts of small drawn regions, the dots, the barrier and the
// recoloured axes, the running total over several clicks, and a walk that ends on any picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "graphics_test_support.h"
#include "test_backend.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "plot/area_measurement.h"
#include "state/program_state.h"

namespace {

// The mouse as a list of readings, one for each mouse poll; when the list is used up, Esc is
// typed (once) and the pointer rests without a button.
class ScriptedMouse final : public TestBackend {
 public:
  struct Reading {
    int buttons, x, y;
  };
  void Poll(PollKind kind) override {
    MouseDriver& mouse = TheMachine().mouse;
    if (kind != PollKind::Mouse) return;
    if (!readings.empty()) {
      mouse.buttons = readings.front().buttons;
      mouse.x = readings.front().x;
      mouse.y = readings.front().y;
      readings.pop_front();
    } else {
      mouse.buttons = 0;
      if (!escTyped) TheMachine().keys.push_back(27);
      escTyped = true;
    }
  }
  // A left or right click at (x, y): the button down for one reading, then up.
  void Click(int buttons, int x, int y) {
    readings.push_back({buttons, x, y});
    readings.push_back({0, x, y});
  }
  std::deque<Reading> readings;
  bool escTyped = false;
};

class AreaTest : public FreshGraphicsTest {
 protected:
  void SetUp() override {
    FreshGraphicsTest::SetUp();
    InstallBackend(&mouse_);
  }
  void TearDown() override {
    InstallBackend(nullptr);
    FreshGraphicsTest::TearDown();
  }
  static void Fill(int colour) {
    SetFillStyle(kSolidFill, colour);
    Bar(0, 0, 639, 479);
  }
  // The area texts drawn (the clock of the status bar left out).
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const DrawnText& t : TheMachine().drawnTexts) {
      if (t.text.rfind("Der ", 0) == 0) texts.push_back(t.text);
    }
    return texts;
  }
  static std::string AreaText(const char* number) {
    return std::string("Der Fl\x84" "cheninhalt betr\x84gt ") + number + " cm\xFD.";
  }
  // The red pixels in a rectangle.
  static int Dots(int x1, int y1, int x2, int y2) {
    int dots = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) dots += Pixel(x, y) == 4;
    }
    return dots;
  }

  ScriptedMouse mouse_;
};

TEST_F(AreaTest, PassableColours) {
  for (int colour = 0; colour < 16; ++colour) {
    PutPixel(100, 100, colour);
    state.invertedPicture = false;
    EXPECT_EQ(IsPassable(100, 100), colour == 0 || colour == 7 || colour == 11) << colour;
    state.invertedPicture = true;
    EXPECT_EQ(IsPassable(100, 100), colour == 0 || colour == 7 || colour == 11 || colour == 15)
        << colour;
  }
  // Off the screen nothing is passable, although GetPixel gives black there.
  EXPECT_FALSE(IsPassable(-1, 100));
  EXPECT_FALSE(IsPassable(640, 100));
  EXPECT_FALSE(IsPassable(100, -1));
  EXPECT_FALSE(IsPassable(100, 480));
}

// Counts of regions on small pictures, on the dark background without barrier: each against the
// number of pixels inside, counted by hand.
TEST_F(AreaTest, RegionCounts) {
  const struct {
    const char* name;
    void (*draw)();
    int x, y;
    int32_t count;
  } cases[] = {
      {"rectangle 49 x 29 inside", [] { Rectangle(100, 100, 150, 130); }, 120, 115, 49 * 29},
      {"click below the inside pixel it measures", [] { Rectangle(100, 100, 150, 130); }, 101,
       129, 49 * 29},
      {"click on the outline: the pixel above it", [] { Rectangle(100, 100, 150, 130); }, 120, 130,
       49 * 29},
      // A shelf inside: columns 110..140 are counted from the floor up to the shelf only.
      {"second piece above the lower edge",
       [] {
         Rectangle(100, 100, 150, 130);
         Line(110, 115, 140, 115);
       },
       120, 120, 31 * 14 + 18 * 29},
      // A floor with steps down and up: every column is one piece from floor to ceiling.
      {"stepped floor",
       [] {
         Rectangle(100, 100, 160, 140);
         SetFillStyle(kSolidFill, 2);
         Bar(101, 130, 120, 139);
         Bar(141, 120, 159, 139);
       },
       130, 105, 20 * 29 + 20 * 39 + 19 * 19},
      // Light grey and light cyan pixels are part of the region.
      {"grey and cyan inside",
       [] {
         Rectangle(100, 100, 150, 130);
         Line(101, 101, 149, 101);
         SetColor(7);
         Line(101, 101, 149, 101);
         SetColor(11);
         Line(120, 102, 120, 129);
       },
       130, 115, 49 * 29},
      // The whole screen ends at its edge.
      {"empty screen", [] {}, 300, 200, 640 * 480},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(0);
    SetColor(15);
    c.draw();
    EXPECT_EQ(MeasureRegion(c.x, c.y), c.count);
  }
}

TEST_F(AreaTest, DotsOnEveryThirdRowOfTheBackgroundOnly) {
  SetColor(15);
  Rectangle(100, 100, 150, 130);
  SetColor(7);
  Line(101, 111, 149, 111);  // grey row 111 is counted but not dotted
  Line(101, 120, 149, 120);  // nor row 120
  ASSERT_EQ(MeasureRegion(120, 115), 49 * 29);
  for (int y = 101; y <= 129; ++y) {
    SCOPED_TRACE(y);
    const int expected = y == 111 || y == 120 ? 7 : (y % 3 == 0 ? 4 : 0);
    for (int x = 101; x <= 149; ++x) ASSERT_EQ(Pixel(x, y), expected) << x;
  }
  EXPECT_EQ(Dots(0, 0, 639, 479), 49 * 8);
  // Measured again, the dots bound the region: only the rows below the lowest dot are left.
  EXPECT_EQ(MeasureRegion(120, 115), 49 * 2);
}

// With the frame: the barrier just inside it closes the region, the total is shown with two
// decimals, and the picture is as before apart from the dots and the status bar. On an empty
// dark picture the black pixels where the axes go bound the quadrants too.
TEST_F(AreaTest, EmptyPictureWithFrameIsClosedByTheBarrier) {
  PutPixel(21, 200, 15);  // under the barrier: put back afterwards
  PutPixel(619, 459, 2);
  std::vector<uint8_t> before(TheMachine().graphics.pixels.begin(),
                              TheMachine().graphics.pixels.end());
  mouse_.Click(1, 300, 200);  // ignored: the first region is measured from MeasureArea's point
  GraphScreenState visit;
  mouse_.readings.clear();
  MeasureArea(visit, 300, 200);
  // 22..318 x 22..238: 64449 pixels
  EXPECT_EQ(Texts(), std::vector<std::string>{AreaText("71.61")});
  EXPECT_EQ(Dots(0, 0, 639, 479), 297 * 72);
  EXPECT_EQ(Dots(22, 24, 318, 237), 297 * 72);
  for (int y = 0; y < 460; ++y) {
    for (int x = 0; x < 640; ++x) {
      const uint8_t was = before[y * 640 + x];
      const int now = Pixel(x, y);
      if (now != was) {
        ASSERT_TRUE(was == 0 && now == 4 && y % 3 == 0) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(Pixel(21, 200), 15);
  EXPECT_EQ(Pixel(619, 459), 2);
  EXPECT_EQ(Pixel(300, 470), 8);  // the message is cleared after the wait
}

// Without the frame the barrier is the screen's edge and nothing is written.
TEST_F(AreaTest, NoFrameNoText) {
  state.frameMargin = 0;
  GraphScreenState visit;
  MeasureArea(visit, 300, 200);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(Dots(0, 0, 639, 479), 318 * 79);  // columns 1..318, rows 3, 6 .. 237
  EXPECT_EQ(Pixel(0, 0), 0);
  EXPECT_EQ(Pixel(639, 479), 0);
}

// On the light background the black axes bound the regions and are black again afterwards. Two
// clicks: the total goes on.
TEST_F(AreaTest, LightPictureAxesBoundTheRegionAndTheTotalGoesOn) {
  state.invertedPicture = true;
  Fill(15);
  SetColor(0);
  Line(21, 239, 619, 239);
  Line(319, 21, 319, 459);
  SetColor(1);
  Rectangle(289, 209, 349, 269);  // 29 x 29 in each quadrant
  std::vector<uint8_t> before(TheMachine().graphics.pixels.begin(),
                              TheMachine().graphics.pixels.end());
  mouse_.Click(1, 300, 220);  // upper left quadrant
  GraphScreenState visit;
  MeasureArea(visit, 330, 250);  // lower right
  // 841 pixels are 0.93 cm2 at u = 30; two regions 1.87.
  const std::vector<std::string> expected = {AreaText("0.93"), AreaText("1.87")};
  EXPECT_EQ(Texts(), expected);
  EXPECT_EQ(Dots(320, 240, 348, 268), 29 * 10);
  EXPECT_EQ(Dots(290, 210, 318, 238), 29 * 10);
  EXPECT_EQ(Dots(320, 210, 348, 238), 0);
  EXPECT_EQ(Dots(290, 240, 318, 268), 0);
  for (int x = 21; x <= 619; ++x) ASSERT_EQ(Pixel(x, 239), x == 289 || x == 349 ? 1 : 0) << x;
  for (int y = 21; y <= 459; ++y) ASSERT_EQ(Pixel(319, y), y == 209 || y == 269 ? 1 : 0) << y;
  int changed = 0;
  for (size_t i = 0; i < 460 * 640; ++i) changed += before[i] != TheMachine().graphics.pixels[i];
  EXPECT_EQ(changed, 2 * 29 * 10);  // the dots
}

// The wait: a right click or Esc ends the command without measuring; a left click outside the
// inner picture is ignored; a left click inside measures.
TEST_F(AreaTest, CommandWait) {
  SetColor(15);
  Rectangle(100, 100, 150, 130);
  const struct {
    const char* name;
    std::vector<ScriptedMouse::Reading> clicks;
    bool measured;
  } cases[] = {
      {"Esc", {}, false},
      {"right click", {{2, 120, 115}, {0, 120, 115}}, false},
      {"left click outside, then Esc", {{1, 30, 115}, {0, 30, 115}}, false},
      {"left click inside", {{1, 120, 115}, {0, 120, 115}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TheMachine().drawnTexts.clear();
    TheMachine().keys.clear();
    mouse_.readings.assign(c.clicks.begin(), c.clicks.end());
    mouse_.escTyped = false;
    GraphScreenState visit;
    AreaCommand(visit);
    EXPECT_EQ(Texts().size(), c.measured ? 1u : 0u);
    EXPECT_EQ(Dots(101, 101, 149, 129), c.measured ? 49 * 10 : 0);
  }
}

// Random pictures of lines, dots and filled boxes in every colour, frame on and off, dark and
// light: measuring from random points always ends, counts no more than the inside of the
// barrier, and changes nothing but background pixels into dots (and the status bar).
TEST_F(AreaTest, EndsOnRandomPictures) {
  std::mt19937 random(12345);
  const auto any = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int picture = 0; picture < 80; ++picture) {
    SCOPED_TRACE(picture);
    state.frameMargin = static_cast<int16_t>(any(0, 1) * 20);
    state.invertedPicture = any(0, 1) == 1;
    state.originOffsetX = static_cast<int16_t>(any(-200, 200));
    state.originOffsetY = static_cast<int16_t>(any(-150, 150));
    state.unitLength = static_cast<int16_t>(any(1, 100));
    Fill(state.invertedPicture ? 15 : 0);
    for (int shape = any(0, 60); shape > 0; --shape) {
      const int colour = any(0, 15);
      switch (any(0, 3)) {
        case 0:
          SetColor(colour);
          Line(any(-50, 690), any(-50, 530), any(-50, 690), any(-50, 530));
          break;
        case 1:
          for (int i = 0; i < 50; ++i) PutPixel(any(0, 639), any(0, 479), colour);
          break;
        case 2:
          SetFillStyle(any(0, 12), colour);
          Bar(any(0, 639), any(0, 479), any(0, 639), any(0, 479));
          break;
        default:
          SetColor(colour);
          Rectangle(any(0, 639), any(0, 479), any(0, 639), any(0, 479));
          break;
      }
    }
    const std::vector<uint8_t> before(TheMachine().graphics.pixels.begin(),
                                      TheMachine().graphics.pixels.end());
    mouse_.readings.clear();
    mouse_.escTyped = false;
    TheMachine().keys.clear();
    TheMachine().drawnTexts.clear();
    for (int click = any(0, 3); click > 0; --click) mouse_.Click(1, any(31, 609), any(31, 449));
    GraphScreenState visit;
    MeasureArea(visit, any(31, 609), any(31, 449));

    const int background = state.invertedPicture ? 15 : 0;
    const auto& now = TheMachine().graphics.pixels;
    const size_t checked = state.frameMargin == 20 ? 460 * 640 : now.size();  // not the status bar
    for (size_t i = 0; i < checked; ++i) {
      if (now[i] != before[i]) {
        ASSERT_TRUE(before[i] == background && now[i] == 4 && i / 640 % 3 == 0)
            << i % 640 << "," << i / 640;
      }
    }
    if (state.frameMargin == 20) {
      ASSERT_FALSE(Texts().empty());
      // At most the inside of the barrier, 597 x 437 pixels, with u = 1 in the worst case.
      const std::string last = Texts().back();
      const double area = std::stod(last.substr(last.find("gt ") + 3));
      EXPECT_LE(area * state.unitLength * state.unitLength, 597.0 * 437 * 4 + 1);
    }
    // The walk alone, without the barrier, ends at the screen's edge.
    EXPECT_LE(MeasureRegion(any(0, 639), any(0, 479)), 640 * 480);
  }
}

}  // namespace
