#include "plot/area_measurement.h"

#include <algorithm>
#include <string>
#include <vector>

#include "graph/coordinates.h"
#include "graph/graph_clock.h"
#include "graph/number_text.h"
#include "platform/colours.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

// The area of a region is its number of pixels. A dark grey barrier rectangle closes every region
// at the picture's edge, and on the light picture the black axes are turned dark grey so that they
// bound regions too. For each click the walk goes down to the lowest pixel of the region under the
// click, then follows the region's lower edge column by column, first to the left and then from
// the start to the right, and counts each column upwards from that edge, dotting every third row
// red. A column whose region has a second, separate piece above the edge is counted in its lowest
// piece only. One unit length counts as one centimetre.

namespace {

constexpr int kDotColour = kRed;
constexpr int kBarrierColour = kDarkGrey;

int Background() { return state.invertedPicture ? kWhite : kBlack; }

struct Pixel {
  int x, y;
};

// The barrier rectangle: just inside the frame, or the screen's edge without it.
int BarrierLeft() { return state.frameMargin + state.frameMargin / 20; }
int BarrierRight() { return kMaxX - state.frameMargin; }
int BarrierBottom() { return kMaxY - state.frameMargin; }

// The pixels under the barrier rectangle, so that they can be put back afterwards.
std::vector<Pixel> BarrierPixels() {
  std::vector<Pixel> pixels;
  const int low = BarrierLeft();
  for (int x = low; x <= BarrierRight(); ++x) {
    pixels.push_back({x, low});
    pixels.push_back({x, BarrierBottom()});
  }
  for (int y = low + 1; y < BarrierBottom(); ++y) {
    pixels.push_back({low, y});
    pixels.push_back({BarrierRight(), y});
  }
  return pixels;
}

// Along the x axis and then the y axis inside the frame, every pixel of colour `from` becomes
// `to`; returns the pixels it changed.
std::vector<Pixel> RecolourAxes(int from, int to) {
  std::vector<Pixel> changed;
  const int f = state.frameMargin;
  const auto recolour = [&](int x, int y) {
    if (GetPixel(x, y) != from) return;
    PutPixel(x, y, to);
    changed.push_back({x, y});
  };
  for (int x = f + 1; x <= kMaxX - f; ++x) recolour(x, OriginRow());
  for (int y = f + 1; y <= kMaxY - f; ++y) recolour(OriginColumn(), y);
  return changed;
}

bool IsDot(int x, int y) { return GetPixel(x, y) == kDotColour; }

bool InsideInnerPicture(int x, int y) { return 30 < x && x < 610 && 30 < y && y < 450; }

}  // namespace

bool WaitForAreaClick(GraphScreenState& visit, int& x, int& y) {
  ShowMousePointer();
  for (;;) {
    visit.areaKey = 0;
    state.mouse.functionCode = 3;
    MouseCall(state.mouse);
    ShowGraphClock();
    if (KeyWaiting()) visit.areaKey = static_cast<char>(ReadKeyCode());
    const int buttons = state.mouse.buttons;
    if (buttons == 1 || buttons == 2 || visit.areaKey == kKeyEsc) {
      state.lastButtons = static_cast<int16_t>(buttons);
      WaitRelease(state.mouse);
      if (buttons == 2 || visit.areaKey == kKeyEsc) break;
      if (buttons == 1 && InsideInnerPicture(state.mouse.x, state.mouse.y)) break;
    }
  }
  HideMousePointer();
  x = state.mouse.x;
  y = state.mouse.y;
  // Esc ends the command even when it came with a left click.
  return state.lastButtons == 1 && visit.areaKey != kKeyEsc;
}

bool IsPassable(int x, int y) {
  // GetPixel gives 0 off the screen; a region never reaches beyond it.
  if (x < 0 || x > kMaxX || y < 0 || y > kMaxY) return false;
  const int colour = GetPixel(x, y);
  return colour == kBlack || colour == kLightGrey || colour == kLightCyan || colour == Background();
}

int32_t CountColumn(int x, int y) {
  int32_t count = 0;
  for (; IsPassable(x, y); --y) {
    ++count;
    if (y % 3 == 0 && GetPixel(x, y) == Background()) PutPixel(x, y, kDotColour);
  }
  return count;
}

int32_t MeasureRegion(int x, int y, RegionColumns* columns) {
  // Down to the lowest passable pixel below the click; from a pixel that is not passable, the one
  // above it.
  while (IsPassable(x, y)) ++y;
  --y;
  const int x0 = x, y0 = y;
  int32_t count = 0;
  RegionColumns reached{x0, x0};
  // dir 1 walks left, -1 right. Every step but the last moves x one column, to a column with a
  // passable pixel, so a walk ends after at most one step per column of the screen; the bound on
  // the steps only states that. Going down and climbing end at the screen's edge at the latest.
  for (int dir = 1; dir >= -1; dir -= 2) {
    x = x0;
    y = y0;
    for (int step = 0; step <= kMaxX + 1; ++step) {
      bool finished = false;
      if (IsPassable(x - dir, y)) {
        x -= dir;  // sideways, then down along the lower edge
        while (IsPassable(x, y + 1)) ++y;
      } else {
        // Climb the wall, through the dots already made, until the next column opens.
        do {
          --y;
        } while (!IsPassable(x - dir, y) && (IsPassable(x, y) || IsDot(x, y)));
        if (IsPassable(x - dir, y) && (IsPassable(x, y) || IsDot(x, y))) {
          x -= dir;
        } else {
          finished = true;
        }
      }
      count += CountColumn(x, y);
      reached.left = std::min(reached.left, x);
      reached.right = std::max(reached.right, x);
      if (finished) break;
    }
  }
  if (columns != nullptr) *columns = reached;
  return count + CountColumn(x0, y0);
}

void MeasureArea(GraphScreenState& visit, int x, int y) {
  int32_t count = 0;  // the total over every click of this command
  // The exact area of the same regions, while every one of them has one.
  double exact = 0.0;
  bool exactKnown = true;
  const std::vector<Pixel> barrier = BarrierPixels();
  std::vector<int> underBarrier;
  for (const Pixel& p : barrier) underBarrier.push_back(GetPixel(p.x, p.y));
  SetColor(kBarrierColour);
  Rectangle(BarrierLeft(), BarrierLeft(), BarrierRight(), BarrierBottom());
  const std::vector<Pixel> blackAxes = RecolourAxes(kBlack, kBarrierColour);

  do {
    RegionColumns columns;
    const int32_t regionCount = MeasureRegion(x, y, &columns);
    count += regionCount;
    double regionExact = 0.0;
    exactKnown = exactKnown && ExactRegionArea(visit, x, y, columns, regionCount, regionExact);
    exact += regionExact;
    const double area = static_cast<double>(count) / state.unitLength / state.unitLength;
    if (state.frameMargin == kFrameWidth) {
      SetTextStyle(kSmallFont, kHorizontalText, 5);
      SetColor(kWhite);
      SetTextJustify(kCentreText, kCentreText);
      const std::string exactText =
          exactKnown ? " (exakt " + FixedDecimals(exact, 2) + " cm\xFD)" : "";
      OutTextXY(300, 470, "Der Fl\x84" "cheninhalt betr\x84gt " + FixedDecimals(area, 2) + " cm\xFD" +
                              exactText + ".");
    }
    const bool again = WaitForAreaClick(visit, x, y);
    if (state.frameMargin == kFrameWidth) {
      SetFillStyle(kSolidFill, kDarkGrey);
      Bar(100, 460, 500, 479);
    }
    if (!again) break;
  } while (true);

  // The picture as it was: the pixels under the barrier, and the black axes.
  for (size_t i = 0; i < barrier.size(); ++i) PutPixel(barrier[i].x, barrier[i].y, underBarrier[i]);
  for (const Pixel& p : blackAxes) PutPixel(p.x, p.y, kBlack);
}

void AreaCommand(GraphScreenState& visit) {
  int x = 0, y = 0;
  if (WaitForAreaClick(visit, x, y)) MeasureArea(visit, x, y);
}
