#include "graph/graph_axes.h"

#include <string>

#include "graph/coordinates.h"
#include "platform/colours.h"
#include "platform/graphics.h"

namespace {

constexpr int kGridColour = kLightGrey;

// How many whole units fit into `pixels`; none when the unit length makes no sense.
int UnitsIn(int pixels, int u) { return u > 0 ? pixels / u : 0; }

// The size of the small font for the axis numbers.
int NumberSize(int u) {
  if (u < 20) return 2;
  if (u < 30) return 3;
  if (u < 100) return 4;
  return 5;
}

// Between 20 and 30 pixels a unit the numbers stand close together, and a blank after the minus
// sign keeps "-1" apart from the tick beside it.
std::string NegativeNumber(int i, int u) {
  return (19 < u && u < 30 ? "- " : "-") + std::to_string(i);
}

}  // namespace

void DrawAxes(int u) {
  const int f = state.frameMargin;
  const int cx = OriginColumn();
  const int cy = OriginRow();
  const int axisColour = state.invertedPicture ? kBlack : kWhite;
  const int labelColour = state.invertedPicture ? kBlack : kLightCyan;
  const int right = UnitsIn(kCentreColumn - state.originOffsetX - f - 1, u);
  const int left = UnitsIn(kCentreColumn + state.originOffsetX - f - 1, u);
  const int down = UnitsIn(kCentreRow - state.originOffsetY - f - 1, u);
  const int up = UnitsIn(kCentreRow + state.originOffsetY - f - 1, u);

  // Ticks hang 5 pixels below the x-axis and stand 5 pixels left of the y-axis.
  if (4 < u && u < 480) {
    SetColor(labelColour);
    for (int i = 1; i <= right; ++i) Line(cx + u * i, cy, cx + u * i, cy + 5);
    for (int i = 1; i <= left; ++i) Line(cx - u * i, cy, cx - u * i, cy + 5);
    for (int i = 1; i <= down; ++i) Line(cx - 5, cy + u * i, cx, cy + u * i);
    for (int i = 1; i <= up; ++i) Line(cx - 5, cy - u * i, cx, cy - u * i);
  }

  SetColor(axisColour);
  Line(f + 1, cy, kMaxX - f, cy);
  Line(cx, f + 1, cx, kMaxY - f);

  if (u > 10) {
    // Upper right, lower right, upper left, lower left; none on the axes.
    const struct {
      int sx, sy, columns, rows;
    } quadrants[] = {{1, -1, right, up}, {1, 1, right, down}, {-1, -1, left, up}, {-1, 1, left, down}};
    for (const auto& q : quadrants) {
      for (int i = 1; i <= q.columns; ++i) {
        for (int j = 1; j <= q.rows; ++j) PutPixel(cx + q.sx * u * i, cy + q.sy * u * j, kGridColour);
      }
    }
  }

  SetColor(axisColour);
  Line(kMaxX - f, cy, kMaxX - f - 4, cy - 4);
  Line(kMaxX - f, cy, kMaxX - f - 4, cy + 4);
  Line(cx, f + 1, cx - 4, f + 5);
  Line(cx, f + 1, cx + 4, f + 5);

  SetColor(labelColour);
  SetTextJustify(kCentreText, kCentreText);
  SetTextStyle(kSmallFont, kHorizontalText, NumberSize(u));
  if (u <= 10) return;
  for (int i = 1; i <= UnitsIn(kCentreColumn - state.originOffsetX - f - 5, u); ++i) {
    OutTextXY(cx + u * i, cy + 10, std::to_string(i));
  }
  for (int i = 1; i <= UnitsIn(kCentreRow + state.originOffsetY - f - 5, u); ++i) {
    OutTextXY(cx - 10, cy - u * i, std::to_string(i));
  }
  for (int i = 1; i <= UnitsIn(kCentreColumn + state.originOffsetX - f - 10, u); ++i) {
    OutTextXY(cx - u * i, cy + 10, NegativeNumber(i, u));
  }
  for (int i = 1; i <= UnitsIn(kCentreRow - state.originOffsetY - f - 5, u); ++i) {
    OutTextXY(cx - 13, cy + u * i, NegativeNumber(i, u));
  }
}
