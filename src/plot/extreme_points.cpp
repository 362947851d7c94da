#include "plot/extreme_points.h"

#include <cmath>
#include <string>

#include "graph/coordinates.h"
#include "graph/number_text.h"
#include "platform/colours.h"
#include "platform/graphics.h"
#include "platform/mouse.h"

// Every sample of the sweep is pushed into the six-sample history (index 1 the newest, so index 1
// has the largest x); the tests below look at its shape around the sample (x3, y3). A mark is thus
// drawn two samples after the sample it marks.

namespace {

// The sample before the one in hand lies more than five pixels inside the picture, its value was
// computed without a fault, and no sample of the shape (the newest `samples`) is on the steep side
// of a pole. The whole shape counts: next to a gap a derivative's difference quotients are huge,
// and such a neighbour would make a maximum of the first value after the gap.
bool MayMark(const GraphScreenState& visit, int samples) {
  const int f = state.frameMargin;
  if (!(f < visit.previousColumn - 5 && visit.previousColumn + 5 < kMaxX - f &&
        visit.evalError == 0)) {
    return false;
  }
  for (int k = 1; k <= samples; ++k) {
    if (!(std::fabs(visit.yHistory[k]) < 500.0)) return false;
  }
  return true;
}

constexpr int kInflectionSamples = 6;
constexpr int kExtremeSamples = 5;

// The difference of the slope changes sign at the third sample: four differences rising to a
// peak at d3, or five falling into a trough at d3.
bool IsInflection(const GraphScreenState& visit) {
  const auto& y = visit.yHistory;
  const double d1 = y[2] - y[1], d2 = y[3] - y[2], d3 = y[4] - y[3];
  const double d4 = y[5] - y[4], d5 = y[6] - y[5];
  return (d1 < d2 && d2 < d3 && d3 > d4) || (d1 > d2 && d2 > d3 && d3 < d4 && d4 < d5);
}

// Strict on both sides, so a plateau of equal samples is no extreme point.
bool IsMaximum(const GraphScreenState& visit) {
  const auto& y = visit.yHistory;
  return y[1] < y[2] && y[2] < y[3] && y[3] > y[4] && y[4] > y[5];
}

bool IsMinimum(const GraphScreenState& visit) {
  const auto& y = visit.yHistory;
  return y[1] > y[2] && y[2] > y[3] && y[3] < y[4] && y[4] < y[5];
}

// The pixel of a screen position before the offset, rounded with halves to the even neighbour;
// false when it lies far beyond any screen.
bool RoundedPixel(double exact, int32_t& pixel) {
  if (!(std::fabs(exact) < 1e6)) return false;
  pixel = static_cast<int32_t>(std::nearbyint(exact));
  return true;
}

}  // namespace

void FindExtremaAndInflections(GraphScreenState& visit) {
  const bool plainCurve = !state.inverseShown && state.derivativeOrder == 0;
  if (state.showInflectionPoints && plainCurve && IsInflection(visit) &&
      MayMark(visit, kInflectionSamples)) {
    MarkPoint(visit, 'W');
  }
  // "+" marks the extreme points of the derivative drawn next, for that one sweep.
  const bool extremes =
      (state.showExtremePoints && plainCurve) || (state.derivativeOrder > 0 && state.plusCommand);
  if (!extremes) return;
  if (IsMaximum(visit) && MayMark(visit, kExtremeSamples)) MarkPoint(visit, 'H');
  if (IsMinimum(visit) && MayMark(visit, kExtremeSamples)) MarkPoint(visit, 'T');
}

void MarkPoint(GraphScreenState& visit, char letter) {
  MarkPointAt(visit, letter, visit.xHistory[3], visit.yHistory[3]);
}

void MarkPointAt(GraphScreenState& visit, char letter, double x3, double y3) {
  int32_t column = 0, row = 0;
  if (!RoundedPixel(state.unitLength * x3 + kCentreColumn, column) ||
      !RoundedPixel(-state.unitLength * y3 + kCentreRow, row)) {
    return;
  }
  visit.markX = column + state.originOffsetX;
  visit.markY = row + state.originOffsetY;
  const int f = state.frameMargin;
  SetColor(state.invertedPicture ? kRed : kYellow);
  if (!(f + 5 < visit.markX && visit.markX < kMaxX - f - 5 && f + 5 < visit.markY &&
        visit.markY < kMaxY - f - 5)) {
    return;
  }
  HideMousePointer();
  Line(visit.markX - 2, visit.markY - 2, visit.markX + 2, visit.markY + 2);
  Line(visit.markX - 2, visit.markY + 2, visit.markX + 2, visit.markY - 2);

  visit.markXText = FixedDecimals(x3, 2).substr(0, 10);
  visit.markYText = FixedDecimals(y3, 2).substr(0, 10);
  visit.markText = std::string(1, letter) + "(" + visit.markXText + "|" + visit.markYText + ")";
  SetColor(state.invertedPicture ? kBlack : kLightRed);
  SetTextStyle(kSmallFont, kHorizontalText, 4);
  SetTextJustify(kCentreText, kCentreText);
  // Labels near an edge move inwards; a minimum's label goes below its cross, others above.
  if (visit.markX - 40 < f) {
    visit.labelOffsetX = 30;
  } else if (visit.markX + 40 > kMaxX - f) {
    visit.labelOffsetX = -30;
  } else {
    visit.labelOffsetX = 0;
  }
  if (letter == 'T' && visit.markY + 20 < kMaxY - f) {
    visit.labelOffsetY = 10;
  } else if (visit.markY - 20 > f) {
    visit.labelOffsetY = -10;
  } else {
    visit.labelOffsetY = 10;
  }
  OutTextXY(visit.markX + visit.labelOffsetX, visit.markY + visit.labelOffsetY, visit.markText);
  ShowMousePointer();
}
