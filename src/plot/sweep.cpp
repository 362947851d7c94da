// The sweep, the graph screen's busiest loop. For every sample:
//   1. the value y at x (by kind, derivative order, antiderivative pass);
//   2. its pixel: the column of x and the row of y, the row clamped to -100..H+100 so that no
//      value can overflow the conversion, and the six-sample history for the marks;
//   3. the segment from the pixel before, and the integral shading below it;
//   4. kinds 'g' and 'b' adapt the step to the steepness: a tenth of a pixel where the curve is
//      steep, widening by 5 % a sample towards one pixel where it is flat;
//   5. the step, the live pointer position and clock, and the turn of the antiderivative's
//      sweep at the right edge.
#include "plot/sweep.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graph/command_bar.h"
#include "graph/coordinates.h"
#include "graph/graph_clock.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "plot/extreme_points.h"
#include "plot/function_values.h"
#include "plot/integral_hatching.h"
#include "plot/inverse_and_antiderivative.h"

namespace {

bool InDrawingRange(double x) { return state.xRangeMin < x && x < state.xRangeMax; }

void ShiftHistory(GraphScreenState& visit, double x, double y) {
  for (int k = kHistoryLength; k >= 2; --k) {
    visit.xHistory[k] = visit.xHistory[k - 1];
    visit.yHistory[k] = visit.yHistory[k - 1];
  }
  visit.xHistory[1] = x;
  visit.yHistory[1] = y;
}

// The inverse function is the curve mirrored at y = x: its pixels are those of (-x, -y) with the
// two origin offsets exchanged, and the segment drawing turns them round again. The history then
// holds the mirrored samples too; no marks are made on the inverse.
void FindPixel(GraphScreenState& visit) {
  const double u = state.unitLength;
  if (!(visit.y < (kMaxY + kRowMargin) / u)) {
    // Far above the picture (or no number at all): kept away from the rounding.
    visit.row = -kRowMargin;
    return;
  }
  const bool inverse = state.inverseShown;
  const double x = inverse ? -visit.x : visit.x;
  const double y = inverse ? -visit.y : visit.y;
  const int offsetX = inverse ? state.originOffsetY : state.originOffsetX;
  const int offsetY = inverse ? state.originOffsetX : state.originOffsetY;
  visit.column = static_cast<int16_t>(RoundHalfEven(u * x + kCentreColumn) + offsetX);
  visit.rowExact = -u * y + kCentreRow + offsetY;
  if (visit.rowExact < -kRowMargin) {
    visit.row = -kRowMargin;
  } else if (visit.rowExact > kMaxY + kRowMargin) {
    visit.row = kMaxY + kRowMargin;
  } else {
    visit.row = static_cast<int16_t>(RoundHalfEven(visit.rowExact));
  }
  ShiftHistory(visit, x, y);
  if (InDrawingRange(x) && !visit.antiderivativePass) FindExtremaAndInflections(visit);
}

void AdaptStep(GraphScreenState& visit) {
  if (visit.kind != kPolynomials && visit.kind != kRationalFunction) return;
  if (state.showInflectionPoints && state.derivativeOrder == 0) return;
  const int u = state.unitLength;
  if (std::abs(visit.row - visit.previousRow) > 5) {
    visit.stepDivisor = 10.0 * u;
  } else if (visit.row == visit.previousRow && u < visit.stepDivisor) {
    visit.stepDivisor *= 0.95;
  }
}

void Advance(GraphScreenState& visit) {
  const double step = 1.0 / visit.stepDivisor;
  if (visit.backward) {
    --visit.sampleIndex;
    visit.x -= step;
  } else {
    ++visit.sampleIndex;
    visit.x += step;
  }
  visit.previousColumn = visit.column;
  visit.previousRow = visit.row;
}

// The antiderivative runs to the right edge and back to the left one.
void TurnAntiderivativeSweep(GraphScreenState& visit) {
  if (visit.antiderivativePass && visit.x >= visit.xEnd) {
    visit.x -= 1.0 / visit.stepDivisor;
    visit.backward = true;
  }
  if (visit.backward && visit.x <= visit.xStart) {
    visit.x = visit.xEnd;
    visit.backward = false;
  }
}

}  // namespace

int RoundHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

// The first sample of a sweep, with previousColumn still 0, gets no segment, with the frame and
// without it: before it there is no pixel to join it to.
void DrawSegment(GraphScreenState& visit, int margin) {
  if (state.valueUndefined) return;
  const int f = margin;
  const bool denominatorClear =
      visit.kind != kRationalFunction || std::fabs(visit.denominator) > 0.001;
  const bool onPicture = denominatorClear && visit.x >= visit.xStart && f + 1 < visit.row &&
                         visit.row < kMaxY - f - 1 && f + 1 < visit.previousRow &&
                         visit.previousRow < kMaxY - f - 1 &&
                         visit.previousColumn > std::max(f, 0);
  if (!onPicture && !state.inverseShown) return;
  if (!InDrawingRange(visit.x)) return;
  if (state.inverseShown) {
    DrawInverseSegment(visit, margin);
    return;
  }
  HideMouseNearX(visit.x);
  Line(visit.previousColumn, visit.previousRow, visit.column, visit.row);
}

void Sweep(GraphScreenState& visit) {
  do {
    ShowMouseAfterCurveStep();
    EvaluateSample(visit);
    FindPixel(visit);

    SetColor(state.graphColour);
    // Without the frame, segments may end up to 99 pixels outside the screen; the library clips.
    const int margin = state.frameMargin == 0 ? -kRowMargin : state.frameMargin;
    DrawSegment(visit, margin);
    HatchIntegralColumn(visit, margin);

    AdaptStep(visit);
    Advance(visit);
    ShowPointerPosition(state.shownCursorX, state.shownCursorY);
    ShowGraphClock();
    TurnAntiderivativeSweep(visit);
  } while (visit.x < visit.xEnd);
}
