#include "plot/inverse_and_antiderivative.h"

#include "graph/command_bar.h"
#include "graph/coordinates.h"
#include "platform/graphics.h"
#include "plot/sweep.h"

// The inverse sweep computes the curve as usual, but with x and y negated and the origin offsets
// exchanged, so its column holds the mirrored row and its row the mirrored column, each off by
// W div 2 - H div 2 = 80 pixels. Shifting back by 80 puts the point (a, f(a)) where (f(a), a)
// belongs.
void DrawInverseSegment(GraphScreenState& visit, int margin) {
  constexpr int kShift = kCentreColumn - kCentreRow;  // 80
  const int f = margin;
  const int fromRow = visit.previousColumn - kShift, toRow = visit.column - kShift;
  const int fromColumn = visit.previousRow + kShift, toColumn = visit.row + kShift;
  const bool rowsInside = f < fromRow && fromRow < kMaxY - f && f < toRow && toRow < kMaxY - f;
  const bool columnsInside =
      f < fromColumn && fromColumn < kMaxX - f && f < toColumn && toColumn < kMaxX - f;
  // A clamped row becomes a column only 20 pixels off the screen, inside the band a picture
  // without the frame draws in: it would join the curve to a point it never had.
  const auto clamped = [](int row) { return row <= -kRowMargin || row >= kMaxY + kRowMargin; };
  if (clamped(visit.previousRow) || clamped(visit.row)) return;
  // As x grows the column falls; a rise refuses the jump from the start value 0 of
  // previousColumn, so the first sample of the sweep gets no segment.
  if (!rowsInside || !columnsInside || visit.column - visit.previousColumn >= 2) return;
  HideMouseNearY(visit.x);
  Line(fromColumn, fromRow, toColumn, toRow);
}

// A running sum of f times the step 1 / (3 u) from the origin: forward for x >= 0, then backward
// for x <= 0. The samples on the other side are undefined, and their value 0 starts the sum of
// each half at 0. previousCurve holds the curve drawn before, one sample for each step.
void EvaluateAntiderivative(GraphScreenState& visit) {
  state.valueUndefined = false;
  const int i = visit.sampleIndex;
  if (i < -10 || i > 2000) {  // beyond the sample arrays: no value there
    state.valueUndefined = true;
    visit.y = 0.0;
  } else if (!visit.backward) {
    if (visit.x < 0) {
      state.valueUndefined = true;
      visit.y = 0.0;
    } else {
      visit.y = CurveAt(state.previousCurve, i) / state.unitLength / 3.0 + state.antiderivativeValue;
    }
  } else {
    if (visit.x > 0) {
      state.valueUndefined = true;
      visit.y = 0.0;
    } else {
      visit.y = state.antiderivativeValue - CurveAt(state.previousCurve, i) / state.unitLength / 3.0;
    }
  }
  state.antiderivativeValue = visit.y;
}
