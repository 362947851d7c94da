// The numerical core of the graph screen: the value of a curve at any x from its formula, and the
// searches that refine what the sweep's samples found between two of them (a sign change, the
// smallest magnitude, an extreme). The sweep samples a curve a fifth to a whole pixel apart; the
// marks, zeros, intersections, tangents, tables and exact areas take their numbers from here, so
// that every digit shown is right.
//
// Nothing here draws, and nothing changes the visit or the program state, except that a general
// expression is evaluated through the evaluator's variable table (the parameters and x are bound
// anew before every evaluation).
#pragma once

#include <array>
#include <functional>
#include <string>

#include "plot/graph_screen_state.h"

// One curve as a formula, taken from a visit at the moment it is drawn. A copy stays valid after
// the visit has moved on to the next derivative or family member, so two curves drawn one after
// the other can be compared.
struct Curve {
  FunctionKind kind = kNoFunction;
  int equationIndex = 1;  // 'g': which polynomial; 'b': always numerator 1 over denominator 2
  int termCount = 9;      // the term rows read: 9 for 'g', 100 for 'b'
  ExponentTable exponents = {};
  CoefficientTable coefficients = {};
  int chainIndex = 1;       // 's': the member of the standard-function chain drawn
  int differenceOrder = 0;  // 'a': the order of the difference quotient drawn (0..4)
  double step = 0.0;        // 'a': the sweep's step 1 / stepDivisor, the difference quotients' h
  std::string expression;   // 'a': the expression text
  std::array<bool, 26> parameterUsed{};     // 'a': the parameters A..Z in use
  std::array<double, 26> parameterValues{};  // 'a': their values when the curve was drawn
  // 'a': the sweep's rule for the samples it stores, a value of 10000 or more and a difference
  // over 10000 counting as missing. The value table and the tangent turn it off: they want the
  // quotient wherever the expression has values.
  bool sweepLimits = true;
  // 'a': a derivative is the derivative itself, extrapolated from central differences to the last
  // digit shown, rather than the difference quotient the sweep draws. For the numbers the value
  // table and the tangent print.
  bool trueDerivatives = false;
};

// The curve the visit draws now: its private term rows (already differentiated for 'g' and 'b'),
// its chain member, or the expression with the parameters as they are and the order of the
// difference quotient the sweep draws at the present derivative order (from order 5 on the
// sweep draws the fourth again).
Curve CurveInHand(const GraphScreenState& visit);

// The value at x of the curve differentiated extraOrder (0, 1, 2, ...) further times, into y.
// False where the curve has no value there; y is then unchanged.
// - 'g': the term rows, differentiated term by term (an exponent below 1 is a constant, as the
//   sweep evaluates it).
// - 'b': numerator u over denominator v; higher orders from u and v differentiated term by term
//   with Leibniz's rule on f v = u. No value where v is exactly 0.
// - 's': the chain member further down the chain of true derivatives; ln x and all its
//   derivatives only for x > 0, the tangent's members not where cos x is 0. Of the tangent the
//   members up to the fourth derivative are known; beyond that there is no value.
// - 'a': the expression at order 0; at a higher order (differenceOrder + extraOrder) the central
//   difference quotient of that order with the sweep's step h, taken over the values at x + m h,
//   m = -order..order, by the same rule as the sweep (a value of 10000 or more, or a difference
//   over 10000, counts as missing); with trueDerivatives the derivative of that order itself.
// A result that is no finite number counts as no value.
bool CurveValue(const Curve& curve, double x, int extraOrder, double& y);

// A function of x alone, its value into y, false where it has none: a curve at a fixed derivative
// order, or the difference of two curves, whose zeros are their intersections.
using ValueFunction = std::function<bool(double x, double& y)>;

// The curve differentiated extraOrder further times as such a function; it refers to `curve`,
// which must outlive it.
ValueFunction CurveFunction(const Curve& curve, int extraOrder);

// Bisection of a sign change of the curve (differentiated extraOrder times) between a and b, in
// either order: both ends need a value and values of opposite sign (or one of them exactly 0,
// which is then the root). The bracket is halved until its ends are neighbouring numbers, so the
// root is exact to the last bit. False, and root unchanged, when an end or a midpoint has no value
// or when the values grow instead of shrinking as the bracket closes in (a pole, not a zero).
bool BisectSignChange(const Curve& curve, int extraOrder, double a, double b, double& root);
bool BisectSignChange(const ValueFunction& f, double a, double b, double& root);

// The edge of f's domain between `inside` (where f has a value) and `outside` (where it has
// none), in either order, by halving until the two are neighbouring numbers: the last place with
// a value into edge. False when `inside` has no value or `outside` has one.
bool DomainEdge(const ValueFunction& f, double inside, double outside, double& edge);

// The smallest magnitude |f| on [a, b] (golden-section search, to about 1e-9 relative in x):
// its place into x and its magnitude into magnitude. For a zero where the curve only touches the
// axis. False when a point tried has no value.
bool MinimumOfMagnitude(const Curve& curve, int extraOrder, double a, double b, double& x,
                        double& magnitude);
bool MinimumOfMagnitude(const ValueFunction& f, double a, double b, double& x, double& magnitude);

// The integral of the curve from a to b (either order) by adaptive Simpson's rule, to about 1e-9
// of its magnitude. False when a point tried has no value or the rule does not settle within
// about two hundred thousand evaluations (a pole, a wild oscillation).
bool IntegrateCurve(const Curve& curve, double a, double b, double& value);

// The largest (maximum true) or smallest value of f on [a, b] by golden-section search, its place
// into x. For an extreme of a curve whose derivative is not known exactly. False when a point
// tried has no value.
bool ExtremeOfValues(const Curve& curve, int extraOrder, double a, double b, bool maximum,
                     double& x);
