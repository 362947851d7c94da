#include "plot/exact_area.h"

#include <algorithm>
#include <cmath>

#include "graph/coordinates.h"
#include "plot/refine.h"

namespace {

// The search for an end steps a quarter of a pixel at a time, so that no zero between two
// neighbouring pixels is missed where the curve crosses the axis steeply.
constexpr double kStepsPerPixel = 4.0;

// One end of the region: its world x, and how many columns the walk may stop short of it (the
// curve runs into the axis at a zero, so the region thins out to nothing there).
struct End {
  double x;
  double slack;
};

// From the click's x outwards (dir -1 left, +1 right) to the first end: a sign change of the
// curve, refined; the y axis; a bound of the drawing range. False at a gap or the picture's edge.
bool FindEnd(const Curve& curve, double from, int dir, double sign, End& end) {
  const double u = state.unitLength;
  const double step = 1.0 / (u * kStepsPerPixel);
  const double edge =
      WorldXOfColumn(dir < 0 ? state.frameMargin + 1 : kMaxX - state.frameMargin - 1);
  // The straight ends on this side, the nearest first.
  double wall = edge;
  bool wallIsEdge = true;
  const auto consider = [&](double x) {
    if ((x - from) * dir > 0 && (x - wall) * dir < 0) {
      wall = x;
      wallIsEdge = false;
    }
  };
  consider(0.0);
  consider(state.xRangeMin);
  consider(state.xRangeMax);
  double previous = from;
  for (int k = 1;; ++k) {
    const double x = from + dir * k * step;
    const bool pastWall = (x - wall) * dir >= 0;
    const double probe = pastWall ? wall : x;
    double value = 0.0;
    if (!CurveValue(curve, probe, 0, value)) return false;
    if (value * sign <= 0.0) {
      double root = 0.0;
      if (!BisectSignChange(curve, 0, previous, probe, root)) return false;
      double slope = 0.0;
      const double steep = CurveValue(curve, root, 1, slope) ? std::fabs(slope) : 0.0;
      end = {root, 3.0 + std::min(30.0, 2.0 / std::max(steep, 1e-9))};
      return true;
    }
    if (pastWall) {
      if (wallIsEdge) return false;
      end = {wall, 3.0};
      return true;
    }
    previous = x;
  }
}

// The pixels the lines around the region take from its count: the x axis along its width, the
// curve along its length (at least a pixel a column, one per row where it is steep) and the
// straight ends along their heights, each up to two pixels thick where the lines are drawn
// slanting.
double BoundaryPixels(const Curve& curve, double a, double b) {
  const double u = state.unitLength;
  const int columns = static_cast<int>(std::ceil((b - a) * u));
  double pixels = 0.0, lastRow = 0.0;
  for (int i = 0; i <= columns; ++i) {
    double value = 0.0;
    CurveValue(curve, std::min(b, a + i / u), 0, value);
    const double row = value * u;
    pixels += 1.0 + (i > 0 ? std::fabs(row - lastRow) : std::fabs(row));
    lastRow = row;
  }
  pixels += std::fabs(lastRow) + columns;
  return 2.0 * pixels + 20.0;
}

}  // namespace

bool ExactRegionArea(const GraphScreenState& visit, int x, int y, const RegionColumns& columns,
                     int32_t count, double& area) {
  if (!visit.formulaDrawn) return false;
  const Curve curve = CurveInHand(visit);
  const double clickX = WorldXOfColumn(x), clickY = WorldYOfRow(y);
  double value = 0.0;
  if (!CurveValue(curve, clickX, 0, value) || value == 0.0) return false;
  // Between the axis and the curve: on the curve's side of the axis, nearer to it than the curve.
  const double sign = value > 0.0 ? 1.0 : -1.0;
  if (!(clickY * sign > 0.0 && clickY * sign < value * sign)) return false;
  End left{}, right{};
  if (!FindEnd(curve, clickX, -1, sign, left) || !FindEnd(curve, clickX, 1, sign, right)) {
    return false;
  }
  // The walk's columns lie between the end lines, up to the slack of each end.
  const double leftColumn = ColumnOfWorldX(left.x), rightColumn = ColumnOfWorldX(right.x);
  if (columns.left < leftColumn - 1 || columns.left > leftColumn + left.slack ||
      columns.right > rightColumn + 1 || columns.right < rightColumn - right.slack) {
    return false;
  }
  double integral = 0.0;
  if (!IntegrateCurve(curve, left.x, right.x, integral)) return false;
  const double exact = std::fabs(integral);
  const double u = state.unitLength;
  const double missing = exact * u * u - count;
  if (missing < -BoundaryPixels(curve, left.x, right.x) / 4.0 ||
      missing > BoundaryPixels(curve, left.x, right.x)) {
    return false;
  }
  area = exact;
  return true;
}
