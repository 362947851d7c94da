/*
 * Shows the equation set held in the global program state inside a framed box. ShowCurrentEquation
 * draws the frame, makes the inner window current and then picks one of three writers by the kind
 * of function. The polynomial writer walks the rows of each equation up to its end row and has
 * TermText turn each one into text.
 */
#include "entry/current_equation.h"

#include <cmath>
#include <cstdio>

#include "platform/colours.h"
#include "platform/text_screen.h"
#include "dialogs/dialog_kit.h"
#include "state/program_state.h"

namespace {

constexpr int kBarLength = 25;

std::string Fixed(double value, int decimals) {
  // The largest double has 309 digits before the point, so sign, point and decimals still fit the
  // buffer.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value + 0.0);  // + 0.0: no "-0"
  return buffer;
}

bool IsWholeNumber(double value) {
  double whole = 0.0;
  return std::modf(value, &whole) == 0.0;
}

std::string CoefficientText(double a, int n) {
  // The 1 is dropped only where an x follows: -1 with n = 1 gives "-", with n = 0 "-1"; 2.5 gives
  // "2.5" or "2.50".
  if (a == -1.0 && n != 0) return "-";
  if (a == 1.0 && n != 0) return "";
  if (IsWholeNumber(a)) return Fixed(a, 0);
  return Fixed(a, n != 0 ? 1 : 2);
}

std::string PowerText(int n) {
  if (n == 0) return "";
  if (n == 1) return "x";
  return "x^" + std::to_string(n);
}

// A polynomial ends before the first row that holds 0 and exponent 0.
bool IsEndRow(int term, int equation) {
  const EquationSet& set = state.equations;
  return set.coefficients[term][equation] == 0.0 && set.exponents[term][equation] == 0;
}

void WriteTerms(int equation) {
  const EquationSet& set = state.equations;
  // Row 1 is written even when it is an end row, so an empty polynomial shows as "0".
  for (int term = 1; term <= kTermCount && (term == 1 || !IsEndRow(term, equation)); ++term) {
    const double coefficient = set.coefficients[term][equation];
    // A negative coefficient brings its own minus from TermText, so only the plus is added here.
    if (term > 1) WriteText(coefficient > 0.0 ? " +" : " ");
    WriteText(TermText(coefficient, set.exponents[term][equation]));
  }
}

void WriteStandardFunctionName() {
  static constexpr const char* kNames[] = {"Sin(x)", "Cos(x)", "Tan(x)", "Exp(x)", "Ln(x)"};
  if (state.standardFunction >= 1 && state.standardFunction <= 5) {
    WriteText(kNames[state.standardFunction - 1]);
  }
}

// A text loaded from a file may hold any bytes; control characters are shown as blanks so that
// none of them beeps or moves the cursor.
void WriteExpressionText() {
  for (char c : state.equations.expressionText) {
    // Without the cast, a signed char above 127 would be negative and count as a control
    // character.
    const auto code = static_cast<uint8_t>(c);
    WriteChar(code < 32 ? ' ' : code);
  }
}

void WritePolynomials() {
  EquationSet& set = state.equations;
  if (set.kind == kRationalFunction) set.equationCount = 2;
  for (int equation = 1; equation <= set.equationCount; ++equation) {
    WriteTerms(equation);
    if (set.kind == kPolynomials) {
      if (equation < set.equationCount) WriteLineEnd();
      MoveCursor(2, CursorRow());
    } else {
      // Numerator, bar and denominator take rows 1, 2 and 3 of the inner window.
      MoveCursor(2, 2);
    }
    if (equation == 1 && set.kind == kRationalFunction) {
      for (int i = 0; i < kBarLength; ++i) WriteChar(kSingleHorizontal);
      MoveCursor(2, 3);
    }
  }
}

}  // namespace

std::string TermText(double coefficient, int exponent) {
  return CoefficientText(coefficient, exponent) + PowerText(exponent);
}

void ShowCurrentEquation() {
  MoveCursor(43, 7);
  WriteText("aktuelle Gleichung :");
  BrightText();
  DoubleFrame(43, 8, 75, 12);
  SetWindow(46, 11, 76, 13);
  SetBackground(kBlack);
  SetTextColour(kCyan);
  DimText();
  ClearWindow();
  MoveCursor(2, 1);

  const EquationSet& set = state.equations;
  // With a nonzero first coefficient, a standard function is written as a polynomial instead.
  if (set.kind == kStandardFunction && set.coefficients[1][1] == 0.0) {
    WriteStandardFunctionName();
  } else if (set.kind == kGeneralFunction) {
    WriteExpressionText();
  } else {
    WritePolynomials();
  }
}
