#include "plot/integral_hatching.h"

#include "graph/command_bar.h"
#include "graph/coordinates.h"
#include "platform/colours.h"
#include "platform/graphics.h"

// Rows 238..242 around the x axis (with the origin in the centre) stay free of dots: the dots
// above the axis start at row 237, those below it at row 243.
void HatchIntegralColumn(GraphScreenState& visit, int margin) {
  if (!state.integralShading || state.inverseShown || visit.antiderivativePass ||
      state.derivativeOrder != 0) {
    return;
  }
  if (!(state.integralLower < visit.x && visit.x < state.integralUpper)) return;
  HideMouseNearX(visit.x);
  const int background = state.invertedPicture ? kWhite : kBlack;
  const int f = margin;
  const int column = visit.column;
  const int above = state.originOffsetY + 237;
  const int below = state.originOffsetY + 243;
  if (visit.row <= above) {
    for (int r = above; r >= visit.row; --r) {
      if (r % 3 == 0 && r > f && GetPixel(column, r) == background) PutPixel(column, r, kRed);
    }
  }
  if (visit.row >= below) {
    for (int r = below; r <= visit.row; ++r) {
      if (r % 3 == 0 && r < 480 - f && GetPixel(column, r) == background) PutPixel(column, r, kRed);
    }
  }
}
