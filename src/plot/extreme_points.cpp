#include "plot/extreme_points.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "graph/coordinates.h"
#include "graph/number_text.h"
#include "platform/colours.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "plot/refine.h"

// Every sample of the sweep is pushed into the six-sample history (index 1 the newest, so index 1
// has the largest x); the tests below look at its shape around the sample (x3, y3). A mark is thus
// drawn two samples after the sample it marks. The shape decides that there is a mark; its point
// is then refined on the curve's formula between the neighbouring samples, so that the label is
// right in both decimals.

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

// The extreme near x3 between its neighbours x4 and x2: the zero of the derivative where the
// derivative is known exactly, else (and where the derivative does not change sign there) the
// extreme of the values. It must be at least as high (low) as the sample, or it is no refinement.
bool RefineExtreme(const Curve& curve, double left, double right, bool maximum, double sampleY,
                   double& x) {
  double root = 0.0, value = 0.0;
  const bool exactDerivative = curve.kind != kGeneralFunction;
  const bool found = (exactDerivative && BisectSignChange(curve, 1, left, right, root)) ||
                     ExtremeOfValues(curve, 0, left, right, maximum, root);
  if (!found || !CurveValue(curve, root, 0, value)) return false;
  const double slack = 1e-9 * std::max(1.0, std::fabs(sampleY));
  if (maximum ? value < sampleY - slack : value > sampleY + slack) return false;
  x = root;
  return true;
}

// The point of a mark: refined on the formula between the neighbouring samples, or where the
// samples put it when the refinement does not converge there.
void RefinedPoint(const GraphScreenState& visit, char letter, double& x, double& y) {
  x = visit.xHistory[3];
  y = visit.yHistory[3];
  const Curve curve = CurveInHand(visit);
  double refined = 0.0, value = 0.0;
  bool found = false;
  if (letter == 'W') {
    // The shape spans five differences; the inflection lies among them.
    found = BisectSignChange(curve, 2, visit.xHistory[5], visit.xHistory[1], refined);
  } else {
    found = RefineExtreme(curve, visit.xHistory[4], visit.xHistory[2], letter == 'H', y, refined);
  }
  if (found && CurveValue(curve, refined, 0, value)) {
    x = refined;
    y = value;
  }
}

// The box a label covers, centred at (x, y).
LabelBox BoxOfLabel(int x, int y, const std::string& text) {
  const int halfWidth = TextWidth(text) / 2 + 1, halfHeight = TextHeight(text) / 2 + 1;
  return {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight, 0, 0, 0};
}

bool Overlaps(const LabelBox& a, const LabelBox& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Two neighbouring samples can both show the shape of one point; refined, they are the same mark.
bool AlreadyMarked(char letter, int x, int y) {
  for (const LabelBox& drawn : state.markLabels) {
    if (drawn.letter == letter && std::abs(drawn.crossX - x) <= 1 && std::abs(drawn.crossY - y) <= 1) {
      return true;
    }
  }
  return false;
}

bool BoxIsFree(const LabelBox& box) {
  for (const LabelBox& drawn : state.markLabels) {
    if (Overlaps(box, drawn)) return false;
  }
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
  double x = 0.0, y = 0.0;
  RefinedPoint(visit, letter, x, y);
  MarkPointAt(visit, letter, x, y);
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
  if (AlreadyMarked(letter, visit.markX, visit.markY)) return;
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
  const bool roomBelow = visit.markY + 20 < kMaxY - f;
  const bool roomAbove = visit.markY - 20 > f;
  if (letter == 'T' && roomBelow) {
    visit.labelOffsetY = 10;
  } else if (roomAbove) {
    visit.labelOffsetY = -10;
  } else {
    visit.labelOffsetY = 10;
  }
  // A label that would cover one already drawn in this picture goes to the other side of its
  // cross, and is left out (the cross stays) when that side is taken too.
  const int labelX = visit.markX + visit.labelOffsetX;
  LabelBox box = BoxOfLabel(labelX, visit.markY + visit.labelOffsetY, visit.markText);
  if (!BoxIsFree(box)) {
    const bool otherSideFits = visit.labelOffsetY > 0 ? roomAbove : roomBelow;
    visit.labelOffsetY = static_cast<int16_t>(-visit.labelOffsetY);
    box = BoxOfLabel(labelX, visit.markY + visit.labelOffsetY, visit.markText);
    if (!otherSideFits || !BoxIsFree(box)) {
      // The cross alone: kept in the record so that the same point is not marked again, with a
      // box that covers nothing.
      state.markLabels.push_back({0, 0, -1, -1, letter, visit.markX, visit.markY});
      ShowMousePointer();
      return;
    }
  }
  box.letter = letter;
  box.crossX = visit.markX;
  box.crossY = visit.markY;
  state.markLabels.push_back(box);
  OutTextXY(labelX, visit.markY + visit.labelOffsetY, visit.markText);
  ShowMousePointer();
}
