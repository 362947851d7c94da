// The working record of one visit of the graph screen: the private copies of the equations that
// the derivative steps change, the sample in hand and the last six samples, and the small state
// of the sweep and of the commands. One record lives exactly as long as one PlotEquation call;
// every operation of the visit reads and writes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/program_state.h"

using ExponentTable = int16_t[kTermCount + 1][kEquationCount + 1];
using CoefficientTable = double[kTermCount + 1][kEquationCount + 1];

// The length of the sample history; index 1 is the newest sample, index 0 is unused.
constexpr int kHistoryLength = 6;

// The value a sample array holds for a sample without value.
constexpr double kMissingSample = 10000.0;

struct GraphScreenState {
  FunctionKind kind = kNoFunction;
  int16_t equationIndex = 1;  // 1..5; always 1 for kinds 'b', 'a' and 's'
  // Private copies of the equation set's tables, indexed [term 1..100][equation 1..5].
  ExponentTable exponents = {};
  CoefficientTable coefficients = {};
  double powers[kTermCount + 1] = {};  // x to each term's exponent (scratch)
  std::array<double, kHistoryLength + 1> xHistory{};
  std::array<double, kHistoryLength + 1> yHistory{};
  double numerator = 0.0;
  double denominator = 1.0;
  double x = 0.0;  // the abscissa of the sample in hand
  double y = 0.0;  // its value
  double xStart = 0.0, xEnd = 0.0;
  double rowExact = 0.0;     // the screen row of y before rounding and clamping
  double stepDivisor = 1.0;  // samples per coordinate unit
  int16_t column = 0, row = 0;
  int16_t previousColumn = 0, previousRow = 0;
  int16_t rationalSteps = 1;
  int16_t chainIndex = 1;  // 1..13, the member of the standard-function chain
  int16_t termCount = 9;   // the term rows in use: at most 9 for kind 'g', 100 for kind 'b'
  int16_t evalError = 0;
  int16_t holdUndefined = 0;  // 1: the sample after a gap still counts as undefined
  int16_t sampleIndex = 1;    // into currentCurve and previousCurve, -10..2000
  int32_t markX = 0, markY = 0;
  int16_t labelOffsetX = 0, labelOffsetY = 0;
  std::string markText;                // at most 20 characters
  std::string markXText, markYText;    // at most 10 characters each
  char areaKey = 0;
  std::string enteredText;  // at most 20 characters
  std::string promptText;   // at most 3 characters
  bool redrawAfterCommand = false;
  bool antiderivativePass = false;
  // The last sweep drew the curve's own formula: neither its inverse nor its antiderivative.
  bool formulaDrawn = false;
  bool backward = false;
};
