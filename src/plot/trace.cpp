#include "plot/trace.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dialogs/number_input.h"
#include "graph/command_bar.h"
#include "graph/coordinates.h"
#include "graph/graph_clock.h"
#include "graph/graph_dialogs.h"
#include "graph/number_text.h"
#include "platform/colours.h"
#include "platform/graphics.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/speaker.h"
#include "plot/extreme_points.h"
#include "plot/refine.h"

namespace {

constexpr int kCrossArm = 3;
// The "x =" field on the status bar.
constexpr int kFieldX = 180, kFieldY = 460, kFieldWidth = 120;

bool InPicture(int x, int y) {
  const int f = state.frameMargin;
  return f < x && x <= kMaxX - f && f < y && y <= kMaxY - f;
}

// The columns the sweep samples: from the left edge of the picture to two short of the right one.
int FirstColumn() { return state.frameMargin + 1; }
int LastColumn() { return kMaxX - state.frameMargin - 2; }

int RoundedColumn(double x) { return static_cast<int>(std::nearbyint(ColumnOfWorldX(x))); }

struct TracePoint {
  Curve curve;
  double x = 0.0;
  double y = 0.0;
  bool defined = false;
  bool crossShown = false;
  int crossX = 0, crossY = 0;
};

void TogglePixel(int x, int y) {
  if (InPicture(x, y)) PutPixel(x, y, GetPixel(x, y) ^ kWhite);
}

// Each pixel of the cross once, so that a second toggle restores the picture.
void ToggleCross(int x, int y) {
  for (int d = -kCrossArm; d <= kCrossArm; ++d) {
    TogglePixel(x + d, y);
    if (d != 0) TogglePixel(x, y + d);
  }
}

void HideCross(TracePoint& point) {
  if (!point.crossShown) return;
  ToggleCross(point.crossX, point.crossY);
  point.crossShown = false;
}

// The value at the point's x from the formula, the cross where it lies in the picture, the status.
void ShowPoint(TracePoint& point) {
  HideCross(point);
  point.defined = CurveValue(point.curve, point.x, 0, point.y);
  const double row = point.defined ? RowOfWorldY(point.y) : -1.0;
  const int column = RoundedColumn(point.x);
  // A row far off the screen is never rounded to a pixel.
  if (std::abs(row) < 10.0 * kMaxY && InPicture(column, static_cast<int>(std::nearbyint(row)))) {
    point.crossX = column;
    point.crossY = static_cast<int>(std::nearbyint(row));
    ToggleCross(point.crossX, point.crossY);
    point.crossShown = true;
  }
  const std::string y = point.defined ? FixedOrExponent(point.y, 2) : "n. def.";
  ShowStatusMessage("P(" + FixedOrExponent(point.x, 2) + "|" + y + ")");
}

void MoveToColumn(TracePoint& point, int column) {
  if (column < FirstColumn() || column > LastColumn()) return;
  point.x = WorldXOfColumn(column);
  ShowPoint(point);
}

// The first column, from `from` on in steps of `direction`, where the curve is drawn: a value
// inside the picture's rows and inside the drawing range. -1 when there is none.
int FirstDrawnColumn(const Curve& curve, int from, int direction) {
  for (int column = from; FirstColumn() <= column && column <= LastColumn(); column += direction) {
    const double x = WorldXOfColumn(column);
    double y = 0.0;
    if (!(state.xRangeMin < x && x < state.xRangeMax) || !CurveValue(curve, x, 0, y)) continue;
    const double row = RowOfWorldY(y);
    if (state.frameMargin + 1 < row && row < kMaxY - state.frameMargin - 1) return column;
  }
  return -1;
}

void JumpToDrawnEnd(TracePoint& point, bool last) {
  const int column = last ? FirstDrawnColumn(point.curve, LastColumn(), -1)
                          : FirstDrawnColumn(point.curve, FirstColumn(), +1);
  if (column >= 0) MoveToColumn(point, column);
}

// The "x =" field, opened by the key typed; the point jumps to the x typed when it lies within the
// columns of the curve, else a beep.
void AskX(TracePoint& point, uint8_t firstKey) {
  ClearStatusMessage();
  SetTextStyle(kSmallFont, kHorizontalText, 5);
  SetTextJustify(kLeftText, kCentreText);
  SetColor(kWhite);
  OutTextXY(150, 469, "x =");
  const std::string opened(1, static_cast<char>(DecimalPoint(firstKey)));
  const std::string text = ReadGraphText(kFieldX, kFieldY, kFieldWidth, false, opened);
  SetFillStyle(kSolidFill, kDarkGrey);
  Bar(150, kFieldY, 500, kMaxY);  // the field reached up into the frame's edge
  if (!text.empty()) {
    const double x = NumberTextValue(text);
    const int column = RoundedColumn(x);
    if (column < FirstColumn() || column > LastColumn()) {
      Beep();
    } else {
      point.x = x;
    }
  }
  ShowPoint(point);
}

void LeaveMark(GraphScreenState& visit, TracePoint& point) {
  if (!point.defined) {
    Beep();
    return;
  }
  HideCross(point);
  MarkPointAt(visit, 'P', point.x, point.y);
  ShowPoint(point);
}

bool OpensXField(uint8_t key) {
  return (key >= '0' && key <= '9') || key == '-' || key == '.' || key == ',';
}

}  // namespace

void TraceCurve(GraphScreenState& visit) {
  visit.redrawAfterCommand = false;
  TracePoint point;
  point.curve = CurveInHand(visit);
  MouseCall(state.mouse);
  const MouseState& mouse = state.mouse;
  const int start = InPicture(mouse.x, mouse.y) ? mouse.x : OriginColumn();
  point.x = WorldXOfColumn(std::clamp(start, FirstColumn(), LastColumn()));
  ShowPoint(point);
  for (;;) {
    ShowGraphClock();
    MouseCall(state.mouse);
    if (mouse.buttons == 2) {
      WaitRelease(state.mouse);
      break;
    }
    if (!KeyWaiting()) continue;
    const uint8_t key = ReadKeyCode();
    if (key == kKeyEsc) break;
    if (key == kKeyEnter) {
      LeaveMark(visit, point);
    } else if (OpensXField(key)) {
      AskX(point, key);
    } else if (key == kExtendedKey && KeyWaiting()) {
      const int column = RoundedColumn(point.x);
      switch (ReadKeyCode()) {
        case kScanLeft: MoveToColumn(point, column - 1); break;
        case kScanRight: MoveToColumn(point, column + 1); break;
        case kScanHome: JumpToDrawnEnd(point, false); break;
        case kScanEnd: JumpToDrawnEnd(point, true); break;
        default: break;
      }
    }
  }
  HideCross(point);
}
