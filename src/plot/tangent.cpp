/*
 * Turns the clicked column into x, takes height and slope there from the curve's formula, and
 * builds line, mark and status text from these three numbers; the clicked row plays no part.
 */
#include "plot/tangent.h"

#include <cmath>

#include "graph/command_bar.h"
#include "graph/coordinates.h"
#include "graph/number_text.h"
#include "platform/speaker.h"
#include "plot/area_measurement.h"
#include "plot/curve_discussion.h"
#include "plot/extreme_points.h"
#include "plot/picture_lines.h"
#include "plot/refine.h"

namespace {

// Steeper than this the tangent is drawn and named as the vertical line through the point.
constexpr double kVerticalSlope = 1e4;

}  // namespace

std::string TangentText(double x, double y, double slope) {
  if (std::fabs(slope) > kVerticalSlope) return "Tangente: x = " + FixedDecimals(x, 2);
  // The intercept follows from the point: slope 2 through (1, 1) gives 1 - 2 * 1 = -1.
  return "Tangente: " + LineEquationText(slope, y - slope * x);
}

void TangentCommand(GraphScreenState& visit) {
  int column = 0, row = 0;
  if (!WaitForAreaClick(visit, column, row)) return;
  Curve curve = CurveInHand(visit);
  curve.sweepLimits = false;
  curve.trueDerivatives = true;
  const double x = WorldXOfColumn(column);
  double y = 0.0, slope = 0.0;
  // Order 1 counts from the curve drawn: with f' on screen, the slope is f''.
  if (!CurveValue(curve, x, 0, y) || !CurveValue(curve, x, 1, slope)) {
    Beep();
    return;
  }
  // The same limit as in TangentText, so line and text agree; exactly 10000 still counts as
  // slanted.
  if (std::fabs(slope) > kVerticalSlope) {
    DrawVerticalWorldLine(x, false, MarkLabelColour());
  } else {
    DrawWorldLine(slope, y - slope * x, false, MarkLabelColour());
  }
  MarkPointAt(visit, 'P', x, y);
  ShowStatusMessage(TangentText(x, y, slope));
}
