// Every search here runs on the formula of the curve (the numerical core), not on the drawn
// pixels: the picture's width is sampled a fifth of a pixel apart and what the samples show is
// refined to full precision, so every digit a label shows is right.
#include "plot/curve_discussion.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graph/command_bar.h"
#include "graph/coordinates.h"
#include "graph/number_text.h"
#include "platform/colours.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "plot/drawn_curves.h"
#include "plot/extreme_points.h"
#include "plot/picture_lines.h"
#include "plot/sweep.h"
#include "plot/zero_search.h"

namespace {

// The searches sample the picture's width this many times a pixel.
constexpr int kSamplesPerPixel = 5;

// The picture's span of x inside the drawing range.
bool SearchSpan(double& from, double& to) {
  const int f = state.frameMargin;
  from = std::max(WorldXOfColumn(f), state.xRangeMin);
  to = std::min(WorldXOfColumn(kMaxX - f), state.xRangeMax);
  return from < to;
}

double SearchStep() { return 1.0 / (kSamplesPerPixel * state.unitLength); }

std::vector<double> ZerosInPicture(const ValueFunction& f) {
  double from = 0.0, to = 0.0;
  if (!SearchSpan(from, to)) return {};
  return FindZeros(f, from, to, SearchStep());
}

// The numerator (equation 1) or the denominator (equation 2) of a rational curve as a polynomial.
Curve RationalPart(const Curve& curve, int equation) {
  Curve part = curve;
  part.kind = kPolynomials;
  part.equationIndex = equation;
  return part;
}

// A pole, not a removable gap: the values grow as x closes in on the zero of the denominator.
bool IsPole(const Curve& curve, double x) {
  const double far = 1e-4 * std::max(1.0, std::fabs(x));
  const double near = far / 100.0;
  for (double side : {-1.0, 1.0}) {
    double yFar = 0.0, yNear = 0.0;
    if (!CurveValue(curve, x + side * far, 0, yFar) || !CurveValue(curve, x + side * near, 0, yNear)) {
      return true;  // no value right beside it: nothing to join across
    }
    if (std::fabs(yNear) > 10.0 * std::fabs(yFar) + 1e-9) return true;
  }
  return false;
}

bool InPictureColumn(double x) {
  const double column = ColumnOfWorldX(x);
  return state.frameMargin < column && column < kMaxX - state.frameMargin;
}

// The box a pole's name takes beside its line at `column`, on one side, in text row `row`.
LabelBox PoleNameBox(int column, bool leftOfLine, int row, int width, int height) {
  const int y = state.frameMargin + 10 + row * (height + 4);
  const int left = leftOfLine ? column - 4 - width : column + 4;
  return {left, y - height / 2 - 1, left + width, y + height / 2 + 1, 'x', column, y};
}

bool PoleNameFits(const LabelBox& box) {
  // The y axis's arrowhead and top number stand in the picture's top rows.
  const int axis = OriginColumn();
  if (box.top < state.frameMargin + 24 && box.left - 8 <= axis && axis <= box.right + 8) return false;
  if (box.left <= state.frameMargin || box.right >= kMaxX - state.frameMargin) return false;
  for (const LabelBox& drawn : state.markLabels) {
    if (box.left <= drawn.right && drawn.left <= box.right && box.top <= drawn.bottom &&
        drawn.top <= box.bottom) {
      return false;
    }
  }
  return true;
}

void DrawPoles(const Curve& curve) {
  const Curve denominator = RationalPart(curve, 2);
  SetTextStyle(kSmallFont, kHorizontalText, 4);
  for (double x : ZerosInPicture(CurveFunction(denominator, 0))) {
    if (!IsPole(curve, x) || !InPictureColumn(x)) continue;
    DrawVerticalWorldLine(x, true, MarkLabelColour());
    const int column = RoundHalfEven(ColumnOfWorldX(x));
    // The name stands at the top of the picture beside the line, away from the y axis, and moves
    // to the other side or a row lower where another name or the axis's top would be covered.
    const std::string name = "x = " + FixedDecimals(x, 2);
    const int width = TextWidth(name), height = TextHeight(name);
    const bool awayFromAxis = column < OriginColumn();
    LabelBox box = PoleNameBox(column, awayFromAxis, 0, width, height);
    for (int tried = 0; tried < 8 && !PoleNameFits(box); ++tried) {
      box = PoleNameBox(column, (tried % 2 == 0) != awayFromAxis, (tried + 1) / 2, width, height);
    }
    state.markLabels.push_back(box);
    SetColor(MarkLabelColour());
    SetTextJustify(kLeftText, kCentreText);
    OutTextXY(box.left, box.crossY, name);
  }
}

// The sum of the coefficients of each exponent of one equation: index e holds x^e's. An exponent
// below 1 is a constant, as in the sweep.
std::vector<double> PolynomialCoefficients(const Curve& curve, int equation) {
  std::vector<double> sums;
  for (int t = 1; t <= curve.termCount; ++t) {
    const double c = curve.coefficients[t][equation];
    if (c == 0.0) continue;
    const size_t e = static_cast<size_t>(std::max<int>(curve.exponents[t][equation], 0));
    if (sums.size() <= e) sums.resize(e + 1, 0.0);
    sums[e] += c;
  }
  while (!sums.empty() && sums.back() == 0.0) sums.pop_back();
  return sums;
}

// The asymptote of u / v by polynomial division: y = 0 when u's degree is below v's, the quotient
// of the leading coefficients when they are equal, a line when u's degree is one higher; none
// beyond that.
bool Asymptote(const Curve& curve, double& slope, double& intercept) {
  const std::vector<double> u = PolynomialCoefficients(curve, 1);
  const std::vector<double> v = PolynomialCoefficients(curve, 2);
  if (v.empty()) return false;
  const size_t d = v.size() - 1;
  const size_t n = u.empty() ? 0 : u.size() - 1;
  slope = 0.0;
  intercept = 0.0;
  if (u.empty() || n < d) return true;
  if (n == d) {
    intercept = u[n] / v[d];
    return true;
  }
  if (n > d + 1) return false;
  slope = u[n] / v[d];
  const double below = d >= 1 ? v[d - 1] : 0.0;
  intercept = (u[n - 1] - slope * below) / v[d];
  return std::isfinite(slope) && std::isfinite(intercept);
}

void DrawAsymptote(const Curve& curve) {
  double slope = 0.0, intercept = 0.0;
  if (!Asymptote(curve, slope, intercept)) return;
  // The x axis itself stays as it is.
  if (!(slope == 0.0 && intercept == 0.0)) DrawWorldLine(slope, intercept, true, MarkLabelColour());
  ShowStatusMessage("Asymptote: " + LineEquationText(slope, intercept));
}

}  // namespace

int MarkCrossColour() { return state.invertedPicture ? kRed : kYellow; }
int MarkLabelColour() { return state.invertedPicture ? kBlack : kLightRed; }

void DrawMarkCross(double x, double y) {
  const double column = ColumnOfWorldX(x), row = RowOfWorldY(y);
  const int f = state.frameMargin;
  if (!(f + 5 < column && column < kMaxX - f - 5 && f + 5 < row && row < kMaxY - f - 5)) return;
  const int c = RoundHalfEven(column), r = RoundHalfEven(row);
  SetColor(MarkCrossColour());
  Line(c - 2, r - 2, c + 2, r + 2);
  Line(c - 2, r + 2, c + 2, r - 2);
}

void DiscussDrawnCurve(GraphScreenState& visit) {
  if (state.inverseShown || visit.antiderivativePass) return;
  RememberDrawnCurve(visit);
  const bool zeros = state.showZeros && (state.derivativeOrder == 0 || state.plusCommand);
  if (!zeros) return;
  const Curve& curve = DrawnCurveBack(0);
  HideMousePointer();
  for (double x : ZerosInPicture(CurveFunction(curve, 0))) MarkPointAt(visit, 'N', x, 0.0);
  if (curve.kind == kRationalFunction) {
    DrawPoles(curve);
    DrawAsymptote(curve);
  }
  ShowMousePointer();
}

void MarkIntersections(GraphScreenState& visit) {
  if (DrawnCurveCount() < 2) {
    ShowStatusMessage("Es gibt noch keine zweite Kurve.");
    return;
  }
  const Curve& last = DrawnCurveBack(0);
  const Curve& before = DrawnCurveBack(1);
  const ValueFunction difference = [&](double x, double& y) {
    double a = 0.0, b = 0.0;
    if (!CurveValue(last, x, 0, a) || !CurveValue(before, x, 0, b)) return false;
    y = a - b;
    return true;
  };
  int count = 0;
  for (double x : ZerosInPicture(difference)) {
    double y = 0.0;
    if (!CurveValue(last, x, 0, y)) continue;
    const double row = RowOfWorldY(y);
    if (!(state.frameMargin < row && row < kMaxY - state.frameMargin)) continue;
    MarkPointAt(visit, 'S', x, y);
    ++count;
  }
  if (count == 0) {
    ShowStatusMessage("Kein Schnittpunkt im Bild.");
  } else if (count == 1) {
    ShowStatusMessage("1 Schnittpunkt mit der vorigen Kurve.");
  } else {
    ShowStatusMessage(std::to_string(count) + " Schnittpunkte mit der vorigen Kurve.");
  }
}
