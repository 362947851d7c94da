#include "plot/picture_lines.h"

#include <cmath>

#include "graph/coordinates.h"
#include "graph/number_text.h"
#include "platform/graphics.h"
#include "plot/sweep.h"

namespace {

constexpr int kDotSpacing = 3;

// The picture inside the frame, or the whole screen without it.
int PictureLeft() { return state.frameMargin == 0 ? 0 : state.frameMargin + 1; }
int PictureTop() { return PictureLeft(); }
int PictureRight() { return kMaxX - state.frameMargin; }
int PictureBottom() { return kMaxY - state.frameMargin; }

bool Drawn(int step, bool dotted) { return !dotted || step % kDotSpacing == 0; }

// Puts the pixel when it lies inside the picture and the exact position is a number near it.
void PutPicturePixel(double column, double row, int colour) {
  if (!(std::fabs(column) < 1e6 && std::fabs(row) < 1e6)) return;
  const int c = RoundHalfEven(column), r = RoundHalfEven(row);
  if (c < PictureLeft() || c > PictureRight() || r < PictureTop() || r > PictureBottom()) return;
  PutPixel(c, r, colour);
}

}  // namespace

void DrawWorldLine(double slope, double intercept, bool dotted, int colour) {
  // On the screen the line falls by `slope` rows a column; it is walked along its longer extent.
  const double rowAtOrigin = RowOfWorldY(intercept);
  if (std::fabs(slope) <= 1.0) {
    for (int c = PictureLeft(); c <= PictureRight(); ++c) {
      if (Drawn(c - PictureLeft(), dotted)) {
        PutPicturePixel(c, rowAtOrigin - slope * (c - OriginColumn()), colour);
      }
    }
  } else {
    for (int r = PictureTop(); r <= PictureBottom(); ++r) {
      if (Drawn(r - PictureTop(), dotted)) {
        PutPicturePixel(OriginColumn() + (rowAtOrigin - r) / slope, r, colour);
      }
    }
  }
}

void DrawVerticalWorldLine(double x, bool dotted, int colour) {
  for (int r = PictureTop(); r <= PictureBottom(); ++r) {
    if (Drawn(r - PictureTop(), dotted)) PutPicturePixel(ColumnOfWorldX(x), r, colour);
  }
}

std::string LineEquationText(double slope, double intercept) {
  const std::string m = FixedDecimals(slope, 2);
  const std::string b = FixedDecimals(std::fabs(intercept), 2);
  if (m == "0.00") return "y = " + FixedDecimals(intercept, 2);
  std::string text = "y = " + m + "x";
  if (b != "0.00") text += (intercept < 0.0 ? " - " : " + ") + b;
  return text;
}
